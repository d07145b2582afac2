# Five minutes of random input from the first screen on. For a longer soak: echo "monkey 3600" | zemikon-drive --seed N -
# No error may be logged but the one for each review that the game asks for, which this platform lacks.
set -euo pipefail
source "$(dirname "$0")/support.bash"

echo "monkey 300" | "$1/zemikon-drive" - 2>"$scratch/log" || { cat "$scratch/log" >&2; exit 1; }
if grep '^error: ' "$scratch/log" | grep -vx 'error: The review request is not yet implemented\.'; then
    exit 1
fi
