# Two strangers meet, at the host's second try, and ride with 150 ms of delay each way.
source match.bash

start_all
tell host "tap BTN_CONTINUE" "until controls BTN_YES 21"
pair_up 0.15
tell guest "real-time on" "tap BTN_CONTINUE" "until scene dummy_scene 19" "real-time off"
tell host "real-time on" "tap BTN_YES" "until scene dummy_scene 19" "real-time off"
drop_in
# Pause asks whether to leave while the run goes on. The stick held to steer, wavering, and the jump held meanwhile
# answer nothing; a press that begins after the question does.
tell guest "autopilot off" "pad stick 0.8 0" "pad A down" "wait 0.2" "pad Start press" "wait 0.1" \
    "expect popup = POPUP_LARGE" "pad stick 0.4 0" "wait 0.1" "pad stick 0.9 0" "wait 0.1" "pad A up" "wait 0.2" \
    "expect popup = POPUP_LARGE" "pad B press" "expect popup = null" "pad stick 0 0" \
    "autopilot on"

for game in host guest; do
    tell $game "until texts ${name_of[${other[$game]}]} 1"
    tell $game "until opponentMetres > 750 60" "expect opponentJumps = 0"
done
compare_results
((host_score > 0 && guest_score > 0)) || fail "a rider scored nothing"
for game in host guest; do return_to_lobby $game; done
finish host guest
