#!/usr/bin/env bash
# Makes the game's interface, effect and music sounds with sox: short, soft and in tune for small children.
# Usage: make-sounds.sh SOX ASSETS_DIR
# Writes ASSETS_DIR/Sounds/Sfx/*.wav and ASSETS_DIR/Sounds/Music/*.wav (16-bit mono, 44.1 kHz); the music
# files loop without a seam: every note, and so the file, ends in silence exactly on the beat.
set -euo pipefail

sox_bin=$1
out=$2
rate=44100
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

# -R: the same bytes on every run (pluck's noise and the dither are seeded).
sx() { "$sox_bin" -V1 -R "$@"; }
gen() {
    local file=$1
    shift
    sx -r "$rate" -c 1 -n -b 16 "$file" "$@"
}
# MIDI note number -> Hz.
hz() { awk -v n="$1" 'BEGIN { printf "%.3f", 440 * 2 ^ ((n - 69) / 12) }'; }
samples() { awk -v b="$1" -v s="$2" 'BEGIN { printf "%d", b * s + 0.5 }'; }

# One note of a voice, exactly `n` samples long and silent at its end.
#   pluck: a soft harp;  bell: a music-box sine with its octave;  soft: a rounded sine for the low line.
note() {
    local file=$1 voice=$2 midi=$3 n=$4
    local tail=$((n / 3))
    if [[ $midi == r ]]; then
        gen "$file" trim 0 "${n}s"
        return
    fi
    local f
    f=$(hz "$midi")
    case $voice in
    pluck) gen "$file" synth "${n}s" pluck "$f" lowpass 4000 fade q 0.004 "${n}s" "${tail}s" ;;
    bell) gen "$file" synth "${n}s" sine "$f" sine mix "$(hz $((midi + 12)))" fade l 0.003 "${n}s" "$((n * 9 / 10))s" ;;
    soft) gen "$file" synth "${n}s" sine "$f" fade h 0.03 "${n}s" "$((n * 2 / 3))s" ;;
    esac
}

# A line of notes "midi:beats" (midi "r" for a rest) at `spb` samples a beat, joined end to end.
line() {
    local file=$1 voice=$2 spb=$3
    shift 3
    local parts=() i=0
    for item in "$@"; do
        local n
        n=$(samples "${item#*:}" "$spb")
        note "$work/${voice}_$i.wav" "$voice" "${item%%:*}" "$n"
        parts+=("$work/${voice}_$i.wav")
        i=$((i + 1))
    done
    sx "${parts[@]}" "$file"
}

mkdir -p "$out/Sounds/Sfx" "$out/Sounds/Music"
sfx=$out/Sounds/Sfx
music=$out/Sounds/Music

# Interface: a soft wooden tap, a rising and a falling pop.
gen "$work/click.wav" synth 0.045 sine 1300/650 lowpass 3500 fade l 0.0015 0.045 0.04 gain -n -9
gen "$work/show.wav" synth 0.15 sine 330/990 fade q 0.006 0.15 0.09 gain -n -7
gen "$work/hide.wav" synth 0.15 sine 990/330 fade q 0.006 0.15 0.09 gain -n -7
# A bubble popping under a finger.
gen "$work/blow.wav" synth 0.07 sine 600/1800 fade q 0.002 0.07 0.05 gain -n -7

# The win jingle: C E G and a held high C over E and G, with a little room.
unit=4851 # 0.11 s
line "$work/win_top.wav" pluck "$unit" 72:1 76:1 79:1 84:7
line "$work/win_mid.wav" pluck "$unit" r:3 76:7
line "$work/win_low.wav" pluck "$unit" r:3 79:7
sx -m -v 1 "$work/win_top.wav" -v 0.6 "$work/win_mid.wav" -v 0.6 "$work/win_low.wav" "$work/win_dry.wav"
sx "$work/win_dry.wav" "$work/win_wet.wav" pad 0 0.35 reverb 40 60 40 gain -n -4
# Apart: the fade needs the length, which sox does not know yet after the two-pass gain.
sx "$work/win_wet.wav" "$work/win.wav" fade q 0 -0 0.2

# Menu tune: a minute of music, so its loop does not tire: twenty-four bars of 4/4 at 92 beats a minute in
# six phrases (A A' B B' C A), the last bar leading back to the first.
spb=28761
line "$work/menu_tune.wav" bell "$spb" \
    76:1 79:1 84:1 79:1  81:1 79:1 76:2  77:1 81:1 79:1 76:1  74:1 76:1 74:1 71:1 \
    76:1 79:1 84:1 79:1  81:1 84:1 81:2  77:1 76:1 74:1 72:1  74:1 71:1 67:2 \
    77:1 76:1 77:1 81:1  79:1 77:1 76:1 74:1  76:1 79:1 83:1 79:1  81:2 76:2 \
    74:1 77:1 81:1 77:1  79:1 83:1 79:1 74:1  76:1 79:1 84:1 79:1  76:2 r:2 \
    81:1 76:1 72:1 76:1  79:1 76:1 71:1 76:1  77:1 81:1 84:1 81:1  79:2 76:2 \
    76:1 79:1 84:1 79:1  81:1 79:1 76:2  77:1 81:1 79:1 76:1  74:1 76:1 74:1 71:1
line "$work/menu_low.wav" soft "$spb" \
    60:2 67:2  57:2 64:2  53:2 60:2  55:2 62:2 \
    60:2 67:2  57:2 64:2  53:2 60:2  55:2 62:2 \
    53:2 60:2  55:2 62:2  52:2 59:2  57:2 64:2 \
    50:2 57:2  55:2 62:2  60:2 67:2  60:2 67:2 \
    57:2 64:2  52:2 59:2  53:2 60:2  60:2 67:2 \
    60:2 67:2  57:2 64:2  53:2 60:2  55:2 62:2
sx -m -v 1 "$work/menu_tune.wav" -v 0.7 "$work/menu_low.wav" "$work/menu.wav" lowpass 6000 gain -n -10

# Questionnaire tune: a small waltz, four bars of 3/4 at 90 beats a minute over C, G, F, G.
spb=29400
line "$work/waltz_tune.wav" pluck "$spb" 79:2 76:1  74:2 71:1  77:1 81:1 84:1  83:2 79:1
line "$work/waltz_low.wav" soft "$spb" 48:1 64:1 67:1  43:1 62:1 67:1  41:1 65:1 69:1  43:1 62:1 67:1
sx -m -v 1 "$work/waltz_tune.wav" -v 0.6 "$work/waltz_low.wav" "$work/waltz.wav" lowpass 6000 gain -n -10

# Level tune: quieter and simpler than the menu's, so it stays behind the voices: eight bars of 4/4 at 96
# beats a minute over C, F, G, C (twice, the second time an octave lower in the tune), plucked.
spb=27562
line "$work/level_tune.wav" pluck "$spb" \
    72:1 76:1 79:2  77:1 76:1 74:2  71:1 74:1 79:2  76:3 r:1 \
    60:1 64:1 67:2  65:1 64:1 62:2  59:1 62:1 67:2  64:3 r:1
line "$work/level_low.wav" soft "$spb" \
    48:4 53:4 55:4 48:4 48:4 53:4 55:4 48:4
sx -m -v 0.8 "$work/level_tune.wav" -v 0.6 "$work/level_low.wav" "$work/level.wav" lowpass 5000 gain -n -14

# Into place only once everything was made, so a failed run leaves no half set behind.
mv "$work/click.wav" "$sfx/ui_click.wav"
mv "$work/show.wav" "$sfx/ui_popupShow.wav"
mv "$work/hide.wav" "$sfx/ui_popupHide.wav"
mv "$work/blow.wav" "$sfx/s_Gameplay.Common.Blow.wav"
mv "$work/win.wav" "$sfx/s_Gameplay.Common.Win.wav"
mv "$work/menu.wav" "$music/m_mainMenuMmusic.wav"
mv "$work/waltz.wav" "$music/m_popupPurchases.wav"
mv "$work/level.wav" "$music/m_gameplayMusic.wav"
