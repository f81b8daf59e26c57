#!/bin/sh
# with-postgres.sh PROGRAM [ARGS...]: runs PROGRAM against a throwaway PostgreSQL cluster made by
# pg_virtualenv (PGHOST, PGPORT, PGUSER, PGPASSWORD, PGDATABASE set; removed afterwards).
# initdb refuses root, and a root pg_virtualenv keeps its cluster under one fixed name, so as root
# the program runs as the postgres user, from a copy in a folder of its own.
set -eu
program="$1"
shift
if [ "$(id -u)" != 0 ]; then
  exec pg_virtualenv "$program" "$@"
fi
dir="$(mktemp -d)"
trap 'rm -rf "$dir"' EXIT
cp "$program" "$dir/"
chmod 755 "$dir" "$dir/$(basename "$program")"
cd "$dir"
runuser -u postgres -- pg_virtualenv "$dir/$(basename "$program")" "$@"
