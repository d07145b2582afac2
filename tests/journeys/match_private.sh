# A friend joins by name, and waits at the finish for a host who never gets there.
source match.bash

start_all
tell host "tap BTN_AVAIL_RIGHT"
tell guest "tap BTN_MODE_RIGHT" "tap PRIVATE_MODE/BTN_NAME" "type anna" "tap BTN_CONFIRM"
pair_up 0
meet
drop_in

tell host "until score > 0 30" "autopilot off" "pad stick 0 -1"
compare_results
((host_score == 0 && guest_score > 0)) || fail "the rider who ran out of time has $host_score, the other $guest_score"
tell host 'expect texts has "YOU LOSE"'
tell guest 'expect texts has "YOU WIN"'
finish host guest
