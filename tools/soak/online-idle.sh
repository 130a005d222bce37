#!/usr/bin/env bash
# Two native devices meet in a friend room of a real room server with its usual settings and then
# sit idle in the game for a long time (10 minutes unless told), moving only when their turn
# clock moves for them; the link must hold all the while. Not part of ./dev test.
#   tools/soak/online-idle.sh [MINUTES]   (after ./dev test has built build-asan)
set -euo pipefail
cd "$(dirname "$0")/../.."
MINUTES=${1:-10}
CLI=${MORRIS_CLI:-build-asan/tools/morris-cli/morris-cli}
WORK=build-asan/soak
rm -rf "$WORK" && mkdir -p "$WORK"
port=$(node -e 's=require("net").createServer().listen(0,"127.0.0.1",()=>{console.log(s.address().port);s.close()})')
node server/src/main.js --port "$port" >"$WORK/server.log" 2>&1 &
server=$!
trap 'kill "$server" 2>/dev/null || true' EXIT
for _ in $(seq 100); do grep -q listening "$WORK/server.log" && break; sleep 0.1; done

cat >"$WORK/idle.script" <<SCRIPT
A click Canvas2/Modes/FriendButton
B click Canvas2/Modes/FriendButton
A until text InstructionText Input room name
A click RoomNameInputField
A type soak
A click CreateButton
A until text InstructionText Wait for opponent...
B until text InstructionText Input room name
B click RoomNameInputField
B type soak
B click JoinButton
A until scene PlayScene
B until scene PlayScene
wait $((MINUTES * 60))
SCRIPT
echo "two devices idle in a game for $MINUTES minutes..."
"$CLI" online --server "ws://127.0.0.1:$port" --draws A=1 "$WORK/idle.script" >"$WORK/result.json"
node -e '
  const out = JSON.parse(require("fs").readFileSync(process.argv[1], "utf8"));
  const lost = ["A", "B"].filter((d) => /network|get out/.test(out[d].instruction) || out[d].scene !== "PlayScene");
  const closes = (require("fs").readFileSync(process.argv[2], "utf8").match(/left .*consented=false/g) || []).length;
  console.log(`A: ${out.A.instruction} | B: ${out.B.instruction} | records ${out.A.record.length} moves`);
  if (lost.length || closes) { console.error(`FAIL: the link dropped (${lost.join(", ")}; ${closes} abnormal closes)`); process.exit(1); }
  console.log("PASS: both devices still in the game");
' "$WORK/result.json" "$WORK/server.log"
