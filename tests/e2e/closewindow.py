#!/usr/bin/env python3
"""`closewindow.py WINDOW-ID`: asks an X window to close the way a window manager's
close button (or Alt+F4) does: a WM_PROTOCOLS client message carrying
WM_DELETE_WINDOW, sent to the window itself, so no window manager need run.
Talks to the X library directly, which every X client on the machine has.
"""

import ctypes
import sys

CLIENT_MESSAGE = 33   # the X event type
NO_EVENT_MASK = 0     # goes to the client that made the window
CURRENT_TIME = 0


class ClientMessageEvent(ctypes.Structure):
    _fields_ = [
        ("type", ctypes.c_int),
        ("serial", ctypes.c_ulong),
        ("send_event", ctypes.c_int),
        ("display", ctypes.c_void_p),
        ("window", ctypes.c_ulong),
        ("message_type", ctypes.c_ulong),
        ("format", ctypes.c_int),
        ("data", ctypes.c_long * 5),
    ]


class XEvent(ctypes.Union):
    _fields_ = [("xclient", ClientMessageEvent), ("pad", ctypes.c_long * 24)]


def main(argv):
    if len(argv) != 2:
        sys.exit("usage: closewindow.py WINDOW-ID")
    window = int(argv[1], 0)
    x = ctypes.CDLL("libX11.so.6")
    x.XOpenDisplay.restype = ctypes.c_void_p
    x.XOpenDisplay.argtypes = [ctypes.c_char_p]
    x.XInternAtom.restype = ctypes.c_ulong
    x.XInternAtom.argtypes = [ctypes.c_void_p, ctypes.c_char_p, ctypes.c_int]
    x.XSendEvent.argtypes = [ctypes.c_void_p, ctypes.c_ulong, ctypes.c_int, ctypes.c_long,
                             ctypes.POINTER(XEvent)]
    x.XSync.argtypes = [ctypes.c_void_p, ctypes.c_int]
    x.XCloseDisplay.argtypes = [ctypes.c_void_p]

    display = x.XOpenDisplay(None)
    if not display:
        sys.exit("closewindow.py: cannot open the display")
    event = XEvent()
    message = event.xclient
    message.type = CLIENT_MESSAGE
    message.window = window
    message.format = 32
    message.message_type = x.XInternAtom(display, b"WM_PROTOCOLS", False)
    message.data[0] = x.XInternAtom(display, b"WM_DELETE_WINDOW", False)
    message.data[1] = CURRENT_TIME
    sent = x.XSendEvent(display, window, False, NO_EVENT_MASK, ctypes.byref(event))
    x.XSync(display, False)   # handed to the server before this returns
    x.XCloseDisplay(display)
    return 0 if sent else 1


if __name__ == "__main__":
    sys.exit(main(sys.argv))
