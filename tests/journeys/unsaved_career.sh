# When nothing is saved, the player is told so in a menu, never over a run; and a game whose data folder another one
# holds saves nothing over that one's career. What the start-up has to tell comes before a new player's age gate.
set -euo pipefail
source "$(dirname "$0")/support.bash"
driver=$1/zemikon-drive

lines() { printf '%s\n' "$@"; }
menus='profile {"hasCheckedAge": true, "isValidAge": true, "playerName": "SNOWFOX", "hasShownCreatePopfile": true}'

# A data folder that is a file fails every save, the first of them at start: that is told before the menu, and once.
echo "in the way" >"$scratch/file"
lines "$menus" "until popup = POPUP_SMALL 5" 'expect texts has "part of that path is a file, not a folder"' \
    "expect scene = IntroLoading" "tap BTN_CLOSE" "until scene main_menu 5" "wait 1" "expect popup = null" \
    "tap MODES/1" "until phase riding 30" "wait 2" "expect popup = null" "expect controls has PAUSE_BUTTON" \
    "tap PAUSE_BUTTON" "tap 1_BTN_MAIN_MENU" "tap BTN_YES" "tap BTN_HOME" "until scene main_menu 20" "wait 2" \
    "expect popup = null" |
    "$driver" --data-dir "$scratch/file" -

# A career of its own, then a game on it while another holds the folder.
career=$scratch/career
lines "$menus" "until scene main_menu 5" | "$driver" --data-dir "$career" -
cp "$career/preferences.json" "$scratch/before.json"
lines "until popup = POPUP_SMALL 5" 'expect texts has "another window of this game"' "expect scene = IntroLoading" \
    "tap BTN_CLOSE" "until scene main_menu 5" "wait 1" 'profile {"playerName": "OTHER"}' "tap MODES/2" \
    "until scene character_mod 5" "expect errors = 0" |
    flock "$career" "$driver" --data-dir "$career" -
cmp "$career/preferences.json" "$scratch/before.json"

# A career that cannot be read, and one with a value that a career does not hold, whose rest is kept.
told_first() {
    lines "until popup = POPUP_SMALL 5" "expect texts has \"$1\"" "expect scene = IntroLoading" "wait 2" \
        "expect scene = IntroLoading" "tap BTN_CLOSE" "until controls has BTN_AGE_CONFIRM 5"
}
mkdir "$scratch/pipe" "$scratch/odd"
mkfifo "$scratch/pipe/preferences.json"
told_first "could not be read: it is not a regular file" | "$driver" --data-dir "$scratch/pipe" -
echo '{"KEY_APP_RUN_COUNT": 3, "ZZZ": true, "big": 1e400}' >"$scratch/odd/preferences.json"
told_first "could not be used as it was: a game setting." | "$driver" --data-dir "$scratch/odd" -
grep -q '"KEY_APP_RUN_COUNT": 4' "$scratch/odd/preferences.json"
! grep -qE 'ZZZ|big' "$scratch/odd/preferences.json"
grep -q '"ZZZ": true, "big": 1e400' "$scratch/odd/preferences.json.backup"

# A career edited by hand, with a byte order mark, a comma too many, a word that JSON lacks and a raw '<' in the name:
# only those cost anything, and the EXP stays.
mkdir "$scratch/edited"
printf '\xEF\xBB\xBF{"KEY_APP_RUN_COUNT": True, "PROFILES": "%s",}\n' \
    '<SnowboardPlayerProfile><profileEXP>9100</profileEXP><playerName>SNOW<FOX</playerName></SnowboardPlayerProfile>' \
    >"$scratch/edited/preferences.json"
lines "until popup = POPUP_SMALL 5" 'expect texts has "could not be used as it was: a game setting, your name."' \
    "expect exp = 9100" "tap BTN_CLOSE" "until controls has BTN_AGE_CONFIRM 5" "expect exp = 9100" |
    "$driver" --data-dir "$scratch/edited" -
grep -q '<profileEXP>9100</profileEXP>' "$scratch/edited/preferences.json"
grep -q 'SNOW<FOX' "$scratch/edited/preferences.json.backup"

# A quote left out on one line costs only that line's setting, and a raw '<' in one track's best score only that score.
mkdir "$scratch/quote"
tracks='<levelProgresses><SnowboardLevelProgress><ID>Level1</ID><highScore>12<00</highScore></SnowboardLevelProgress>'
tracks+='<SnowboardLevelProgress><ID>Level2</ID><highScore>4500</highScore></SnowboardLevelProgress></levelProgresses>'
printf '{\n  "KEY_APP_RUN_COUNT": 3,\n  "NOTE": "half,\n  "PROFILES": "%s"\n}\n' \
    "<SnowboardPlayerProfile><profileEXP>9100</profileEXP>$tracks</SnowboardPlayerProfile>" >"$scratch/quote/preferences.json"
lines "until popup = POPUP_SMALL 5" \
    'expect texts has "could not be used as it was: a game setting, your progress on the tracks."' "expect exp = 9100" \
    "tap BTN_CLOSE" "until controls has BTN_AGE_CONFIRM 5" |
    "$driver" --data-dir "$scratch/quote" -
grep -q '"KEY_APP_RUN_COUNT": 4' "$scratch/quote/preferences.json"
grep -q '<highScore>4500</highScore>' "$scratch/quote/preferences.json"
grep -q '"NOTE": "half,' "$scratch/quote/preferences.json.backup"

# A career joined onto one line with a slip after its first value, and a profile with its EXP put after its end: the
# slip costs that value alone, and the EXP is read.
mkdir "$scratch/joined"
printf '{"KEY_APP_RUN_COUNT": 3; "PROFILES": "%s"}\n' \
    '<SnowboardPlayerProfile><playerName>SNOW</playerName></SnowboardPlayerProfile><profileEXP>9100</profileEXP>' \
    >"$scratch/joined/preferences.json"
lines "until popup = POPUP_SMALL 5" 'expect texts has "could not be used as it was: a game setting."' "expect exp = 9100" \
    "tap BTN_CLOSE" "until controls has BTN_AGE_CONFIRM 5" "expect exp = 9100" |
    "$driver" --data-dir "$scratch/joined" -

# A quote typed into the name inside the profile is read as a quote, and the profile is kept.
mkdir "$scratch/quoted"
printf '{\n  "KEY_APP_RUN_COUNT": 3,\n  "PROFILES": "%s"\n}\n' \
    '<SnowboardPlayerProfile><profileEXP>9100</profileEXP><playerName>SNOW"FOX</playerName></SnowboardPlayerProfile>' \
    >"$scratch/quoted/preferences.json"
lines "until popup = POPUP_SMALL 5" 'expect texts has "held a slip that could be mended: your profile."' \
    "expect exp = 9100" "tap BTN_CLOSE" "until controls has BTN_AGE_CONFIRM 5" |
    "$driver" --data-dir "$scratch/quoted" -
grep -q 'SNOW\\"FOX' "$scratch/quoted/preferences.json"

# A figure typed before the opening brace, a value taken out whole, and in the profile an old EXP put before its root
# and a raw '<' in the name: each costs only what it touches, and the EXP inside the root stays.
mkdir "$scratch/slips"
printf '1{\n  "KEY_APP_RUN_COUNT":\n  "PROFILES": "%s"\n}\n' \
    '<profileEXP>100</profileEXP><SnowboardPlayerProfile><profileEXP>9100</profileEXP><playerName>SNOW<FOX</playerName></SnowboardPlayerProfile>' \
    >"$scratch/slips/preferences.json"
lines "until popup = POPUP_SMALL 5" 'expect texts has "could not be used as it was: a game setting, your name."' \
    "expect exp = 9100" "tap BTN_CLOSE" 'until texts has "held a slip that could be mended: your EXP." 5' \
    "tap BTN_CLOSE" "until controls has BTN_AGE_CONFIRM 5" "expect exp = 9100" |
    "$driver" --data-dir "$scratch/slips" -
grep -q '<profileEXP>9100</profileEXP>' "$scratch/slips/preferences.json"

# The daily reward's days, a day that does not exist among them and the rest out of order: that is told at the start,
# the day alone is lost, and the career is saved in order with the slip kept in the copy.
mkdir "$scratch/days"
echo '{"KEY_APP_RUN_COUNT": 3, "CONSUMED_DAYS": "2025-06-18 2025-02-30 2025-06-14"}' >"$scratch/days/preferences.json"
lines "until popup = POPUP_SMALL 5" 'expect texts has "could not be used as it was: your daily reward streak."' \
    "expect scene = IntroLoading" "tap BTN_CLOSE" 'until texts has "be mended: your daily reward streak." 5' \
    "tap BTN_CLOSE" "until controls has BTN_AGE_CONFIRM 5" |
    "$driver" --data-dir "$scratch/days" -
grep -q '"CONSUMED_DAYS": "2025-06-14 2025-06-18"' "$scratch/days/preferences.json"
grep -q '2025-02-30' "$scratch/days/preferences.json.backup"

# A month of the daily reward's first day typed as a text: that is told at the start as the streak, and the calendar,
# which has paid days, is no new one, so that the reward is still there to collect today. So too in an older game's
# career, whose last collection tells the days paid.
mkdir "$scratch/first_day" "$scratch/older_first_day"
echo '{"KEY_APP_RUN_COUNT": 3, "CONSUMED_DAYS": "2025-06-14", "INITIAL_DATEYEAR": 2025, "INITIAL_DATEMONTH": "6",
    "INITIAL_DATEDAY": 1}' >"$scratch/first_day/preferences.json"
echo '{"KEY_APP_RUN_COUNT": 3, "LAST_CONSUME_DATEYEAR": 2025, "LAST_CONSUME_DATEMONTH": 6, "LAST_CONSUME_DATEDAY": 14,
    "INITIAL_DATEYEAR": 2025, "INITIAL_DATEMONTH": "6", "INITIAL_DATEDAY": 1}' >"$scratch/older_first_day/preferences.json"
for career in first_day older_first_day; do
    lines "until popup = POPUP_SMALL 5" 'expect texts has "could not be used as it was: your daily reward streak."' \
        "expect scene = IntroLoading" "tap BTN_CLOSE" "$menus" "until scene main_menu 10" \
        'until texts has "collect your daily EXP" 5' |
        "$driver" --data-dir "$scratch/$career" -
done

# A profile whose root and name were taken out: its fields are read, and what is earned after it is there at the next
# start.
mkdir "$scratch/rootless"
printf '{\n  "KEY_APP_RUN_COUNT": 3,\n  "PROFILES": "%s"\n}\n' '<profileEXP>9100</profileEXP><playerName>SNOW</playerName>' \
    >"$scratch/rootless/preferences.json"
lines "until popup = POPUP_SMALL 5" 'expect texts has "held a slip that could be mended: your profile."' \
    "expect exp = 9100" "tap BTN_CLOSE" "until controls has BTN_AGE_CONFIRM 5" 'profile {"profileEXP": 9200}' |
    "$driver" --data-dir "$scratch/rootless" -
lines "wait 1" "expect exp = 9200" "expect popup = null" | "$driver" --data-dir "$scratch/rootless" -

# On a TV box the pad alone answers it.
mkdir "$scratch/tv"
echo '{"device": {"googleTv": true}}' >"$scratch/tv.json"
echo '{"ZZZ": true}' >"$scratch/tv/preferences.json"
lines "until popup = POPUP_SMALL 5" "expect scene = IntroLoading" "pad A press" "until controls has BTN_AGE_CONFIRM 5" |
    "$driver" --settings "$scratch/tv.json" --data-dir "$scratch/tv" -
