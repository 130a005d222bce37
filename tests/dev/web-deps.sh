#!/usr/bin/env bash
# The web libraries' cache (tools/web/build-deps.sh), shared by the clones on a machine: built
# once, used again by a second clone, and built again when an entry is damaged or was cut off.
# Stand-ins take the place of apt and the Emscripten tools, so each "build" takes no time and
# leaves one small file per library.
#   web-deps.sh SOURCE WORK
set -euo pipefail
SOURCE=$1 WORK=$2
rm -rf "$WORK" && mkdir -p "$WORK/bin"
BIN=$WORK/bin LOG=$WORK/log CACHE=$WORK/cache
fail() { echo "FAIL: $*" >&2; exit 1; }

# stand_in NAME BODY: a command of that name that logs its arguments.
stand_in() {
  printf '#!%s\necho "%s $*" >>%s\n%s\n' "$(command -v bash)" "$1" "$LOG" "$2" >"$BIN/$1"
  chmod +x "$BIN/$1"
}
stand_in apt-get 'case "$1 $2" in
  "source --print-uris") echo "x ${4}_1.0.dsc 1 y" ;;
  "source -qq") mkdir -p "$3-1.0" && printf "#!/bin/sh\n" >"$3-1.0/configure" && chmod +x "$3-1.0/configure" ;;
esac'
stand_in emcmake '"$@"'
stand_in cmake 'for a in "$@"; do case "$a" in -DCMAKE_INSTALL_PREFIX=*) into=${a#*=} ;; esac; done
case "$1" in
  -S) mkdir -p "$4" && echo "$into" >"$4/.into" ;;
  --install) into=$(cat "$2/.into"); mkdir -p "$into/lib" && echo built >"$into/lib/$(basename "$2").a" ;;
esac'
stand_in make 'touch sqlite3.c sqlite3.h'
stand_in emcc 'touch "${@: -1}"'
stand_in emar 'cp "$3" "$2"'

# Two clones of the tree, each with its own copy of the script.
for clone in one two; do
  mkdir -p "$WORK/$clone/tools/web"
  cp "$SOURCE/tools/web/build-deps.sh" "$WORK/$clone/tools/web/"
done
deps() { PATH=$BIN:$PATH bash "$WORK/$1/tools/web/build-deps.sh" "$CACHE" 2>>"$WORK/said"; }
builds() { grep -c '^apt-get source -qq libsdl2$' "$LOG" || true; }

prefix=$(deps one)
[ "$(builds)" = 1 ] || fail "the first run did not build: $(cat "$LOG")"
[ -e "$prefix/lib/sdl2.a" ] || fail "no library in $prefix"
[ "$(deps two)" = "$prefix" ] || fail "the second clone uses another prefix"
[ "$(builds)" = 1 ] || fail "the second clone built again"

# A library lost from the entry, a library changed, a build cut off before its end.
for damage in "rm $prefix/lib/sdl2.a" "echo changed >$prefix/lib/freetype.a" "rm $prefix/.complete"; do
  before=$(builds)
  eval "$damage"
  [ "$(deps one)" = "$prefix" ] || fail "after \"$damage\" another prefix was used"
  [ "$(builds)" = $((before + 1)) ] || fail "after \"$damage\" the entry was not built again"
  [ "$(cat "$prefix/lib/sdl2.a" "$prefix/lib/freetype.a")" = "built
built" ] || fail "after \"$damage\" the entry is not whole"
done
grep -q "$prefix is damaged" "$WORK/said" || fail "damage was not reported: $(cat "$WORK/said")"
echo ok
