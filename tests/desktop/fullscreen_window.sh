#!/usr/bin/env bash
# F11 on a tall screen (1080x1920) from a 540x960 window, checked by the program's screenshots
# (tests/desktop/check_png.py): the menu must fill the whole screen, not a corner of it.
#   1. a bare X server (no window manager): F11, the menu drawn at 1080x1920 with its ad banner
#      across the very bottom
#   2. a bare X server: F11 twice, the window back at 540x960 with the whole menu in it
#   3. the same F11 under a window manager, when one is installed (openbox; not a dependency)
# usage: fullscreen_window.sh PATH/TO/zentharo WORKDIR
set -euo pipefail
bin=$(realpath "$1")
work=$2
here=$(cd "$(dirname "$0")" && pwd)
rm -rf "$work"
mkdir -p "$work"
xvfb=(xvfb-run -a -s "-screen 0 1080x1920x24")
export LIBGL_ALWAYS_SOFTWARE=1 GALLIUM_DRIVER=llvmpipe SDL_AUDIODRIVER=dummy
fail() { echo "fullscreen_window: $*" >&2; exit 1; }

# Writes a script that starts the game, presses F11 the given number of times and waits for its
# screenshot; with "wm" a window manager runs on the server first.
press() {
  local name=$1 times=$2 wm=${3:-}
  cat >"$work/$name.sh" <<PRESS
#!/usr/bin/env bash
set -euo pipefail
if [ -n "$wm" ]; then
  $wm >"$work/$name-wm.log" 2>&1 &
  sleep 1
fi
"$bin" --offline --profile "$work/$name/profile.db" --size 540x960 --screenshot-after 8 "$work/$name.png" \
  >"$work/$name.log" 2>&1 &
app=\$!
source "$here/lib.sh"
win=\$(zt_wait_window "^Zentharo\$") || { echo "no Zentharo window" >&2; kill \$app; exit 1; }
sleep 2.5
xdotool windowfocus --sync "\$win"
for _ in \$(seq 1 $times); do
  xdotool key F11
  sleep 1
done
wait \$app
PRESS
  chmod +x "$work/$name.sh"
  "${xvfb[@]}" "$work/$name.sh" || { cat "$work/$name.log"; fail "the $name run failed"; }
}

echo "1. F11 on a bare X server"
press bare 1
python3 "$here/check_png.py" fullmenu "$work/bare.png" 1080x1920 || fail "the full-screen menu does not fill the screen"

echo "2. F11 twice on a bare X server"
press back 2
python3 "$here/check_png.py" menu "$work/back.png" 540x960 || fail "the window did not come back whole"

echo "3. F11 under a window manager"
if command -v openbox >/dev/null; then
  press managed 1 openbox
  python3 "$here/check_png.py" fullmenu "$work/managed.png" 1080x1920 || fail "full screen under a window manager"
else
  echo "  no window manager installed (openbox): skipped"
fi
echo "fullscreen_window: all checks passed"
