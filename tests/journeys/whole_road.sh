# From an empty data folder to a run's results, by mouse and by pad; after a restart, all that was earned is there.
set -euo pipefail
here=$(dirname "$0")
source "$here/support.bash"

exp() { grep -o '"exp":[0-9]*'; }
# The board's name and the rider's stats, as the room lists them.
gear() { grep -o '"[^"]*","OWNED".*"SPIN","[0-9]*"'; }

for device in pad mouse; do
    "$1/zemikon-drive" --data-dir "$scratch/$device" "$here/whole_road/$device.drive" >"$scratch/before"
    "$1/zemikon-drive" --data-dir "$scratch/$device" "$here/whole_road/restart.drive" >"$scratch/after"
    earned=$(tail -n 1 "$scratch/before" | exp)
    diff <(echo "$earned") <(head -n 1 "$scratch/after" | exp)
    bought=$(head -n 1 "$scratch/before" | gear)
    diff <(echo "$bought") <(tail -n 1 "$scratch/after" | gear)
done
