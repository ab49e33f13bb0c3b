#!/usr/bin/env python3
"""Speaks every voice phrase of the game in every app language into the build's assets folder.

Each phrase's text comes from the voice-text table of its language (resources/Localization/VoiceText), its
clip path from the sound catalogue (resources/Sounds/SoundsConfig.json: "/ru/" stands for the language
code). espeak-ng speaks it and sox tunes it (Voices.json): the silence around the words trimmed to a short
pad, every clip brought to one loudness, then written as Ogg Vorbis. Incremental: a manifest
per language remembers what each clip was made from (voice, tuning, text), and only clips whose recipe
changed or whose file is missing are spoken again; the rest of the work runs in parallel. A language whose
espeak-ng voice is not installed is skipped with one log line: its phrases stay silent, and the game logs
the missing clips when it plays them.

Usage: make-voices.py --resources DIR --out ASSETS_DIR [--espeak espeak-ng] [--sox sox] [--jobs N]
                      [--only KEY,KEY] [--languages CODE,CODE]
"""
import argparse
import concurrent.futures
import hashlib
import json
import os
import subprocess
import sys
import tempfile
from pathlib import Path

HERE = Path(__file__).resolve().parent
MANIFEST = ".made-from.json"
RECIPE_VERSION = 1  # raise to speak everything again after changing how clips are made


def log(line):
    print(f"voices: {line}", flush=True)


def load_json(path):
    with open(path, encoding="utf-8") as f:
        return json.load(f)


def installed_voices(espeak):
    done = subprocess.run([espeak, "--voices"], capture_output=True, text=True, check=True)
    names = set()
    for line in done.stdout.splitlines()[1:]:
        fields = line.split()
        if len(fields) >= 5:
            names.add(fields[1])  # the language name, which -v takes
            names.add(fields[4].split("/")[-1])  # and the voice file
    return names


def clip_paths(catalogue):
    """Voice key -> clip resource path with "{lang}" in place of the language segment. A path that could
    leave the assets folder is refused."""
    paths = {}
    for entry in catalogue:
        key = entry.get("SoundId", "")
        path = entry.get("ClipResourcesPath", "")
        if not key.startswith("v_") or "/ru/" not in path:
            continue
        parts = path.split("/")
        if path.startswith("/") or ".." in parts or "" in parts or "{" in path or "}" in path:
            log(f"refused the clip path of {key}: {path!r}")
            continue
        paths[key] = path.replace("/ru/", "/{lang}/", 1)
    return paths


def levels(sox, wav):
    """The RMS and peak levels of a clip in dBFS, or None when sox cannot tell."""
    done = subprocess.run([sox, "-V1", str(wav), "-n", "stats"], capture_output=True, text=True)
    found = {}
    for line in done.stderr.splitlines():
        for name in ("RMS lev dB", "Pk lev dB"):
            if line.startswith(name):
                try:
                    found[name] = float(line.split()[-1])
                except ValueError:
                    return None
    if done.returncode != 0 or len(found) != 2:
        return None
    return found["RMS lev dB"], found["Pk lev dB"]


def speak(job):
    """Makes one clip; returns None or an error line."""
    espeak, sox, voice, espeak_args, sox_args, loudness, text, target = job
    target.parent.mkdir(parents=True, exist_ok=True)
    with tempfile.TemporaryDirectory() as work:
        raw = Path(work) / "raw.wav"
        tuned = Path(work) / "tuned.wav"
        made = Path(work) / "made.ogg"
        # The text goes in on standard input: never read by a shell, never taken for an option.
        first = subprocess.run([espeak, "-v", voice, *espeak_args, "-w", str(raw), "--stdin"], input=text,
                               capture_output=True, text=True)
        if first.returncode != 0 or not raw.is_file() or raw.stat().st_size <= 44:
            return f"espeak-ng failed on {target}: {first.stderr.strip()}"
        second = subprocess.run([sox, "-V1", str(raw), str(tuned), *sox_args], capture_output=True, text=True)
        if second.returncode != 0 or not tuned.is_file():
            return f"sox failed on {target}: {second.stderr.strip()}"
        measured = levels(sox, tuned)
        if measured is None or measured[0] == float("-inf"):
            return f"sox could not measure {target}: the clip is silent or unreadable"
        rms, peak = measured
        # As loud as every other clip, unless that would push its peak over the ceiling.
        gain = min(loudness["rms"] - rms, loudness["peak"] - peak)
        third = subprocess.run([sox, "-V1", str(tuned), "-C", "4", str(made), "gain", f"{gain:.2f}"],
                               capture_output=True, text=True)
        if third.returncode != 0 or not made.is_file():
            return f"sox failed on {target}: {third.stderr.strip()}"
        os.replace(made, target)
    return None


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("--resources", required=True, type=Path)
    parser.add_argument("--out", required=True, type=Path)
    parser.add_argument("--espeak", default="espeak-ng")
    parser.add_argument("--sox", default="sox")
    parser.add_argument("--jobs", type=int, default=min(8, os.cpu_count() or 1))
    parser.add_argument("--only", default="", help="voice keys, comma separated (all when empty)")
    parser.add_argument("--languages", default="", help="language codes, comma separated (all when empty)")
    parser.add_argument("--strict", action="store_true", help="exit with 1 when a phrase could not be made")
    args = parser.parse_args()

    config = load_json(HERE / "Voices.json")
    settings = load_json(args.resources / "Localization/Settings/LanguagesSettings.json")
    paths = clip_paths(load_json(args.resources / "Sounds/SoundsConfig.json"))
    only = [k for k in args.only.split(",") if k]
    languages = [c for c in args.languages.split(",") if c] or settings["SupportedLanguages"]
    unknown = [k for k in only if k not in paths]
    if unknown:
        log(f"not voice phrases of the sound catalogue: {', '.join(unknown)}")
        return 2
    keys = only or sorted(paths)
    voices = installed_voices(args.espeak)

    jobs, kept, problems = [], 0, 0
    manifests = {}
    for code in languages:
        voice = config["languages"].get(code)
        if voice is None or voice not in voices:
            log(f"no espeak-ng voice for {code} ({voice or 'none listed'}): its phrases stay silent")
            continue
        table = load_json(args.resources / f"Localization/VoiceText/{code}.json").get("TextValues", {})
        folder = args.out / "Sounds/Voices" / code
        manifest_path = folder / MANIFEST
        manifest = load_json(manifest_path) if manifest_path.is_file() else {}
        manifests[code] = (manifest_path, manifest)
        full_voice = f"{voice}+{config['variant']}" if config.get("variant") else voice
        for key in keys:
            text = table.get(key, "").strip()
            if not text:
                log(f"{code} has no text for {key}")
                problems += 1
                continue
            target = args.out / (paths[key].format(lang=code) + ".ogg")
            recipe = json.dumps([RECIPE_VERSION, full_voice, config["espeak"], config["sox"], config["loudness"],
                                 text])
            digest = hashlib.sha1(recipe.encode("utf-8")).hexdigest()
            if manifest.get(key) == digest and target.is_file():
                kept += 1
                continue
            manifest.pop(key, None)  # a failed run leaves no stale entry behind
            jobs.append(((args.espeak, args.sox, full_voice, config["espeak"], config["sox"], config["loudness"],
                          text, target),
                         code, key, digest))

    if jobs:
        log(f"speaking {len(jobs)} phrases ({kept} unchanged) with {args.jobs} jobs")
    failed = 0
    with concurrent.futures.ThreadPoolExecutor(max_workers=max(1, args.jobs)) as pool:
        for (job, code, key, digest), error in zip(jobs, pool.map(lambda j: speak(j[0]), jobs)):
            if error:
                log(error)
                problems += 1
                failed += 1
            else:
                manifests[code][1][key] = digest
    for manifest_path, manifest in manifests.values():
        manifest_path.parent.mkdir(parents=True, exist_ok=True)
        temporary = manifest_path.with_name(manifest_path.name + ".tmp")
        temporary.write_text(json.dumps(manifest, indent=0, sort_keys=True), encoding="utf-8")
        os.replace(temporary, manifest_path)
    log(f"{len(jobs) - failed} spoken, {kept} unchanged, {problems} problems")
    # A missing phrase only silences it: the game still runs, so a build for play goes on.
    return 1 if problems and args.strict else 0


if __name__ == "__main__":
    try:
        sys.exit(main())
    except (OSError, ValueError, KeyError, subprocess.CalledProcessError) as error:
        log(f"failed: {error}")
        sys.exit(1)
