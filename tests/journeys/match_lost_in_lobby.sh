# Whoever is killed while a player waits in the lobby, the other is offered another try, and may decline it.
source match.bash

# Lets the game run on, in real time, until it has asked the server for a match.
has_asked() {
    tell "$1" "wait 0.1"
    catch_up "$1"
    grep -q "Joined to The Lobby" "$scratch/$1.log"
}

ask() {
    tell "$1" "real-time on" "tap BTN_CONTINUE"
    eventually has_asked "$1"
    tell "$1" "real-time off"
}

for victim in host guest server; do
    echo "killing the $victim"
    start_all
    survivor=${other[$victim]:-host}
    if [ $victim = server ]; then
        ask host
        kill_off server
    else
        ask $victim
        kill_off $victim
        ask "$survivor"
    fi
    tell "$survivor" 'until texts "Try again?" 21' "tap BTN_NO" "tap BTN_BACK" "until scene character_mod 5"
    finish $(survivors $victim)
done
