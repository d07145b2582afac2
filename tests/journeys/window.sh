# Real keys and clicks reach the game in a real window; and without a display it says so.
set -euo pipefail
bin=$1
if [ -z "${IN_XVFB:-}" ]; then
    if message=$(env -u DISPLAY -u WAYLAND_DISPLAY -u SDL_VIDEODRIVER "$bin/zemikon" 2>&1); then exit 1; fi
    grep -i display <<<"$message"
    IN_XVFB=1 exec xvfb-run --auto-servernum --server-args "-screen 0 1280x720x24" bash "$0" "$@"
fi
source support.bash

ALSOFT_DRIVERS=null "$bin/zemikon" --verbose --scene EngineShowcase --data-dir "$scratch" 2>"$scratch/log" &
game=$!
eventually xdotool search --onlyvisible --name Zemikon windowfocus

xdotool mousemove 640 648 click 1
eventually grep -q "Hops: 1" "$scratch/log"
xdotool key space
eventually grep -q "Hops: 2" "$scratch/log"

kill -TERM $game
wait $game
