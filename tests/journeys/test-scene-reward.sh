# The daily-reward test screen pays once, in a career whose calendar was started long ago.
set -euo pipefail
source "$(dirname "$0")/support.bash"

echo '{"INITIAL_DATEYEAR": 2020, "INITIAL_DATEMONTH": 1, "INITIAL_DATEDAY": 1}' >"$scratch/preferences.json"
"$1/zemikon-drive" --data-dir "$scratch" --scene DailyRewardTestScene - <<'SCRIPT'
until texts has "Is reward available = True" 1
tap "Consume reward"
expect texts has "Consume result = Consumed"
expect texts has "You have consumed the reward for {0} consecutive days."
expect texts has "Is reward available = False"
expect errors = 0
SCRIPT
