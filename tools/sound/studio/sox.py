"""SoX as a set of functions over lists of samples. Stereo samples are interleaved."""

import subprocess
from array import array

RATE = 44100
_HEADROOM = 0.125  # SoX works in fixed point, so its effects would clip a hot signal.


def _raw(channels):
    return ["-t", "f32", "-r", str(RATE), "-c", str(channels), "-"]


def _run(arguments, samples=()):
    # -R makes SoX repeatable, down to the serial number of an Ogg stream.
    done = subprocess.run(["sox", "-R", *map(str, arguments)], input=array("f", samples).tobytes(), capture_output=True)
    if done.returncode != 0:
        raise RuntimeError(done.stderr.decode())
    return done


def peak(samples):
    return max(max(samples), -min(samples))


def read(path, channels=1):
    return array("f", _run([path, *_raw(channels)]).stdout).tolist()


def write(path, samples, channels, quality):
    _run([*_raw(channels), "-C", quality, "--comment", "", path], samples)


def process(samples, effects, channels=1):
    gain = _HEADROOM / peak(samples)
    done = _run([*_raw(channels), *_raw(channels), *effects.split()], [s * gain for s in samples])
    return [s / gain for s in array("f", done.stdout)]


def stats(samples, channels, effects=""):
    """The overall column of SoX's statistics, in decibels: "Pk lev", "RMS lev", "RMS Pk"."""
    report = _run([*_raw(channels), "-n", *effects.split(), "stats"], samples).stderr.decode()
    rows = (line.split(" dB") for line in report.splitlines() if " dB" in line)
    return {name: float(values.split()[0]) for name, values in rows}
