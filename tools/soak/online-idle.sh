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
port=$(node -e '
  const out = JSON.parse(require("fs").readFileSync(process.argv[1], "utf8"));
  const lost = ["A", "B"].filter((d) => /network|get out/.test(out[d].instruction) || out[d].scene !== "PlayScene");
  const moves = out.A.record ? out.A.record.split(",").length : 0;
  console.log(`A: ${out.A.instruction} | B: ${out.B.instruction} | ${moves} moves made by the turn clock`);
  if (lost.length) { console.error(`FAIL: the link dropped (${lost.join(", ")})`); process.exit(1); }
  console.log("PASS: both devices still in the game");
' "$WORK/result.json"
