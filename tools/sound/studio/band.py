"""The sampled instruments, played by FluidSynth from the FluidR3 sound font."""

import os
import struct
import subprocess
import tempfile
from pathlib import Path
from typing import NamedTuple

from . import sox
from .score import tune
from .sound import dice, frames, source

SOUND_FONT = os.environ.get("GLINTMOOR_SOUND_FONT", "/usr/share/sounds/sf2/FluidR3_GM.sf2")
_RELEASE = 2.5  # Seconds left for the last note to die away.
_NOTE_OFF, _NOTE_ON, _PROGRAM = 0x80, 0x90, 0xC0


class Instrument(NamedTuple):
    program: int  # General MIDI, counted from 0.
    ring: float = 0.0  # Seconds that a note is left to sound beyond its written length.


CELESTA = Instrument(8, 0.7)
GLOCKENSPIEL = Instrument(9, 0.7)
MUSIC_BOX = Instrument(10, 0.7)
VIBRAPHONE = Instrument(11, 0.5)
MARIMBA = Instrument(12, 0.4)
BELLS = Instrument(14, 1.5)
BASS = Instrument(32)
CELLO = Instrument(42, 0.03)
TREMOLO = Instrument(44)
PIZZICATO = Instrument(45, 0.3)
HARP = Instrument(46, 0.6)
TIMPANI = Instrument(47, 0.8)
STRINGS = Instrument(49, 0.08)
CHOIR = Instrument(52)
HORN = Instrument(60)
CLARINET = Instrument(71)
WHISTLE = Instrument(73)


def _events(instrument, notes, beat):
    """Yields (seconds, message). Notes on the beat are leant on, and no two are struck quite alike."""
    yield 0, (_PROGRAM, instrument.program)
    for note in notes:
        start = note.beat * beat
        repeats = (other.beat * beat for other in notes if other.key == note.key and other.beat > note.beat)
        end = min([start + note.length * beat + instrument.ring, *repeats]) - 0.01
        yield start, (_NOTE_ON, note.key, (86 if note.beat % 1 == 0 else 76) + dice.randint(-5, 5))
        yield end, (_NOTE_OFF, note.key, 0)


def _delay(ticks):
    return bytes([0x80 | ticks >> 14, 0x80 | ticks >> 7 & 0x7F, ticks & 0x7F])


def _midi_file(events):
    """At MIDI's default tempo, 500 ticks to the beat make a tick one millisecond."""
    track, now = b"", 0
    for seconds, message in sorted(events, key=lambda event: event[0]):
        tick = round(seconds * 1000)
        track += _delay(tick - now) + bytes(message)
        now = tick
    track += _delay(round(_RELEASE * 1000)) + b"\xff\x2f\x00"
    return b"MThd" + struct.pack(">IHHH", 6, 0, 1, 500) + b"MTrk" + struct.pack(">I", len(track)) + track


@source
def perform(instrument, notes, beat):
    """The notes, dry and in mono, at `beat` seconds to the beat."""
    with tempfile.TemporaryDirectory() as folder:
        midi, wave = Path(folder, "notes.mid"), Path(folder, "notes.wav")
        midi.write_bytes(_midi_file(_events(instrument, notes, beat)))
        subprocess.run(["fluidsynth", "-niq", "-R", "0", "-C", "0", "-r", str(sox.RATE), "-O", "float",
                        "-o", "synth.dynamic-sample-loading=1", "-F", wave, SOUND_FONT, midi],
                       check=True, capture_output=True)
        samples = sox.read(wave)
    last_beat = max(note.beat + note.length for note in notes)
    return samples[:frames(last_beat * beat + instrument.ring + _RELEASE)]


def play(instrument, text, beat=0.07):
    return perform(instrument, tune(text), beat)
