#!/usr/bin/env python3
"""Makes the cut-scene clips into the build's assets folder (a resource root), from our own drawings.

The train of the menu (the engine and three carriages, Murrel in the cab) rides across the menu's landscape
on its rails and away; a short chime plays along. Every frame is composed by ffmpeg from the SVG drawings under
assets/pictures/own (rendered with its librsvg decoder) and encoded as H.264 with AAC sound in an MP4 file:
"Video/CutScenes/Default.mp4" without words, "Video/CutScenes/ru.mp4" with a Russian caption. A clip is
only made again when its inputs or this script changed. ffmpeg runs with an argument list, never a shell.

Usage: make-cutscenes.py --out ASSETS_DIR [--ffmpeg FFMPEG] [--font TTF]
"""
import argparse
import hashlib
import os
import shutil
import subprocess
import sys
from pathlib import Path

HERE = Path(__file__).resolve().parent
OWN = HERE.parent / "pictures" / "own"
WIDTH, HEIGHT, FPS, SECONDS = 1920, 1080, 30, 5
K = HEIGHT / 480  # the sizes below were drawn for a 480-line frame

INPUTS = [
    OWN / "Backgrounds" / "Menu.svg",
    OWN / "Menu" / "Train" / "Engine.svg",
    OWN / "Menu" / "Train" / "Carriage_Animals.svg",
    OWN / "Menu" / "Train" / "Carriage_Plants.svg",
    OWN / "Menu" / "Train" / "Carriage_Transport.svg",
    OWN / "Characters" / "Murrel" / "Happy.svg",
]

# Captions by clip; the default clip has none, so it suits every language.
CLIPS = {"Default": None, "ru": "Поехали!"}


def log(line):
    print(f"cut-scenes: {line}", flush=True)


def fingerprint(caption, font):
    digest = hashlib.sha256()
    for path in INPUTS + [Path(__file__)]:
        digest.update(path.read_bytes())
    digest.update(repr((caption, str(font), WIDTH, HEIGHT, FPS, SECONDS)).encode())
    return digest.hexdigest()


def filter_graph(caption, font):
    train_h = round(150 * K)
    # The wheels stand on the rails of the landscape, whose top lies at 87% of its height.
    train_y = round(HEIGHT * 0.868) - train_h
    # Murrel drives: his head and shoulders in the cab's window (the engine drawing's 410 x 300 units: the
    # window spans x 62..138, y 96..156).
    s = train_h / 300
    driver_w, driver_h = round(64 * s), round(56 * s)
    # The engine comes in on the left at once, and in five seconds the whole train has ridden out on the
    # right, bobbing on the rails: Murrel drives his train away.
    length = round(train_h * 4.6)  # about the length of the train
    ride = f"x='-{length}+t*{(WIDTH + length) / SECONDS:.1f}':y='{train_y}+{2 * K:.1f}*sin(t*18)'"
    parts = [
        f"[0:v]scale={2 * HEIGHT}:{HEIGHT},crop={WIDTH}:{HEIGHT}:'(iw-ow)/2+{40 * K:.0f}*sin(t/2)':0,"
        f"format=rgba,setsar=1[bg]",
        f"[1:v]scale=-1:{train_h}[bare]",
        f"[5:v]scale={driver_w}:-1,crop=iw:{driver_h}:0:0[driver]",
        f"[bare][driver]overlay=x={round(69 * s)}:y={round(99 * s)}[engine]",
        f"[2:v]scale=-1:{train_h}[c1]",
        f"[3:v]scale=-1:{train_h}[c2]",
        f"[4:v]scale=-1:{train_h}[c3]",
        # The carriages follow the engine at their lengths.
        "[c1][c2]hstack=inputs=2[c12]",
        "[c12][c3]hstack=inputs=2[cars]",
        "[cars][engine]hstack=inputs=2[train]",
        f"[bg][train]overlay={ride}:shortest=1[ride]",
    ]
    last = "ride"
    if caption:
        parts.append(
            f"[{last}]drawtext=fontfile='{font}':text='{caption}':fontsize={round(56 * K)}:fontcolor=white:"
            f"borderw={round(5 * K)}:bordercolor=0x423562:x=(w-tw)/2:y={round(40 * K)}:enable='gt(t,2.5)'[titled]")
        last = "titled"
    parts.append(f"[{last}]fps={FPS},format=yuv420p[v]")
    return ";".join(parts)


def make_clip(ffmpeg, out, caption, font):
    command = [ffmpeg, "-v", "error", "-y", "-nostdin"]
    for index, path in enumerate(INPUTS):
        command += ["-loop", "1", "-framerate", str(FPS), "-t", str(SECONDS), "-i", str(path)]
    # A rising chime: four notes a second, each fading.
    chime = ("0.18*sin(2*PI*t*523.25*pow(2\\,floor(mod(t*4\\,4))*4/12))*exp(-6*mod(t\\,0.25))")
    command += ["-f", "lavfi", "-t", str(SECONDS), "-i", f"aevalsrc={chime}:s=44100"]
    command += ["-filter_complex", filter_graph(caption, font), "-map", "[v]", "-map", f"{len(INPUTS)}:a",
                "-c:v", "libx264", "-preset", "veryfast", "-crf", "26", "-c:a", "aac", "-b:a", "96k",
                "-t", str(SECONDS), "-movflags", "+faststart", str(out)]
    done = subprocess.run(command, capture_output=True, text=True, timeout=300)
    if done.returncode != 0:
        raise RuntimeError(done.stderr.strip().splitlines()[-1] if done.stderr.strip() else "ffmpeg failed")


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("--out", required=True, type=Path)
    parser.add_argument("--ffmpeg", default="ffmpeg")
    parser.add_argument("--font", default="/usr/share/fonts/truetype/dejavu/DejaVuSans-Bold.ttf")
    args = parser.parse_args()
    ffmpeg = shutil.which(args.ffmpeg)
    if not ffmpeg:
        log(f"no {args.ffmpeg} command: the cut-scenes are left out, the levels go on without them")
        return 0
    folder = args.out / "Video" / "CutScenes"
    folder.mkdir(parents=True, exist_ok=True)
    for name, caption in CLIPS.items():
        out = folder / f"{name}.mp4"
        stamp = folder / f".{name}.sha256"
        print_font = args.font if caption else ""
        if caption and not Path(args.font).is_file():
            log(f"no font {args.font}: the {name} clip is made without its caption")
            caption, print_font = None, ""
        key = fingerprint(caption, print_font)
        if out.is_file() and stamp.is_file() and stamp.read_text() == key:
            continue
        temporary = out.with_name(out.stem + ".part.mp4")
        try:
            make_clip(ffmpeg, temporary, caption, print_font)
        except (RuntimeError, subprocess.TimeoutExpired) as error:
            log(f"the {name} clip could not be made ({error}); the level goes on without it")
            temporary.unlink(missing_ok=True)
            continue
        os.replace(temporary, out)
        stamp.write_text(key)
        log(f"made {out}")
    return 0


if __name__ == "__main__":
    sys.exit(main())
