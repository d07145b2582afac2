# Whoever is killed once the match is agreed, no player is left waiting at the start.
source match.bash

for victim in host guest server; do
    echo "killing the $victim"
    start_all
    pair_up 0
    meet
    # The guest stops on its loading screen. The host, held in step, is about to show its own.
    catch_up guest
    kill_off $victim
    for game in $(survivors $victim); do
        [ $victim = server ] || tell "$game" "until phase intro 10" "wait 8"
        expect_lost_connection "$game"
    done
    finish $(survivors $victim)
done
