"""The characters' voices: Flite speaks their lines, and a small model of a throat makes their wordless sounds."""

import math
import subprocess
import tempfile
from pathlib import Path
from typing import NamedTuple

from . import sox
from .sound import RATE, curve, dice, frames, sine, source

# The three lowest resonances of the mouth, in hertz.
_VOWELS = {"a": (760, 1250, 2600), "e": (540, 1800, 2550), "i": (310, 2200, 2950), "o": (480, 850, 2500),
           "u": (330, 760, 2350), "m": (250, 1050, 2300)}
_UPPER_RESONANCES = (3500, 4500, 5500)  # The same for every vowel; without them a voice is muffled.
_BANDWIDTHS = (110, 130, 190, 300, 500, 800)


def _resonate(signal, centres, bandwidth):
    radius = math.exp(-math.pi * bandwidth / RATE)
    last = before = 0.0
    for sample, hz in zip(signal, centres):
        b, c = 2 * radius * math.cos(math.tau * hz / RATE), -radius * radius
        last, before = (1 - b - c) * sample + b * last + c * before, last
        yield last


def _glottis(pitches, rasp):
    """The rate of airflow through folds that open slowly and shut fast; with rasp, no two pulses match."""
    phase, strength, drift, softened = 0.0, 1.0, 1.0, 0.0
    for hz in pitches:
        phase += hz * drift / RATE
        if phase >= 1:
            phase, strength, drift = phase - 1, 1 - rasp * dice.random(), 1 + dice.gauss(0, 0.004 + 0.03 * rasp)
        opening = phase / 0.7
        pulse = strength * opening * (2 - 3 * opening) if opening < 1 else 0.0
        softened += 0.45 * (pulse - softened)
        yield softened


class Voice(NamedTuple):
    hz: float  # The pitch at rest.
    size: float  # Above 1 a smaller head than a grown man's, below 1 a larger.
    rasp: float = 0.05
    flite: str = ""
    flite_speed: float = 1.0  # Played faster, a Flite voice gets higher and smaller.
    drawl: float = 1.15

    @source
    def sing(self, vowels, seconds, *semitones, breath=0.08):
        """One syllable gliding through vowels and pitches. A leading "h" breathes it in; breath 1 is a whisper."""
        count = frames(seconds)
        pitches = [self.hz * 2 ** ((bend + 0.25 * vibrato) / 12)
                   for bend, vibrato in zip(curve(semitones, count), sine([6.0] * count))]
        onset = frames(min(0.07, seconds / 3)) if vowels[0] == "h" else 1
        voicing = ((1 - breath) * min(1, i / onset) ** 2 for i in range(count))
        signal = (pulse * voiced + dice.gauss(0, 0.09) * (1 - voiced)
                  for pulse, voiced in zip(_glottis(pitches, self.rasp), voicing))
        tracks = [*zip(*(_VOWELS[vowel] for vowel in vowels.lstrip("h"))), *([hz] for hz in _UPPER_RESONANCES)]
        for track, bandwidth in zip(tracks, _BANDWIDTHS):
            signal = _resonate(signal, curve([hz * self.size for hz in track], count), bandwidth * self.size)
        attack, release = frames(0.02), count * 0.4
        return [s * min(1, i / attack) * math.sin(min(1, (count - i) / release) * math.pi / 2) ** 2
                for i, s in enumerate(signal)]

    @source
    def say(self, text):
        with tempfile.TemporaryDirectory() as folder:
            wave = Path(folder, "line.wav")
            stretch = f"duration_stretch={self.drawl * self.flite_speed}"
            subprocess.run(["flite", "-voice", self.flite, "--setf", stretch, "-t", text, "-o", wave], check=True)
            samples = sox.read(wave)
        return sox.process(samples, f"speed {self.flite_speed} rate {RATE} highpass 90 treble 1.5 2500")
