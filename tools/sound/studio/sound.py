"""The grammar of recipes: `a + b` layers two sounds, `a * 0.5` turns one down, `a.at(0.2)` makes it come later."""

import functools
import math
import random
from operator import add

from . import sox
from .sox import RATE

dice = random.Random()  # Seeded with a clip's name before it is made, so that it always comes out the same.


def frames(seconds):
    return round(seconds * RATE)


def curve(points, count):
    """`count` values along straight lines through evenly spaced points."""
    if len(points) == 1:
        return [points[0]] * count
    places = (i * (len(points) - 1) / count for i in range(count))
    return [points[int(p)] + (points[int(p) + 1] - points[int(p)]) * (p % 1) for p in places]


def overlay(first, second):
    longer = max(first, second, key=len)
    return list(map(add, first, second)) + longer[min(len(first), len(second)):]


def recipe(make):
    """Turns a function that returns samples into one that returns a Sound, so that nothing is computed until needed."""
    @functools.wraps(make)
    def deferred(*arguments, **options):
        return Sound(lambda: make(*arguments, **options))
    return deferred


def source(make):
    """A recipe whose peak is brought to 1, so that the gains of layers can be compared."""
    @functools.wraps(make)
    def levelled(*arguments, **options):
        samples = make(*arguments, **options)
        top = sox.peak(samples)
        return [s / top for s in samples]
    return recipe(levelled)


class Sound:
    """A sound yet to be made; `render()` makes its samples."""

    def __init__(self, render):
        self.render = render

    @recipe
    def __add__(self, other):
        return overlay(self.render(), other.render())

    @recipe
    def __mul__(self, gain):
        return [s * gain for s in self.render()]

    @recipe
    def at(self, seconds):
        return [0.0] * frames(seconds) + self.render()

    @recipe
    def shape(self, *gains):
        """Follows the gains, which are spread evenly over the sound's length."""
        samples = self.render()
        return [s * g for s, g in zip(samples, curve(gains, len(samples)))]

    @recipe
    def struck(self):
        """Starts at once and dies away over its length."""
        samples = self.render()
        count, attack = len(samples), frames(0.001)
        return [s * min(1, i / attack) * math.exp(-4 * i / count) * (1 - i / count) for i, s in enumerate(samples)]

    @recipe
    def damp(self, seconds):
        """Is faded out so as to end after `seconds`."""
        count = frames(seconds)
        return [s * min(1, 2 - 2 * i / count) ** 2 for i, s in enumerate(self.render()[:count])]

    @recipe
    def flutter(self, *hz, depth=0.7):
        samples = self.render()
        return [s * (1 - depth * (0.5 + 0.5 * w)) for s, w in zip(samples, sine(curve(hz, len(samples))))]

    @recipe
    def backwards(self):
        return self.render()[::-1]

    @recipe
    def fx(self, effects):
        """Goes through a chain of SoX effects."""
        return sox.process(self.render(), effects)

    def room(self, size):
        """Rings on in a space: 20 is a cottage, 70 the open moor."""
        return self.fx(f"pad 0 {size / 40} reverb {size} 50 {size + 20} 0 8 -5")

    @recipe
    def loop(self, seconds, channels=1):
        """Is `seconds` long, with whatever rings on past the end laid over the start, so that it has no seam."""
        samples, count = self.render(), frames(seconds) * channels
        turns = (samples[start:start + count] for start in range(0, len(samples), count))
        return functools.reduce(overlay, turns, [0.0] * count)


def mix(sounds):
    return functools.reduce(add, sounds)


def sine(frequencies):
    phase = 0.0
    for hz in frequencies:
        yield math.sin(phase)
        phase += math.tau * hz / RATE
