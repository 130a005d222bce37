#!/usr/bin/env bash
# The game window beside the plainest SDL2 programs (morris-window-reference), all measured in
# one run under one virtual X server, with SDL's software renderer and its dummy sound driver
# (which plays like a sound card that is always there).
#   bench/window-bench.sh GAME REFERENCE
# (`cmake --build build --target window-bench` passes the Release build's programs.)
# CPU is user + system time of every thread (getrusage through bash's `time`), memory the peak
# resident size (VmHWM), wake-ups the context switches of every thread (/proc/PID/task).
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
if [ -z "${DISPLAY:-}" ]; then
  exec xvfb-run -a -s "-screen 0 1600x2600x24" bash "$here/window-bench.sh" "$@"
fi
game=$(realpath "$1")
reference=$(realpath "$2")
export SDL_RENDER_DRIVER=software SDL_FRAMEBUFFER_ACCELERATION=0 SDL_AUDIODRIVER=dummy

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
cd "$work"
runs=${WINDOW_BENCH_RUNS:-5}         # runs of every timed figure; the median is shown
frames=600      # frames measured per frame-CPU figure (the difference of a short and a long run)
# A scripted window run steps every frame but draws only one in six unless a screenshot is due
# (MainLoop::RunScripted), so its drawn frames are a sixth of its steps.
scripted_draw_every=6
idle_seconds=10

# A fresh data folder where the player has answered the consent form before.
fresh_data() {
  rm -rf "$work/data" && mkdir -p "$work/data"
  echo '{"answered": true, "personalised": false}' >"$work/data/consent.json"
}
data=(--data "$work/data" --ads fail)

median() { sort -g | awk '{ v[NR] = $1 } END { print v[int((NR + 1) / 2)] }'; }

# Seconds of CPU (all threads) and of the wall clock that a command takes: "cpu wall".
timed() {
  local TIMEFORMAT='%U %S %R'
  { time "$@" >/dev/null 2>&1; } 2>&1 | awk '{ print $1 + $2, $3 }'
}

# The peak resident size in MiB of a program, read from /proc while it runs; one still running
# after `limit` seconds is ended.
peak_mib() {
  local limit=$1; shift
  "$@" >/dev/null 2>&1 &
  local pid=$! peak=0 kb polls=0
  while kb=$(awk '/^VmHWM/ { print $2 }' "/proc/$pid/status" 2>/dev/null) && [ -n "$kb" ]; do
    peak=$kb
    if [ $((polls += 1)) -eq $((limit * 50)) ]; then kill -TERM "$pid"; fi
    sleep 0.02
  done
  wait "$pid" || true
  awk -v kb="$peak" 'BEGIN { printf "%.1f\n", kb / 1024 }'
}

# Context switches of every thread of a process so far, and per thread name.
switches() { cat /proc/"$1"/task/*/status 2>/dev/null | awk '/^voluntary|^nonvoluntary/ { s += $2 } END { print s + 0 }'; }
switches_by_thread() {
  for task in /proc/"$1"/task/*; do
    awk -v name="$(cat "$task/comm")" '/^voluntary|^nonvoluntary/ { s += $2 } END { print name, s + 0 }' "$task/status"
  done
}

# Wake-ups a second of a program left alone for idle_seconds after `settle` seconds, with the
# busiest threads: "wakeups-per-second cpu-percent threads...".
idle() {
  local settle=$1; shift
  "$@" >/dev/null 2>&1 &
  local pid=$!
  sleep "$settle"
  local before after ticks_before ticks_after
  switches_by_thread "$pid" | sort >"$work/threads-before"
  before=$(switches "$pid")
  ticks_before=$(awk '{ print $14 + $15 }' "/proc/$pid/stat")
  sleep "$idle_seconds"
  after=$(switches "$pid")
  ticks_after=$(awk '{ print $14 + $15 }' "/proc/$pid/stat")
  switches_by_thread "$pid" | sort >"$work/threads-after"
  kill -TERM "$pid" && wait "$pid" 2>/dev/null || true
  local threads
  threads=$(join -a 2 -e 0 -o 0,1.2,2.2 "$work/threads-before" "$work/threads-after" |
    awk -v s="$idle_seconds" '$3 - $2 > 0 { printf "%s%s %.1f/s", sep, $1, ($3 - $2) / s; sep = ", " }')
  awk -v w=$((after - before)) -v t=$((ticks_after - ticks_before)) -v s="$idle_seconds" \
    -v hz="$(getconf CLK_TCK)" -v threads="${threads:-none}" \
    'BEGIN { printf "%.1f %.2f %s\n", w / s, 100 * t / (hz * s), threads }'
}

# The median CPU seconds of a command; its data folder is fresh for every run.
cpu() { for _ in $(seq $runs); do fresh_data; timed "$@" | cut -d' ' -f1; done | median; }
# The median wall-clock seconds of a command.
wall() { for _ in $(seq $runs); do fresh_data; timed "$@" | cut -d' ' -f2; done | median; }
# Milliseconds of CPU a frame: the difference of a short and a long run over `frames` frames.
per_frame_ms() { awk -v a="$1" -v b="$2" -v n="${3:-$frames}" 'BEGIN { printf "%.2f", 1000 * (b - a) / n }'; }

ratio() { awk -v a="$1" -v b="$2" 'BEGIN { printf "%.2f", a / b }'; }

# The scripts the game plays.
grep -v '^screenshot' "$here/../tests/smoke/vs-computer.script" >"$work/whole-game.script"
echo "wait 0" >"$work/first-frame.script"
for seconds in 1 $((1 + frames / 60)); do
  cat >"$work/play-$seconds.script" <<EOF
until scene AppNameScene
click Canvas2/Modes/TwoPlayersButton
wait 0.5
tap 0
tap 21
tap 1
tap 23
wait $seconds
EOF
done
long_wait=$((1 + frames / 60))

echo "| measure | game | reference | ratio | goal |"
echo "| --- | --- | --- | --- | --- |"

# Both renderers: SDL's software one and OpenGL (under Xvfb Mesa draws it on the CPU too, so
# its figures weigh the game's own drawing beside the reference's, not a graphics card's).
for driver in software opengl; do
  export SDL_RENDER_DRIVER=$driver
  memory_goal="≤ 2 ×"; frame_goal="≤ 3 × copy, p99 ≤ 8 ms"
  [ $driver = opengl ] && { memory_goal="≤ 1.2 ×"; frame_goal="≤ 1.5 × copy"; }
  for size in 540x1200 1080x2400; do
    empty=$(peak_mib 2 "$reference" wait "$size")
    fresh_data
    whole=$(peak_mib 600 "$game" "${data[@]}" --script "$work/whole-game.script" --seed 11 --size "$size")
    echo "| peak memory, a whole game at $size, $driver | $whole MiB | empty window $empty MiB | $(ratio "$whole" "$empty") × | $memory_goal |"
  done

  size=1080x2400
  game_ms=$(per_frame_ms "$(cpu "$game" "${data[@]}" --script "$work/play-1.script" --size $size)" \
    "$(cpu "$game" "${data[@]}" --script "$work/play-$long_wait.script" --size $size)" "$((frames / scripted_draw_every))")
  copy_ms=$(per_frame_ms "$(cpu "$reference" copy $size 60)" "$(cpu "$reference" copy $size $((60 + frames)))")
  clear_ms=$(per_frame_ms "$(cpu "$reference" clear $size 60)" "$(cpu "$reference" clear $size $((60 + frames)))")
  # The main thread's time for each frame drawn while the long run waits on the play screen (the
  # frames the CPU figure counts), without presenting it.
  fresh_data
  "$game" "${data[@]}" --script "$work/play-$long_wait.script" --size $size \
    --frame-times "$work/frames.txt" >/dev/null 2>&1
  percentiles=$(tail -n $((frames / scripted_draw_every)) "$work/frames.txt" | sort -g |
    awk '{ v[NR] = $1 } END { printf "%.2f / %.2f", v[int(NR * 0.5) + 1], v[int(NR * 0.99) + 1] }')
  echo "| frame CPU at $size, $driver (all threads; main thread per drawn frame p50 / p99) | $game_ms ms ($percentiles ms) | copy one full-screen picture $copy_ms ms; clear only $clear_ms ms | $(ratio "$game_ms" "$copy_ms") × copy; $(ratio "$game_ms" "$clear_ms") × clear | $frame_goal |"
done
export SDL_RENDER_DRIVER=software

fresh_data
read -r game_wakeups game_cpu game_threads < <(idle 3 "$game" "${data[@]}" --size 540x1200)
read -r ref_wakeups ref_cpu _ < <(idle 1 "$reference" wait 540x1200)
echo "| idle on the title screen, 540x1200 | $game_wakeups wake-ups/s ($game_threads), $game_cpu % of a core | waiting loop $ref_wakeups wake-ups/s, $ref_cpu % | | 0 wake-ups while nothing sounds |"

# Waiting in a friend room and in the random lobby for an opponent who never comes, connected to
# a room server on this machine (which pings every 3 s): the script takes the window there and
# the window then plays on, left alone.
if command -v node >/dev/null && [ -d "$here/../server/node_modules" ]; then
  port=$(node -e 's=require("net").createServer().listen(0,"127.0.0.1",()=>{console.log(s.address().port);s.close()})')
  node "$here/../server/src/main.js" --port "$port" >"$work/server.log" 2>&1 &
  server=$!
  for _ in $(seq 100); do grep -q listening "$work/server.log" && break; sleep 0.1; done
  printf '%s\n' "until scene AppNameScene" "click Canvas2/Modes/FriendButton" \
    "until text InstructionText Input room name" "click RoomNameInputField" "type bench" \
    "click CreateButton" "until text InstructionText Wait for opponent..." >"$work/friend-wait.script"
  printf '%s\n' "until scene AppNameScene" "click Canvas2/Modes/OnlineButton" "wait 2" \
    >"$work/random-wait.script"
  for lobby in friend random; do
    fresh_data
    read -r wakeups cpu threads < <(idle 8 "$game" "${data[@]}" --size 540x1200 \
      --server "ws://127.0.0.1:$port" --script "$work/$lobby-wait.script" --play-on)
    echo "| waiting in the $lobby lobby, connected, 540x1200 | $wakeups wake-ups/s ($threads), $cpu % of a core | the server's pings every 3 s | | no more than the pings bring |"
  done
  kill "$server" 2>/dev/null || true
fi

ms() { awk -v s="$1" 'BEGIN { printf "%.0f", 1000 * s }'; }
for size in 540x1200 1080x2400; do
  start=$(wall "$game" "${data[@]}" --script "$work/first-frame.script" --size "$size")
  first=$(wall "$reference" first "$size")
  echo "| start to first frame (and quit), $size | $(ms "$start") ms | empty window $(ms "$first") ms | $(ratio "$start" "$first") × | ≤ 1.3 × |"
done
