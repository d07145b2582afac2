# Sourced by the shell journeys: a folder and background processes that go away at the end.

scratch=$(mktemp -d)
trap 'kill $(jobs -p) 2>/dev/null || true; wait; rm -rf "$scratch"' EXIT

# Repeats a command until it succeeds, for at most two minutes.
eventually() { within 120 "$@"; }

# The same for at most that many seconds.
within() {
    local deadline=$((SECONDS + $1))
    shift
    while [ $SECONDS -lt $deadline ]; do
        if "$@"; then return; fi
        sleep 0.1
    done
    echo "never succeeded: $*" >&2
    tail -n 40 "$scratch"/*log >&2
    return 1
}

# Starts a virtual X server of this journey's own, with one screen of WIDTHxHEIGHT, points DISPLAY and XAUTHORITY at
# it, and returns once it takes clients; it ends with the journey. The server takes the first display that no other
# has, so journeys that start at once never share one. It never resets: a reset, which comes when the last client
# leaves, drops a client that is still connecting, as the window that tells why the game stopped is while the game's
# own window closes.
own_display() {
    local cookie number
    cookie=$(mcookie)
    touch "$scratch/server.xauth" "$scratch/xauth"
    # The server takes every cookie in its file, whatever display it is written for.
    xauth -q -f "$scratch/server.xauth" add :0 . "$cookie"
    mkfifo "$scratch/display"
    Xvfb -displayfd 3 -noreset -nolisten tcp -auth "$scratch/server.xauth" -screen 0 "${1}x24" \
        3>"$scratch/display" 2>"$scratch/xserver.log" &
    if ! read -r number <"$scratch/display"; then
        echo "the X server did not start" >&2
        cat "$scratch/xserver.log" >&2
        return 1
    fi
    export DISPLAY=:$number XAUTHORITY=$scratch/xauth
    xauth -q add "$DISPLAY" . "$cookie"
}
