#!/usr/bin/env python3
"""subset-fonts.py OUT_DIR FONT... -- SOURCE...: writes each FONT into OUT_DIR cut down to the
characters the game can show: what a player can type into a text field (the letters of the
European alphabets, their punctuation and currency signs) and every character that the SOURCES
(scenes, settings and code) hold, written out or as an escape. Fails, naming the file and line,
when a source holds a character that a font has no glyph for, so a new text never shows an
empty box. Needs Debian's fonttools (pyftsubset, ttx)."""
import re
import subprocess
import sys
import tempfile
import xml.etree.ElementTree as ElementTree
from pathlib import Path

# What a player can type: Latin with its extensions and combining accents, Greek, Cyrillic, and
# the general punctuation and currency signs.
TYPED = [(0x20, 0x7E), (0xA0, 0x24F), (0x300, 0x36F), (0x370, 0x3FF), (0x400, 0x52F),
         (0x1E00, 0x1EFF), (0x2000, 0x206F), (0x20A0, 0x20CF)]

# Runs of byte escapes (\xE2\x80\xA6, \342\200\246) spell UTF-8; \u and \U escapes name a
# character, in C++ and in JSON (which writes characters past U+FFFF as two surrogates).
BYTE_RUN = re.compile(r"(?:\\x[0-9a-fA-F]{2}|\\[0-7]{3})+")
NAMED = re.compile(r"\\u([dD][89abAB][0-9a-fA-F]{2})\\u([dD][c-fC-F][0-9a-fA-F]{2})"
                   r"|\\u([0-9a-fA-F]{4})|\\U([0-9a-fA-F]{8})")


def escaped_bytes(run):
    return bytes(int(e[2:], 16) if e[1] == "x" else int(e[1:], 8)
                 for e in re.findall(r"\\x[0-9a-fA-F]{2}|\\[0-7]{3}", run))


def characters_of_line(line):
    found = [c for c in line if ord(c) > 0x7E]
    for run in BYTE_RUN.findall(line):
        found += escaped_bytes(run).decode("utf-8", errors="ignore")
    for high, low, bmp, wide in NAMED.findall(line):
        if high:
            code = 0x10000 + ((int(high, 16) - 0xD800) << 10) + int(low, 16) - 0xDC00
        else:
            code = int(bmp or wide, 16)
        found.append(chr(code))
    return [c for c in found if ord(c) >= 0x20 and not 0xD800 <= ord(c) <= 0xDFFF]


# Each character the sources use, with the first place it is used.
def source_characters(sources):
    used = {}
    for source in sources:
        text = Path(source).read_text(encoding="utf-8")
        for number, line in enumerate(text.splitlines(), 1):
            for c in characters_of_line(line):
                used.setdefault(ord(c), f"{source}:{number}")
    return used


def font_characters(font):
    dump = subprocess.run(["ttx", "-q", "-t", "cmap", "-o", "-", str(font)], check=True,
                          capture_output=True, text=True).stdout
    return {int(m.get("code"), 16) for m in ElementTree.fromstring(dump).iter("map")}


# Writes FONT cut down to the LISTING's characters as SUBSET; says which USED characters it lacks.
def cut(font, subset, listing, used):
    # The browser's text renderer (SDL_ttf without HarfBuzz) reads the legacy kerning table and
    # no layout tables; the hinting stays, so every glyph draws as from the whole font, and
    # .notdef keeps its box.
    subprocess.run(["pyftsubset", str(font), f"--unicodes-file={listing}", "--legacy-kern",
                    "--notdef-outline", "--drop-tables+=GSUB,GPOS,GDEF,FFTM",
                    f"--output-file={subset}"], check=True)
    held = font_characters(subset)
    return [f"{where}: U+{c:04X} ({chr(c)}) has no glyph in {font.name}"
            for c, where in sorted(used.items()) if c not in held]


def main(argv):
    if "--" not in argv or argv.index("--") < 2:
        sys.exit(__doc__)
    split = argv.index("--")
    out, fonts, sources = Path(argv[0]), argv[1:split], argv[split + 1:]
    used = source_characters(sources)
    wanted = sorted({c for low, high in TYPED for c in range(low, high + 1)} | used.keys())
    out.mkdir(parents=True, exist_ok=True)
    with tempfile.TemporaryDirectory() as work:
        listing = Path(work) / "characters.txt"
        listing.write_text("".join(f"U+{c:04X}\n" for c in wanted))
        missing = [problem for font in map(Path, fonts)
                   for problem in cut(font, out / font.name, listing, used)]
    if missing:
        sys.exit("\n".join(missing))


if __name__ == "__main__":
    main(sys.argv[1:])
