# Shared by the desktop window tests (sourced by the scripts they run under Xvfb).

# Prints the id of the first window whose name matches the pattern, waiting up to 5 s for it; fails
# when none comes.
zt_wait_window() {
  local pattern=$1 win
  for _ in $(seq 1 50); do
    win=$(xdotool search --name "$pattern" 2>/dev/null | head -n1) && [ -n "$win" ] && { echo "$win"; return 0; }
    sleep 0.1
  done
  return 1
}
