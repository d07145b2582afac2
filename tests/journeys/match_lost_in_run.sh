# Whoever is killed in the middle of the run, the player is told, and keeps the points so far.
source match.bash

for victim in host guest server; do
    echo "killing the $victim"
    start_all
    pair_up 0
    meet
    drop_in
    tell host "until time > 13" "wait 1"
    tell guest "until time > 13" "expect score > 0"
    catch_up guest
    kill_off $victim
    for game in $(survivors $victim); do
        [ $victim = server ] || tell "$game" "wait 8" "expect popup = null"
        expect_lost_connection "$game"
        tell "$game" "expect exp > 2750"
    done
    finish $(survivors $victim)
done
