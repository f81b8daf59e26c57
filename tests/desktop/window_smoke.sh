#!/usr/bin/env bash
# The desktop window test: starts the real program under Xvfb with software rendering and checks
# what it draws by region (tests/desktop/check_png.py), plus its one-line answer without a display.
#   1. no display: one line that names the headless command, and a non-zero exit
#   2. the empty game: the placeholder's sky and title (until the main screen exists)
#   3. --preview-content at --size 540x960: sky, road, HUD labels, pause button
#   4. F12 sent with xdotool: a screenshot lands in the profile's data folder
# usage: window_smoke.sh PATH/TO/zentharo WORKDIR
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

echo "2. the empty game (placeholder)"
"${xvfb[@]}" "$bin" --profile "$profile" --screenshot-after 0.5 "$work/placeholder.png" 2>"$work/placeholder.log" ||
  { cat "$work/placeholder.log"; fail "the empty game did not run"; }
python3 "$here/check_png.py" placeholder "$work/placeholder.png" 540x960

echo "3. preview scene"
"${xvfb[@]}" "$bin" --profile "$profile" --size 540x960 --preview-content --screenshot-after 1 "$work/preview.png" \
  2>"$work/preview.log" || { cat "$work/preview.log"; fail "the preview did not run"; }
python3 "$here/check_png.py" preview "$work/preview.png" 540x960

echo "4. F12 through xdotool"
cat >"$work/keys.sh" <<KEYS
#!/usr/bin/env bash
set -euo pipefail
"$bin" --profile "$profile" --preview-content --screenshot-after 4 "$work/after-keys.png" 2>"$work/keys.log" &
app=\$!
for _ in \$(seq 1 50); do
  win=\$(xdotool search --name '^Zentharo\$' 2>/dev/null | head -n1) && [ -n "\$win" ] && break
  sleep 0.1
done
[ -n "\${win:-}" ] || { echo "no Zentharo window" >&2; kill \$app; exit 1; }
sleep 1
# A real key press (XTEST) to the focused window; without a window manager focus is ours to set.
xdotool windowfocus --sync "\$win"
xdotool key F12
wait \$app
KEYS
chmod +x "$work/keys.sh"
"${xvfb[@]}" "$work/keys.sh" || { cat "$work/keys.log"; fail "the key run failed"; }
shot=$(find "$work/profile/screenshots" -name 'zentharo-*.png' 2>/dev/null | head -n1)
[ -n "$shot" ] || { cat "$work/keys.log"; fail "F12 saved no screenshot in the data folder"; }
python3 "$here/check_png.py" preview "$shot" 540x960

echo "window_smoke: all checks passed"
