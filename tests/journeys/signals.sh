# SIGTERM, SIGINT and SIGHUP (the terminal closing) end the game wherever it is, and what it has set is saved: the real
# game as it starts and in the menu, and the driven game as it starts, on a long career, in the menu, in a run and while
# it waits for a partner. One that the game was started ignoring stays ignored. The game cuts itself short after a grace
# of well under a second, but a loaded machine stretches that (to 1.5 s at a load of 45), so it is held to three
# seconds: a game that misses its grace reads and saves a long career on, for seconds more, or never ends. In a stage
# that reaches no frame, only the grace can end it, as its status shows. The driver saves all on its way out, however
# long that takes, so it is only held to end. docs/performance.md gives the figures.
set -euo pipefail
source "$(dirname "$0")/support.bash"
bin=$1
# Job control puts each game in its own group, so that it does not start with SIGINT ignored as a background job does.
set -m

# ends SIGNAL STARTED TENTHS COMMAND...: starts the command, waits until STARTED succeeds, signals it, and fails unless
# it ends within TENTHS tenths of a second. Leaves its status in `status`.
ends() {
    local signal=$1 started=$2 most=$3
    shift 3
    rm -f "$scratch/out"
    "$@" >"$scratch/out" 2>"$scratch/game.log" &
    local game=$!
    within 60 eval "$started"
    kill "-$signal" "$game"
    local tenths=0
    while kill -0 "$game" 2>/dev/null && [ $tenths -lt "$most" ]; do
        sleep 0.1
        tenths=$((tenths + 1))
    done
    if kill -0 "$game" 2>/dev/null; then
        kill -KILL "$game"
        echo "SIG$signal did not end $* within $most tenths of a second ($started)" >&2
        tail -n 5 "$scratch/game.log" "$scratch/out" >&2
        return 1
    fi
    status=0
    wait "$game" || status=$?
}

printed() { [ -s "$scratch/out" ]; }
# kept FOLDER WORD: the career there is whole, and holds the word.
kept() {
    grep -q "$2" "$1/preferences.json" && tail -c 3 "$1/preferences.json" | grep -q '}' ||
        { echo "the career in $1 lost $2 (SIG$signal, ${stage:-start})" >&2; tail -n 3 "$scratch/game.log" >&2; exit 1; }
}

# A career of many keys, so that reading and saving it take a while.
long=$scratch/long
mkdir -p "$long"
seq 0 159999 | awk 'BEGIN { printf "{" } { printf "%s\"LOCAL_%d\": %d", (NR > 1 ? ", " : ""), $1, $1 } END { print "}" }' \
    >"$long/preferences.json"

# A career far longer still, whose reading takes seconds, so that the signal comes in a stage that reaches no frame.
longest=$scratch/longest
mkdir -p "$longest"
seq 0 1999999 | awk 'BEGIN { printf "{" } { printf "%s\"LOCAL_%d\": %d", (NR > 1 ? ", " : ""), $1, $1 } END { print "}" }' \
    >"$longest/preferences.json"
signal=TERM
ends TERM "sleep 1" 30 env SDL_VIDEODRIVER=offscreen "$bin/zemikon" --data-dir "$longest"
[ $status = $((128 + 15)) ] ||
    { echo "SIGTERM while reading a long career ended the game with status $status, not at its grace" >&2; exit 1; }
kept "$longest" LOCAL_1999999

for signal in TERM INT HUP; do
    # The real game, while it starts on a long career and in its first menu.
    for delay in 0 0.3 1 3; do
        ends $signal "sleep $delay" 30 env SDL_VIDEODRIVER=offscreen "$bin/zemikon" --data-dir "$long"
        kept "$long" LOCAL_159999
    done
    # The driven game, as it starts on the long career, in the menu, and in a run, after the player's name was set.
    ends $signal "sleep 0.2" 600 "$bin/zemikon-drive" --data-dir "$long" - < <(echo "wait 600")
    kept "$long" LOCAL_159999
    for stage in "until scene main_menu 60" "ride DB_FREESTYLE_ROCKIES_01|until phase riding 60"; do
        rm -rf "$scratch/driven"
        script=$(printf '%s\n' 'profile {"playerName": "SIGNALLED"}' "${stage/|/$'\n'}" state "wait 600")
        ends $signal printed 600 "$bin/zemikon-drive" --data-dir "$scratch/driven" - < <(echo "$script")
        kept "$scratch/driven" SIGNALLED
    done
    # The driven game waiting for a partner that never comes, or that stops answering in the middle of a match.
    rm -f "$scratch/in" "$scratch/out.pipe" "$scratch/back"
    mkfifo "$scratch/in" "$scratch/out.pipe" "$scratch/back"
    for stage in "partner $scratch/in $scratch/out.pipe 0" "partner $scratch/back $scratch/in 0"; do
        rm -rf "$scratch/driven"
        partner=
        if [ "${stage#partner $scratch/back}" != "$stage" ]; then
            # A partner that opens both pipes and then answers no frame.
            sleep 600 >"$scratch/back" <"$scratch/in" &
            partner=$!
        fi
        script=$(printf '%s\n' 'profile {"playerName": "SIGNALLED"}' "until scene main_menu 60" state "$stage" "wait 600")
        ends $signal printed 600 "$bin/zemikon-drive" --data-dir "$scratch/driven" - < <(echo "$script")
        kept "$scratch/driven" SIGNALLED
        [ -z "$partner" ] || { kill "$partner" && wait "$partner"; } 2>/dev/null || true
    done
done

# Started ignoring SIGHUP, as nohup leaves it, or SIGINT, as a shell leaves it for a job in the background, the game and
# the driver play on through it, and end as ever on SIGTERM.
printf '%s\n' 'profile {"playerName": "IGNORING"}' state "wait 600" >"$scratch/script"
for ignored in HUP INT; do
    for command in "zemikon" "zemikon-drive $scratch/script"; do
        rm -rf "$scratch/driven" "$scratch/out"
        env SDL_VIDEODRIVER=offscreen bash -c "trap '' $ignored; exec \"\$@\"" - $bin/$command --data-dir "$scratch/driven" \
            >"$scratch/out" 2>"$scratch/game.log" &
        game=$!
        if [ "$command" = zemikon ]; then sleep 1; else within 60 printed; fi
        kill "-$ignored" $game
        sleep 1
        kill -0 $game 2>/dev/null || { echo "$command, started ignoring SIG$ignored, ended on it" >&2; exit 1; }
        kill -TERM $game
        within 60 eval '! kill -0 $game 2>/dev/null'
        wait $game || true
        signal=TERM
        [ "$command" = zemikon ] || kept "$scratch/driven" IGNORING
    done
done
