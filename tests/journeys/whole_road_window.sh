# Real clicks and keys take a new player along the whole road in a real window: the age gate, the name, an upgrade and
# a board in the character room, a ride by keys, its replay and its results. The next start finds what was earned.
set -euo pipefail
bin=$1
source support.bash
own_display 1280x720

ALSOFT_DRIVERS=null "$bin/zemikon" --verbose --data-dir "$scratch/data" 2>"$scratch/log" &
game=$!
eventually xdotool search --onlyvisible --name Zemikon windowfocus
logged() { grep -q "$1" "$scratch/log"; }

# The window gives no sign of having drawn a frame, so each step waits for the log or the screen to show that it took.
click() { xdotool mousemove "$1" "$2" sleep 0.2 click 1 sleep 0.3; }
fill() {
    click "$1" "$2"
    xdotool key BackSpace BackSpace BackSpace BackSpace type "$3"
}
answers() { "${@:2}" && logged "$1"; }
count() { grep -c "$1" "$scratch/log" || true; }
logged_more() { [ "$(count "$1")" -gt "$2" ]; }
colour() { import -window root -crop "1x1+$1+$2" -depth 8 txt:- | grep -o '([0-9,]*)' | tr '(,)' '  '; }
orange() {
    local red green blue
    read -r red green blue < <(colour "$1" "$2")
    [ "$red" -gt 200 ] && [ "$green" -lt 180 ] && [ "$blue" -lt 100 ]
}
bright_blue() {
    local red green blue
    read -r red green blue < <(colour "$1" "$2")
    [ "$blue" -gt 90 ] && [ "$red" -lt 100 ]
}
white() {
    local red green blue
    read -r red green blue < <(colour "$1" "$2")
    [ "$red" -gt 180 ] && [ "$green" -gt 180 ] && [ "$blue" -gt 180 ]
}
# The orange button at the bottom right of every menu is shaded while a popup is up.
shaded() { ! orange 1005 690; }
unshaded() { orange 1005 690; }
beside() { click 8 250; }
# A click that is lost is repeated, but only once the last one has had a few seconds to show.
press() {
    click "$1" "$2"
    for _ in $(seq 20); do
        if "${@:3}"; then return; fi
        sleep 0.1
    done
    return 1
}
# Until the screen stays clear for a second: a click beside closes a note, and an offer of EXP for a video is declined.
settled() {
    for _ in $(seq 10); do
        if orange 680 560; then
            click 480 543
            return 1
        fi
        if shaded; then
            beside
            return 1
        fi
        sleep 0.1
    done
}

pass_gate() {
    fill 474 367 24
    fill 615 367 12
    fill 780 367 1990
    click 625 543
    logged "Try to close menu"
}
give_name() {
    fill 640 374 Zoey
    click 770 543
    grep -rq ZOEY "$scratch/data"
}
eventually logged "main_menu"
eventually pass_gate
eventually logged "TakeUserName"
eventually give_name

# The halfpipe's track is the shortest. The character room opens with a tip about the tabs, and then with one that
# points out the upgrade button.
eventually press 250 418 logged dummy_scene
eventually logged character_mod
tip_about_upgrades() {
    if shaded && bright_blue 990 580; then return; fi
    if shaded; then beside; fi
    return 1
}
eventually tip_about_upgrades
eventually settled

# One step of speed, and the second board, which shows a padlock's help button until it is bought.
eventually press 1083 565 orange 975 585
click 843 432
eventually press 1083 572 bright_blue 975 585
board_page() { shaded || white 1165 72; }
eventually press 1165 50 board_page
eventually settled
eventually press 602 360 white 1182 438
eventually press 1107 675 orange 680 560
bought() { unshaded && ! white 1182 438; }
eventually press 770 543 bought

# Track selection offers the tutorial first.
scenes=$(count dummy_scene)
eventually press 1107 675 logged_more dummy_scene "$scenes"
eventually logged track_selection
eventually orange 680 560
eventually settled
scenes=$(count dummy_scene)
eventually press 1107 675 logged_more dummy_scene "$scenes"
eventually logged "started viewing intro"
eventually answers "removed viewpoints" xdotool key space

# Tucked all the way, the rider reaches the end of the pipe in about half a minute.
xdotool keydown Up
within 150 logged "Game Over"
xdotool keyup Up
eventually logged StartReplayTrue
eventually orange 50 33
eventually answers EndReplayTrue xdotool key space

# The results show their notes, and then count up the score.
eventually logged session_results
counting() {
    if logged StartSimulation; then return; fi
    if shaded; then beside; fi
    return 1
}
eventually counting
eventually settled

kill -TERM $game
# It ends as when its window closes, or with the signal's status where that took it past its grace, as on a slow build.
wait $game || [ $? = 143 ]
# The upgrade asks for a review, which this platform lacks and logs as an error: that one error, once, and no other.
errors=$(grep "^error: " "$scratch/log" || true)
if [ "$errors" != "error: The review request is not yet implemented." ]; then
    echo "$errors"
    exit 1
fi

# What the road earned and bought is there at the next start.
"$bin/zemikon-drive" --data-dir "$scratch/data" - <<'EOF'
until controls HIGH_SCORE 3
expect popup = null
expect errors = 0
expect exp > 2450
tap HIGH_SCORE
until controls TOGGLE_LOCAL 5
wait 0.5
tap TOGGLE_LOCAL
wait 0.5
expect texts has ZOEY
expect texts has pts
tap BTN_BACK
until controls HIGH_SCORE 5
tap MODES/2
until controls BOARDS_BTN 5
wait 1
tap BOARDS_BTN
wait 1
expect texts has TIMBERLINE
expect texts has OWNED
expect texts has 43
expect texts has +4
EOF
