# The driver makes a scratch folder for the career only when it is given none, and removes it however it is stopped.
set -euo pipefail
set -m # so that a driver in the background hears SIGINT
bin=$1
source support.bash

export TMPDIR=$scratch/tmp
mkdir "$TMPDIR" "$scratch/career"
mkfifo "$scratch/lines"
scratches_are() { [ "$(find "$TMPDIR" -mindepth 1 -maxdepth 1 -name 'zemikon-drive-*' | wc -l)" = "$1" ]; }
lines() { wc -l <"$scratch/out"; }
has_said() { [ "$(lines)" -ge "$1" ]; }

# Starts a driver on the pipe, and waits until it has played a line.
start() {
    "$bin/zemikon-drive" "$@" "$scratch/lines" >"$scratch/out" 2>"$scratch/log" &
    drive=$!
    exec 5>"$scratch/lines"
    echo state >&5
    within 60 has_said 1
}

start --data-dir "$scratch/career"
scratches_are 0 || { echo "a scratch folder was made beside --data-dir" >&2; exit 1; }
exec 5>&-
wait $drive

# Stopped while it waits for the next line, and while it plays one, by each signal that ends a session.
for signal in TERM INT HUP; do
    for next in "" "wait 100000"; do
        start
        scratches_are 1
        [ -z "$next" ] || { echo "$next" >&5; sleep 0.5; }
        kill -$signal $drive
        status=0
        wait $drive || status=$?
        exec 5>&-
        [ $status != 0 ] || { echo "a driver stopped by SIG$signal said that it passed" >&2; exit 1; }
        scratches_are 0 || { echo "SIG$signal left the scratch folder, at \"$next\"" >&2; exit 1; }
    done
done
