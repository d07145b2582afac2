# A bad setting stops the game before its first scene, with one line that names it.
set -euo pipefail
bin=$1
source support.bash

refusesFile() {
    status=0
    "$bin/zemikon-drive" --settings "$2" /dev/null 2>"$scratch/log" || status=$?
    cat "$scratch/log"
    [ $status = 1 ] && [ "$(grep -c '^error: ' "$scratch/log")" = 1 ] && grep -q "$1" "$scratch/log"
}
refuses() {
    echo "$2" >"$scratch/settings.json"
    refusesFile "$1" "$scratch/settings.json"
}
refuses processors '{"device": {"processors": 1e30}}'
refuses device.network '{"device": {"network": "wifi"}}'
refuses match.port '{"match": {"port": 99999}}'
refuses cloudEnable '{"plugins": {"cloudEnable": true}}'
# Nor one that never ends, or would keep it waiting.
refusesFile "not a regular file" /dev/zero
mkfifo "$scratch/pipe"
refusesFile "not a regular file" "$scratch/pipe"

# Nor does it start in a scene that needs the start-up to have run.
grep -q "through the menus" <("$bin/zemikon-drive" --scene main_menu /dev/null 2>&1)

# Nor does an account without a home folder, where HOME gives none either: root can become one, where the game lies
# in folders that others may enter.
stranger() { HOME= setpriv --reuid 2147000001 --regid 2147000001 --clear-groups "$@"; }
if [ "$(id -u)" = 0 ] && stranger test -x "$bin/zemikon"; then
    status=0
    SDL_VIDEODRIVER=offscreen stranger env -u DISPLAY -u WAYLAND_DISPLAY "$bin/zemikon" </dev/null 2>"$scratch/log" ||
        status=$?
    cat "$scratch/log"
    [ $status = 1 ] && [ "$(grep -c '^error: ' "$scratch/log")" = 1 ] && grep -q "no home folder" "$scratch/log"
fi
