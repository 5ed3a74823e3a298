#!/usr/bin/python3
"""Writes THIRD-PARTY-NOTICES.md: every piece of others' work the desktop package, the browser build
and the shipped content carry, with its version, its licence and the licence texts they ask to be
carried. Versions and texts are read from this machine (Debian's packages and their copyright files)
and from third_party/, so the file says what a build here ships.

  scripts/third-party-notices.py [OUT]     (default: THIRD-PARTY-NOTICES.md beside the README)

Run it again when a Debian package, a port in third_party/ or a content source changes.
"""
import os
import subprocess
import sys

ROOT = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
PORTS = os.path.join(ROOT, "third_party", "emscripten-ports", "licences")

# (name, where it is used, Debian package whose version and copyright apply or None, version if no
#  package, licence, how its text is found: ("dep5", package) | ("file", path) | ("text", words)).
PIECES = [
    ("SCOWL word lists", "content: the levels' answers and the bonus-word dictionary", "scowl", None,
     "SCOWL licence (permissive)", ("file", "/usr/share/doc/scowl/copyright")),
    ("Princeton WordNet 3.0", "content: the meaning cards (data/meanings.txt)", "wordnet-base", None,
     "WordNet 3.0 licence", ("file", "/usr/share/doc/wordnet-base/copyright")),
    ("naughty-words (English list)", "content tool: words kept out of every level and the dictionary", None,
     "1.2.0 (npm)", "CC-BY-4.0", ("optional-file", "tools/levelgen/data/naughty-words-LICENSE.txt")),
    ("DejaVu fonts", "desktop and browser: every text the game draws", "fonts-dejavu-core", None,
     "Bitstream Vera licence (and public domain changes)", ("dep5", "fonts-dejavu-core")),
    ("SDL2", "desktop (Debian's library) and browser (compiled in)", "libsdl2-2.0-0", "browser: 2.0.20",
     "zlib", ("file", os.path.join(PORTS, "sdl2.txt"))),
    ("SDL2_ttf", "desktop and browser", "libsdl2-ttf-2.0-0", None, "zlib", ("file", os.path.join(PORTS, "sdl2_ttf.txt"))),
    ("SDL2_image", "desktop and browser", "libsdl2-image-2.0-0", None, "zlib",
     ("file", os.path.join(PORTS, "sdl2_image.txt"))),
    ("SDL2_mixer", "desktop and browser", "libsdl2-mixer-2.0-0", "browser: 2.0.2", "zlib",
     ("file", os.path.join(PORTS, "sdl2_mixer.txt"))),
    ("FreeType", "browser (compiled in; the desktop uses Debian's through SDL2_ttf)", "libfreetype6", None,
     "FreeType Project Licence", ("file", os.path.join(PORTS, "freetype-FTL.txt"))),
    ("HarfBuzz", "browser (compiled in)", None, "3.2.0", "MIT (Old MIT)", ("file", os.path.join(PORTS, "harfbuzz.txt"))),
    ("libpng", "browser (compiled in)", None, "1.6.37", "libpng licence", ("file", os.path.join(PORTS, "libpng.txt"))),
    ("zlib", "browser (compiled in)", None, "1.2.11", "zlib", ("file", os.path.join(PORTS, "zlib.txt"))),
    ("SQLite", "desktop (Debian's library) and browser (its amalgamation, compiled in)", "libsqlite3-0",
     "browser: 3.53.2", "public domain",
     ("text", "The author disclaims copyright to this source code. In place of a legal notice, here is a blessing:\n"
              "May you do good and not evil. May you find forgiveness for yourself and forgive others.\n"
              "May you share freely, never taking more than you give.")),
    ("nlohmann-json", "desktop and browser (compiled in)", "nlohmann-json3-dev", None, "MIT (Expat)",
     ("dep5", "nlohmann-json3-dev")),
    ("CLI11", "desktop and the content tools (compiled in)", "libcli11-dev", None, "BSD-3-Clause",
     ("dep5", "libcli11-dev")),
    ("pugixml", "the crossword layout tool", "libpugixml1v5", None, "MIT (Expat)", ("dep5", "libpugixml1v5")),
    ("libcurl", "desktop (Debian's library): reports and configuration over HTTP", "libcurl4", None,
     "curl licence (MIT-like)", ("dep5", "libcurl4")),
]


def package_version(package):
    try:
        out = subprocess.run(["dpkg-query", "-W", "-f=${Version}", package], capture_output=True, text=True)
    except OSError:
        return None
    return out.stdout.strip() or None


def dep5_text(package):
    """The copyright and licence text of the "Files: *" paragraph of a machine-readable copyright file."""
    path = f"/usr/share/doc/{package}/copyright"
    with open(path, encoding="utf-8", errors="replace") as f:
        paragraphs = [p for p in f.read().split("\n\n") if p.strip()]
    main = next((p for p in paragraphs if p.startswith("Files: *")), None)
    if main is None:
        return "\n\n".join(paragraphs)
    fields, current = {}, None
    for line in main.splitlines():
        if line[:1] not in (" ", "\t") and ":" in line:
            current, value = line.split(":", 1)
            fields[current] = value.strip()
        elif current:
            fields[current] += "\n" + line.strip()
    name = fields.get("License", "").splitlines()[0] if fields.get("License") else ""
    body = "\n".join(fields.get("License", "").splitlines()[1:])
    if not body:
        standalone = next((p for p in paragraphs if p.startswith(f"License: {name}")), "")
        body = "\n".join(line[1:] if line.startswith(" ") else line for line in standalone.splitlines()[1:])
    body = "\n".join("" if line.strip() == "." else line for line in body.splitlines())
    return f"Copyright: {fields.get('Copyright', '')}\nLicense: {name}\n\n{body}".rstrip()


def licence_text(how):
    kind, what = how
    if kind == "dep5":
        return dep5_text(what)
    if kind in ("file", "optional-file"):
        path = what if os.path.isabs(what) else os.path.join(ROOT, what)
        if not os.path.exists(path):
            if kind == "optional-file":
                return None
            raise SystemExit(f"third-party-notices: {path} is missing")
        with open(path, encoding="utf-8", errors="replace") as f:
            return f.read().rstrip()
    return what


def main():
    out_path = sys.argv[1] if len(sys.argv) > 1 else os.path.join(ROOT, "THIRD-PARTY-NOTICES.md")
    lines = ["# Third-party notices", "",
             "Wordwheel's own code, art, sound and content are under the MIT licence (LICENSE). It is built from",
             "and ships with the works below, each under its own licence; their texts follow the table.",
             "(Written by scripts/third-party-notices.py from this machine's packages and third_party/.)", "",
             "| Work | Used in | Version | Licence |", "|---|---|---|---|"]
    texts = []
    for name, used, package, version, licence, how in PIECES:
        text = licence_text(how)
        if text is None:
            continue
        shown = ", ".join(v for v in (package_version(package) if package else None, version) if v)
        lines.append(f"| {name} | {used} | {shown or '—'} | {licence} |")
        texts += ["", f"## {name}", "", "```", text.replace("```", "'''"), "```"]
    with open(out_path, "w", encoding="utf-8") as out:
        out.write("\n".join(lines + texts) + "\n")
    print(f"third-party-notices: wrote {out_path} ({len(lines) - 8} works)")


if __name__ == "__main__":
    main()
