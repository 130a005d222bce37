#!/usr/bin/env bash
# `./dev run` on a machine without Node.js: it installs Node before it reads the online settings
# with it. Then `./dev server` from a shell of few open files: the server gets as many as the
# shell may have. The script runs in a sandbox whose PATH holds only the tools it needs, with
# stand-ins for the package tools, the build and the game that log what they were asked.
#   dev-run.sh SOURCE WORK
set -euo pipefail
SOURCE=$1 WORK=$2
rm -rf "$WORK" && mkdir -p "$WORK/bin" "$WORK/tree/Assets/Settings" "$WORK/tree/build" "$WORK/tree/server"
BIN=$WORK/bin LOG=$WORK/log
fail() { echo "FAIL: $*" >&2; exit 1; }

for tool in bash dirname grep seq sleep id mkdir cat cp env nohup rm; do
  ln -s "$(command -v "$tool")" "$BIN/$tool"
done
cp "$SOURCE/dev" "$WORK/tree/dev"
cp "$SOURCE/Assets/Settings/online.json" "$WORK/tree/Assets/Settings/"

# stand_in NAME BODY [FOLDER]: a logging command of that name.
stand_in() {
  local at=${3:-$BIN}/$1
  printf '#!%s\necho "%s $*" >>%s\n%s\n' "$(command -v bash)" "$1" "$LOG" "$2" >"$at"
  chmod +x "$at"
}
# Node answers every health check, so no server is started; as the server it logs its open-file
# limit.
mkdir -p "$WORK/node"
stand_in node "[ \"\$1\" != server/src/main.js ] || echo \"open files \$(ulimit -n)\" >>$LOG" "$WORK/node"
stand_in npm '' "$WORK/node"
stand_in sudo '"$@"'
stand_in cmake ''
# Everything counts as installed except Node, until apt-get installs it.
stand_in dpkg-query "case \"\$*\" in *nodejs*|*npm*) [ -e $BIN/node ] || exit 1 ;; esac
echo 'install ok installed'"
stand_in apt-get "case \" \$* \" in *' nodejs '*) cp $WORK/node/* $BIN/ ;; esac"
printf '#!%s\necho "morris $*" >>%s\n' "$(command -v bash)" "$LOG" >"$WORK/tree/build/morris"
chmod +x "$WORK/tree/build/morris"

PATH=$BIN "$BIN/bash" "$WORK/tree/dev" run >"$WORK/out" 2>&1 || fail "./dev run stopped: $(cat "$WORK/out")"
first_node=$(grep -n '^node ' "$LOG" | head -1 | cut -d: -f1)
install=$(grep -n '^apt-get install .* nodejs' "$LOG" | head -1 | cut -d: -f1)
[ -n "$install" ] || fail "Node was never installed: $(cat "$LOG")"
[ -n "$first_node" ] && [ "$install" -lt "$first_node" ] || fail "node ran before it was installed: $(cat "$LOG")"
grep -q '^morris' "$LOG" || fail "the game did not start: $(cat "$LOG")"

hard=$(ulimit -Hn)
if [ "$hard" != unlimited ] && [ "$hard" -gt 64 ]; then
  (ulimit -Sn 64 && PATH=$BIN "$BIN/bash" "$WORK/tree/dev" server) >"$WORK/out" 2>&1 ||
    fail "./dev server stopped: $(cat "$WORK/out")"
  grep -qx "open files $hard" "$LOG" || fail "the server's open files were not raised to $hard: $(cat "$LOG")"
fi
echo "ok"
