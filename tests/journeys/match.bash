# Sourced by the match journeys: the real server, and two games called host and guest that are fed line by line.
#
# The games keep in step with each other (see `partner` in docs/driver.md), so a match runs as fast as the machine
# allows. Only while a game waits for the server alone is it held to the wall clock, which a slow machine just helps.
set -euo pipefail
bin=$1
source support.bash

declare -A pid
declare -A input=([host]=3 [guest]=4)
declare -A other=([host]=guest [guest]=host)
declare -A name_of=([host]=ANNA [guest]=BEN)

fail() {
    echo "$*" >&2
    tail -n 20 "$scratch"/*.log >&2
    exit 1
}

# Gives the game the lines that follow, or those on standard input.
tell() {
    local game=$1
    shift
    if (($#)); then printf '%s\n' "$@"; else cat; fi >&"${input[$game]}"
}

states() { wc -l <"$scratch/$1.out"; }

# Waits until the game has printed that many states.
await() {
    until (($(states "$1") >= $2)); do
        kill -0 "${pid[$1]}" 2>/dev/null || fail "the $1 has ended early"
        sleep 0.05
    done
}

# Waits until the game has done all that it was told. A partner must have been told at least as much.
catch_up() {
    local count=$(($(states "$1") + 1))
    tell "$1" state
    await "$1" $count
}

# A number from the game's last state.
field() { tail -n 1 "$scratch/$1.out" | grep -oP "\"$2\":\K[0-9]+"; }

start_server() {
    rm -rf "${scratch:?}"/*
    "$bin/zemikon-server" --data-dir "$scratch/server" --match-port 0 --web-port 0 >"$scratch/server.log" 2>&1 &
    pid[server]=$!
    eventually grep -qs "To play" "$scratch/server.log"
    mkfifo "$scratch"/{host,guest}.{script,step}
}

# Takes a new player from the first start to the lobby.
start_game() {
    local game=$1 seed=$2
    touch "$scratch/$game.out"
    "$bin/zemikon-drive" --verbose --seed "$seed" --settings "$scratch/server/client-settings.json" \
        "$scratch/$game.script" >"$scratch/$game.out" 2>"$scratch/$game.log" 3>&- 4>&- &
    pid[$game]=$!
    eval "exec ${input[$game]}>\"\$scratch/\$game.script\""
    tell "$game" <<END
until controls BTN_AGE_CONFIRM 5
tap DAY
type 24
key Return press
type 12
key Return press
type 1990
tap BTN_AGE_CONFIRM
until popup POPUP_SINGLE_INPUT 2
tap INPUT_AREA
type ${name_of[$game]}
tap BTN_CONFIRM
until controls MULTIPLAYER 2
tap MULTIPLAYER
until scene character_mod 5
until controls BTN_CLOSE 2
tap BTN_CLOSE
until texts "Spend EXP" 2
tap BTN_CLOSE
tap BTN_CONTINUE
until texts "twice the EXP" 5
wait 1
tap BTN_CLOSE
END
}

# A fresh server, with ANNA about to host Big Air and BEN about to join any public match.
start_all() {
    start_server
    start_game host 1
    start_game guest 2
    tell host "tap TOGGLE_HOST" "tap BTN_CLOSE" "tap BTN_GAMEMODE_ARROW_RIGHT" 'expect texts has "BLUEBIRD BOOTERS"'
}

# From here the two are in step, and what each sends takes that many seconds.
pair_up() {
    for game in host guest; do
        tell $game "partner $scratch/$game.step $scratch/${other[$game]}.step $1"
    done
}

# Both press Continue, and go on until their level is loading.
meet() {
    for game in host guest; do
        tell $game "real-time on" "tap BTN_CONTINUE" "until scene dummy_scene 19" "real-time off"
    done
}

drop_in() {
    for game in host guest; do
        tell $game "until phase intro 10" "expect scene = BigAir1" "autopilot on" "until phase riding 60"
    done
}

kill_off() {
    kill -KILL "${pid[$1]}"
    wait "${pid[$1]}" 2>/dev/null || true
}

# Ends the scripts of these games, each of which must then have passed.
finish() {
    for game in "$@"; do tell "$game" "expect errors = 0"; done
    exec 3>&- 4>&-
    for game in "$@"; do
        wait "${pid[$game]}" || fail "the $game has failed"
    done
    if kill "${pid[server]}" 2>/dev/null; then wait "${pid[server]}"; fi
}

# Once the run is over, both results screens show the same two scores. Leaves them in host_score and guest_score.
compare_results() {
    for game in host guest; do
        tell $game "until phase over" "wait 3" state "until replay true 10" "wait 2" "key Escape press"
        tell $game "until scene session_results 5" "wait 8"
    done
    await host 1
    await guest 1
    host_score=$(field host score)
    guest_score=$(field guest score)
    [ "$(field host opponentScore) $(field guest opponentScore)" = "$guest_score $host_score" ] ||
        fail "the scores differ: $(cat "$scratch"/*.out)"
    for game in host guest; do
        tell $game "expect texts has $(grouped "$host_score")" "expect texts has $(grouped "$guest_score")"
    done
}

grouped() { sed -E ':more; s/([0-9])([0-9]{3})(,|$)/\1,\2\3/; t more' <<<"$1"; }

# The game tells of the loss and shows its results, from which the player gets back to the lobby.
expect_lost_connection() {
    tell "$1" "real-time on" 'until texts "CONNECTION LOST" 60' "real-time off" "until scene session_results 5"
    tell "$1" "until texts ${name_of[${other[$1]}]}: 5"
    return_to_lobby "$1"
}

return_to_lobby() {
    tell "$1" 'until texts "Watch a short video" 10' "tap BTN_NO"
    # Continue does nothing until the totals have been counted up.
    tell "$1" "wait 4" "tap BTN_CONTINUE" "until controls TOGGLE_HOST 5"
}

# Who is left when that one is killed.
survivors() { if [ "$1" = server ]; then echo host guest; else echo "${other[$1]}"; fi; }
