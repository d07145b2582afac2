# Two runs with one seed, and the same input, leave the rider in the same state.
set -euo pipefail
bin=$1

ride() {
    "$bin/zemikon-drive" --seed 7 --scene Level1 - <<'SCRIPT' | grep -oE '"(position": ?\[[^]]*|(mode|speed|score|time)":[^,]*)'
ride DB_FREESTYLE_ROCKIES_01
autopilot on
until phase riding 30
wait 40
expect score > 0
state
SCRIPT
}

first=$(ride)
second=$(ride)
echo "$first"
grep -q position <<<"$first"
diff <(echo "$first") <(echo "$second")
