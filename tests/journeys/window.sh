# Real keys and clicks reach the game in a real window; without a display it says so, and the window that tells why it
# stopped ends on SIGTERM.
set -euo pipefail
bin=$1
source support.bash
if message=$(env -u DISPLAY -u WAYLAND_DISPLAY -u SDL_VIDEODRIVER "$bin/zemikon" 2>&1); then exit 1; fi
grep -i display <<<"$message"
own_display 1280x720

ALSOFT_DRIVERS=null "$bin/zemikon" --verbose --scene EngineShowcase --data-dir "$scratch" 2>"$scratch/log" &
game=$!

# Input sent before the game is ready for it is lost, so each is sent until it is answered.
answers() {
    xdotool search --onlyvisible --name Zemikon windowfocus "${@:2}" && sleep 0.3 && grep -q "$1" "$scratch/log"
}
eventually answers "The hopper was told to hop" mousemove 640 648 click 1
eventually answers "The hopper saw the jump button" key space

kill -TERM $game
# It ends as when its window closes, or with the signal's status where that took it past its grace, as on a slow build.
wait $game || [ $? = 143 ]

# The window that tells why the game stopped is a process of its own, which ends on SIGTERM as any program does.
echo '{"broken' >"$scratch/bad.json"
"$bin/zemikon" --data-dir "$scratch/notice" --settings "$scratch/bad.json" </dev/null >/dev/null 2>"$scratch/notice.log" &
game=$!
eventually pgrep -P $game >/dev/null
notice=$(pgrep -P $game)
kill -TERM "$notice"
within 10 eval '! kill -0 $notice 2>/dev/null'
wait $game || [ $? = 1 ]
