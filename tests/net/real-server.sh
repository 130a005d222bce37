#!/usr/bin/env bash
# The game's own client against the real room server: whole games in both lobbies, quiet
# players in both lobbies and mid-game, the table of links that drop and come back (or not) in
# a game (tests/online/link-scenarios.txt, also run on the in-memory service), a game
# through a fault proxy with delay, jitter and a cut, taken and missing names, the official JavaScript client in one room with ours, a server restart while a
# device waits in the lobby, a device killed mid-game, and two server processes sharing Redis.
#   real-server.sh CLI SOURCE WORK TESTS (TESTS: the test binary, whose table of dropped links
#   runs here against a real server too)
set -euo pipefail
CLI=$1 SOURCE=$2 WORK=$3 TESTS=$4
SCRIPTS=$SOURCE/tests/net/scripts
rm -rf "$WORK" && mkdir -p "$WORK"
pids=()
# Stopped newest first, so a server stops while its Redis is still there; one still running
# well after its own shutdown bound is killed outright.
stop_all() {
  local i p
  for ((i = ${#pids[@]} - 1; i >= 0; i--)); do
    p=${pids[i]}
    # A pid that ended long ago may belong to somebody else's process by now.
    [ "$(sed 's/.*) . \([0-9]*\) .*/\1/' "/proc/$p/stat" 2>/dev/null)" = "$BASHPID" ] || continue
    kill "$p" 2>/dev/null || continue
    for _ in $(seq 100); do kill -0 "$p" 2>/dev/null || break; sleep 0.1; done
    kill -9 "$p" 2>/dev/null || true
  done
}
trap stop_all EXIT

free_port() { node -e 's=require("net").createServer().listen(0,"127.0.0.1",()=>{console.log(s.address().port);s.close()})'; }
fail() { echo "FAIL: $*" >&2; exit 1; }
expect() { grep -qF -- "$2" "$1" || fail "$1 lacks $2"; }

# start_server NAME PORT [OPTIONS...]: a server in the background, waited for until it listens.
start_server() {
  local name=$1 port=$2; shift 2
  # Every device of the script comes from this one address.
  node "$SOURCE/server/src/main.js" --port "$port" --matchmake-rate 10000 --address-connections 1000 "$@" >"$WORK/$name.log" 2>&1 &
  pids+=($!)
  eval "${name}_pid=$!"
  for _ in $(seq 100); do
    grep -q "listening" "$WORK/$name.log" && return 0
    sleep 0.1
  done
  fail "server $name did not start: $(cat "$WORK/$name.log")"
}

online() { # online OUTPUT ARGS...: morris-cli online with the rest of the arguments
  local out=$1; shift
  "$CLI" online "$@" >"$WORK/$out.json" 2>"$WORK/$out.err" || fail "$out: $(cat "$WORK/$out.err")"
}

port=$(free_port)
url=ws://127.0.0.1:$port
start_server main "$port"

echo "the table of dropped links, in the background while the rest runs"
# Its server keeps a seat for 4 s, as the table's in-memory runs do. The scenarios wait on the
# network most of the time: a few at once, each a real-time game of its own.
blip_port=$(free_port)
start_server blips "$blip_port" --ping-interval 500 --reconnect-window 4
shards=8
# A shard leaves its exit status in a file: one that ended minutes before it is looked at may be
# forgotten by the shell ("not a child") once a later process has taken its pid.
run_shard() {
  local status=0
  MORRIS_ROOM_SERVER="ws://127.0.0.1:$blip_port" GTEST_TOTAL_SHARDS=$shards GTEST_SHARD_INDEX=$1 \
    "$TESTS" --gtest_filter='Table/LinkScenarios.*' >"$WORK/table-$1.log" 2>&1 || status=$?
  echo "$status" >"$WORK/table-$1.status"
}
for shard in $(seq 0 $((shards - 1))); do
  run_shard "$shard" &
  pids+=($!)
done

echo "whole games in the friend room and the random lobby"
online friend --server "$url" --draws A=1 "$SOURCE/tools/demo/online-friend.script"
expect "$WORK/friend.json" '"result":"You Win!"'
expect "$WORK/friend.json" '"result":"You Lose!"'
expect "$WORK/friend.json" '"OnlineFriendWinCount":1'
expect "$WORK/friend.json" '"droppedCalls":0'
online random --server "$url" --draws A=1 "$SCRIPTS/random-game.script"
expect "$WORK/random.json" '"OnlineAnyoneWinCount":1'
expect "$WORK/random.json" '"OnlineAnyoneLoseCount":1'

# with_lines SCRIPT OUT LINE PATTERN...: SCRIPT with LINE after the first line matching each
# pattern; with_waits SCRIPT OUT SECONDS PATTERN... puts a wait there.
with_lines() {
  local script=$1 out=$2 line=$3; shift 3
  awk -v line="$line" -v patterns="$(printf '%s\n' "$@")" '
    BEGIN { n = split(patterns, p, "\n") }
    { print; for (i = 1; i <= n; i++) if (p[i] != "" && !done[i] && index($0, p[i]) == 1) { print line; done[i] = 1 } }
  ' "$script" >"$out"
}
with_waits() { local script=$1 out=$2 seconds=$3; shift 3; with_lines "$script" "$out" "wait $seconds" "$@"; }

# mirrored OUTPUT: the two devices' records are the same game, each from its own side.
mirrored() {
  node -e '
    const out = JSON.parse(require("fs").readFileSync(process.argv[1], "utf8"));
    const swap = (r) => r.split(",").map((t) => t.replace(/^[mo]/, (c) => (c === "m" ? "o" : "m"))).join(",");
    if (!out.A.record || out.A.record !== swap(out.B.record)) {
      console.error(`records differ: ${out.A.record} / ${out.B.record}`);
      process.exit(1);
    }' "$WORK/$1.json" || fail "$1: the records do not mirror"
}

echo "quiet players: in the friend room, in the random lobby and mid-game, for three dead-link times"
# Pings every half second and a dead link after 3 s (room for a scene load on a loaded
# machine): 10 s of silence is over three.
quiet_port=$(free_port)
start_server quiet "$quiet_port" --ping-interval 500
with_waits "$SOURCE/tools/demo/online-friend.script" "$WORK/idle-friend.script" 10 \
  "A until text InstructionText Wait for opponent..." "A until scene PlayScene" "A tap 18"
online idlefriend --server "ws://127.0.0.1:$quiet_port" --dead-link 3 --draws A=1 "$WORK/idle-friend.script"
expect "$WORK/idlefriend.json" '"result":"You Win!"'
expect "$WORK/idlefriend.json" '"result":"You Lose!"'
with_waits "$SCRIPTS/random-game.script" "$WORK/idle-random.script" 10 \
  "A click Canvas2/Modes/OnlineButton" "B tap 20"
online idlerandom --server "ws://127.0.0.1:$quiet_port" --dead-link 3 --draws A=1 "$WORK/idle-random.script"
expect "$WORK/idlerandom.json" '"OnlineAnyoneWinCount":1'
expect "$WORK/idlerandom.json" '"OnlineAnyoneLoseCount":1'
kill "$quiet_pid"

echo "through a fault proxy: a whole game at 200 ms and more each way, both links cut at once"
faults_port=$(free_port)
start_server faults "$faults_port" --ping-interval 500 --reconnect-window 8
mkfifo "$WORK/proxy.in"
node "$SOURCE/tests/net/fault-proxy.mjs" --target "$faults_port" --delay 200 --jitter 100 \
  <"$WORK/proxy.in" >"$WORK/proxy.log" 2>&1 &
pids+=($!)
exec 3>"$WORK/proxy.in"
for _ in $(seq 100); do grep -q listening "$WORK/proxy.log" && break; sleep 0.1; done
proxy_port=$(sed -n 's/^fault proxy listening on //p' "$WORK/proxy.log")
[ -n "$proxy_port" ] || fail "the fault proxy did not start: $(cat "$WORK/proxy.log")"
# The result comes 1.5 s after the last move has made its way there and back.
{ cat "$SOURCE/tools/demo/online-friend.script"; echo "wait 3"; } >"$WORK/jitter.script"
online jitter --server "ws://127.0.0.1:$proxy_port" --draws A=1 "$WORK/jitter.script" &
game=$!
# Once the game is under way, both links are cut and refused for 2 s.
for _ in $(seq 300); do grep -q "room locked id=b2Fr" "$WORK/faults.log" && break; sleep 0.1; done
sleep 4
echo "cut 2" >&3
wait "$game" || fail "the game through the proxy: $(cat "$WORK/jitter.err")"
exec 3>&-
expect "$WORK/jitter.json" '"result":"You Win!"'
expect "$WORK/jitter.json" '"result":"You Lose!"'
mirrored jitter
for seat in 0 1; do expect "$WORK/faults.log" "room back id=b2Fr seat=$seat"; done
kill "$faults_pid"

echo "a taken name and a missing one"
online names --server "$url" "$SCRIPTS/names.script"
expect "$WORK/names.json" '"scene":"OnlineFriendScene"'

echo "the official JavaScript client in a room with ours"
online interop --server "$url" --draws A=2 "$SCRIPTS/interop-host.script" &
host=$!
node "$SOURCE/server/test/interop/with-game-client.mjs" "$url" mixed || fail "interop"
wait "$host" || fail "interop host: $(cat "$WORK/interop.err")"
expect "$WORK/interop.json" '"board":"....12..................'

echo "a device killed mid-game"
online killhost --server "$url" --draws A=2 "$SCRIPTS/kill-host.script" &
host=$!
"$CLI" online --server "$url" "$SCRIPTS/kill-guest.script" >/dev/null 2>&1 &
guest=$!
pids+=($guest)
# The room of "elm" is ZWxt; the guest places once after it has joined.
for _ in $(seq 200); do grep -q "room joined id=ZWxt seat=1" "$WORK/main.log" && break; sleep 0.1; done
sleep 2
kill -9 "$guest"
wait "$host" || fail "the host did not see the guest go: $(cat "$WORK/killhost.err")"
expect "$WORK/killhost.json" '"result":"You Win!"'

echo "a server restart while a device waits in the lobby"
online lobby --server "$url" "$SCRIPTS/wait-in-lobby.script" &
waiting=$!
sleep 3
kill -TERM "$main_pid"
wait "$main_pid" || fail "the server did not shut down cleanly"
start_server main "$port"
wait "$waiting" || fail "the lobby did not show the network message: $(cat "$WORK/lobby.err")"

echo "two server processes sharing Redis"
redis_port=$(free_port)
redis-server --port "$redis_port" --bind 127.0.0.1 --save '' --appendonly no >"$WORK/redis.log" 2>&1 &
pids+=($!)
for _ in $(seq 50); do (exec 3<>"/dev/tcp/127.0.0.1/$redis_port") 2>/dev/null && break; sleep 0.1; done
port1=$(free_port)
start_server first "$port1" --redis "redis://127.0.0.1:$redis_port"
port2=$(free_port)
start_server second "$port2" --redis "redis://127.0.0.1:$redis_port"
online splitA --server "ws://127.0.0.1:$port1" --draws A=1 "$SCRIPTS/split-A.script" &
first_device=$!
online splitB --server "ws://127.0.0.1:$port2" "$SCRIPTS/split-B.script"
wait "$first_device" || fail "device A: $(cat "$WORK/splitA.err")"
expect "$WORK/splitA.json" '"result":"You Win!"'
expect "$WORK/splitB.json" '"result":"You Lose!"'

echo "the table of dropped links"
for shard in $(seq 0 $((shards - 1))); do
  for _ in $(seq 3000); do [ -s "$WORK/table-$shard.status" ] && break; sleep 0.1; done
  [ "$(cat "$WORK/table-$shard.status" 2>/dev/null)" = 0 ] ||
    fail "a scenario on the real server: $(cat "$WORK/table-$shard.log")"
done
expect "$WORK/blips.log" "room back id="
echo "all passed"
