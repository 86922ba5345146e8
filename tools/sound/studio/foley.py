"""The vocabulary of effects: a few synthesised sources, and the knocks, splashes and sparkles built from them.

Where a source takes several frequencies, it glides through them over its length.
"""

import math

from .band import CELESTA, play
from .score import hz_of
from .sound import RATE, curve, dice, frames, mix, sine, source

# The notes that every pitched effect keeps to. D major pentatonic sits well on every chord of the themes.
SCALE = [f"{note}{octave}" for octave in range(2, 9) for note in ("D", "E", "F#", "A", "B")]

# How a material rings: each overtone's ratio to the fundamental, and its strength.
WOOD = {1: 1, 2.57: 0.45, 4.2: 0.2}
STONE = {1: 1, 1.47: 0.8, 2.09: 0.7, 3.31: 0.45, 4.9: 0.3}
ICE = {1: 1, 2.76: 0.5, 5.4: 0.25}
METAL = {1: 1, 1.59: 0.6, 2.14: 0.7, 2.65: 0.4, 4.06: 0.35}


def steps(start, count):
    """`count` notes up the scale."""
    first = SCALE.index(start)
    return SCALE[first:first + count]


def run(instrument, start, end, seconds):
    """A run along the scale, up or down."""
    first, last = SCALE.index(start), SCALE.index(end)
    notes = SCALE[first:last + 1] or SCALE[last:first + 1][::-1]
    return play(instrument, " ".join(notes), seconds / len(notes))


def _band(signal, centres, focus):
    """A state-variable band-pass filter, which stays stable while its centre moves."""
    low = band = 0.0
    for sample, hz in zip(signal, centres):
        g = math.tan(math.pi * hz / RATE)
        high = (sample - (1 / focus + g) * band - low) / (1 + g / focus + g * g)
        out = g * high + band
        band = g * high + out
        low += 2 * g * out
        yield out


@source
def tone(seconds, *hz):
    return list(sine(curve(hz, frames(seconds))))


@source
def air(seconds, *hz, focus=1.5):
    """Noise around a frequency; with more focus it whistles."""
    centres = curve(hz, frames(seconds))
    noise = (dice.gauss(0, 1) / math.sqrt(centre) for centre in centres)
    return list(_band(_band(noise, centres, focus), centres, 0.6))


@source
def crackle(seconds, per_second, *hz, focus=2.5):
    """Small snaps at random moments: embers, grit, snow underfoot."""
    count = frames(seconds)
    snaps = [0.0] * count
    for _ in range(round(seconds * per_second)):
        snaps[dice.randrange(count)] = dice.uniform(-1, 1) ** 3
    return list(_band(snaps, curve(hz, count), focus))


@source
def creak(seconds, *slips_per_second, hz=700):
    """Wood that sticks and slips."""
    slips, phase = [], 0.0
    for rate in curve(slips_per_second, frames(seconds)):
        phase += rate * dice.uniform(0, 2) / RATE
        slips.append(dice.uniform(0.5, 1) * int(phase))
        phase %= 1
    bodies = (_band(slips, [hz * ratio] * len(slips), 12) for ratio in WOOD)
    return [sum(samples) for samples in zip(*bodies)]


@source
def scatter(seconds, count, make):
    """`count` sounds from `make()` at uneven moments, each softer than the one before."""
    return mix((make() * (1 - 0.8 * i / count)).at(seconds * (i + dice.random() * 0.8 * bool(i)) / count)
               for i in range(count)).render()


@source
def knock(material, hz, seconds):
    overtones = (tone(seconds / math.sqrt(ratio), hz * ratio).struck() * strength
                 for ratio, strength in material.items() if hz * ratio < 16000)
    return (mix(overtones) + air(0.012, min(hz * 4, 7000)).struck() * 0.8).render()


def thump(hz, seconds):
    return tone(seconds, hz * 2, hz, hz * 0.8, hz * 0.7, hz * 0.6).struck().fx("overdrive 6 0")


def puff(hz, seconds):
    return air(seconds, hz, hz * 0.4, focus=0.8).struck()


def whoosh(seconds, *hz):
    return air(seconds, *hz, focus=2).shape(0, 0.25, 0.8, 1, 0.45, 0.12, 0)


def bubble(hz, seconds=0.08):
    return tone(seconds, hz, hz * 1.25, hz * 2.1).struck()


def spring(note, seconds):
    hz = hz_of(note)
    wobble = [hz * ratio for ratio in (0.6, 1.12, 0.92, 1.06, 0.96, 1.03, 0.98, 1, 1)]
    return tone(seconds, *wobble).struck().fx("overdrive 9 30")


def sparkle(seconds, count):
    return scatter(seconds, count, lambda: knock(ICE, hz_of(dice.choice(steps("A6", 7))), 0.3))


def shards(seconds, count):
    return scatter(seconds, count, lambda: knock(METAL, dice.uniform(1900, 4800), dice.uniform(0.05, 0.18)))


def splash(hz):
    drops = scatter(0.35, 7, lambda: bubble(hz * dice.uniform(2, 5), 0.05))
    return bubble(hz, 0.14) + air(0.45, 1400, 3200, 2200, focus=0.7).struck().at(0.02) * 0.7 + drops.at(0.08) * 0.3


def steam(seconds):
    return air(seconds, 6000, 4200, focus=1).shape(0, 1, 0.6, 0.35, 0.2, 0.08, 0) + crackle(seconds, 90, 3500).struck()


def flame(seconds):
    roar = air(seconds, 180, 900, 500, 260, focus=0.9).flutter(19, 11, depth=0.4)
    return (roar + crackle(seconds, 70, 2600) * 0.5).shape(0, 1, 0.7, 0.4, 0.15, 0)


def blast(hz, seconds):
    return thump(hz, seconds * 0.6) + air(seconds, 1500, 350, 180, 110, focus=0.6).struck() + puff(3500, 0.08) * 0.6


def swell(chord, seconds):
    """A celesta chord backwards: the breath taken before something happens, `seconds` later."""
    return play(CELESTA, chord).room(60).damp(seconds).backwards()
