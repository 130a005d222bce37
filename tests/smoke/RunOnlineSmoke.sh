#!/usr/bin/env bash
# Two game windows on one machine meet in the friend lobby through a real room server and play a
# game by script to its result; both leave screenshots in WORK. SIZE is the windows' size
# (540x1200 when not given).
#   RunOnlineSmoke.sh GAME CHECKER XVFB_RUN SOURCE WORK [SIZE]
set -euo pipefail
GAME=$1 CHECKER=$2 XVFB_RUN=$3 SOURCE=$4 WORK=$5 SIZE=${6:-540x1200}
rm -rf "$WORK" && mkdir -p "$WORK/host/data" "$WORK/guest/data"
# Both players have answered the consent form before.
for player in host guest; do
  echo '{"answered": true, "personalised": false}' >"$WORK/$player/data/consent.json"
done
port=$(node -e 's=require("net").createServer().listen(0,"127.0.0.1",()=>{console.log(s.address().port);s.close()})')
node "$SOURCE/server/src/main.js" --port "$port" >"$WORK/server.log" 2>&1 &
server=$!
trap 'kill "$server" 2>/dev/null || true' EXIT
for _ in $(seq 100); do grep -q listening "$WORK/server.log" && break; sleep 0.1; done

window() { # window NAME SCRIPT SEED
  (cd "$WORK/$1" && "$XVFB_RUN" -a -s "-screen 0 1600x2500x24" "$GAME" --script "$2" \
     --data data --size "$SIZE" --seed "$3" --server "ws://127.0.0.1:$port" --ads fail \
     >game.log 2>&1)
}
# Seed 2 makes the host draw that it begins, which the two scripts expect.
window host "$SOURCE/tests/smoke/online-host.script" 2 &
host=$!
window guest "$SOURCE/tests/smoke/online-guest.script" 4 || { cat "$WORK/guest/game.log"; exit 1; }
wait "$host" || { cat "$WORK/host/game.log"; exit 1; }
grep -q "room locked" "$WORK/server.log" || { echo "the two windows never shared a room"; exit 1; }
shots=()
for script in online-host online-guest; do
  folder=${script#online-}
  while read -r shot; do shots+=("$WORK/$folder/$shot"); done < <(sed -n 's/^screenshot //p' "$SOURCE/tests/smoke/$script.script")
done
"$CHECKER" 64 "${shots[@]}"
