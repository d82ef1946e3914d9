/*
 * Opens the sound server's client library once and looks up each entry point listed in
 * TK_PULSE_FUNCTIONS.
 */
#include "toolkit/pulse.h"

#include <dlfcn.h>

namespace tk {
namespace {

bool load(PulseApi &api)
{
    // Never closed: the player may use it until the process ends.
    void *library = dlopen("libpulse.so.0", RTLD_NOW | RTLD_LOCAL);
    if (!library)
        return false;
    bool complete = true;
// Every name is looked up even after one is missing; any null makes the whole set unusable.
#define TK_PULSE_RESOLVE(name)                                                                     \
    api.name = reinterpret_cast<decltype(api.name)>(dlsym(library, #name));                        \
    complete = complete && api.name;
    TK_PULSE_FUNCTIONS(TK_PULSE_RESOLVE)
#undef TK_PULSE_RESOLVE
    return complete;
}

} // namespace

const PulseApi *loadPulse()
{
    static PulseApi api;
    // Loaded only on the first call.
    static const bool loaded = load(api);
    return loaded ? &api : nullptr;
}

} // namespace tk
