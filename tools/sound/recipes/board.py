"""The ball and everything it can run into."""

from studio.band import CELESTA, GLOCKENSPIEL, HARP, MARIMBA, MUSIC_BOX, PIZZICATO, VIBRAPHONE, play
from studio.foley import (ICE, METAL, STONE, WOOD, air, blast, bubble, crackle, creak, flame, knock, puff, run, shards,
                          sparkle, splash, spring, steam, steps, thump, tone, whoosh)
from studio.mastering import BED, EVENT, GRAND, HIT, SOFT, clip, numbered
from studio.score import hz_of

from .voices import FLURRIK, GRUMBLER

BOUNCE_NOTES = steps("A4", 12)


def plain_bounce(note):
    return (play(MARIMBA, note) + play(HARP, note) * 0.5 + knock(ICE, hz_of(note) * 2, 0.09) * 0.25).damp(0.5).room(25)


def goal_bounce(note):
    glint = knock(ICE, hz_of(note) * 2, 0.5) * 0.35 + knock(ICE, hz_of(note) * 3, 0.3).at(0.05) * 0.15
    return (play(CELESTA, note) + play(MARIMBA, note) * 0.4 + glint).damp(0.8).room(40)


def bumper(note):
    return (spring(note, 0.35) + play(PIZZICATO, note).damp(0.4) * 0.6 + thump(120, 0.09) * 0.6).room(20)


def hole_rim(note):
    return (play(HARP, note).damp(0.4) + knock(WOOD, hz_of(note), 0.12) * 0.6).room(20)


def snowflake(note):
    return (play(MUSIC_BOX, note).damp(0.6) + crackle(0.15, 300, 6000).struck() * 0.4).room(45)


def snow_cover(hz):
    return puff(hz, 0.25) + crackle(0.22, 700, hz * 1.6, hz).struck() * 0.8 + thump(110, 0.1) * 0.4


def stone(hz):
    return (knock(STONE, hz, 0.09) + thump(130, 0.07) * 0.5 + crackle(0.1, 200, 2800).struck() * 0.25).room(20)


def melting(hz):
    return steam(0.45) * 0.6 + puff(hz, 0.2) + bubble(hz).at(0.1) * 0.3 + bubble(hz * 1.4).at(0.2) * 0.2


def bucket(hz):
    def bounce(delay, gain):
        return (knock(WOOD, hz, 0.16) + knock(METAL, hz * 2.3, 0.2) * 0.35).at(delay) * gain
    return (bounce(0, 1) + bounce(0.14, 0.5) + bounce(0.23, 0.25) + thump(100, 0.12) * 0.5).room(20)


def ice_box(hz, squeak):
    return knock(ICE, hz, 0.16) + knock(WOOD, hz / 3, 0.08) * 0.6 + FLURRIK.sing("ui", 0.1, 0, squeak).at(0.05) * 0.3


def fire_bed():
    """Three seconds long; its ends cross at equal power."""
    burning = air(4, 260, 340, 230, 380, 260, focus=0.8).flutter(9, 13, 8, depth=0.35) + crackle(4, 45, 2400) * 0.9
    return burning.fx("fade q 1 4 1").loop(3)


CLIPS = {
    **numbered("normalBounces", HIT, map(plain_bounce, BOUNCE_NOTES)),
    **numbered("goalBounces", EVENT, map(goal_bounce, BOUNCE_NOTES)),
    **numbered("bouncer", HIT, map(bumper, steps("D4", 6))),
    **numbered("holeBorders", HIT, map(hole_rim, steps("D4", 6))),
    **numbered("snowflakes", HIT, map(snowflake, steps("D6", 6))),
    **numbered("snowCovers", HIT, map(snow_cover, (1100, 1400, 1750))),
    **numbered("stone", HIT, map(stone, (470, 540, 620))),
    **numbered("fireMeltsBlock", HIT, map(melting, (600, 760, 900))),
    **numbered("fallsIntoWater", HIT, (splash(hz).room(30) for hz in (230, 280, 330))),
    **numbered("fireballFallsIntoWater", HIT, (splash(hz) + steam(0.9).at(0.05) * 0.55 for hz in (190, 240))),
    **numbered("fallsIntoBucket", HIT, map(bucket, (196, 220, 247))),
    **numbered("flurriksBoxImpact", HIT, map(ice_box, (1175, 1319, 1480), (3, 5, 7))),
    "hearts_1": clip(
        HIT,
        play(VIBRAPHONE, "D5+A5").damp(0.7),
        thump(140, 0.12) * 0.7,
        knock(ICE, 2349, 0.2) * 0.3,
        room=35),
    "hearts_2": clip(SOFT, play(VIBRAPHONE, "A4").damp(0.4), thump(120, 0.08) * 0.5, room=20),

    "cannonShoots": clip(
        EVENT,
        thump(95, 0.22),
        bubble(260, 0.07) * 0.7,
        puff(1900, 0.25) * 0.7,
        knock(METAL, 587, 0.3) * 0.15,
        whoosh(0.3, 900, 2600) * 0.15,
        room=30),
    "boundary": clip(SOFT, knock(WOOD, 294, 0.12), puff(900, 0.07) * 0.5, room=20),
    "spiked": clip(
        EVENT,
        bubble(520, 0.04),
        puff(3000, 0.08),
        shards(0.18, 6) * 0.5,
        tone(0.3, 880, 520, 290).flutter(28).struck().at(0.03) * 0.5,
        room=25),
    "icicleBreak": clip(
        HIT,
        knock(ICE, 1760, 0.2),
        crackle(0.07, 900, 3200).struck(),
        shards(0.35, 11).at(0.03) * 0.6,
        room=35),
    "holeCover": clip(
        HIT,
        knock(WOOD, 175, 0.18),
        knock(WOOD, 410, 0.07).at(0.07) * 0.35,
        puff(1200, 0.05) * 0.4,
        room=20),
    "holeCoverCreak": clip(
        HIT,
        knock(WOOD, 165, 0.15) * 0.7,
        creak(0.5, 35, 70, 150, 110).shape(0.4, 1, 1, 0).at(0.04),
        knock(WOOD, 260, 0.1).at(0.52) * 0.4,
        room=20),
    "torchOff": clip(HIT, puff(600, 0.22), steam(0.55).at(0.03) * 0.4, tone(0.2, 330, 150).struck() * 0.3),
    "fireBallInScreen": clip(BED, fire_bed()),
    "trollCrystalBounce": clip(
        EVENT,
        knock(ICE, 1175, 0.7).flutter(9),
        play(VIBRAPHONE, "D4 A4 E5", 0.05).damp(0.8),
        sparkle(0.25, 3).at(0.1) * 0.2,
        room=45),
    "portalEnteredSound": clip(
        EVENT,
        tone(0.45, 880, 294, 440, 1760).flutter(14, 32).shape(0, 1, 0.7, 0.8, 0) * 0.6,
        whoosh(0.45, 2500, 500, 3500) * 0.6,
        play(CELESTA, "A6").at(0.36).damp(0.9) * 0.5,
        room=45),
    "snowflakeBurst": clip(
        EVENT,
        puff(4200, 0.4) * 0.7,
        run(GLOCKENSPIEL, "D7", "A5", 0.3).damp(0.9) * 0.7,
        shards(0.3, 8) * 0.4,
        thump(150, 0.1) * 0.5,
        room=45),
    "flurriksBoxIn": clip(
        EVENT,
        shards(0.15, 5) * 0.5,
        play(PIZZICATO, "A4 D5 F#5").damp(0.6),
        FLURRIK.sing("uii", 0.28, -2, 6, 9).at(0.1) * 0.6,
        room=35),
    "grumblerBlows": clip(
        GRAND,
        air(2.1, 300, 800, 1100, 600, 350, focus=7).shape(0, 0.8, 1, 0.7, 0.3, 0) * 0.7,
        whoosh(2.1, 900, 3000, 1500) * 0.5,
        blast(60, 0.9) * 0.3,
        GRUMBLER.sing("hoaouu", 1.6, -1, 4, 3, 0, -4, breath=0.3),
        room=60),
}
