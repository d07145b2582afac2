# A whole career on one profile: all 75 objectives are ridden, what they paid buys every rider, outfit and board, and
# the last achievement leads to the congratulations. Only the counts of completed runs are helped along.
set -euo pipefail
source "$(dirname "$0")/support.bash"
driver=$1/zemikon-drive
echo '{"ads": {"rewardedVideos": false}}' >"$scratch/settings.json"

lines() { printf '%s\n' "$@"; }

# Starts the game, does what standard input says, and leaves it. The argument counts the reviews that it asked for,
# which this platform lacks and logs as errors.
play() {
    { lines "until scene main_menu 5" "wait 1"; cat; lines "expect errors = $1" "focus off"; } |
        "$driver" --data-dir "$scratch/career" --settings "$scratch/settings.json" -
}

# A click beside a note closes it, and does nothing once there are none left.
close_notes() {
    for _ in $(seq "$1"); do lines "wait 0.6" "tap 0.005 0.5"; done
}

# run TRACK STYLE: to the finish, and through the replay and the results.
run() {
    lines "ride DB_$1" "autopilot on $2" "until phase riding 30" "until phase over 180" "autopilot off"
    lines "expect timeLeft > 0" "expect respawns = 0" "until replay true 10" "wait 3" "tap 0.5 0.5"
    lines "until scene session_results 10"
    close_notes 10
    lines "wait 3" "tap BTN_CONTINUE" "wait 1"
}

# master TRACK STYLE...: after a run in each style and one for the letters, the track's five objectives are met.
objectives=0
master() {
    for style in "${@:2}" letters; do run "$1" "$style"; done
    objectives=$((objectives + 5))
    lines "expect careerObjectives = $objectives"
}

buy_next() {
    lines "tap BTN_RIGHT_ARROW" "wait 1" "tap BTN_PURCHASE" "tap BTN_YES"
    close_notes 2
}

buy_outfit() {
    lines "tap OUTFIT_BTN" "wait 1"
    buy_next
    lines "tap CHARACTER_BTN" "wait 1"
}

{
    lines 'profile {"hasCheckedAge": true, "isValidAge": true, "playerName": "SNOWFOX", "hasShownCreatePopfile": true}'
    lines 'profile {"hasShownCharacterRoomHandlerTip": true, "hasShownCharacterRoomHandlerBoardTip": true}'

    # The Rockies need no upgrade, and their first run only the plainest tricks.
    master FREESTYLE_ROCKIES_01 "360 grab grab grab"
    master HALFPIPE_ROCKIES_01 "540 grab backflip+grab grab"
    master BIGAIR_ROCKIES_01 "540 backflip grab+grab"
    master FREESTYLE_ROCKIES_02 "360+grab backflip boardslide"
    master FREESTYLE_ROCKIES_03 "tuck frontflip 360+grab noseslide tailslide"

    # The Alps are within reach of the first rider.
    lines "train DB_CHARACTER_FRED"
    master FREESTYLE_ALPS_01 "540 540 grab+grab 540+grab"
    master FREESTYLE_ALPS_02 "720 backflip+grab noseslide 50-50"
    master FREESTYLE_ALPS_03 "tuck frontflip+grab 720+grab 50-50 noseslide tailslide"
    master HALFPIPE_ALPS_01 "540 540 540 backflip+grab grab+grab"
    master BIGAIR_ALPS_01 "720+grab backflip+backflip 900+grab"

    lines "train DB_CHARACTER_VICKY"
    master FREESTYLE_JAPAN_01 "tuck grab+grab tailslide noseslide" 360+backflip
    master FREESTYLE_JAPAN_02 "backflip+backflip 720+grab lipslide noseslide tailslide"
    master FREESTYLE_JAPAN_03 "tuck frontflip+frontflip 720+grab noseslide tailslide 50-50"
    master HALFPIPE_JAPAN_01 "720+grab 360+frontflip 540+grab"
    master BIGAIR_JAPAN_01 "1080 frontflip+frontflip grab+grab+grab"
} | play 2

# The first two riders are free, and the last one comes with the rest.
{
    lines 'profile {"currentCharacterID": "DB_CHARACTER_FRED"}' "tap MODES/2" "until scene character_mod 5"
    close_notes 2
    buy_outfit
    lines "tap BTN_RIGHT_ARROW" "wait 1"
    buy_outfit
    for _ in $(seq 6); do
        buy_next
        buy_outfit
    done
    lines "tap BTN_RIGHT_ARROW" "wait 1"
    buy_outfit
    lines "tap BOARDS_BTN" "wait 1"
    for _ in $(seq 22); do buy_next; done
    lines "expect achievements has UnlockBoards" "tap BTN_CONTINUE" "until scene track_selection 5"

    lines 'profile {"completedFreestyleSessions": 25, "completedHalfpipeSessions": 15, "completedBigairSessions": 13}'
    run BIGAIR_JAPAN_01 "tuck backflip+backflip+backflip"
    lines "until scene track_selection 5"
    run BIGAIR_ROCKIES_01 ""
    lines "until scene congrats 5" "wait 2" "tap BTN_CONTINUE" "until scene track_selection 5"
} | play 1
