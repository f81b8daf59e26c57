#!/usr/bin/env bash
# The settings dialog in the real window under Xvfb, worked by keys alone (xdotool): Escape in the
# menu opens it (the focus on CLOSE), Tab walks on to the music toggle, Return switches the music
# off, Escape closes the dialog; Escape opens it again, Up reaches QUIT GAME, Return quits. The program ends by
# itself and its profile then holds "SaveSetVolumeBG" "0". A screenshot taken (F12) while the
# dialog is open shows it over the dimmed menu.
# usage: settings_window.sh PATH/TO/zentharo WORKDIR
set -euo pipefail
bin=$(realpath "$1")
work=$2
here=$(cd "$(dirname "$0")" && pwd)
rm -rf "$work"
mkdir -p "$work"
profile="$work/profile/profile.db"
export LIBGL_ALWAYS_SOFTWARE=1 GALLIUM_DRIVER=llvmpipe SDL_AUDIODRIVER=dummy
fail() { echo "settings_window: $*" >&2; exit 1; }
command -v xdotool >/dev/null || fail "xdotool is missing (scripts/install-deps --desktop)"

cat >"$work/keys.sh" <<KEYS
#!/usr/bin/env bash
set -euo pipefail
"$bin" --profile "$profile" --offline 2>"$work/game.log" &
app=\$!
source "$here/lib.sh"
win=\$(zt_wait_window "^Zentharo\\\$") || { echo "no Zentharo window" >&2; kill \$app; exit 1; }
sleep 2
xdotool windowfocus --sync "\$win"
step() { xdotool key "\$1"; sleep 0.4; }
step Escape      # the settings dialog; a key shows the focus, on its main button: CLOSE
step Tab         # on from the last button to the first: MUSIC
step Return      # music off
step F12         # a screenshot with the dialog open
step Escape      # closed
sleep 0.5
step Escape      # open again
step Up          # from CLOSE to QUIT GAME above it
step Return      # quit: the profile is flushed and the program ends
for _ in \$(seq 1 50); do kill -0 \$app 2>/dev/null || break; sleep 0.2; done
if kill -0 \$app 2>/dev/null; then kill \$app; echo "QUIT GAME did not end the program" >&2; exit 1; fi
wait \$app
KEYS
chmod +x "$work/keys.sh"
xvfb-run -a -s "-screen 0 540x960x24" "$work/keys.sh" || { cat "$work/game.log"; fail "the key run failed"; }

value=$(python3 - "$profile" <<'PY'
import sqlite3, sys
row = sqlite3.connect(sys.argv[1]).execute("SELECT text, num FROM kv WHERE key = 'SaveSetVolumeBG'").fetchone()
print("missing" if row is None else (row[0] if row[0] is not None else row[1]))
PY
)
echo "SaveSetVolumeBG: $value"
[ "$value" = "0" ] || { cat "$work/game.log"; fail "the profile holds SaveSetVolumeBG $value, not 0"; }
shot=$(find "$work/profile/screenshots" -name 'zentharo-*.png' 2>/dev/null | head -n1)
[ -n "$shot" ] || { cat "$work/game.log"; fail "F12 saved no screenshot"; }
python3 "$here/check_png.py" settings "$shot" 540x960
echo "settings_window: ok"
