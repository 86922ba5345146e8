"""Buttons, dialogs, the map and its prizes: paper, birch wood and small bells."""

from studio.band import BELLS, CELESTA, CHOIR, GLOCKENSPIEL, HARP, HORN, MARIMBA, MUSIC_BOX, PIZZICATO, WHISTLE, play
from studio.foley import (ICE, METAL, WOOD, air, blast, bubble, crackle, creak, knock, puff, run, scatter, shards,
                          sparkle, swell, thump, tone, whoosh)
from studio.mastering import BED, CRY, EVENT, GRAND, HIT, SOFT, clip, numbered
from studio.score import hz_of
from studio.sound import dice, mix

from .voices import FLURRIK

WHEEL_SECONDS = 3.6
WHEEL_PEGS = 44


def paper(seconds, *hz):
    return whoosh(seconds, *hz) + crackle(seconds, 500, 3800).shape(0, 1, 0.4, 0) * 0.4


def button_pop(note):
    return (bubble(hz_of(note) * 0.75, 0.06) + play(MARIMBA, note).damp(0.3) * 0.6).room(20)


def star_stamp(chord):
    return (thump(130, 0.14) * 0.7 + play(CELESTA, chord).damp(1) + play(PIZZICATO, chord).damp(0.5) * 0.5
            + sparkle(0.45, 6).at(0.05) * 0.3).room(50)


def firework(hz):
    embers = crackle(1, hz, 4200, 3000).shape(0.2, 1, 0.5, 0)
    return (blast(hz, 0.7) + embers.at(0.15) * 0.6 + sparkle(0.6, 4).at(0.2) * 0.08).room(65)


def counting():
    notes = "D6 F#6 E6 A6 F#6 B6 A6 E6".split() * 2
    ticks = (knock(ICE, hz_of(note), 0.12) + knock(WOOD, 700, 0.03) * 0.4 for note in notes)
    return mix(tick.at(0.06 * i) for i, tick in enumerate(ticks)).loop(0.06 * len(notes))


def wheel():
    """The pegs pass the flapper as a wheel slows evenly to rest."""
    moments = (WHEEL_SECONDS * (1 - (1 - peg / WHEEL_PEGS) ** 0.5) * 1.14 for peg in range(WHEEL_PEGS))
    clicks = mix(knock(WOOD, 980 - 60 * (peg % 2) - 4 * peg, 0.05).at(moment) for peg, moment in enumerate(moments))
    return (clicks + air(WHEEL_SECONDS, 700, 250).shape(0.3, 0.2, 0.08, 0)).room(20)


def chirp():
    return tone(0.07, 2900, dice.uniform(3600, 4600), 3100).shape(0, 1, 0)


def squeak():
    return FLURRIK.sing(dice.choice(("hi", "ui", "ie")), 0.13, dice.uniform(-2, 2), dice.uniform(3, 8))


BUTTONS = {
    "guiClick": clip(SOFT, knock(WOOD, 880, 0.06), bubble(520, 0.05) * 0.6, play(MARIMBA, "A5").damp(0.16) * 0.4),
    "guiCancel": clip(SOFT, knock(WOOD, 587, 0.06) * 0.7, play(MARIMBA, "A4 E4").damp(0.3)),
    "playClick": clip(
        HIT,
        knock(WOOD, 740, 0.06),
        play(MARIMBA, "D5 A5 D6", 0.06).damp(0.5),
        sparkle(0.2, 3).at(0.12) * 0.25,
        room=35),
    "tutorialClick": clip(SOFT, paper(0.12, 1800, 3200) * 0.4, play(CELESTA, "F#5 B5", 0.05).damp(0.4), room=20),
    "clickOnLevel": clip(
        HIT,
        knock(WOOD, 440, 0.08),
        play(HARP, "D5 A5", 0.05).damp(0.6),
        puff(1500, 0.08) * 0.3,
        room=35),
    **numbered("buttonAppears", SOFT, map(button_pop, ("D5", "F#5", "A5"))),
}

DIALOGS = {
    "ribbonAppears": clip(
        HIT,
        paper(0.4, 700, 2800).flutter(26, 14),
        play(HARP, "A4 D5 F#5").damp(0.8).at(0.2) * 0.6,
        room=35),
    "sidePanelSlides": clip(SOFT, paper(0.3, 600, 1700), knock(WOOD, 330, 0.07).at(0.26) * 0.5),
    "haloAppear": clip(
        HIT,
        play(CHOIR, "A4+D5+F#5:10").damp(1.2),
        whoosh(0.9, 3000, 7000) * 0.15,
        sparkle(0.6, 4) * 0.2,
        room=55),
    "twinkle": clip(SOFT, play(GLOCKENSPIEL, "A6 E7 D7", 0.05).damp(0.6), sparkle(0.2, 3) * 0.3, room=45),
    "fillingScore": clip(BED, counting()),
    "bonusScoreAppear": clip(
        EVENT,
        thump(120, 0.12) * 0.6,
        play(MARIMBA, "F#5 A5 B5 D6+F#6", 0.05).damp(0.7),
        shards(0.3, 6).at(0.15) * 0.3,
        room=35),
    **numbered("starCollectedPopover", EVENT, map(star_stamp, ("A4+D5+F#5", "D5+F#5+A5", "D5+F#5+A5+D6"))),
    "boosterWoosh": clip(
        HIT,
        whoosh(0.4, 500, 3200, 1800),
        tone(0.4, 440, 880).flutter(25).shape(0, 0.2, 0),
        sparkle(0.15, 2).at(0.25) * 0.2),
    "powerUpUnlocked": clip(
        GRAND,
        knock(METAL, 1100, 0.08) * 0.6,
        run(HARP, "A4", "A5", 0.25).damp(1) * 0.7,
        play(WHISTLE, "A5 B5 D6:2 E6 F#6:5", 0.1).damp(1.5).at(0.25) * 0.7,
        play(HORN, "D4+A4:9", 0.1).damp(1.4).at(0.25) * 0.4,
        sparkle(0.7, 8).at(0.7) * 0.25,
        room=50),
    **numbered("flurriksCelebrating", CRY, (sound.fx("lowpass 3500").room(25) for sound in (
        FLURRIK.sing("ia", 0.14, 0, 3) + FLURRIK.sing("hii", 0.3, 5, 9, 7).at(0.16),
        FLURRIK.sing("uiii", 0.45, -3, 5, 8, 6),
        mix(FLURRIK.sing("hi", 0.09, 8 - i, 6 - i).at(0.11 * i) for i in range(4)),
        scatter(0.55, 6, squeak)))),
}

JOURNEYS = {
    "coverToMap": clip(
        EVENT,
        whoosh(1.6, 300, 1600, 700) * 0.5,
        run(HARP, "D3", "D6", 1).damp(2),
        play(BELLS, "D5").damp(1.6).at(1) * 0.35,
        room=60),
    "mapToLevelTransition": clip(
        HIT,
        whoosh(1, 400, 3000) * 0.8,
        run(CELESTA, "A4", "D6", 0.55).damp(1.2).at(0.1) * 0.7,
        room=50),
    "levelToMapTransition": clip(
        HIT,
        whoosh(1, 2800, 380) * 0.8,
        run(HARP, "A5", "D4", 0.6).damp(1.3).at(0.1) * 0.7,
        room=50),
    "summerTransition": clip(
        HIT,
        whoosh(1.2, 700, 2000, 900) * 0.4,
        play(HARP, "D4 F#4 A4 B4 D5 F#5", 0.09).damp(1.4),
        scatter(0.6, 5, chirp).at(0.45) * 0.3,
        room=50),
    "fireworksShot": clip(
        SOFT,
        thump(140, 0.1),
        puff(1500, 0.15),
        air(0.8, 1200, 2600, 3300, focus=25).shape(0, 0.6, 0.4, 0),
        room=50),
    **numbered("fireworksExplosions", HIT, map(firework, (70, 85, 105))),
}

PRIZES = {
    "spinWheel": clip(HIT, wheel()),
    "spinWheelFinished": clip(
        EVENT,
        knock(METAL, 1175, 0.6) * 0.5,
        play(GLOCKENSPIEL, "A5 D6 A5 D6+F#6+A6", 0.09).damp(1.3),
        play(PIZZICATO, "D4 r A3 D4+A4", 0.09).damp(0.8) * 0.7,
        room=45),
    "dailyRewardCollect": clip(
        EVENT,
        shards(0.5, 12) * 0.6,
        play(CELESTA, "F#5 A5 D6 F#6", 0.08).damp(1),
        knock(WOOD, 330, 0.08) * 0.4,
        room=35),
    "keysFlying": clip(HIT, shards(0.6, 14), whoosh(0.7, 900, 3000) * 0.5, room=35),
    "chestHighlight": clip(HIT, play(MUSIC_BOX, "D6 A5 D6 F#6", 0.1).damp(1.1), sparkle(0.6, 5) * 0.25, room=50),
    "chestTravels": clip(
        HIT,
        whoosh(1, 300, 1500, 900),
        play(PIZZICATO, "D4 E4 F#4 A4 B4 D5", 0.12).damp(1.2) * 0.6,
        room=35),
    "chestFlying": clip(
        HIT,
        whoosh(0.7, 350, 1800, 600).flutter(9, 15, depth=0.5),
        (knock(WOOD, 147, 0.2) + shards(0.15, 4) * 0.3).at(0.62) * 0.7,
        room=30),
    "openingChest": clip(
        EVENT,
        knock(METAL, 820, 0.07) * 0.7,
        knock(METAL, 1150, 0.1).at(0.09) * 0.7,
        creak(0.6, 30, 90, 170, hz=520).shape(0, 1, 1, 0).at(0.18),
        knock(WOOD, 185, 0.18).at(0.76) * 0.7,
        room=25),
    "chestOpens": clip(
        GRAND,
        creak(0.3, 50, 160, hz=600).shape(0, 1, 0.5) * 0.5,
        thump(110, 0.2).at(0.28) * 0.6,
        run(HARP, "D4", "A6", 0.4).damp(1.4).at(0.28),
        shards(0.7, 12).at(0.48) * 0.3,
        play(HORN, "D4+F#4+A4:10").damp(1.2).at(0.28) * 0.4,
        room=50),
    "chestLight": clip(
        EVENT,
        swell("A5+D6+E6", 0.35) * 0.5,
        play(CHOIR, "D4+A4+E5+F#5:16").damp(1.7).at(0.15),
        sparkle(1.1, 12).at(0.35) * 0.35,
        room=60),
}

CLIPS = BUTTONS | DIALOGS | JOURNEYS | PRIZES
