#!/usr/bin/env bash
# build-deps.sh DIR: builds the libraries the web build links (SDL2, SDL2_image, SDL2_ttf,
# SDL2_mixer, FreeType, SQLite) as static Emscripten libraries from Debian's source packages,
# installs them with nlohmann-json's headers into DIR/prefix-KEY, and prints that prefix. KEY
# names the source versions and this script, so a prefix built before is used again as it is.
# DIR may be a cache that several work trees share: one run at a time builds in it, a prefix
# counts only once its list of files and their hashes (.complete) is written, last, and a prefix
# whose files no longer match that list is built again. Prefixes of other keys go after 30 days
# unused (by this script). Emscripten's own ports cannot be used: they download their sources from elsewhere.
set -euo pipefail
dir=$(realpath -m "$1")
script=$(realpath "$0")
jobs=${MORRIS_JOBS:-$(nproc 2>/dev/null || echo 2)}
packages=(libsdl2 libsdl2-image libsdl2-ttf libsdl2-mixer freetype sqlite3)
# Linking with Emscripten runs Node tools that live in Debian's module folder.
export NODE_PATH=/usr/share/nodejs

# A private apt setup that adds source entries for the machine's own Debian archives and leaves
# the machine's lists untouched.
private_apt() {
  local apt=$dir/apt
  mkdir -p "$apt/parts" "$apt/lists/partial" "$apt/cache/archives/partial"
  for f in /etc/apt/sources.list.d/*.sources; do
    [ -e "$f" ] && sed 's/^Types: deb$/Types: deb-src/' "$f"
  done >"$apt/parts/sources.sources"
  if [ -s /etc/apt/sources.list ]; then
    sed -n 's/^deb /deb-src /p' /etc/apt/sources.list >"$apt/sources.list"
  else
    : >"$apt/sources.list"
  fi
  cat >"$apt/apt.conf" <<CONF
Dir::Etc::SourceList "$apt/sources.list";
Dir::Etc::SourceParts "$apt/parts";
Dir::State::Lists "$apt/lists";
Dir::Cache "$apt/cache";
CONF
  export APT_CONFIG=$apt/apt.conf
  apt-get update -qq >/dev/null || [ -n "$(ls "$apt/lists")" ]
}

# The source packages' .dsc names, which carry their versions.
source_key() {
  local names
  names=$(for p in "${packages[@]}"; do apt-get source --print-uris -qq "$p" | awk '/\.dsc/ {print $2}'; done)
  printf '%s\n%s\n' "$names" "$(sha256sum <"$script")" | sha256sum | cut -c1-12
}

fetch_sources() {
  rm -rf "$src" && mkdir -p "$src"
  local p
  for p in "${packages[@]}"; do
    (cd "$src" && apt-get source -qq "$p" >>"$dir/fetch.log" 2>&1) ||
      { cat "$dir/fetch.log" >&2; return 1; }
  done
}

source_of() { find "$src" -maxdepth 1 -type d -name "$1-[0-9]*" | head -1; }

# cmake_lib NAME SOURCE_NAME OPTIONS...: configures, builds and installs one library.
cmake_lib() {
  local name=$1 from; from=$(source_of "$2"); shift 2
  emcmake cmake -S "$from" -B "$work/$name" -G Ninja -DCMAKE_BUILD_TYPE=Release \
    -DCMAKE_INSTALL_PREFIX="$prefix" -DCMAKE_FIND_ROOT_PATH="$prefix" -DCMAKE_PREFIX_PATH="$prefix" \
    -DBUILD_SHARED_LIBS=OFF "$@" >"$work/$name.log" 2>&1
  cmake --build "$work/$name" -j "$jobs" >>"$work/$name.log" 2>&1
  cmake --install "$work/$name" >>"$work/$name.log" 2>&1
}

# Without the subsystems the game never starts (controllers, force feedback, sensors, battery),
# whose code SDL_Init would link all the same.
build_sdl2() {
  cmake_lib sdl2 libsdl2 -DSDL_SHARED=OFF -DSDL_STATIC=ON -DSDL_TEST=OFF -DSDL_JOYSTICK=OFF \
    -DSDL_HAPTIC=OFF -DSDL_HIDAPI=OFF -DSDL_SENSOR=OFF -DSDL_POWER=OFF
}

# Only what a TrueType font needs: its driver and tables, glyph names, the auto-hinter (light
# hinting asks for it) and the two renderers. The other formats' drivers would be linked unused.
trim_freetype_modules() {
  local config; config=$(source_of freetype)/include/freetype/config
  mkdir -p "$config"
  cat >"$config/ftmodule.h" <<'MODULES'
FT_USE_MODULE( FT_Module_Class, autofit_module_class )
FT_USE_MODULE( FT_Driver_ClassRec, tt_driver_class )
FT_USE_MODULE( FT_Module_Class, sfnt_module_class )
FT_USE_MODULE( FT_Module_Class, psnames_module_class )
FT_USE_MODULE( FT_Renderer_Class, ft_raster1_renderer_class )
FT_USE_MODULE( FT_Renderer_Class, ft_smooth_renderer_class )
MODULES
}

build_freetype() {
  trim_freetype_modules
  cmake_lib freetype freetype -DFT_DISABLE_ZLIB=ON -DFT_DISABLE_BZIP2=ON -DFT_DISABLE_PNG=ON \
    -DFT_DISABLE_HARFBUZZ=ON -DFT_DISABLE_BROTLI=ON
}

# SQLite's single-file source is made from its tree by its own makefile.
build_sqlite() {
  local from; from=$(source_of sqlite3)
  mkdir -p "$work/sqlite"
  (cd "$work/sqlite" && "$from/configure" >configure.log 2>&1 && make sqlite3.c >make.log 2>&1)
  # Built for size, without the parts the store never asks for (JSON functions, shared cache,
  # deprecated calls, memory statistics, progress callbacks).
  emcc -Oz -DSQLITE_THREADSAFE=0 -DSQLITE_OMIT_LOAD_EXTENSION -DSQLITE_OMIT_JSON \
    -DSQLITE_OMIT_SHARED_CACHE -DSQLITE_OMIT_DEPRECATED -DSQLITE_DEFAULT_MEMSTATUS=0 \
    -DSQLITE_OMIT_PROGRESS_CALLBACK -c "$work/sqlite/sqlite3.c" -o "$work/sqlite/sqlite3.o"
  mkdir -p "$prefix/lib" "$prefix/include"
  emar rcs "$prefix/lib/libsqlite3.a" "$work/sqlite/sqlite3.o"
  cp "$work/sqlite/sqlite3.h" "$prefix/include/"
}

# PNG through the built-in stb decoder: no further libraries.
build_sdl2_image() {
  cmake_lib sdl2_image libsdl2-image -DSDL2IMAGE_BACKEND_STB=ON -DSDL2IMAGE_VENDORED=OFF \
    -DSDL2IMAGE_SAMPLES=OFF -DSDL2IMAGE_DEPS_SHARED=OFF -DSDL2IMAGE_JPG=OFF -DSDL2IMAGE_AVIF=OFF \
    -DSDL2IMAGE_JXL=OFF -DSDL2IMAGE_TIF=OFF -DSDL2IMAGE_WEBP=OFF -DSDL2IMAGE_SVG=OFF
}

build_sdl2_ttf() {
  cmake_lib sdl2_ttf libsdl2-ttf -DSDL2TTF_VENDORED=OFF -DSDL2TTF_HARFBUZZ=OFF -DSDL2TTF_SAMPLES=OFF
}

# WAV, and FLAC through the mixer's built-in decoder (the browser build packs its sounds as FLAC).
build_sdl2_mixer() {
  cmake_lib sdl2_mixer libsdl2-mixer -DSDL2MIXER_VENDORED=OFF -DSDL2MIXER_SAMPLES=OFF \
    -DSDL2MIXER_DEPS_SHARED=OFF -DSDL2MIXER_CMD=OFF -DSDL2MIXER_FLAC=ON -DSDL2MIXER_FLAC_DRFLAC=ON \
    -DSDL2MIXER_FLAC_LIBFLAC=OFF -DSDL2MIXER_MOD=OFF \
    -DSDL2MIXER_MP3=OFF -DSDL2MIXER_MIDI=OFF -DSDL2MIXER_OPUS=OFF -DSDL2MIXER_VORBIS=OFF
}

# nlohmann-json is headers only: Debian's copy, with its CMake package, inside the prefix.
copy_json() {
  mkdir -p "$prefix/include" "$prefix/share/cmake"
  cp -r /usr/include/nlohmann "$prefix/include/"
  cp -r /usr/share/cmake/nlohmann_json "$prefix/share/cmake/"
}

# Runs the named steps side by side and fails if any failed, naming its log.
together() {
  local steps=("$@") pids=() step i failed=0
  for step in "${steps[@]}"; do "$step" & pids+=($!); done
  for i in "${!pids[@]}"; do
    wait "${pids[$i]}" || { echo "web libraries: ${steps[$i]} failed; logs in $work" >&2; failed=1; }
  done
  return $failed
}

# Every file of the prefix but the list itself, with its hash.
file_list() {
  (cd "$prefix" && find . -type f ! -name '.complete*' ! -name .used -print0 | sort -z |
    xargs -0 -r sha256sum)
}

# The prefix is whole: its list exists and every file still has its hash.
whole() {
  [ -s "$prefix/.complete" ] || return 1
  [ "$(file_list)" = "$(cat "$prefix/.complete")" ] && return 0
  echo "web libraries: $prefix is damaged (its files differ from its list); building it again" >&2
  return 1
}

build_prefix() {
  src=$dir/src
  work=$dir/work
  rm -rf "$prefix" "$work" && mkdir -p "$work"
  echo "Building the web libraries from Debian's sources into $prefix" >&2
  fetch_sources
  # SDL2's configuration alone takes minutes; the libraries that need no SDL go alongside it.
  together build_sdl2 build_freetype build_sqlite copy_json
  together build_sdl2_image build_sdl2_ttf build_sdl2_mixer
  file_list >"$prefix/.complete.new" && mv "$prefix/.complete.new" "$prefix/.complete"
  rm -rf "$work" "$src"
}

mkdir -p "$dir"
# One run at a time per folder: another work tree may be building the same prefix.
exec 9>"$dir/.lock"
flock 9
private_apt
key=$(source_key)
prefix=$dir/prefix-$key
whole || build_prefix
touch "$prefix/.used"
# Libraries of other versions that no work tree has used for a month are not needed any more.
for old in "$dir"/prefix-*; do
  if [ "$old" != "$prefix" ] && [ -e "$old/.used" ] &&
    [ -z "$(find "$old/.used" -newermt '30 days ago')" ]; then
    rm -rf "$old"
  fi
done
echo "$prefix"
