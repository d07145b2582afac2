# Changes every option, finds the changes after a restart, and resets the career: by mouse, then by pad alone.
set -euo pipefail
here=$(dirname "$0")
source "$here/support.bash"

# The state on that line of the output must show these texts, in this order.
shows() {
    local pattern
    pattern=$(printf '"%s".*' "${@:2}")
    sed -n "$1p" "$scratch/states" | grep -q "$pattern" || { echo "$device: no ${*:2} in:"; cat "$scratch/states"; return 1; }
}

for device in mouse pad; do
    "$1/zemikon-drive" --data-dir "$scratch/$device" "$here/options/${device}_change.drive"
    "$1/zemikon-drive" --data-dir "$scratch/$device" "$here/options/${device}_check.drive" >"$scratch/states"
    shows 1 BA TILT LOWEST HIGH OFF
    shows 2 PLAYER STICK MEDIUM MEDIUM MEDIUM
done
