#!/usr/bin/env bash
# A game window killed mid-game comes back: two windows meet in the friend room "oak" through a
# real room server, the guest's process is killed (SIGKILL) on its turn and started again on the
# same SQLite store; the game comes back whole and is played to its result, and both stores keep
# mirrored records. Then the guest of room "ash" is killed and started again only after the
# room's window: it says the game could not be resumed, and its store keeps nothing of it.
#   RunResumeSmoke.sh GAME XVFB_RUN SQLITE3 SOURCE WORK
set -euo pipefail
GAME=$1 XVFB_RUN=$2 SQLITE3=$3 SOURCE=$4 WORK=$5
SCRIPTS=$SOURCE/tests/smoke
rm -rf "$WORK" && mkdir -p "$WORK"
pids=()
trap 'for p in "${pids[@]}"; do kill "$p" 2>/dev/null || true; done' EXIT
fail() { echo "FAIL: $*" >&2; exit 1; }

free_port() { node -e 's=require("net").createServer().listen(0,"127.0.0.1",()=>{console.log(s.address().port);s.close()})'; }
start_server() { # start_server NAME [OPTIONS...]: sets port_NAME
  local port; port=$(free_port)
  node "$SOURCE/server/src/main.js" --port "$port" "${@:2}" >"$WORK/$1.log" 2>&1 &
  pids+=($!)
  for _ in $(seq 100); do grep -q listening "$WORK/$1.log" && break; sleep 0.1; done
  eval "port_$1=$port"
}
# Both players have answered the consent form before.
player() { mkdir -p "$WORK/$1/data" && echo '{"answered": true, "personalised": false}' >"$WORK/$1/data/consent.json"; }
# window PLAYER SCRIPT SEED PORT LOG: the game in a window of its own, in PLAYER's folder.
window() {
  cd "$WORK/$1" && exec "$XVFB_RUN" -a -s "-screen 0 1600x2500x24" "$GAME" --script "$2" \
    --data data --seed "$3" --server "ws://127.0.0.1:$4" --ads fail >"$5" 2>&1
}
stored() { "$SQLITE3" "$WORK/$1/data/prefs.db" "SELECT value FROM prefs WHERE key = '$2'"; }
# kill_when PID FILE: SIGKILL for the whole window (its X server too) once FILE is there.
kill_when() {
  for _ in $(seq 1200); do [ -e "$2" ] && break; sleep 0.1; done
  [ -e "$2" ] || fail "$2 never came"
  sleep 0.5
  pkill -KILL -P "$1" 2>/dev/null || true
  kill -KILL "$1" 2>/dev/null || true
  wait "$1" 2>/dev/null || true
}

echo "killed on its turn, started again within the window: the game goes on"
start_server main
for p in host guest; do player "$p"; done
# Seed 2 makes the host draw that it begins, which the scripts expect.
(window host "$SCRIPTS/online-host.script" 2 "$port_main" "$WORK/host/game.log") &
host=$!
pids+=($host)
(window guest "$SCRIPTS/resume-guest-1.script" 4 "$port_main" "$WORK/guest/first.log") &
guest=$!
pids+=($guest)
kill_when "$guest" "$WORK/guest/guest-before-kill.png"
kept=$(stored guest OnlineGame)
[ -n "$kept" ] || fail "the guest kept no game while it was under way"
token=$(node -e 'console.log(JSON.parse(JSON.parse(process.argv[1]).seat).token)' "$kept")
[ -n "$token" ] || fail "the kept game holds no seat"
(window guest "$SCRIPTS/resume-guest-2.script" 4 "$port_main" "$WORK/guest/second.log") ||
  { cat "$WORK/guest/second.log"; fail "the guest's second run"; }
wait "$host" || { cat "$WORK/host/game.log"; fail "the host"; }
for log in "$WORK/guest/first.log" "$WORK/guest/second.log" "$WORK/main.log"; do
  grep -qF -- "$token" "$log" && fail "$log shows the seat's token"
done
[ -z "$(stored guest OnlineGame)" ] || fail "the guest still keeps the ended game"
[ -z "$(stored host OnlineGame)" ] || fail "the host still keeps the ended game"
host_record=$(stored host Record1)
guest_record=$(stored guest Record1)
mirrored=$(echo "$guest_record" | sed -E 's/(^|,)m/\1X/g; s/(^|,)o/\1m/g; s/(^|,)X/\1o/g')
[ -n "$host_record" ] && [ "$host_record" = "$mirrored" ] ||
  fail "the records do not mirror: $host_record / $guest_record"

echo "killed, started again after the window: nothing is left of the game"
start_server late --reconnect-window 3
for p in late-host late-guest; do player "$p"; done
cat >"$WORK/late-host.script" <<'SCRIPT'
until scene AppNameScene
click Canvas2/Modes/FriendButton
until text InstructionText Input room name
click RoomNameInputField
type ash
click CreateButton
until scene PlayScene
until text InstructionText Opponent get out
SCRIPT
cat >"$WORK/late-guest-1.script" <<'SCRIPT'
until scene AppNameScene
click Canvas2/Modes/FriendButton
until text InstructionText Input room name
click RoomNameInputField
type ash
wait 3
click JoinButton
until scene PlayScene
wait 1
screenshot guest-before-kill.png
wait 120
SCRIPT
cat >"$WORK/late-guest-2.script" <<'SCRIPT'
until scene PlayScene
until text InstructionText The game could not <br>be resumed
screenshot guest-not-resumed.png
key back
wait 0.3
click Canvas3/ConfirmPanel/Card/YesButton
until scene AppNameScene
SCRIPT
(window late-host "$WORK/late-host.script" 2 "$port_late" "$WORK/late-host/game.log") &
host=$!
pids+=($host)
(window late-guest "$WORK/late-guest-1.script" 4 "$port_late" "$WORK/late-guest/first.log") &
guest=$!
pids+=($guest)
kill_when "$guest" "$WORK/late-guest/guest-before-kill.png"
wait "$host" || { cat "$WORK/late-host/game.log"; fail "the host did not win by the window"; }
(window late-guest "$WORK/late-guest-2.script" 4 "$port_late" "$WORK/late-guest/second.log") ||
  { cat "$WORK/late-guest/second.log"; fail "the late guest's second run"; }
[ -z "$(stored late-guest OnlineGame)" ] || fail "the late guest still keeps the lost game"
echo "all passed"
