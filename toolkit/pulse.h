#pragma once

#include <pulse/pulseaudio.h>

namespace tk {

// The few entry points of the sound server's client library that the sound
// player uses. The library is opened at run time, by the player's own thread,
// so that neither start-up nor a machine without it pays for it.
struct PulseApi {
#define TK_PULSE_FUNCTIONS(X)                                                                      \
    X(pa_mainloop_new) X(pa_mainloop_get_api) X(pa_mainloop_iterate) X(pa_mainloop_wakeup)         \
    X(pa_mainloop_free) X(pa_context_new) X(pa_context_connect) X(pa_context_get_state)            \
    X(pa_context_disconnect) X(pa_context_unref) X(pa_stream_new) X(pa_stream_connect_playback)   \
    X(pa_stream_get_state) X(pa_stream_writable_size) X(pa_stream_write) X(pa_stream_drain)        \
    X(pa_stream_disconnect) X(pa_stream_unref) X(pa_operation_unref) X(pa_channel_map_init_extend)
#define TK_PULSE_MEMBER(name) decltype(&::name) name = nullptr;
    TK_PULSE_FUNCTIONS(TK_PULSE_MEMBER)
#undef TK_PULSE_MEMBER
};

// The library's entry points, or null when it cannot be opened. Loaded once.
const PulseApi *loadPulse();

} // namespace tk
