#!/bin/sh
# The player scripts that take named shots, played in the window (only the shots are drawn),
# then every picture checked. Arguments: voltaryx, named_shots_check, a scratch folder.
set -e
game=$1 check=$2 out=$3
scenarios="$(dirname "$0")/../scenarios"
rm -rf "$out"
mkdir -p "$out"
for script in workshop_first_visit order_radio order_phone order_gamepad order_camera \
  order_laptop order_drone; do
  "$game" --script "$scenarios/$script.vs" --window --shots-only --shots "$out/shots" \
    --data-dir "$out/data-$script" --trace "$out/$script.trace" >"$out/$script.log" 2>&1 ||
    { cat "$out/$script.log"; echo "named shots: $script.vs failed in the window"; exit 1; }
done
devices="radio phone gamepad camera laptop drone"
names="start_screen workshop_garbage garbage_cleaning tablet_orders broken_parts_panel \
payment_prompt win_panel"
for d in $devices; do names="$names repair_${d}_closed repair_${d}_apart"; done
# The device in the repair view is in sight and not a speck: framed between the panels, the phone,
# the smallest on screen, covers about a twelfth of it.
exec "$check" "$out/shots" 0.05 $names
