#!/usr/bin/env python3
"""Chooses and subsets the fonts the page bundles.

The desktop finds its faces with fontconfig at run time; the page has no fontconfig and cannot
carry whole faces (the Chinese, Japanese and Korean ones are tens of megabytes). So this machine's
fontconfig chooses, at build time, the face of every pattern of the font map and the face each of
those patterns falls back to for each of the game's scripts, as the desktop would, and hb-subset
cuts each face down to the characters the game's texts use (with printable ASCII and Latin-1 for
numbers and names). The table the page reads (fonts/webfonts.txt) names the result.

    fonts.py --fontmap Resources/fonts/fontmap.txt --texts Resources/MultiLanguage.plist --out DIR
"""
import argparse
import os
import re
import subprocess
import sys
import xml.etree.ElementTree as ET

# The languages the text renderer names for its fallbacks, each with a character of its script.
LANGUAGES = [("ja", 0x3042), ("ko", 0xC2DC), ("zh-cn", 0x5F00), ("ar", 0x0627), ("hi", 0x0916), ("ru", 0x0418)]
DEFAULT_PATTERN = "sans-serif"  # engine::FontMap::kDefaultPattern
EXTRA = "".join(chr(c) for c in range(0x20, 0x7F)) + "".join(chr(c) for c in range(0xA0, 0x100)) + "…–—‘’“”•×÷€™"


def patterns(fontmap):
    found = []
    with open(fontmap, encoding="utf-8") as f:
        for line in f:
            line = line.strip()
            if not line or line.startswith("#") or "=" not in line:
                continue
            pattern = line.split("=", 1)[1].strip()
            if pattern and pattern not in found:
                found.append(pattern)
    if DEFAULT_PATTERN not in found:
        found.append(DEFAULT_PATTERN)
    return found


def texts(plist):
    chars = set(EXTRA)
    for element in ET.parse(plist).iter():
        if element.text and element.tag in ("string", "key"):
            chars.update(element.text)
    return "".join(sorted(c for c in chars if c.isprintable() or c == " "))


def match(pattern):
    out = subprocess.run(["fc-match", "-f", "%{file}\t%{index}", pattern], capture_output=True, text=True, check=True)
    path, _, index = out.stdout.partition("\t")
    if not path:
        sys.exit(f"fonts: fontconfig matches nothing for {pattern!r}")
    return path, int(index or 0)


def without_family(pattern):
    # As the desktop's fallback asks: weight and slant kept, family and style left to the character.
    parts = pattern.split(":")
    kept = [p for p in parts[1:] if p and not p.startswith("style=")]
    if parts and "=" in parts[0]:
        kept.insert(0, parts[0])
    return ":" + ":".join(kept) if kept else ""


def subset_name(path, index):
    stem = re.sub(r"[^A-Za-z0-9_-]", "_", os.path.splitext(os.path.basename(path))[0])
    return f"{stem}-{index}.ttf" if index else f"{stem}.ttf"


def main():
    ap = argparse.ArgumentParser()
    ap.add_argument("--fontmap", required=True)
    ap.add_argument("--texts", required=True)
    ap.add_argument("--out", required=True, help="the site's Resources folder")
    args = ap.parse_args()

    faces = {}  # (path, index) -> subset file name
    lines = ["# Written by scripts/web/fonts.py: the bundled face of each font-map pattern, and of its",
             "# fallback for each script's language (engine FontLibrary of the page reads it)."]
    for pattern in patterns(args.fontmap):
        face = match(pattern)
        faces.setdefault(face, subset_name(*face))
        lines.append(f"match\t{pattern}\tfonts/web/{faces[face]}")
        for language, char in LANGUAGES:
            fallback = match(f"{without_family(pattern)}:charset={char:x}:lang={language}")
            faces.setdefault(fallback, subset_name(*fallback))
            lines.append(f"fallback\t{pattern}\t{language}\tfonts/web/{faces[fallback]}")

    folder = os.path.join(args.out, "fonts", "web")
    os.makedirs(folder, exist_ok=True)
    text_file = os.path.join(folder, ".characters.txt")
    with open(text_file, "w", encoding="utf-8") as f:
        f.write(texts(args.texts))
    for (path, index), name in faces.items():
        subprocess.run(["hb-subset", f"--font-file={path}", f"--face-index={index}", f"--text-file={text_file}",
                        "--no-hinting", f"--output-file={os.path.join(folder, name)}"], check=True)
    os.remove(text_file)
    with open(os.path.join(args.out, "fonts", "webfonts.txt"), "w", encoding="utf-8") as f:
        f.write("\n".join(lines) + "\n")
    total = sum(os.path.getsize(os.path.join(folder, n)) for n in faces.values())
    print(f"web fonts: {len(faces)} faces subset, {total / 1e6:.2f} MB")


if __name__ == "__main__":
    main()
