"""The mix of the game: how loud each kind of clip is, and the step that brings a clip to that loudness."""

import math
from typing import NamedTuple

from . import sox
from .sound import frames, mix

CEILING = -2.0  # Decibels; leaves room for the overshoot of Vorbis.
_QUIET = 10 ** (-48 / 20)  # Relative to its peak, where a one-shot is over.
_EAR = "highpass -1 150"  # Bass counts for less than its power suggests.


class Kind(NamedTuple):
    name: str
    loudness: float  # Decibels: a loop's average, a one-shot's loudest moment.
    loops: bool = False
    channels: int = 1


THEME = Kind("theme", -26, loops=True, channels=2)
BED = Kind("looping effect", -29, loops=True)
SOFT = Kind("soft effect", -25)
HIT = Kind("hit", -21)
EVENT = Kind("event", -19)
GRAND = Kind("grand event", -16)
CRY = Kind("cry", -19)
BREATH = Kind("breath", -24)
SPEECH = Kind("speech", -15)


def clip(kind, *layers, room=0):
    """The catalogue entry of a clip made of these layers, in a room of that size."""
    return kind, mix(layers).room(room) if room else mix(layers)


def numbered(name, kind, sounds):
    """The catalogue entries of a list of clips: name_1, name_2 and so on."""
    return {f"{name}_{number}": (kind, sound) for number, sound in enumerate(sounds, 1)}


def loudness(samples, kind):
    if kind.loops:
        return sox.stats(samples, kind.channels, _EAR)["RMS lev"]
    return sox.stats(samples, kind.channels, f"{_EAR} pad 0.3 0.3")["RMS Pk"]  # SoX ignores the first quarter second.


def _trimmed(samples):
    floor = sox.peak(samples) * _QUIET
    heard = [i for i, s in enumerate(samples) if abs(s) > floor]
    kept = samples[max(0, heard[0] - frames(0.001)):heard[-1]]
    attack, release = frames(0.001), min(frames(0.08), len(kept) // 4)
    return [s * min(1, i / attack, (len(kept) - i) / release) for i, s in enumerate(kept)]


def _limited(samples, gain):
    """Amplifies, rounding off the few peaks that would come near the ceiling."""
    knee = 10 ** (CEILING / 20) / 2
    louder = (s * gain for s in samples)
    return [s if abs(s) < knee else math.copysign(knee + knee * math.tanh(abs(s) / knee - 1), s) for s in louder]


def master(samples, kind):
    if not kind.loops:
        samples = _trimmed(sox.process(samples, "highpass 35"))
    gain = 0.25 / sox.peak(samples)
    for _ in range(8):  # The limiter takes some of each rise back.
        mastered = _limited(samples, gain)
        shortfall = kind.loudness - loudness(mastered, kind)
        if abs(shortfall) < 0.1:
            break
        gain *= 10 ** (shortfall / 20)
    return mastered
