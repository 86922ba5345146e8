"""The score notation.

A tune is notes apart by spaces: `F#5` is a note, `D4+A4` a chord, `r` a rest. `:1.5` after any of them sets the length
in beats, which holds until the next is given. `|` is a bar line.

A harmony is chord names between bar lines (`D | Bm | G A`); chords in one bar share it evenly. A figure is one bar of a
tune written in chord degrees (`1 5 8 10`) in place of notes.
"""

import re
from typing import NamedTuple

_SEMITONES = {"C": 0, "D": 2, "E": 4, "F": 5, "G": 7, "A": 9, "B": 11}
_THIRDS = {"": 4, "m": 3, "sus": 5}


class Note(NamedTuple):
    beat: float
    length: float
    key: int  # MIDI numbering: 60 is C4.


def _pitch_class(name):
    return _SEMITONES[name[0]] + name.count("#")


def key_of(note):
    return _pitch_class(note) + 12 * (int(note[-1]) + 1)


def hz_of(note):
    return 440 * 2 ** ((key_of(note) - 69) / 12)


def _read(text, metre):
    """Yields the beat, length and name of everything that sounds. With a metre, every bar must add up to it."""
    beat, length = 0.0, 1.0
    for number, bar in enumerate(text.split("|"), 1):
        for word in bar.split():
            names, _, given = word.partition(":")
            length = float(given or length)
            yield from ((beat, length, name) for name in names.split("+") if name != "r")
            beat += length
        if metre and beat != number * metre:
            raise ValueError(f"This bar does not have {metre} beats: {bar.strip()}")


def tune(text, metre=None):
    return [Note(beat, length, key_of(name)) for beat, length, name in _read(text, metre)]


def _chord_tone(chord, degree, lowest):
    root, quality = re.fullmatch(r"([A-G]#?)(m|sus|)", chord).groups()
    octave, step = divmod(degree - 1, 7)
    interval = {0: 0, 2: _THIRDS[quality], 4: 7}[step]
    return lowest + (_pitch_class(root) - lowest) % 12 + 12 * octave + interval


def accompany(harmony, figure, lowest, metre):
    """Plays the figure in every bar, with each chord's root in the octave from the note `lowest` up."""
    notes = []
    for number, bar in enumerate(harmony.split("|")):
        chords = bar.split()
        share = metre / len(chords)
        for index, chord in enumerate(chords):
            for beat, length, degree in _read(figure, metre):
                start, end = max(beat, index * share), min(beat + length, (index + 1) * share)
                if start < end:
                    key = _chord_tone(chord, int(degree), key_of(lowest))
                    notes.append(Note(number * metre + start, end - start, key))
    return notes
