#!/usr/bin/env python3
"""Puts the game's pictures into the build's assets folder (a resource root).

Item pictures come from the emoji art package named in package.json (fetched with npm into a folder of the
build, checked against package-lock.json), as Items.json maps them: one emoji, a number of copies of one, a
recoloured one, or a drawing of ours (own/Items). Everything else under own/ (backgrounds, the title
character, the bubble, the train) is copied as it is, by its resource path. Without the package (no npm, or
no registry) the item pictures that need it are left out with one log line: the game then draws its labelled
placeholders. Files are only rewritten when their content changes, so a second run touches nothing.

Usage: make-pictures.py --out ASSETS_DIR --package-dir DIR [--npm NPM] [--only NAME,NAME]
"""
import argparse
import hashlib
import json
import os
import re
import shutil
import subprocess
import sys
import tempfile
from pathlib import Path

HERE = Path(__file__).resolve().parent
PACKAGE = "@discordapp/twemoji"
ITEMS_FOLDER = "Gameplay/Items"


def log(line):
    print(f"pictures: {line}", flush=True)


def emoji_file_stem(glyph):
    """The art package names a picture after the code points in hex; the variation selector only stays
    inside joined sequences."""
    points = [ord(c) for c in glyph]
    if 0x200D not in points:
        points = [p for p in points if p != 0xFE0F]
    return "-".join(f"{p:x}" for p in points)


def fetch_package(package_dir, npm):
    """The package's svg folder, fetching it when this build has none yet; None when it cannot be had."""
    svg = package_dir / "node_modules" / PACKAGE / "dist" / "svg"
    if svg.is_dir():
        return svg
    if not npm or not shutil.which(npm):
        log(f"no npm command: item pictures from {PACKAGE} are left out, the game shows placeholders")
        return None
    package_dir.mkdir(parents=True, exist_ok=True)
    for name in ("package.json", "package-lock.json"):
        shutil.copyfile(HERE / name, package_dir / name)
    command = [npm, "ci", "--ignore-scripts", "--omit=dev", "--no-audit", "--no-fund", "--loglevel=error",
               "--prefer-offline", "--fetch-retries=0", "--fetch-timeout=20000"]
    try:
        done = subprocess.run(command, cwd=package_dir, capture_output=True, text=True, timeout=180)
        ok = done.returncode == 0
        errors = [line for line in done.stderr.splitlines() if line.strip() and "complete log" not in line]
        reason = errors[0].strip() if errors else f"npm exited with {done.returncode}"
    except subprocess.TimeoutExpired:
        ok, reason = False, "npm timed out"
    if not ok or not svg.is_dir():
        log(f"could not fetch {PACKAGE} ({reason}): item pictures from it are left out, the game shows placeholders")
        return None
    return svg


def read_svg(path):
    text = path.read_text(encoding="utf-8")
    root = re.search(r"<svg\b[^>]*>", text)
    box = re.search(r'viewBox="([^"]+)"', root.group(0)) if root else None
    if not root or not box or not text.rstrip().endswith("</svg>"):
        raise ValueError(f"{path}: not a single SVG picture with a viewBox")
    size = [float(v) for v in box.group(1).replace(",", " ").split()]
    inner = text[root.end():text.rstrip().rfind("</svg>")]
    return size, inner


# Where the copies of a counted picture stand in a 36-unit square: (x, y, scale) of each copy's 36-unit box.
LAYOUTS = {
    1: [(0, 0, 1)],
    2: [(0, 9, 0.5), (18, 9, 0.5)],
    3: [(9, 1, 0.5), (0, 17, 0.5), (18, 17, 0.5)],
    4: [(0, 0, 0.5), (18, 0, 0.5), (0, 18, 0.5), (18, 18, 0.5)],
    # As on a die, the five boxes only meet at their corners, so no copy covers another.
    5: [(0, 0, 1 / 3), (24, 0, 1 / 3), (12, 12, 1 / 3), (0, 24, 1 / 3), (24, 24, 1 / 3)],
}


def compose(size, inner, count):
    x0, y0, w, h = size
    parts = []
    for x, y, s in LAYOUTS[count]:
        k = s * 36 / max(w, h)
        parts.append(f'<g transform="translate({x:g} {y:g}) scale({k:g}) translate({-x0:g} {-y0:g})">{inner}</g>')
    return '<svg xmlns="http://www.w3.org/2000/svg" viewBox="0 0 36 36">' + "".join(parts) + "</svg>\n"


def recolor(text, mapping):
    def swap(match):
        colour = match.group(0).lower()
        return mapping.get(colour, match.group(0))
    mapping = {k.lower(): v for k, v in mapping.items()}
    return re.sub(r"#[0-9a-fA-F]{3,6}\b", swap, text)


def item_picture(name, source, svg_dir):
    """The SVG text of an item, or None when its source is not at hand."""
    if isinstance(source, str):
        source = {"emoji": source}
    if "own" in source:
        if not re.fullmatch(r"[A-Za-z0-9_]+", str(source["own"])):
            raise ValueError(f"{name}: {source['own']!r} is not a plain drawing name")
        return (HERE / "own" / "Items" / f"{source['own']}.svg").read_text(encoding="utf-8")
    if svg_dir is None:
        return None
    path = svg_dir / f"{emoji_file_stem(source['emoji'])}.svg"
    if not path.is_file():
        raise ValueError(f"{name}: the art package has no picture {path.name}")
    size, inner = read_svg(path)
    if "recolor" in source:
        inner = recolor(inner, source["recolor"])
    count = source.get("count")
    if count is None and "recolor" not in source:
        return path.read_text(encoding="utf-8")
    if count is not None and count not in LAYOUTS:
        raise ValueError(f"{name}: no layout for {count} copies")
    return compose(size, inner, count or 1)


class DrawnBounds:
    """Fits an emoji picture's canvas to what it draws, so the pictures of a set show at one visual scale: a
    face that fills its canvas and an animal drawn small in its own come out the same size. The bounds come
    from a raster of the picture (rsvg-convert and ImageMagick) and are kept by content in a cache file, so a
    build that changed nothing measures nothing. Without the tools the canvases stay as drawn, with one line."""

    RASTER = 144
    MARGIN = 1.08  # a little room, so no edge touches the canvas

    def __init__(self, cache_path):
        self.cache_path = cache_path
        self.cache = {}
        if cache_path.is_file():
            try:
                self.cache = json.loads(cache_path.read_text(encoding="utf-8"))
            except ValueError:
                self.cache = {}
        self.ready = bool(shutil.which("rsvg-convert") and shutil.which("convert"))
        if not self.ready:
            log("no rsvg-convert or convert: item pictures keep their canvases as drawn")

    def measure(self, text):
        key = hashlib.sha1(text.encode("utf-8")).hexdigest()
        if key in self.cache:
            return self.cache[key]
        with tempfile.TemporaryDirectory() as work:
            svg = Path(work) / "p.svg"
            png = Path(work) / "p.png"
            svg.write_text(text, encoding="utf-8")
            size = str(self.RASTER)
            subprocess.run(["rsvg-convert", "-w", size, "-h", size, "-o", str(png), str(svg)], check=True,
                           capture_output=True, timeout=60)
            done = subprocess.run(["convert", str(png), "-trim", "-format", "%@", "info:"], check=True,
                                  capture_output=True, text=True, timeout=60)
        found = re.fullmatch(r"(\d+)x(\d+)\+(-?\d+)\+(-?\d+)", done.stdout.strip())
        bounds = [int(v) for v in found.groups()] if found else None
        self.cache[key] = bounds
        return bounds

    def fit(self, text):
        if not self.ready:
            return text
        root = re.search(r"<svg\b[^>]*>", text)
        box = re.search(r'viewBox="([^"]+)"', root.group(0)) if root else None
        if not box:
            return text
        x0, y0, w, h = [float(v) for v in box.group(1).replace(",", " ").split()]
        if w <= 0 or h <= 0 or abs(w - h) > 1e-6:
            return text
        try:
            bounds = self.measure(text)
        except (OSError, subprocess.SubprocessError):
            return text
        if not bounds or bounds[0] < 2 or bounds[1] < 2:
            return text
        bw, bh, bx, by = bounds
        unit = w / self.RASTER
        side = max(bw, bh) * unit * self.MARGIN
        cx = x0 + (bx + bw / 2) * unit
        cy = y0 + (by + bh / 2) * unit
        new_box = f'viewBox="{cx - side / 2:.3f} {cy - side / 2:.3f} {side:.3f} {side:.3f}"'
        new_root = root.group(0).replace(box.group(0), new_box, 1)
        return text[:root.start()] + new_root + text[root.end():]

    def save(self):
        write_if_changed(self.cache_path, json.dumps(self.cache, sort_keys=True, indent=0))


def catalogue(table):
    """Item name -> source, in table order; a name listed twice is an error."""
    items = {}
    for category, subs in table.items():
        if category.startswith("_"):
            continue
        for sub, entries in subs.items():
            for name, source in entries.items():
                if not re.fullmatch(r"[A-Za-z0-9_]+", name):
                    raise ValueError(f"{name!r} ({category}/{sub}) is not a plain item name")
                if name in items:
                    raise ValueError(f"{name} is listed twice ({category}/{sub})")
                items[name] = source
    return items


def write_if_changed(path, text):
    if path.is_file() and path.read_text(encoding="utf-8") == text:
        return False
    path.parent.mkdir(parents=True, exist_ok=True)
    temporary = path.with_name(path.name + ".tmp")
    temporary.write_text(text, encoding="utf-8")
    os.replace(temporary, path)
    return True


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("--out", required=True, type=Path)
    parser.add_argument("--package-dir", required=True, type=Path)
    parser.add_argument("--npm", default="npm")
    parser.add_argument("--only", default="", help="item names, comma separated (all when empty)")
    args = parser.parse_args()

    items = catalogue(json.loads((HERE / "Items.json").read_text(encoding="utf-8")))
    only = [n for n in args.only.split(",") if n]
    unknown = [n for n in only if n not in items]
    if unknown:
        log(f"unknown items: {', '.join(unknown)}")
        return 2
    chosen = {n: items[n] for n in only} if only else items
    needs_package = any(not (isinstance(s, dict) and "own" in s) for s in chosen.values())
    svg_dir = fetch_package(args.package_dir, args.npm) if needs_package else None

    written = missing = 0
    bounds = DrawnBounds(args.out / ITEMS_FOLDER / ".drawn-bounds.json")
    for name, source in chosen.items():
        text = item_picture(name, source, svg_dir)
        if text is None:
            missing += 1
            continue
        # Our drawings are drawn to their canvases on purpose; so are the counted copies' layouts.
        counted = isinstance(source, dict) and source.get("count", 1) != 1
        if not (isinstance(source, dict) and "own" in source) and not counted:
            text = bounds.fit(text)
        written += write_if_changed(args.out / ITEMS_FOLDER / f"{name}.svg", text)
    bounds.save()

    # Our drawings, by resource path; the item drawings went in above under their item names.
    own = HERE / "own"
    for path in sorted(own.rglob("*.svg")):
        relative = path.relative_to(own)
        if relative.parts[0] == "Items":
            continue
        written += write_if_changed(args.out / relative, path.read_text(encoding="utf-8"))

    # The art's licence and the attribution line travel with the pictures.
    if svg_dir is not None:
        package = svg_dir.parent.parent
        licence = (package / "LICENSE").read_text(encoding="utf-8")
        # The package's licence file covers its code; its readme states the graphics' licence.
        readme = package / "README.md"
        if readme.is_file():
            graphics = [line for line in readme.read_text(encoding="utf-8").splitlines()
                        if line.startswith(("Graphics licensed", "Code licensed"))]
            licence += "\n" + "\n".join(graphics) + "\n"
        write_if_changed(args.out / ITEMS_FOLDER / "LICENSE-emoji-art.txt", licence)
        write_if_changed(args.out / ITEMS_FOLDER / "ATTRIBUTION.txt",
                         (HERE / "ATTRIBUTION.txt").read_text(encoding="utf-8"))
    log(f"{len(chosen) - missing} item pictures ready ({written} files written), {missing} not made")
    return 0


if __name__ == "__main__":
    try:
        sys.exit(main())
    except (OSError, ValueError) as error:
        log(f"failed: {error}")
        sys.exit(1)
