# Real clicks and typing take a new player through the age gate and the name, in a real window.
set -euo pipefail
bin=$1
if [ -z "${IN_XVFB:-}" ]; then
    IN_XVFB=1 exec xvfb-run --auto-servernum --server-args "-screen 0 1280x720x24" bash "$0" "$@"
fi
source support.bash

ALSOFT_DRIVERS=null "$bin/zemikon" --verbose --data-dir "$scratch/data" 2>"$scratch/log" &
game=$!
eventually xdotool search --onlyvisible --name Zemikon windowfocus
logged() { grep -q "$1" "$scratch/log"; }

# The window gives no sign of having drawn a frame, so each step is repeated until the log shows that it took.
click() { xdotool mousemove "$1" "$2" sleep 0.2 click 1 sleep 0.3; }
fill() {
    click "$1" "$2"
    xdotool key BackSpace BackSpace BackSpace BackSpace type "$3"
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

kill -TERM $game
wait $game
