# A driver that waits in a match for what its partner has sent, and which the server holds back, still ends on a stop
# signal, saving the career as quitting does.
source match.bash
# Job control puts each game in its own group, so that it does not start with SIGINT ignored as a background job does.
set -m

for signal in TERM INT HUP; do
    start_all
    pair_up 0
    meet
    drop_in
    tell host "until time > 5" state
    tell guest "until time > 5" state
    await host 1
    kill -STOP "${pid[server]}"
    tell host "wait 3"
    tell guest "wait 3"
    sleep 3
    kill -$signal "${pid[guest]}"
    for tenth in $(seq 50); do
        kill -0 "${pid[guest]}" 2>/dev/null || break
        sleep 0.1
    done
    # A stopped server ends on nothing, not even at the end of the journey.
    kill -CONT "${pid[server]}"
    ! kill -0 "${pid[guest]}" 2>/dev/null || fail "SIG$signal did not end the guest within 5 s while it waited for the host's records"
    status=0
    wait "${pid[guest]}" || status=$?
    grep -q "stopped by SIG$signal" "$scratch/guest.log" || fail "the guest ended with status $status, not as SIG$signal ends it"
    kill -KILL "${pid[host]}"
    kill "${pid[server]}"
    wait "${pid[server]}" || true
done
