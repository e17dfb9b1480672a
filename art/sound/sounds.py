"""Renders the tunes (*.abc) and the effects (effects.toml) of this folder into Resources/.

A tune loops over its whole length. It keeps one metre and one tempo and has no repeat signs,
so that its length follows from its bar lines.
"""

import math
import re
import subprocess
import sys
import tempfile
import tomllib
from array import array
from concurrent.futures import ProcessPoolExecutor
from fractions import Fraction
from itertools import zip_longest
from pathlib import Path

HERE = Path(__file__).resolve().parent
MUSIC = HERE.parent.parent / "Resources/qeb/res/common/music"
EFFECTS = tomllib.loads((HERE / "effects.toml").read_text(encoding="utf-8"))
SOUND_FONT = "/usr/share/sounds/sf2/FluidR3_GM.sf2"
RATE = 44100
TUNE_LUFS = -21  # over the whole tune
EFFECT_LUFS = -15  # over the effect's loudest fifth of a second
CEILING_DB = -2
LOOP_MARGIN = 1152  # one MP3 frame


def run(*command, data=None):
    return subprocess.run([str(word) for word in command], input=data, stdout=subprocess.PIPE,
                          check=True).stdout


def raw(channels):
    """SoX's arguments for float samples on a pipe."""
    return "-t", "f32", "-r", RATE, "-c", channels, "-"


def sox(samples, chain, channels=1):
    """`samples` through a SoX effect chain; a chain that starts with "synth" makes its own."""
    source = ("-r", RATE, "-n") if chain.startswith("synth") else raw(channels)
    return array("f", run("sox", "-R", *source, *raw(channels), *chain.split(),
                          data=bytes(samples)))


def mix(layers):
    return array("f", map(sum, zip_longest(*layers, fillvalue=0)))


def scale(samples, factor):
    return array("f", (sample * factor for sample in samples))


def peak(samples):
    return max(map(abs, samples))


def level(samples, channels, lufs, window):
    """`samples` with their loudest `window` frames at `lufs`, as far as the ceiling allows."""
    weighted = sox(samples, "highpass 38 0.5q treble 4 1500 0.707q", channels)
    span = window * channels
    energy = max(sum(sample * sample for sample in weighted[start:start + span])
                 for start in range(0, max(1, len(weighted) - span), span // 8))
    # A mono sound is played on both speakers.
    measured = 10 * math.log10(2 * energy / span) - 0.691
    return scale(samples, min(10 ** ((lufs - measured) / 20),
                              10 ** (CEILING_DB / 20) / peak(samples)))


def encode(samples, channels, target):
    target.parent.mkdir(parents=True, exist_ok=True)
    with tempfile.NamedTemporaryFile(suffix=".wav") as wave:
        run("sox", *raw(channels), "-b", 24, "-e", "signed", wave.name, data=bytes(samples))
        run("lame", "--quiet", "-V2", "--noreplaygain", wave.name, target)


def hide_margins(target):
    """Adds the loop's margins to the delay and padding that the LAME header has decoders skip."""
    mp3 = bytearray(target.read_bytes())
    tag = mp3.index(b"LAME")
    skipped = int.from_bytes(mp3[tag + 21:tag + 24])  # two fields of 12 bits
    mp3[tag + 21:tag + 24] = (skipped + (LOOP_MARGIN << 12) + LOOP_MARGIN).to_bytes(3)
    crc = 0  # CRC-16 of the header
    for byte in mp3[:tag + 34]:
        crc ^= byte
        for _ in range(8):
            crc = crc >> 1 ^ (0xA001 if crc & 1 else 0)
    mp3[tag + 34:tag + 36] = crc.to_bytes(2)
    target.write_bytes(mp3)


def loop_frames(score):
    metre = Fraction(re.search(r"^M:(.+)", score, re.M)[1])
    beat, per_minute = re.search(r"^Q:(.+)=(\d+)", score, re.M).groups()
    bars = score.split("\nV:")[1].count("|")
    return round(bars * metre / Fraction(beat) * 60 / int(per_minute) * RATE)


def perform(source):
    """The tune played once in a hall, to the end of its echo, in stereo."""
    with tempfile.TemporaryDirectory() as scratch:
        midi, dry = Path(scratch, "tune.mid"), Path(scratch, "tune.raw")
        report = run("abc2midi", source, "-o", midi).decode()
        if re.search("Error|Warning", report):
            raise ValueError(f"{source.name}: {report}")
        run("fluidsynth", "-niq", "-R0", "-C0", "-g0.4", "-r", RATE, "-Ofloat", "-Traw",
            "-F", dry, SOUND_FONT, midi)
        return sox(array("f", dry.read_bytes()), "highpass 35 pad 0 4 reverb 62 55 90 90 18 -2", 2)


def export_tune(name):
    source = HERE / f"{name}.abc"
    frames = loop_frames(source.read_text(encoding="utf-8"))
    played = perform(source)
    # What still rings after the last bar sounds under the first.
    loop = level(mix([played[:2 * frames], played[2 * frames:]]), 2, TUNE_LUFS, frames)
    # The encoder smears a sudden start or end, so it is given what lies across the seam as well.
    target = MUSIC / f"bg_music/{name}.mp3"
    encode(loop[-2 * LOOP_MARGIN:] + loop + loop[:2 * LOOP_MARGIN], 2, target)
    hide_margins(target)


def export_effect(name):
    recipe = EFFECTS[name]
    sound = array("f")
    for stage in recipe["stages"]:
        sound = mix([sox(sound, chain) for chain in stage])
        sound = scale(sound, 0.25 / peak(sound))  # headroom for the next stage
    sound = sox(sound, "highpass 25 reverse silence 1 1s -72d fade h 0.02 reverse")
    sound = level(sound, 1, EFFECT_LUFS + recipe.get("level", 0), RATE // 5)
    encode(sound, 1, MUSIC / f"sound_effect/{name}.mp3")


def main(patterns):
    exports = {source.stem: export_tune for source in HERE.glob("*.abc")}
    exports |= dict.fromkeys(EFFECTS, export_effect)
    with ProcessPoolExecutor() as pool:
        jobs = [pool.submit(export, name) for name, export in exports.items()
                if not patterns or any(pattern in f"{name}.mp3" for pattern in patterns)]
        for job in jobs:
            job.result()
    print(f"{len(jobs)} sounds exported")


if __name__ == "__main__":
    main(sys.argv[1:])
