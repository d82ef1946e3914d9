# Helpers of the end-to-end suite, sourced by tests/e2e/run. Each scenario runs in
# its own subshell with these globals: DISPLAY (an Xvfb of SCREEN_W x SCREEN_H),
# ZEMBRIK (the program), E2E (this folder), CASE_DIR (a fresh folder for the
# scenario: game/ is the working directory, out/err/rc/pid what the run left).

SCREEN_W=1024
SCREEN_H=768
FAKETIME_LIB=${FAKETIME_LIB:-}
POLL=0.1

# Window sizes in pixels (the design sizes in twips / 15).
TITLE_W=464 TITLE_H=231
NAMES_W=305 NAMES_H=99
GAME_W=524 GAME_CLIENT_H=382
PRIZE_W=249 PRIZE_H=250

# --- failing -----------------------------------------------------------------

# Ends the scenario with a failure: the reason, then what the program left.
fail() {
    {
        echo "  $*"
        if [ -n "${CASE_DIR:-}" ]; then
            [ -s "$CASE_DIR/err" ] && { echo "  standard error:"; sed -n '1,15s/^/    | /p' "$CASE_DIR/err" | cut -c1-200; }
            [ -f "$CASE_DIR/rc" ] && echo "  exit status: $(cat "$CASE_DIR/rc")"
            [ -n "${DISPLAY:-}" ] && echo "  screen at the failure: $(save_shot)"
        fi
    } >&2
    exit 1
}

save_shot() {
    local dest="$ARTIFACTS/${CASE_NAME//[^A-Za-z0-9._-]/_}.png"
    mkdir -p "$ARTIFACTS"
    "$PYTHON" "$E2E/screen.py" --save "$dest" 2>/dev/null && echo "$dest" || echo "(not saved)"
}

# --- the program ---------------------------------------------------------------

# launch SPEED: starts the program in $CASE_DIR/game with the clock pinned to
# 12:00:00 on 1 Jan 2026 and running SPEED times fast. Its exit status lands in
# $CASE_DIR/rc (128 + n for signal n).
launch() {
    local speed=$1
    rm -f "$CASE_DIR/rc" "$CASE_DIR/pid"
    ( # its own shell reports nothing: what counts is in err and rc
        cd "$CASE_DIR/game" || exit 1
        LD_PRELOAD="$FAKETIME_LIB" FAKETIME="@2026-01-01 12:00:00 x$speed" FAKETIME_NO_CACHE=1 \
            "$ZEMBRIK" >"$CASE_DIR/out" 2>"$CASE_DIR/err" </dev/null &
        echo $! >"$CASE_DIR/pid"
        wait $!
        echo $? >"$CASE_DIR/rc.tmp"
        mv "$CASE_DIR/rc.tmp" "$CASE_DIR/rc"
    ) 2>/dev/null &
    local deadline=$((SECONDS + 10))
    while [ ! -s "$CASE_DIR/pid" ] && [ $SECONDS -lt $deadline ]; do sleep 0.05; done
    APP_PID=$(cat "$CASE_DIR/pid" 2>/dev/null)
    [ -n "$APP_PID" ] || fail "the program did not start"
}

ended() { [ -f "$CASE_DIR/rc" ]; }

# Kills the program if it still runs (only the process this scenario started),
# then the scenario's sound server.
stop_program() {
    [ -n "${READER_PID:-}" ] && kill "$READER_PID" 2>/dev/null
    if [ -n "${APP_PID:-}" ] && ! ended; then
        kill -KILL "$APP_PID" 2>/dev/null
        local i
        for i in $(seq 50); do ended && break; sleep 0.05; done
    fi
    if [ -n "${SOUND_PID:-}" ]; then
        kill "$SOUND_PID" 2>/dev/null
        wait "$SOUND_PID" 2>/dev/null
        SOUND_PID=
    fi
}

# --- the sound server ------------------------------------------------------------

# start_sound_server: a sound server of the scenario's own, so that the program's
# sound player connects and opens the files it is asked to play: a sink that
# plays to nothing, its socket and a log in $CASE_DIR/sound, nothing shared with
# another lane. The program started next finds it by PULSE_SERVER. The server
# ends with the scenario (and with its shell, however that ends).
start_sound_server() {
    local dir=$CASE_DIR/sound
    mkdir -m 700 "$dir" || fail "cannot make $dir"
    export PULSE_SERVER=unix:$dir/native PULSE_COOKIE=$dir/cookie
    HOME=$dir XDG_RUNTIME_DIR=$dir setpriv --pdeathsig TERM \
        pulseaudio -n --daemonize=no --exit-idle-time=-1 --use-pid-file=no --realtime=no \
        --high-priority=no --disallow-exit --log-target=stderr --log-level=info \
        -L "module-null-sink sink_name=silent" \
        -L "module-native-protocol-unix auth-anonymous=1 socket=$dir/native" >"$dir/log" 2>&1 &
    SOUND_PID=$!
    wait_for 20 sound_server_ready || fail "the sound server did not start: $(tail -n 5 "$dir/log")"
}
sound_server_ready() { pactl info >/dev/null 2>&1; }
# The names of the sounds the server was given to play, one a line (the player
# names each stream after its file).
streams_played() { sed -n 's/.*sink-input\.c: Created input [0-9]* "\(.*\)" on .*/\1/p' "$CASE_DIR/sound/log"; }

# --- reading the screen --------------------------------------------------------

# One screen reader per scenario (screen.py --serve) answers every look, the list
# of windows and the focus: a request costs no process start. Its pipes stay open
# on descriptors 7 and 8, so that subshells can ask too, one request at a time.
start_reader() {
    mkfifo "$CASE_DIR/reader.in" "$CASE_DIR/reader.out"
    "$PYTHON" "$E2E/screen.py" --serve <"$CASE_DIR/reader.in" >"$CASE_DIR/reader.out" 2>"$CASE_DIR/reader.err" &
    READER_PID=$!
    exec 7>"$CASE_DIR/reader.in" 8<"$CASE_DIR/reader.out"
}
# reader REQUEST...: the answer's lines. The whole answer is read before any of it
# is printed: a caller that stops reading early (awk's exit) must not leave the
# rest in the pipe for the next request.
reader() {
    echo "$*" >&7 || return 1
    local line answer=
    while IFS= read -r line <&8; do
        if [ "$line" = . ]; then
            printf '%s' "$answer"
            return 0
        fi
        answer+=$line$'\n'
    done
    return 1
}

# --- waiting -------------------------------------------------------------------

# wait_until TIMEOUT_S DESCRIPTION COMMAND...: runs COMMAND until it succeeds.
# Fails the scenario when the time is up, or when the program ended meanwhile.
wait_until() {
    local timeout=$1 what=$2
    shift 2
    local deadline=$((SECONDS + ${timeout%.*} + 1))
    while :; do
        "$@" && return 0
        if ended; then "$@" && return 0; fail "the program ended while waiting for $what"; fi
        if [ $SECONDS -ge $deadline ]; then
            fail "no $what within ${timeout}s"
        fi
        sleep $POLL
    done
}

# wait_exit TIMEOUT_S: waits for the program to end; kills it and fails on a hang.
wait_exit() {
    local deadline=$((SECONDS + $1 + 1))
    while ! ended; do
        if [ $SECONDS -ge $deadline ]; then
            stop_program
            fail "the program did not end within $1s (killed)"
        fi
        sleep $POLL
    done
}

expect_status() {
    local rc
    rc=$(cat "$CASE_DIR/rc")
    [ "$rc" = "$1" ] || fail "exit status $rc, expected $1"
}

# No failure reported on standard error.
expect_quiet() {
    if grep -q '^zembrik:' "$CASE_DIR/err"; then fail "a failure was reported: $(grep '^zembrik:' "$CASE_DIR/err" | head -1)"; fi
}

stderr_has() { grep -qF -- "$1" "$CASE_DIR/err"; }

# --- windows -------------------------------------------------------------------

# Prints "W H X Y" for each window that shows, the root window left out.
windows() { reader windows | grep -v '^error'; }

# find_window W [H]: sets WIN_X WIN_Y WIN_H of a showing window W wide (and H high).
find_window() {
    local line
    line=$(windows | awk -v w="$1" -v h="${2:-}" '$1==w && (h=="" || $2==h) {print; exit}')
    [ -n "$line" ] || return 1
    read -r _ WIN_H WIN_X WIN_Y <<<"$line"
}

# centred W H X Y: whether a window of W x H at X, Y is centred on the screen,
# within a pixel (half pixels round either way).
centred() {
    local dx=$((2 * $3 - (SCREEN_W - $1))) dy=$((2 * $4 - (SCREEN_H - $2)))
    [ $dx -ge -2 ] && [ $dx -le 2 ] && [ $dy -ge -2 ] && [ $dy -le 2 ]
}

no_window() { [ -z "$(windows)" ]; }

# window_id W [H]: prints the X id of a showing window W wide (and H high).
window_id() {
    local id
    for id in $(xdotool search --onlyvisible --name '' 2>/dev/null); do
        if xdotool getwindowgeometry --shell "$id" 2>/dev/null |
            awk -F= -v w="$1" -v h="${2:-}" '{v[$1]=$2} END {exit !(v["WIDTH"]==w && (h=="" || v["HEIGHT"]==h))}'; then
            echo "$id"
            return 0
        fi
    done
    return 1
}

# request_close W [H]: what a window manager's close button sends (WM_DELETE_WINDOW)
# to the showing window W wide (and H high).
request_close() {
    local id
    id=$(window_id "$@") || fail "no window ${1}x${2:-} to send a close request to"
    "$PYTHON" "$E2E/closewindow.py" "$id" || fail "the close request could not be sent"
}

click() { xdotool mousemove "$1" "$2" click 1; }
key() { xdotool key --delay 30 "$@"; }

# --- the screen ----------------------------------------------------------------

# snap NAME=X,Y,W,H ...: one look at the screen; sets CLS[NAME], INK[NAME] and HASH[NAME]
# (see screen.py).
declare -A CLS INK HASH
snap() {
    local name cls ink hash
    CLS=() INK=() HASH=()
    while read -r name cls ink hash; do
        CLS[$name]=$cls INK[$name]=$ink HASH[$name]=$hash
    done < <(reader look "$@")
}

has_ink() { awk -v v="$1" 'BEGIN {exit !(v > 0.02)}'; }

# Places on the game screen, from the design in twips, relative to its client area.
twips() { echo $(( ($1 * 2 + 15) / 30 )); }   # round(twips / 15)

# game_rect LEFT TOP WIDTH HEIGHT (twips, within the client area) [inset px]: "X,Y,W,H".
game_rect() {
    local inset=${5:-0}
    echo "$((GAME_X + $(twips "$1") + inset)),$((GAME_Y + $(twips "$2") + inset)),$(($(twips "$3") - 2 * inset)),$(($(twips "$4") - 2 * inset))"
}

# The areas that the checks read. A digit box shows a 24 x 30 picture from its
# top-left corner, so its inner part is read.
score_box() { # contestant index
    local left=(0 315 2835 5370)
    echo "$((GAME_X + $(twips $((${left[$1]} + 360 * $2))) + 3)),$((GAME_Y + 128 + 3)),18,24"
}
score_row_area() { # contestant -> "row=" the five boxes as one area
    local left=(0 315 2835 5370)
    echo "row=$((GAME_X + $(twips ${left[$1]}))),$((GAME_Y + 128)),121,33"
}
digit_areas() { # prefix contestant -> five NAME=rect
    local i
    for i in 0 1 2 3 4; do echo "$1$i=$(score_box "$2" "$i")"; done
}
countdown_areas() {
    echo "t0=$((GAME_X + $(twips 1770) + 3)),$((GAME_Y + $(twips 4335) + 3)),18,24"
    echo "t1=$((GAME_X + $(twips 2130) + 3)),$((GAME_Y + $(twips 4335) + 3)),18,24"
}
# The question panel's lowest strip, below the label, where no text is drawn.
panel_area() { echo "panel=$((GAME_X + 72 + 4)),$((GAME_Y + 184 + 75)),385,5"; }
answer_area() { echo "answera=$(game_rect 3840 4080 3855 375 2)"; }
# The name boxes, less their left edge, where they overlap the contestant figures.
name_areas() {
    echo "name1=$((GAME_X + 64 + 10)),$((GAME_Y + 8 + 2)),80,21"
    echo "name2=$((GAME_X + 240 + 10)),$((GAME_Y + 8 + 2)),80,21"
    echo "name3=$((GAME_X + 408 + 10)),$((GAME_Y + 8 + 2)),80,21"
}
# The top edge of answer marker I (0 to 2), where the frame of a chosen answer is drawn.
marker_edge() { echo "$((GAME_X + $(twips 3240))),$((GAME_Y + $(twips $((4080 + 480 * $1))))),$(twips 510),1"; }
# The middle of the screen, inside the prize window's picture.
prize_area() { echo "prize=$((SCREEN_W / 2 - 60)),$((SCREEN_H / 2 - 60)),120,120"; }

# The five score digits of contestant N as read from the screen, e.g. "0 0 1 0 0".
score_of() {
    snap $(digit_areas s "$1") $(countdown_areas)
    echo "${CLS[s0]} ${CLS[s1]} ${CLS[s2]} ${CLS[s3]} ${CLS[s4]}"
}
score_is() { [ "$(score_of "$1")" = "$2" ]; }
# score_digits N: what the five boxes show for score N, e.g. "0 - 1 0 0" for -100
# (zeros go in front of the minus sign).
score_digits() {
    local text=$1
    while [ ${#text} -lt 5 ]; do text="0$text"; done
    echo "${text:0:1} ${text:1:1} ${text:2:1} ${text:3:1} ${text:4:1}"
}
# score_value "0 - 1 0 0": the score that five boxes show (-100).
score_value() {
    local text=${1// /}
    text=$(sed 's/^0*//' <<<"$text")
    echo $((${text:-0}))
}
# Whether an area's class is a fixture digit picture (the built-in LED 0 is not).
is_digit() { case $1 in [0-9]|-) return 0;; esac; return 1; }

# --- the keyboard focus ------------------------------------------------------

# Keys go to the window that holds the X input focus when the server handles them,
# so a scenario types only once the window it means holds it.
# focused_is W [H]: whether the focused top-level window is W wide (and H high).
focused_is() {
    local w h
    read -r w h < <(reader focus)
    [ "$w" = "$1" ] && { [ -z "${2:-}" ] || [ "$h" = "$2" ]; }
}
# The message box of a failure holds the focus: a window that is none of ours.
message_box_focused() {
    local w h
    read -r w h < <(reader focus)
    [ -n "$w" ] && [ "$w" != error ] && ! [[ " $GAME_W $TITLE_W $NAMES_W $PRIZE_W $SCREEN_W " == *" $w "* ]]
}

# --- driving the windows ------------------------------------------------------

title_shows() { find_window $TITLE_W $TITLE_H; }
names_shows() { find_window $NAMES_W $NAMES_H; }
# The game screen: 524 wide, its client area the lowest 382 pixels.
game_shows() {
    find_window $GAME_W || return 1
    [ "$WIN_H" -ge $GAME_CLIENT_H ] || return 1
    GAME_X=$WIN_X GAME_Y=$((WIN_Y + WIN_H - GAME_CLIENT_H)) GAME_H=$WIN_H GAME_TOP=$WIN_Y
}
prize_shows() { find_window $PRIZE_W $PRIZE_H; }

wait_title() {
    wait_until 10 "title screen" title_shows
    centred $TITLE_W $TITLE_H "$WIN_X" "$WIN_Y" || fail "title screen at $WIN_X,$WIN_Y is not centred"
    TITLE_X=$WIN_X TITLE_Y=$WIN_Y
}
click_play() { click $((TITLE_X + 161)) $((TITLE_Y + 184)); }  # the PLAY picture's middle
click_quit() { click $((TITLE_X + 319)) $((TITLE_Y + 187)); }  # the QUIT picture's middle

# The names dialog: "Annabel", "Not playing", "Cyrus"; then the game screen. The
# program handles the clicks and keys in the order they were sent, so one click
# needs no wait for the one before.
enter_names() {
    wait_until 10 "names dialog" names_shows
    centred $NAMES_W $NAMES_H "$WIN_X" "$WIN_Y" || fail "names dialog at $WIN_X,$WIN_Y is not centred"
    local x=$WIN_X y=$WIN_Y
    wait_until 10 "the keyboard focus on the names dialog" focused_is $NAMES_W $NAMES_H
    xdotool type --delay 30 "Annabel"
    click $((x + 152)) $((y + 84))            # OK
    click $((x + 240)) $((y + 84))            # Not playing
    click $((x + 152)) $((y + 52))            # the text box takes the focus back
    key ctrl+a
    xdotool type --delay 30 "Cyrus"
    click $((x + 152)) $((y + 84))            # OK
}

wait_game() {
    wait_until 15 "game screen" game_shows
    centred $GAME_W "$GAME_H" "$GAME_X" "$GAME_TOP" || fail "game screen at $GAME_X,$GAME_TOP (${GAME_W}x$GAME_H) is not centred"
    wait_until 10 "the keyboard focus on the game screen" focused_is $GAME_W
}

# From the start to the game screen.
start_game() {
    wait_title
    click_play
    enter_names
    wait_game
}

question_open() { snap $(answer_area); has_ink "${INK[answera]}"; }
wait_first_question() { wait_until "$1" "first question (answer boxes filled)" question_open; }

# question_running MIN: one look shows an open question with at least MIN seconds
# left: the countdown reads MIN or more in digit pictures, and no answer marker is
# framed (an answered question keeps its last digits and its framed marker until
# the next question begins; one that ran out shows 00).
question_running() {
    snap $(countdown_areas) "m0=$(marker_edge 0)" "m1=$(marker_edge 1)" "m2=$(marker_edge 2)"
    local now="${CLS[t0]}${CLS[t1]}"
    [[ $now =~ ^[0-9][0-9]$ ]] && [ $((10#$now)) -ge "$1" ] || return 1
    [ "${CLS[m0]}" != framed ] && [ "${CLS[m1]}" != framed ] && [ "${CLS[m2]}" != framed ]
}

# answer KEYS PREDICATE...: types KEYS (e.g. "a 1") while a question is open with
# time left, then waits until PREDICATE holds. Keys that the program handles only
# after time-up do nothing, whatever the harness's speed: then the countdown shows
# 00 and the keys are typed again at the next question. A program that stops with
# a failure message ends the wait too (the caller checks which it was).
answer() {
    local keys=$1 try
    shift
    for try in $(seq ${TRIES:-8}); do
        wait_until 90 "a question with time left on its countdown" question_running 5
        key $keys
        TIMED_OUT=
        wait_until 90 "the answer to $keys to show, or time-up" answer_or_time_up "$@"
        [ -z "$TIMED_OUT" ] && return 0
        echo "  (keys $keys came after time-up; again at the next question)" >&2
    done
    fail "keys $keys reached no open question in $try tries"
}
# tries FUNCTION [ARGS...]: calls FUNCTION ARGS... TRY for TRY = 1 to TRIES until
# it returns 0, and is false when no try did. Each try answers a question, and
# returns 1 when its look came too late to see what the answer showed.
tries() {
    local try
    for try in $(seq ${TRIES:-8}); do
        "$@" "$try" && return 0
    done
    return 1
}
answer_or_time_up() {
    CLS=()
    "$@" && return 0
    stderr_has "zembrik:" && return 0
    # An answer stops the countdown at 01 or above, so 00 is time-up. (The
    # predicate's own look may have read the countdown already.)
    [ -n "${CLS[t0]:-}" ] || snap $(countdown_areas)
    [ "${CLS[t0]} ${CLS[t1]}" = "0 0" ] && TIMED_OUT=1
}

# settled_look MARKER AREAS...: one screenshot of AREAS and of answer marker MARKER
# (0 to 2); true when the marker is still framed, so that every area shows the
# question that was answered: the next question unframes it in the same tick that
# clears the picture behind the question panel.
settled_look() {
    local marker=$1
    shift
    snap "$@" "mark=$(marker_edge "$marker")"
    settled
}

# scored_look CONTESTANT SCORE MARKER AREAS...: one look at the contestant's score
# boxes, the countdown, answer marker MARKER and AREAS; true when the boxes show
# SCORE (e.g. "0 0 1 0 0"). Then `settled` tells whether the look still shows the
# answered question.
scored_look() {
    local who=$1 score=$2 marker=$3
    shift 3
    snap $(digit_areas s "$who") $(countdown_areas) "mark=$(marker_edge "$marker")" "$@"
    [ "${CLS[s0]} ${CLS[s1]} ${CLS[s2]} ${CLS[s3]} ${CLS[s4]}" = "$score" ]
}
settled() { [ "${CLS[mark]}" = framed ]; }

# File > Exit by the access keys (F opens the menu, X chooses Exit). Each key
# waits for the window that must take it.
exit_by_keys() {
    wait_until 10 "the keyboard focus on the game screen" focused_is $GAME_W
    key alt+f
    wait_until 10 "File menu" menu_open
    local i
    for i in 1 2 3; do
        key x
        wait_for 3 ended && return 0
        menu_open || return 0   # the menu took the key; wait_exit tells the rest
    done
}
menu_open() {
    local line
    line=$(windows | awk -v g=$GAME_W '$1 != g {print; exit}')
    [ -n "$line" ] && read -r _ MENU_H MENU_X MENU_Y <<<"$line"
}
# wait_for TIMEOUT_S COMMAND...: like wait_until, but gives up quietly.
wait_for() {
    local deadline=$((SECONDS + $1 + 1))
    shift
    until "$@"; do
        [ $SECONDS -ge $deadline ] && return 1
        sleep $POLL
    done
}

# expect_fatal MESSAGE [TIMEOUT [WINDOW...]]: a fatal failure: the message on
# standard error, once; a message box in front of the WINDOWs (names, game,
# prize) that the failing moment showed, which stay in view; Return closes it,
# and exit status 1.
expect_fatal() {
    local message=$1 timeout=${2:-15}
    shift $(($# < 2 ? $# : 2))
    wait_until "$timeout" "failure message \"zembrik: $message\"" stderr_has "zembrik: $message"
    wait_until 10 "message box in front of: ${*:-no window}" has_message_box "$@"
    wait_until 10 "the keyboard focus on the message box" message_box_focused
    key Return
    wait_exit 10
    expect_status 1
    expect_one_failure
}
# has_message_box [WINDOW...]: a window that is none of the game's shows, and
# of the game's windows exactly those named.
has_message_box() {
    local list
    list=$(windows)
    awk -v g=$GAME_W -v t=$TITLE_W -v n=$NAMES_W -v p=$PRIZE_W '$1!=g && $1!=t && $1!=n && $1!=p {f=1} END {exit !f}' <<<"$list" || return 1
    local expected=" $* " window width
    for window in title names game prize; do
        case $window in title) width=$TITLE_W;; names) width=$NAMES_W;; game) width=$GAME_W;; prize) width=$PRIZE_W;; esac
        if [[ $expected == *" $window "* ]]; then
            awk -v w="$width" '$1==w {f=1} END {exit !f}' <<<"$list" || return 1
        else
            awk -v w="$width" '$1==w {f=1} END {exit f}' <<<"$list" || return 1
        fi
    done
}
# A failure stops the program: it is reported once, never again by a later event.
expect_one_failure() {
    local count
    count=$(grep -c '^zembrik:' "$CASE_DIR/err")
    [ "$count" -eq 1 ] || fail "$count failures reported, expected one"
}
