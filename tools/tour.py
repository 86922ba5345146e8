#!/usr/bin/env python3
"""Takes the screenshot tour: every dialog, a level of every type, the map at its start, middle and end, each intro
and lesson, and every moment that draws a spotlight, at several window sizes and in every language, through the
playtest tool.

    tools/tour.py [--sizes 1280x720,1024x768] [--languages en,de] [--parts intro,map] [--jobs 4] [--out DIR]

Pictures go to DIR/<language>-<size>/<part>-NN-<what>.png (DIR is build/tour), with a contact sheet of each part in
DIR/sheets/ when ImageMagick's montage is there. A part that fails is reported with the playtest tool's words, and the
others go on. docs/playtest.md lists the commands that the parts are written in.
"""
import argparse, json, os, shutil, subprocess, sys
from concurrent.futures import ThreadPoolExecutor
from pathlib import Path

ROOT = Path(__file__).resolve().parent.parent
# 16:9, 4:3 and between, and windows wider, taller and squarer than the picture, which get black bars.
SIZES = ["1280x720", "1024x768", "1920x1080", "2560x1080", "3440x1440", "1280x1024", "720x1280"]
# The languages of data/translations.csv, as a system names them.
LANGUAGES = ["en", "es", "fr", "de", "it", "pt_BR", "ru", "ja", "ko", "zh_CN", "zh_TW"]
# Dialogs that play does not reach from the map in a few taps: opened as their plainest caller would.
DIALOGS = ["AboutTheGamePopover", "BonusPopover", "CoinsShop", "DailyRewardPopover", "LivesPopover",
           "PowerupUnlockedPopUp", "PreLevelPurchasePopover", "RateAppPopover", "ReplayKitPopover",
           "SpecialOfferPopover", "Touch3DPopover"]
# Seconds into a level at which it is photographed: the loading panel, an intro and its subtitles, the board, a lesson.
LEVEL_MOMENTS = [0, 3, 7, 12, 18]
LEVELS_A_PART = 8


class Script:
    """One part of the tour: a playtest script that names its pictures as it goes."""

    def __init__(self, part, folder):
        self.part, self.folder, self.lines, self.count = part, folder, [], 0

    def add(self, *lines):
        self.lines.extend(lines)
        return self

    def shot(self, what, wait=None):
        if wait is not None:
            self.add(f"wait {wait}")
        self.count += 1
        return self.add(f"screenshot {self.folder}/{self.part}-{self.count:02d}-{what}.png")

    def to_map(self, progress):
        return self.add(f"progress {progress}", "await buttons Play", "wait 2", "click Play", "await buttons Wheel",
                        "wait 3")

    def text(self):
        return "\n".join(self.lines) + "\n"


def catalogue():
    levels = json.loads((ROOT / "data/LevelsData.json").read_text())
    return [(key, entry["branch"], entry["number"], entry["type"], "tutorial" in entry)
            for key, entry in levels.items()]


def tour_levels():
    """A level of every type on the road, the first of a side branch, and every level that carries an intro or a
    lesson, in the order of the road."""
    chosen, types = [], set()
    for key, branch, number, kind, taught in catalogue():
        first_of_type = branch == 0 and kind not in types
        if branch == 0:
            types.add(kind)
        if taught or first_of_type or (branch > 0 and number == 0 and branch == 5):
            chosen.append((key, branch, number))
    return chosen


def parts(folder):
    """The tour, as scripts that each begin on a fresh data folder."""
    intro = Script("intro", folder)
    # A first start goes straight to level zero and its intro.
    intro.add("await scene GameLandscape")
    previous = 0
    for seconds in [1, 4, 8, 11, 14, 18, 24]:
        intro.shot(f"level-zero-{seconds}s", seconds - previous)
        previous = seconds
    yield intro

    road = Script("map", folder)
    road.add("progress 1", "await buttons Play").shot("title", 3)
    road.add("click Play", "await buttons Level 2").shot("start", 3)
    road.add("click Settings").shot("settings", 1)
    road.add("click Help").shot("help", 1.5)
    road.add("drag 0.5 0.75 0.5 0.35 0.6").shot("help-scrolled", 1.5)
    road.add("wheel -30").shot("help-end", 1.5)
    road.add("key escape", "wait 1", "click About").shot("about", 1.5)
    road.add("key escape", "wait 1", "key escape", "await no dialogs", "wait 1", "click Level 2")
    road.shot("level-dialog", 2)
    road.add("key escape", "await no dialogs", "wait 1", "key escape").shot("quit", 1.5)
    road.add("click Stay", "await no dialogs")
    road.to_map(30).shot("middle")
    road.add("click Wheel").shot("wheel", 2.5)
    # The first visit teaches the wheel, and the wheel lets go only once it has turned.
    road.add("click Spin").shot("wheel-spun", 8)
    # The wheel's lesson goes on to the chests; a fresh start leaves it.
    road.to_map(30).add("click Roadblock").shot("roadblock", 2)
    road.add("key escape", "await no dialogs", "wait 1", "click Chest 27").shot("chest", 3).shot("chest-open", 3)
    road.to_map(52).shot("further")
    road.to_map(104).shot("end")
    road.add("wheel 40").shot("end-looking-back", 2)
    yield road

    dialogs = Script("dialogs", folder)
    for name in DIALOGS:
        dialogs.to_map(30).add(f"dialog {name}").shot(name, 1.5)
    yield dialogs

    play = Script("play", folder)
    play.add("progress 30", "level 0 8", "until StartAnimationEnded", "wait 1").shot("board")
    # The first press of the back key puts the level's goal card away, the second pauses.
    play.add("key escape", "await no dialogs", "key escape").shot("pause", 1.5)
    play.add("key escape", "wait 1.5", "autoplay").shot("ended", 2).shot("ended-later", 8).shot("won", 14)
    # Shots aimed at the wall until the cannon is empty; the first undo is free and cannot be declined, and after it
    # the last ball brings the offer of more.
    play.add("level 0 29", "until StartAnimationEnded", "wait 1", "aim 175")
    for _ in range(24):
        play.add("tap 0.5 0.5", "wait 3")
    play.add("await dialogs UndoScreen").shot("undo-offer", 1)
    # How many balls the undo gives back depends on how the shots went, which differs between windows; once the
    # offer of more balls is up, a tap in the middle of it does nothing.
    play.add("click FreeUndo", "wait 5")
    for _ in range(10):
        play.add("tap 0.5 0.5", "wait 3")
    play.add("await dialogs LevelPopoverLandscape").shot("out-of-balls", 2)
    play.add("click Decline").shot("lost", 2).shot("lost-later", 6)
    yield play

    # The map's lessons, which light what they teach through a dark sheet: each power-up of the level dialog in the
    # dialog after the level that brings it, the side path, and its chest once its first level is won.
    map_lessons = Script("lessons-map", folder)
    for won, power_up in [(10, "growing-ball"), (18, "fireball"), (23, "double-ball")]:
        map_lessons.to_map(won).add(f"click Level {won + 1}").shot(power_up, 1.5).shot(f"{power_up}-later", 1.2)
        map_lessons.add("key escape", "await no dialogs")
    # The map looks where the last level was won, so the side path comes after the dialogs further along.
    map_lessons.add("progress 5", "await buttons Play", "wait 2", "click Play", "await buttons OpenLevel")
    map_lessons.shot("side-path", 1).shot("side-path-later", 2)
    map_lessons.add("click OpenLevel").shot("side-path-level", 2.5)
    map_lessons.add("click Play", "until LevelLoaded", "autoplay", "await buttons Continue", "wait 1", "click Continue",
                    "await buttons OpenChest").shot("chest", 1).shot("chest-later", 2)
    map_lessons.add("click OpenChest").shot("chest-open", 3)
    yield map_lessons

    # The power-ups' lessons in their levels, step by step as the lesson's hand shows them; Sun Blast lights its sun
    # through a dark sheet, in its lesson and whenever it is called.
    level_lessons = Script("lessons-level", folder)
    level_lessons.add("progress 50")
    for key, number, steps in [("003-super-aim", 2, ["answer", "wait 3", "click Next", "tap 0.5 0.4"]),
                               ("018-fireball", 17, ["answer"]),
                               ("026-boosters-pack", 25, ["answer"]),
                               ("043-sun-blast", 42, ["answer", "tap 0.5 0.4", "answer", "answer"])]:
        level_lessons.add(f"level 0 {number}").shot(key, 5)
        for step, command in enumerate(steps, 1):
            level_lessons.add(command).shot(f"{key}-{step}", 2.5)
    level_lessons.shot("043-sun-blast-done", 3)
    level_lessons.add("progress 104", "level 0 61", "until StartAnimationEnded", "wait 1", "click SunBlast")
    level_lessons.shot("062-sun-blast", 2.5)
    level_lessons.add("answer").shot("062-sun-blast-set-off", 1)
    yield level_lessons

    chosen = tour_levels()
    for first in range(0, len(chosen), LEVELS_A_PART):
        levels = Script(f"levels{first // LEVELS_A_PART + 1}", folder)
        levels.add("progress 1")
        for key, branch, number in chosen[first:first + LEVELS_A_PART]:
            levels.add(f"level {branch} {number}")
            previous = 0
            for seconds in LEVEL_MOMENTS:
                levels.shot(f"{key}-{seconds}s", seconds - previous if seconds else None)
                previous = seconds
        yield levels


# The README's pictures, taken by --readme at 1280x720 in English and kept in docs/screenshots/ as JPEG.
README_PICTURES = ["title", "map", "level", "intro", "dialog"]


def readme(folder):
    shots = Script("readme", folder)
    shots.add("await scene GameLandscape").shot("intro", 11)
    shots.add("progress 3", "await buttons Play").shot("title", 3)
    shots.add("click Play", "await buttons Level 4").shot("map", 3)
    shots.add("click Level 4").shot("dialog", 2)
    shots.add("level 0 15", "until StartAnimationEnded", "wait 1", "aim 64", "tap 0.5 0.5").shot("level", 1.6)
    return shots


def run(playtest, out, language, size, script):
    log = out / f"{script.part}.log"
    result = subprocess.run([str(playtest), "--size", size, "-"], input=script.text(), text=True,
                            capture_output=True, env={**os.environ, "LANGUAGE": language}, timeout=1800)
    log.write_text(result.stdout + result.stderr)
    return result.returncode == 0, (result.stderr.strip().splitlines() or [""])[-1]


def sheet(folder, part, target):
    pictures = sorted(folder.glob(f"{part}-*.png"))
    if pictures and shutil.which("montage"):
        # Each picture is shrunk as it is read: forty of the largest windows whole are more than ImageMagick takes.
        made = subprocess.run(["montage", "-geometry", "640x360>+4+4", "-tile", "4x", "-label", "%t", "-pointsize",
                               "14", *(f"{picture}[640x360>]" for picture in pictures), str(target)],
                              capture_output=True, text=True)
        if made.returncode != 0:
            print(f"no contact sheet {target.name}: {made.stderr.strip().splitlines()[-1:]}", flush=True)


def main():
    flags = argparse.ArgumentParser(description=__doc__, formatter_class=argparse.RawDescriptionHelpFormatter)
    flags.add_argument("--sizes", default=",".join(SIZES))
    flags.add_argument("--languages", default=",".join(LANGUAGES))
    flags.add_argument("--parts", default="", help="the parts to take, by name or by its beginning: intro, map, ...")
    flags.add_argument("--jobs", type=int, default=max(1, (os.cpu_count() or 2) // 2))
    flags.add_argument("--out", type=Path, default=ROOT / "build/tour")
    flags.add_argument("--playtest", type=Path, default=ROOT / "build/glintmoor-playtest")
    flags.add_argument("--no-sheets", action="store_true")
    flags.add_argument("--readme", action="store_true", help="take the README's pictures into docs/screenshots/")
    options = flags.parse_args()
    if options.readme:
        if not shutil.which("convert"):
            sys.exit("readme: the pictures are kept as JPEG by ImageMagick's convert; on Debian: apt-get install imagemagick")
        folder = options.out / "readme"
        folder.mkdir(parents=True, exist_ok=True)
        done, last = run(options.playtest, folder, "en", "1280x720", readme(folder))
        if not done:
            sys.exit(f"readme: {last}")
        for name in README_PICTURES:
            [picture] = folder.glob(f"readme-*-{name}.png")
            target = ROOT / f"docs/screenshots/{name}.jpg"
            subprocess.run(["convert", str(picture), "-strip", "-quality", "84", str(target)], check=True)
        return
    wanted = [part for part in options.parts.split(",") if part]

    work = []
    for language in options.languages.split(","):
        for size in options.sizes.split(","):
            folder = options.out / f"{language}-{size}"
            folder.mkdir(parents=True, exist_ok=True)
            for script in parts(folder):
                if not wanted or any(script.part.startswith(part) for part in wanted):
                    work.append((language, size, folder, script))
    (options.out / "sheets").mkdir(parents=True, exist_ok=True)

    def take(item):
        language, size, folder, script = item
        done, last = run(options.playtest, folder, language, size, script)
        if not options.no_sheets:
            sheet(folder, script.part, options.out / "sheets" / f"{language}-{size}-{script.part}.jpg")
        print(f"{language} {size} {script.part}: {'ok' if done else 'FAILED: ' + last}", flush=True)
        return done

    with ThreadPoolExecutor(options.jobs) as pool:
        results = list(pool.map(take, work))
    print(f"{results.count(True)} passed, {results.count(False)} failed")
    sys.exit(0 if all(results) else 1)


if __name__ == "__main__":
    main()
