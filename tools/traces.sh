#!/usr/bin/env bash
# Writes the --trace of every script the tests play (walkthroughs, screen scripts, the pictures' scripts
# and the prepared-data cases) into OUT, one file per script, for comparing a change of structure:
#   tools/traces.sh build/monkeystages /tmp/before   # on the old tree
#   tools/traces.sh build/monkeystages /tmp/after    # on the new one
#   diff -r /tmp/before /tmp/after                   # nothing, if the change kept the behaviour
# Each file holds the runner's output and, on its last line, its exit status.
set -uo pipefail
BIN=${1:?usage: traces.sh MONKEYSTAGES OUT}
OUT=${2:?usage: traces.sh MONKEYSTAGES OUT}
BIN=$(realpath "$BIN")
mkdir -p "$OUT"
OUT=$(realpath "$OUT")
# Scripts are named relative to the tree, so traces of two checkouts compare.
cd "$(dirname "$0")/.."
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT

play() {  # NAME SCRIPT [DATA]
    local name=$1 script=$2 data=${3:-}
    mkdir -p "$scratch/$name"
    [ -n "$data" ] && cp -r "$data/." "$scratch/$name/"
    "$BIN" --script "$script" --data "$scratch/$name" --strict --trace >"$OUT/$name.trace" 2>&1
    echo "exit $?" >>"$OUT/$name.trace"
}

for f in tests/walkthroughs/*.mks tests/scripts/*.mks docs/pictures/*.mks tests/savefailed/*.mks \
         tests/settings/*.mks; do
    [ -e "$f" ] || continue
    play "$(basename "$(dirname "$f")").$(basename "$f" .mks)" "$f" &
    # A few at a time: each is one process.
    while [ "$(jobs -rp | wc -l)" -ge "$(nproc)" ]; do wait -n; done
done
wait
for case in tests/withdata/*/; do
    [ -f "$case/script.mks" ] && play "withdata.$(basename "$case")" "${case}script.mks" "${case}data"
done
