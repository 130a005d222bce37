#!/usr/bin/env bash
# pack-pngs.sh ASSETS_DIR: packs the generated PNGs under ASSETS_DIR/Art and ASSETS_DIR/AppIcons
# again with zopflipng (Debian's zopfli package), which tries every row filter and packs the
# colour type down where no pixel needs it (an opaque picture without its alpha channel, a white
# glyph as grey): a seventh fewer bytes for the page to download, the pixels unchanged. The
# transparent pixels keep their colours, which scaled pictures blend at their edges.
set -euo pipefail
root=$1
jobs=${MORRIS_JOBS:-$(nproc 2>/dev/null || echo 2)}
find "$root/Art" "$root/AppIcons" -name '*.png' -print0 |
  xargs -0 -r -P "$jobs" -I{} zopflipng -y {} {}
