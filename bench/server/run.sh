#!/usr/bin/env bash
# Load test of zentharo-server with wrk, on loopback only. Seeds a fresh database, starts the
# server on 127.0.0.1 (any free port), runs each scenario for a fixed time with a fixed number of
# connections, prints requests/s and p99 per scenario, and stops the server. Ends by itself.
#
#   bench/server/run.sh [--bin DIR] [--backend sqlite|postgresql] [--players N] [--duration S]
#                       [--connections C] [--threads T] [--smoke]
#
# --smoke: 10k players, 5 s in all, and a failure exit on any error reply (CI runs this).
# postgresql: runs itself again inside pg_virtualenv (a throwaway cluster) unless PGHOST is set.
set -euo pipefail
here="$(cd "$(dirname "$0")" && pwd)"
bin="$here/../../build/release"
backend=sqlite
players=10000
duration=20
connections=32
threads=4
smoke=0
while [ $# -gt 0 ]; do
  case "$1" in
    --bin) bin="$2"; shift 2 ;;
    --backend) backend="$2"; shift 2 ;;
    --players) players="$2"; shift 2 ;;
    --duration) duration="$2"; shift 2 ;;
    --connections) connections="$2"; shift 2 ;;
    --threads) threads="$2"; shift 2 ;;
    --smoke) smoke=1; players=10000; shift ;;
    *) echo "run.sh: unknown option $1" >&2; exit 2 ;;
  esac
done
server="$bin/apps/server/zentharo-server"
seed="$bin/bench/server/zentharo-server-seed"
for f in "$server" "$seed"; do
  [ -x "$f" ] || { echo "run.sh: $f is missing (build it first)" >&2; exit 2; }
done
command -v wrk > /dev/null || { echo "run.sh: wrk is missing (scripts/install-deps --server)" >&2; exit 2; }

if [ "$backend" = postgresql ] && [ -z "${PGHOST:-}" ]; then
  args=(--bin "$bin" --backend postgresql --players "$players" --duration "$duration" \
        --connections "$connections" --threads "$threads")
  [ "$smoke" = 1 ] && args+=(--smoke)
  exec pg_virtualenv -o max_connections=300 -o shared_buffers=256MB "$0" "${args[@]}"
fi

work="$(mktemp -d)"
server_pid=""
cleanup() {
  [ -n "$server_pid" ] && kill "$server_pid" 2> /dev/null && wait "$server_pid" 2> /dev/null || true
  rm -rf "$work"
}
trap cleanup EXIT

if [ "$backend" = postgresql ]; then
  db="postgresql://"
  PGOPTIONS="-c client_min_messages=warning" psql -q -c "DROP TABLE IF EXISTS players, weekly_reward, schema_migrations"
else
  db="$work/bench.db"
fi
"$seed" --db "$db" --players "$players"

# Every worker holds one keep-alive connection: keep the pool above the connections.
"$server" --listen 127.0.0.1:0 --db "$db" --data "$work/data" --no-rate-limits \
  --workers $((connections + 16)) > "$work/server.out" 2> "$work/server.err" &
server_pid=$!
port=""
for _ in $(seq 1 100); do
  port="$(sed -n 's/^zentharo-server listening on 127\.0\.0\.1:\([0-9]*\)$/\1/p' "$work/server.out")"
  [ -n "$port" ] && break
  kill -0 "$server_pid" 2> /dev/null || { cat "$work/server.err" >&2; exit 1; }
  sleep 0.1
done
[ -n "$port" ] || { echo "run.sh: the server did not start" >&2; exit 1; }
url="http://127.0.0.1:$port"

scenarios=(post world country rank)
if [ "$smoke" = 1 ]; then
  # 5 s in all: a little over a second per scenario.
  durations=(2 1 1 1)
  connections=4
  threads=2
else
  durations=("$duration" "$duration" "$duration" "$duration")
fi

echo "backend $backend, $players players, $connections connections, $threads wrk threads, $(nproc) cores," \
  "load average $(cut -d' ' -f1 /proc/loadavg)"
# The server's own CPU time per scenario gives a figure that holds on a busy machine too.
cpu_ticks() { awk '{print $14 + $15}' "/proc/$server_pid/stat"; }
hz="$(getconf CLK_TCK)"
printf '%-8s %12s %10s %10s %12s %14s\n' scenario "requests/s" "p99 ms" errors "server cpu" "req/cpu-s"
failed=0
for i in "${!scenarios[@]}"; do
  name="${scenarios[$i]}"
  out="$work/$name.txt"
  before="$(cpu_ticks)"
  ZT_PLAYERS="$players" timeout $((durations[i] + 30)) wrk -t "$threads" -c "$connections" -d "${durations[i]}s" \
    --timeout 5s --latency -s "$here/$name.lua" "$url" > "$out"
  rps="$(awk '/^Requests\/sec:/ {print $2}' "$out")"
  p99="$(awk '$1 == "99%" {v = $2; if (v ~ /us$/) {sub(/us$/, "", v); v /= 1000} else if (v ~ /ms$/) {sub(/ms$/, "", v)} else if (v ~ /s$/) {sub(/s$/, "", v); v *= 1000}; printf "%.2f", v}' "$out")"
  non2xx="$(awk '/Non-2xx or 3xx responses:/ {print $5}' "$out")"
  sockerr="$(awk '/Socket errors:/ {gsub(",", ""); print $4 + $6 + $8 + $10}' "$out")"
  errors=$(( ${non2xx:-0} + ${sockerr:-0} ))
  cpu="$(awk -v a="$before" -v b="$(cpu_ticks)" -v hz="$hz" 'BEGIN {printf "%.1f", (b - a) / hz}')"
  total="$(awk '/requests in/ {print $1}' "$out")"
  percpu="$(awk -v n="${total:-0}" -v c="$cpu" 'BEGIN {if (c > 0) printf "%.0f", n / c; else print "-"}')"
  printf '%-8s %12s %10s %10s %11ss %14s\n' "$name" "$rps" "$p99" "$errors" "$cpu" "$percpu"
  if [ "$errors" != 0 ] || [ -z "$rps" ]; then failed=1; fi
done
if [ "$failed" = 1 ]; then
  echo "run.sh: error replies or no requests (server log follows)" >&2
  tail -20 "$work/server.err" >&2
  [ "$smoke" = 1 ] && exit 1
fi
exit 0
