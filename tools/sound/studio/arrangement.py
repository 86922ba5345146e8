"""A theme: lines of music for the band, balanced, seated left to right in a hall, and closed into a loop."""

import math

from . import sox
from .band import perform
from .score import accompany, tune
from .sound import frames, mix, recipe, source

_HALL = "pad 0 2 reverb 62 45 90 90 18 -3 highpass 40"


@recipe
def _balanced(sound, decibels):
    """Sets a line's level by how loud it is while it plays, whatever its instrument's samples are like."""
    samples, block = sound.render(), frames(0.4)
    powers = sorted(math.hypot(*samples[i:i + block]) / math.sqrt(block) for i in range(0, len(samples), block))
    playing = [power for power in powers if power > powers[-1] / 6]
    gain = 10 ** (decibels / 20) / math.sqrt(sum(power * power for power in playing) / len(playing))
    return [s * gain for s in samples]


@recipe
def _seated(sound, pan):
    angle = (pan + 1) * math.pi / 4
    samples = sound.render()
    stereo = [0.0] * (2 * len(samples))
    for channel, gain in enumerate((math.cos(angle), math.sin(angle))):
        stereo[channel::2] = [s * gain for s in samples]
    return stereo


@source
def _in_hall(stereo):
    return sox.process(stereo.render(), _HALL, channels=2)


class Theme:
    """Bars count from 0, levels are decibels below the lead, and pans run from -1 to 1."""

    def __init__(self, tempo, metre, bars):
        self._beat, self._metre, self._bars = 60 / tempo, metre, bars
        self._lines = []

    def melody(self, instrument, text, bar=0, octave=0, level=0, pan=0.0):
        notes = [note._replace(key=note.key + 12 * octave) for note in tune(text, self._metre)]
        return self._add(instrument, notes, bar, level, pan)

    def backing(self, instrument, harmony, figure, lowest, bar=0, level=-6, pan=0.0):
        return self._add(instrument, accompany(harmony, figure, lowest, self._metre), bar, level, pan)

    def looped(self):
        return _in_hall(mix(self._lines)).loop(self._seconds(self._bars), channels=2)

    def _seconds(self, bars):
        return bars * self._metre * self._beat

    def _add(self, instrument, notes, bar, level, pan):
        line = _balanced(perform(instrument, notes, self._beat), level)
        self._lines.append(_seated(line.at(self._seconds(bar)), pan))
        return self
