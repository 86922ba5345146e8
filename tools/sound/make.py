#!/usr/bin/env python3
"""Remakes the game's sounds and subtitles from their scores and recipes, then checks them."""

import argparse
import multiprocessing
import sys

import check
from check import DATA, file_of
from recipes import CATALOGUE
from script import subtitles_json
from studio import sox
from studio.mastering import master
from studio.sound import dice

VORBIS_QUALITY = 4


def make(name):
    kind, sound = CATALOGUE[name]
    dice.seed(name)
    file_of(name).parent.mkdir(parents=True, exist_ok=True)
    sox.write(file_of(name), master(sound.render(), kind), kind.channels, VORBIS_QUALITY)


def main():
    parser = argparse.ArgumentParser(description=__doc__)
    parser.add_argument("words", nargs="*", help="remake only the clips whose path contains one of these")
    parser.add_argument("-j", "--jobs", type=int, default=2, help="clips to make at once")
    options = parser.parse_args()

    names = [name for name in CATALOGUE if any(word in name for word in options.words or [""])]
    if not names:
        parser.error("no clip matches")
    with multiprocessing.Pool(options.jobs) as pool:
        pool.map(make, names, chunksize=1)
    (DATA / "Subtitles.json").write_text(subtitles_json())
    return check.main()


if __name__ == "__main__":
    sys.exit(main())
