#!/usr/bin/env python3
"""Plays sounds through the program's sound call into a private sound server
whose only sink writes what it plays into a pipe on the system clock, records
the pipe, and reads back when each sound was heard, for how long and at what
pitch.

  soundcheck.py check PLAYSOUNDS
      Tones of known length and pitch in four wave layouts, each played five
      times, then one cut short by the next; what the call returns; the
      program's end no later than PLAN_SLACK past its last planned moment,
      also with no server and with one that goes away. One line per case, then
      "sound: N passed, N failed"; exit status 1 on a failure.
  soundcheck.py latency PLAYSOUNDS COUNT FILE...
      Plays the files in turn COUNT times in all and prints one line per sound:
      "latency MS FILE", from the sound call to its first audible sample
      (the first call also opens the client library and connects).
"""
import array
import ctypes
import fcntl
import math
import os
import shutil
import signal
import struct
import subprocess
import sys
import tempfile
import threading
import time
import wave

RATE = 48000            # the pipe sink's rate, 16-bit samples
# The sink writes 4096 bytes at a time: eight channels make that 5.3 ms, fine
# enough to time a sound by. The first channel is the one read back.
CHANNELS = 8
SILENT = 0.02 * 32768   # quieter than this is not heard
GAP = 0.003             # s; a quiet spell this long ends a sound
WINDOW = 480            # samples (10 ms) per window when telling two tones apart
# s: how long after the end of its plan (its last wait over) the program may take
# to end. Ending takes milliseconds; the player waits a whole second for a
# thread that does not answer, so a thread that hangs at the end shows here.
PLAN_SLACK = 0.5


def die_with_parent():
    """The server ends with this script, however the script ends."""
    ctypes.CDLL(None).prctl(1, signal.SIGTERM)   # PR_SET_PDEATHSIG


class SoundServer:
    """A PulseAudio server of our own, with a pipe sink read into memory."""

    def __init__(self):
        self.dir = tempfile.mkdtemp(prefix="zembrik-sound.")
        self.fifo = os.path.join(self.dir, "sink")
        os.mkfifo(self.fifo)
        self.socket = os.path.join(self.dir, "native")
        self.env = dict(os.environ, XDG_RUNTIME_DIR=self.dir, HOME=self.dir,
                        PULSE_SERVER="unix:" + self.socket)
        self.env.pop("DISPLAY", None)
        self.reads = []            # (monotonic seconds, byte offset of the read's start)
        self.data = bytearray()
        self.fd = os.open(self.fifo, os.O_RDWR)   # the sink never sees the pipe closed
        # The sink drops what does not fit in the pipe: a megabyte holds over a
        # second of sound, so a reader held up on a busy machine loses nothing.
        fcntl.fcntl(self.fd, fcntl.F_SETPIPE_SZ, 1 << 20)
        self.log = open(os.path.join(self.dir, "server.log"), "w")
        self.server = subprocess.Popen(
            ["pulseaudio", "-n", "--daemonize=no", "--exit-idle-time=-1", "--use-pid-file=no",
             "--realtime=no", "--high-priority=no", "--disallow-exit", "--log-target=stderr",
             "-L", "module-pipe-sink sink_name=pipe file=%s format=s16le rate=%d channels=%d "
                   "use_system_clock_for_timing=yes" % (self.fifo, RATE, CHANNELS),
             "-L", "module-native-protocol-unix auth-anonymous=1 socket=%s" % self.socket],
            env=self.env, stdout=self.log, stderr=subprocess.STDOUT, preexec_fn=die_with_parent)
        self.stopping = False
        self.reader = threading.Thread(target=self._read, daemon=True)
        self.reader.start()
        deadline = time.monotonic() + 20
        while subprocess.run(["pactl", "info"], env=self.env, stdout=subprocess.DEVNULL,
                             stderr=subprocess.DEVNULL).returncode != 0:
            if self.server.poll() is not None or time.monotonic() > deadline:
                self.close()
                sys.stderr.write(self.server_log())
                self.remove()
                raise RuntimeError("the sound server did not start (its log is above)")
            time.sleep(0.05)

    def _read(self):
        while not self.stopping:
            chunk = os.read(self.fd, 65536)
            self.reads.append((time.monotonic(), len(self.data)))
            self.data += chunk

    def samples(self):
        usable = len(self.data) // (2 * CHANNELS) * (2 * CHANNELS)
        out = array.array("h")
        out.frombytes(bytes(self.data[:usable]))
        return out[0::CHANNELS]

    def time_of(self, index):
        """When sample `index` came out of the sink: the time of the read that held it."""
        offset = index * 2 * CHANNELS
        low, high = 0, len(self.reads) - 1
        while low < high:                                # the last read starting at or before it
            middle = (low + high + 1) // 2
            if self.reads[middle][1] <= offset:
                low = middle
            else:
                high = middle - 1
        return self.reads[low][0]

    def close(self):
        self.stopping = True
        if self.server.poll() is None:
            self.server.terminate()
            try:
                self.server.wait(5)
            except subprocess.TimeoutExpired:
                self.server.kill()
                self.server.wait()
        os.write(self.fd, b"\0\0")                       # lets the reader see it must stop
        self.reader.join(5)
        os.close(self.fd)
        self.log.close()

    def server_log(self):
        with open(os.path.join(self.dir, "server.log")) as f:
            return f.read()

    def remove(self):
        shutil.rmtree(self.dir, ignore_errors=True)


def segments(samples):
    """(first, last + 1) sample of every stretch that is heard."""
    found = []
    start = None
    quiet = 0
    gap = int(GAP * RATE)
    for i, s in enumerate(samples):
        if s > SILENT or s < -SILENT:
            if start is None:
                start = i
            quiet = 0
            last = i
        elif start is not None:
            quiet += 1
            if quiet > gap:
                found.append((start, last + 1))
                start = None
    if start is not None:
        found.append((start, last + 1))
    return found


def pitch(samples, first, end):
    """Hz, from the rising zero crossings between the first and the last."""
    rising = [i for i in range(first + 1, end) if samples[i - 1] < 0 <= samples[i]]
    if len(rising) < 2:
        return 0.0
    return (len(rising) - 1) * RATE / (rising[-1] - rising[0])


def power(samples, start, hz):
    """Goertzel power of one window at the given frequency, relative to full scale."""
    k = 2 * math.cos(2 * math.pi * hz / RATE)
    s1 = s2 = 0.0
    for x in samples[start:start + WINDOW]:
        s1, s2 = x / 32768 + k * s1 - s2, s1
    return (s1 * s1 + s2 * s2 - k * s1 * s2) / (WINDOW * WINDOW / 4)


def wave_file(path, seconds, hz, layout):
    """A tone that starts and ends at full level, in one of the wave layouts."""
    kind, bits, channels, rate = layout
    frames = round(seconds * rate)
    data = bytearray()
    for n in range(frames):
        v = 0.5 * math.sin(2 * math.pi * hz * n / rate)
        if kind == "float":
            sample = struct.pack("<f", v)
        elif bits == 8:
            sample = bytes([128 + round(v * 127)])
        else:
            sample = round(v * (2 ** (bits - 1) - 1)).to_bytes(bits // 8, "little", signed=True)
        data += sample * channels
    tag = 3 if kind == "float" else 1
    block = channels * bits // 8
    fmt = struct.pack("<HHIIHH", tag, channels, rate, rate * block, block, bits)
    if kind == "extensible" or (kind == "float" and channels > 2):
        guid = struct.pack("<H", tag) + b"\x00\x00\x00\x00\x10\x00\x80\x00\x00\xAA\x00\x38\x9B\x71"
        fmt = struct.pack("<HHIIHH", 0xFFFE, channels, rate, rate * block, block, bits) + \
            struct.pack("<HHI", 22, bits, (1 << channels) - 1) + guid
    body = b"WAVE" + b"fmt " + struct.pack("<I", len(fmt)) + fmt + b"data" + struct.pack("<I", len(data)) + data
    with open(path, "wb") as f:
        f.write(b"RIFF" + struct.pack("<I", len(body)) + body)


class Run:
    """What playsounds printed: [(monotonic seconds, file, what the call returned)],
    the moment its plan ended, and how long it took past that to end."""

    def __init__(self, stdout, ended):
        self.calls = []
        self.end = None
        for line in stdout.splitlines():
            fields = line.split(" ", 2)
            if fields[1:] == ["end"]:
                self.end = float(fields[0])
            else:
                self.calls.append((float(fields[0]), fields[2], fields[1] == "1"))
        self.past_plan = ended - self.end if self.end is not None else math.inf


def run_playsounds(playsounds, args, env, started=None):
    """Runs playsounds to its end: (exit status, standard error, Run). The end is
    taken when its status is collected, on the same clock as its own times."""
    player = subprocess.Popen([playsounds] + args, env=env, stdout=subprocess.PIPE,
                              stderr=subprocess.PIPE, text=True)
    if started:
        started()
    out, errors = player.communicate(timeout=300)
    ended = time.monotonic()
    return player.returncode, errors, Run(out, ended)


def play(server, playsounds, plan):
    """Runs the sound call on the plan [(file, ms after)]."""
    args = []
    for file, ms in plan:
        args += [file, str(ms)]
    status, errors, run = run_playsounds(playsounds, args, server.env)
    if status != 0 or errors:
        raise RuntimeError("playsounds failed (%d): %s" % (status, errors))
    return run


def settle(server, seconds=0.3):
    """Waits until the sink has played on for the given time past now."""
    wanted = time.monotonic() + seconds
    while not server.reads or server.reads[-1][0] < wanted:
        time.sleep(0.02)


# Four sounds as in a game set: plain tones, no silence at their ends.
SOUNDS = [
    # name, seconds, Hz, (kind, bits, channels, rate)
    ("title.wav", 1.50, 400, ("pcm", 16, 1, 22050)),
    ("buzz.wav", 0.40, 600, ("extensible", 24, 2, 44100)),
    ("right.wav", 0.60, 900, ("pcm", 8, 1, 11025)),
    ("wrong.wav", 0.30, 1200, ("float", 32, 2, 48000)),
]
REPEATS = 5
PAUSE_MS = 250          # silence between two sounds played whole
CUT_AFTER_MS = 500      # the title sound is cut short by the buzz this long after it starts


def check(playsounds):
    work = tempfile.mkdtemp(prefix="zembrik-tones.")
    passed = failed = 0

    def report(ok, text):
        nonlocal passed, failed
        print(("ok     " if ok else "FAILED ") + text)
        passed += ok
        failed += not ok

    try:
        for name, seconds, hz, layout in SOUNDS:
            wave_file(os.path.join(work, name), seconds, hz, layout)
        plan = []
        for name, seconds, _, _ in SOUNDS:
            plan += [(os.path.join(work, name), round(seconds * 1000) + PAUSE_MS)] * REPEATS
        # Not sounds: silent, nothing on standard error, the next sound unharmed.
        with open(os.path.join(work, "text.snd"), "w") as f:
            f.write("not a sound\n")
        os.mkfifo(os.path.join(work, "pipe.snd"))
        os.mkdir(os.path.join(work, "folder.snd"))
        not_sounds = ["missing.snd", "text.snd", "pipe.snd", "folder.snd"]
        plan += [(os.path.join(work, name), 100) for name in not_sounds]
        plan += [(os.path.join(work, SOUNDS[0][0]), CUT_AFTER_MS),
                 (os.path.join(work, SOUNDS[1][0]), round(SOUNDS[1][1] * 1000) + PAUSE_MS)]
        try:
            server = SoundServer()
        except RuntimeError as error:
            report(False, str(error))
            return passed, failed
        try:
            settle(server)
            run = play(server, playsounds, plan)
            settle(server, 0.5)
        except (RuntimeError, subprocess.TimeoutExpired) as error:
            report(False, str(error))
            return passed, failed
        finally:
            server.close()
            server.remove()
        samples = server.samples()
        heard = segments(samples)
        expected = [(name, seconds, hz) for name, seconds, hz, _ in SOUNDS for _ in range(REPEATS)]
        whole = len(expected)
        # The last two calls make one stretch, or two if the buzz came a little after
        # the title sound stopped.
        if len(heard) not in (whole + 1, whole + 2):
            report(False, "heard %d sounds, expected %d whole ones and the cut pair: %s"
                   % (len(heard), whole, ", ".join("%.3f s" % ((e - f) / RATE) for f, e in heard)))
            return passed, failed
        report(True, "not sounds (%s) silent, nothing on standard error" % ", ".join(not_sounds))
        # True for a regular file, sound or not; false for anything else.
        returned = {os.path.basename(name): result for _, name, result in run.calls}
        wanted = dict({name: True for name, _, _, _ in SOUNDS}, **{"missing.snd": False, "text.snd": True,
                                                                    "pipe.snd": False, "folder.snd": False})
        report(returned == wanted, "returned %s" % ", ".join(
            "%s %s" % (name, "true" if returned.get(name) else "false") for name in wanted))
        report(run.past_plan <= PLAN_SLACK, "ended %.3f s past its plan" % run.past_plan)
        for (name, seconds, hz), (first, end), (called, _, _) in zip(expected, heard, run.calls):
            length = (end - first) / RATE
            measured = pitch(samples, first, end)
            latency = (server.time_of(first) - called) * 1000
            report(abs(length - seconds) <= 0.010 and abs(measured - hz) <= hz * 0.01,
                   "%-9s heard %.3f s of %.3f s, %.1f Hz of %d Hz, %.1f ms after the call"
                   % (name, length, seconds, measured, hz, latency))
        cut_hz, next_seconds, next_hz = SOUNDS[0][2], SOUNDS[1][1], SOUNDS[1][2]
        first, end = heard[whole][0], heard[-1][1]
        if len(heard) == whole + 2:
            title_end, buzz_start = heard[whole][1], heard[whole + 1][0]
        else:
            # Where the title tone was last heard and the buzz tone first, by window.
            windows = range(first, end - WINDOW, WINDOW // 4)
            loud = 0.1 * 0.25
            title_end = max((w + WINDOW for w in windows if power(samples, w, cut_hz) > loud), default=first)
            buzz_start = min((w for w in windows if power(samples, w, next_hz) > loud), default=end)
            title_end -= WINDOW                               # the window's own width aside
        gap = (buzz_start - title_end) / RATE * 1000
        buzz_length = (end - buzz_start) / RATE
        report(abs(gap) <= 30 and abs(buzz_length - next_seconds) <= 0.010 + WINDOW / RATE,
               "cut      title tone heard %.3f s, ended %.1f ms before the buzz started; buzz heard %.3f s of %.3f s"
               % ((title_end - first) / RATE, gap, buzz_length, next_seconds))
        no_server_and_gone(playsounds, work, report)
    finally:
        shutil.rmtree(work, ignore_errors=True)
    return passed, failed


def no_server_and_gone(playsounds, work, report):
    """No sound server, and one that goes away while a sound plays: the calls
    stay silent, print nothing and the program ends when its work is done."""
    tone = os.path.join(work, SOUNDS[0][0])
    plan = [tone, "300"] * 3

    env = dict(os.environ, XDG_RUNTIME_DIR=work, HOME=work, PULSE_SERVER="unix:" + os.path.join(work, "none"))
    env.pop("DISPLAY", None)
    status, errors, run = run_playsounds(playsounds, plan, env)
    report(status == 0 and not errors and run.past_plan <= PLAN_SLACK,
           "no server: status %d, %d bytes on standard error, ended %.3f s past its plan"
           % (status, len(errors), run.past_plan))

    try:
        server = SoundServer()
    except RuntimeError as error:
        report(False, str(error))
        return
    def stop_server():
        time.sleep(0.15)    # the first sound is playing, or about to
        server.close()
        server.remove()

    # The server is stopped beside the wait for the program, so that the wait
    # sees the program's end when it comes, however long the server takes.
    stopper = threading.Thread(target=stop_server)
    try:
        settle(server)
        status, errors, run = run_playsounds(playsounds, plan, server.env, started=stopper.start)
    finally:
        if stopper.ident is None:
            server.close()
            server.remove()
        else:
            stopper.join()
    report(status == 0 and not errors and run.past_plan <= PLAN_SLACK,
           "server gone mid-sound: status %d, %d bytes on standard error, ended %.3f s past its plan"
           % (status, len(errors), run.past_plan))


def duration(path):
    """Seconds of sound in a wave file of the sample set's plain layout."""
    with wave.open(path) as w:
        return w.getnframes() / w.getframerate()


def latency(playsounds, count, files):
    server = SoundServer()
    try:
        settle(server)
        # Each sound is played whole, with a pause after it, so that each starts from silence.
        plan = [(files[i % len(files)], round(duration(files[i % len(files)]) * 1000) + PAUSE_MS)
                for i in range(count)]
        run = play(server, playsounds, plan)
        settle(server, 0.5)
    finally:
        server.close()
        server.remove()
    samples = server.samples()
    heard = segments(samples)
    for called, name, _ in run.calls:
        onset = next((s for s, _ in heard if server.time_of(s) >= called - 0.005), None)
        if onset is None:
            print("silent", name)
        else:
            print("latency %.2f %s" % ((server.time_of(onset) - called) * 1000, os.path.basename(name)))
            heard = [h for h in heard if h[0] > onset]


def main():
    # A stop from outside runs the clean-up too.
    signal.signal(signal.SIGTERM, lambda *_: sys.exit(143))
    if len(sys.argv) >= 3 and sys.argv[1] == "check":
        passed, failed = check(sys.argv[2])
        print("sound: %d passed, %d failed" % (passed, failed))
        return 1 if failed or not passed else 0
    if len(sys.argv) >= 5 and sys.argv[1] == "latency":
        latency(sys.argv[2], int(sys.argv[3]), sys.argv[4:])
        return 0
    print(__doc__, file=sys.stderr)
    return 2


if __name__ == "__main__":
    sys.exit(main())
