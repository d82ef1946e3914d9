# Reads one real-speed session as a time-ordered stream of records (monotonic
# seconds first) and prints one line per finding:
#   tick DEV_MS          spacing of two countdown ticks, less 1000 ms
#   gap DEV_MS           a settled question to the next one opening, less 10000 ms
#   idle S_PER_MIN       CPU seconds per minute of a question left open without keys
#   paint MS KIND        key press to the question panel showing its new text
#   nopaint KIND         a key whose new text never showed
#   prize MS             an answer that opened the prize window (its text stays)
#   sound MS FILE        a sound call to the sound server taking up its stream
#   silent FILE          a sound call that never reached the sound server
# Records: "clock", "stat FILE", "stop FILE", "play FILE", "label TEXT" (from the
# preloaded hooks), "key buzz|answer MS|timeout" (from the probe), "cpu NS"
# (from the sampler) and "sinkinput" (a new stream on the sound server).

function base(path,   parts, n) { n = split(path, parts, "/"); return parts[n] }

{ t = $1 + 0; kind = $2 }

# An answer that set no text within 10 ms opened the prize window.
outcomePending && t > outcomeAt + 0.01 { print "prize", outcomeMs; outcomePending = 0 }

kind == "clock" {
    if (!loaded) { loaded = 1; next }          # the game screen's load, not a question
    if (settledAt) { print "gap", (t - settledAt) * 1000 - 10000; settledAt = 0 }
    open = 1; keyed = 0; ticks = 0; cpuT0 = 0
    next
}

kind == "stat" {
    file = base($3)
    if (file ~ /^[0-9-]\.img$/) {
        if (t - lastDigit < 0.005) { lastDigit = t; next }   # the other digit of the same drawing
        lastDigit = t
        if (t - lastPlay < 0.01) next                        # a score drawn after an answer
        if (open && ticks < 11) {
            ticks++
            if (ticks > 1) print "tick", (t - tickAt) * 1000 - 1000
            tickAt = t
        }
    } else if (file ~ /\.snd$/ && $3 !~ /^\// && t - callAt > 0.005) {
        callAt = t                                            # the program asks for a sound by name
    }
    next
}

kind == "stop" { if (t - callAt > 0.005) callAt = t; next }

kind == "play" {
    file = $3
    call = (t - callAt < 0.005) ? callAt : t
    pending[++queued] = call; pendingFile[queued] = file
    lastPlay = t
    if (file == "laser.snd") keyed = 1
    if (open && (file == "clap.snd" || file == "buzzer.snd")) {
        settledAt = call; open = 0; keyed = 1              # an answer starts the next interval
        outcomePending = 1; outcomeAt = t
    }
    next
}

kind == "label" {
    if (outcomePending) {
        if (outcomeMs == "timeout") print "nopaint answer"; else print "paint", outcomeMs, "answer"
        outcomePending = 0
    } else if (open && ticks == 11 && t - tickAt < 0.005) {
        settledAt = t; open = 0                              # time-up
        if (!keyed && cpuT0 && cpuT1 > cpuT0 + 5)
            print "idle", (cpuNs1 - cpuNs0) / 1e9 / (cpuT1 - cpuT0) * 60
    }
    next
}

kind == "key" {
    if ($3 == "buzz") { if ($4 == "timeout") print "nopaint buzz"; else print "paint", $4, "buzz" }
    else outcomeMs = $4
    next
}

kind == "cpu" {
    if (open && !keyed) {
        if (!cpuT0) { cpuT0 = t; cpuNs0 = $3 }
        cpuT1 = t; cpuNs1 = $3
    }
    next
}

kind == "sinkinput" {
    if (served < queued) {
        served++
        print "sound", (t - pending[served]) * 1000, pendingFile[served]
    }
    next
}

END { for (i = served + 1; i <= queued; i++) print "silent", pendingFile[i] }
