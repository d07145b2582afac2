# Started from the desktop, where nobody reads standard error, a game stopped by a bad setting says why in a window
# of its own, which the player closes with Enter; the game then ends with status 1.
set -euo pipefail
bin=$1
source support.bash
own_display 1024x768

echo '{"match": {"port": 99999}}' >"$scratch/settings.json"
"$bin/zemikon" --data-dir "$scratch/data" --settings "$scratch/settings.json" </dev/null 2>"$scratch/log" &
game=$!
# Its name is UTF-8, which xdotool's search does not read.
box() { xwininfo -root -tree | awk '/"Zemikon"/ {print $1; exit}' | grep .; }
eventually box >/dev/null
! grep -q "could not be shown" "$scratch/log"
# A window that is listed may not take keys yet, so Enter is pressed again until the game has ended.
closed() {
    kill -0 $game 2>/dev/null || return 0
    local window
    window=$(box) && xdotool windowfocus "$window" key Return 2>/dev/null
    sleep 0.5
    ! kill -0 $game 2>/dev/null
}
eventually closed
status=0
wait $game || status=$?
cat "$scratch/log"
[ $status = 1 ] && grep -q '"match.port" is not a port number' "$scratch/log"
