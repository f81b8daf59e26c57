#!/usr/bin/env bash
# The desktop window test: starts the real program under Xvfb with software rendering and checks
# what it draws by region (tests/desktop/check_png.py), plus its one-line answer without a display.
#   1. no display: one line that names the headless command, and a non-zero exit
#   2. the menu: sky and road, the yellow title, the green play button, the top labels
#   3. keys alone (xdotool): Down marks the play button, Return presses it: the run's HUD, not the menu
#   4. --preview-content at --size 540x960: sky, road, HUD labels, pause button
#   5. F12 sent with xdotool: a screenshot lands in the profile's data folder
#   6. --write-icon (no display needed): the icon the desktop entry installs
#   7. the window loses its focus in a run: the run's own pause dialog opens
#   8. Down in a run: a few frames later (70 ms) the hero is drawn rolling, well lower than running,
#      and the pose region differs from the running one; a returning player's bag ring is round
#      (a sampled circle drawn, the corners of its box empty)
#   9. a run played with xdotool keys is recorded into the data folder's replays/; played back
#      headless (zentharo-sim --replay) every state hash agrees and the score is the recorded one;
#      played in the window at 4x it ends with every check agreeing
# usage: window_smoke.sh PATH/TO/zentharo WORKDIR [PATH/TO/zentharo-sim]
set -euo pipefail
bin=$(realpath "$1")
work=$2
here=$(cd "$(dirname "$0")" && pwd)
rm -rf "$work"
mkdir -p "$work"
profile="$work/profile/profile.db"
xvfb=(xvfb-run -a -s "-screen 0 1280x1024x24")
# Software rendering on any machine, and no sound device needed.
export LIBGL_ALWAYS_SOFTWARE=1 GALLIUM_DRIVER=llvmpipe SDL_AUDIODRIVER=dummy
fail() { echo "window_smoke: $*" >&2; exit 1; }

echo "1. no display"
if env -u DISPLAY -u WAYLAND_DISPLAY "$bin" --profile "$profile" >"$work/nodisplay.txt" 2>&1; then
  fail "started without a display"
fi
cat "$work/nodisplay.txt"
[ "$(wc -l <"$work/nodisplay.txt")" -eq 1 ] || fail "expected one line without a display"
grep -q "zentharo-sim --demo" "$work/nodisplay.txt" || fail "the no-display line does not say how to run headless"

echo "2. the menu"
"${xvfb[@]}" "$bin" --profile "$profile" --screenshot-after 1.5 "$work/menu.png" 2>"$work/menu.log" ||
  { cat "$work/menu.log"; fail "the menu did not run"; }
python3 "$here/check_png.py" menu "$work/menu.png" 540x960

# Waits for the window, focuses it (without a window manager focus is ours to set) and leaves its id in $win.
find_window='source "'"$here"'/lib.sh"
win=$(zt_wait_window "^Zentharo\$") || { echo "no Zentharo window" >&2; kill $app; exit 1; }
# Time for the menu to come up on a loaded machine: a key before it finds no play button.
sleep 3
xdotool windowfocus --sync "$win"'

echo "3. play into a run with keys"
cat >"$work/play.sh" <<PLAY
#!/usr/bin/env bash
set -euo pipefail
"$bin" --profile "$work/play-profile/profile.db" --screenshot-after 10 "$work/run.png" 2>"$work/play.log" &
app=\$!
$find_window
# Real key presses (XTEST): the first arrow marks the menu's main button (play), Return presses it.
xdotool key Down
sleep 0.3
xdotool key Return
wait \$app
PLAY
chmod +x "$work/play.sh"
"${xvfb[@]}" "$work/play.sh" || { cat "$work/play.log"; fail "the play run failed"; }
python3 "$here/check_png.py" run "$work/run.png" 540x960 "$work/menu.png"

echo "4. preview scene"
"${xvfb[@]}" "$bin" --profile "$profile" --size 540x960 --preview-content --screenshot-after 1 "$work/preview.png" \
  2>"$work/preview.log" || { cat "$work/preview.log"; fail "the preview did not run"; }
python3 "$here/check_png.py" preview "$work/preview.png" 540x960

echo "5. F12 through xdotool"
cat >"$work/keys.sh" <<KEYS
#!/usr/bin/env bash
set -euo pipefail
"$bin" --profile "$profile" --preview-content --screenshot-after 4 "$work/after-keys.png" 2>"$work/keys.log" &
app=\$!
$find_window
# A real key press (XTEST) to the focused window.
xdotool key F12
wait \$app
KEYS
chmod +x "$work/keys.sh"
"${xvfb[@]}" "$work/keys.sh" || { cat "$work/keys.log"; fail "the key run failed"; }
shot=$(find "$work/profile/screenshots" -name 'zentharo-*.png' 2>/dev/null | head -n1)
[ -n "$shot" ] || { cat "$work/keys.log"; fail "F12 saved no screenshot in the data folder"; }
python3 "$here/check_png.py" preview "$shot" 540x960

echo "6. the icon"
env -u DISPLAY "$bin" --write-icon "$work/icon.png" || fail "--write-icon failed"
python3 "$here/check_png.py" icon "$work/icon.png" 256x256

echo "7. focus loss pauses the run"
cat >"$work/blur.sh" <<BLUR
#!/usr/bin/env bash
set -euo pipefail
"$bin" --profile "$work/blur-profile/profile.db" --screenshot-after 12 "$work/paused.png" 2>"$work/blur.log" &
app=\$!
$find_window
# The first Return marks the play button and presses it.
xdotool key Return
sleep 4
# Focus to the root window: the game's window has lost it, as when the player switches away.
xdotool windowfocus "\$(xdotool search --maxdepth 0 "" 2>/dev/null | head -n1)"
wait \$app
BLUR
chmod +x "$work/blur.sh"
"${xvfb[@]}" "$work/blur.sh" || { cat "$work/blur.log"; fail "the focus-loss run failed"; }
python3 "$here/check_png.py" paused "$work/paused.png" 540x960

echo "8. the roll is drawn"
# With the driver at hand the runner is a returning player, whose heads-up display shows the bag's ring.
if [ -n "${3:-}" ]; then
  printf '%s\n' '{"cmd":"boot"}' '{"cmd":"set","name":"Modules.gameGuide","value":"NO"}' \
    '{"cmd":"call","op":"Modules.SaveGameGuide"}' '{"cmd":"quit"}' |
    "$(realpath "$3")" --profile "$work/roll-profile/profile.db" >/dev/null || fail "the profile for the roll"
fi
cat >"$work/roll.sh" <<ROLL
#!/usr/bin/env bash
set -euo pipefail
"$bin" --profile "$work/roll-profile/profile.db" --screenshot-after 12 "$work/roll-end.png" 2>"$work/roll.log" &
app=\$!
$find_window
# The first Return marks the play button and presses it.
xdotool key Return
sleep 3
xdotool key F12
sleep 0.6
mv "$work"/roll-profile/screenshots/zentharo-*.png "$work/running.png"
xdotool key Down
sleep 0.07
xdotool key F12
wait \$app
ROLL
chmod +x "$work/roll.sh"
"${xvfb[@]}" "$work/roll.sh" || { cat "$work/roll.log"; fail "the roll run failed"; }
shot=$(find "$work/roll-profile/screenshots" -name 'zentharo-*.png' 2>/dev/null | head -n1)
[ -n "$shot" ] || { cat "$work/roll.log"; fail "F12 saved no screenshot of the roll"; }
python3 "$here/check_png.py" roll "$shot" 540x960 "$work/running.png"
[ -z "${3:-}" ] || python3 "$here/check_png.py" ring "$work/running.png" 540x960

if [ -n "${3:-}" ]; then
  echo "9. a window run recorded, played back headless and in the window"
  sim=$(realpath "$3")
  # A returning player (the lesson done), so the run is the real track and scores.
  printf '%s\n' '{"cmd":"boot"}' '{"cmd":"set","name":"Modules.gameGuide","value":"NO"}' \
    '{"cmd":"call","op":"Modules.SaveGameGuide"}' '{"cmd":"quit"}' |
    "$sim" --profile "$work/rec-profile/profile.db" >/dev/null || fail "the profile for the recorded run"
  cat >"$work/record.sh" <<RECORD
#!/usr/bin/env bash
set -euo pipefail
"$bin" --profile "$work/rec-profile/profile.db" --screenshot-after 14 "$work/rec.png" 2>"$work/rec.log" &
app=\$!
$find_window
# The first Return marks the play button and presses it.
xdotool key Return
sleep 3
for k in Left Up Right Right Down Left Up; do xdotool key \$k; sleep 0.5; done
wait \$app
RECORD
  chmod +x "$work/record.sh"
  "${xvfb[@]}" "$work/record.sh" || { cat "$work/rec.log"; fail "the recorded run failed"; }
  file=$(find "$work/rec-profile/replays" -name 'run-*.zreplay' 2>/dev/null | head -n1)
  [ -n "$file" ] || { cat "$work/rec.log"; fail "the window run left no replay in the data folder"; }
  "$sim" --replay "$file" >"$work/replay.txt" || { tail -3 "$work/replay.txt"; fail "the window run departs headless"; }
  tail -2 "$work/replay.txt"
  recorded=$(grep '^run ' "$file" | tail -n1 | cut -d' ' -f4)
  played=$(sed -nE 's/^final: frame [0-9]+, score ([0-9]+),.*/\1/p' "$work/replay.txt")
  [ "$(printf '%.0f' "$recorded")" = "$played" ] || fail "headless score $played, recorded $recorded"
  grep -q '^k ' "$file" || fail "the replay holds no key event"
  cat >"$work/watch.sh" <<WATCH
#!/usr/bin/env bash
set -euo pipefail
"$bin" --replay "$file" >"$work/watch.txt" 2>"$work/watch.log" &
app=\$!
source "$here/lib.sh"
win=\$(zt_wait_window "^Zentharo replay") || { echo "no replay window" >&2; kill \$app; exit 1; }
xdotool windowfocus --sync "\$win"
xdotool key Right Right
sleep 8
xdotool key Escape
wait \$app
WATCH
  chmod +x "$work/watch.sh"
  "${xvfb[@]}" "$work/watch.sh" || { cat "$work/watch.log"; fail "the replay window failed"; }
  cat "$work/watch.txt"
  grep -q "score $played, .* all agree" "$work/watch.txt" || fail "the replay in the window did not end agreeing"
fi

echo "window_smoke: all checks passed"
