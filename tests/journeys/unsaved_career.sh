# When nothing is saved, the player is told so in a menu, never over a run; and a game whose data folder another one
# holds saves nothing over that one's career.
set -euo pipefail
source "$(dirname "$0")/support.bash"
driver=$1/zemikon-drive

lines() { printf '%s\n' "$@"; }
menus='profile {"hasCheckedAge": true, "isValidAge": true, "playerName": "SNOWFOX", "hasShownCreatePopfile": true}'

# A data folder that is a file fails every save, the first of them on the way into the run.
echo "in the way" >"$scratch/file"
lines "$menus" "until scene main_menu 5" "wait 1" "expect popup = null" "tap MODES/1" "until phase riding 30" "wait 2" \
    "expect popup = null" "expect controls has PAUSE_BUTTON" "tap PAUSE_BUTTON" "tap 1_BTN_MAIN_MENU" "tap BTN_YES" \
    "tap BTN_HOME" "until scene main_menu 20" "until popup = POPUP_SMALL 5" \
    'expect texts has "part of that path is a file, not a folder"' |
    "$driver" --data-dir "$scratch/file" -

# A career of its own, then a game on it while another holds the folder.
career=$scratch/career
lines "$menus" "until scene main_menu 5" | "$driver" --data-dir "$career" -
cp "$career/preferences.json" "$scratch/before.json"
lines "until scene main_menu 5" "until popup = POPUP_SMALL 5" 'expect texts has "another window of this game"' \
    "tap BTN_CLOSE" 'profile {"playerName": "OTHER"}' "tap MODES/2" "until scene character_mod 5" "expect errors = 0" |
    flock "$career" "$driver" --data-dir "$career" -
cmp "$career/preferences.json" "$scratch/before.json"
