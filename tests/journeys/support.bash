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
