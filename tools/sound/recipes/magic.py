"""Boosters, power-ups, and the moments that open and close a level."""

from studio.band import (BELLS, CELESTA, CHOIR, GLOCKENSPIEL, HARP, HORN, MARIMBA, PIZZICATO, TIMPANI, TREMOLO,
                         VIBRAPHONE, WHISTLE, play)
from studio.foley import (ICE, METAL, WOOD, air, blast, bubble, crackle, flame, knock, puff, run, sparkle, spring,
                          swell, thump, tone, whoosh)
from studio.mastering import EVENT, GRAND, HIT, SOFT, clip, numbered
from studio.sound import mix


def star(notes):
    chime = play(GLOCKENSPIEL, notes).damp(1) + play(HARP, notes).damp(0.8) * 0.6
    return (chime + sparkle(0.3, 4).at(0.1) * 0.2).room(45)


def heartbeat():
    return thump(75, 0.2) + thump(65, 0.25).at(0.2) * 0.7


def ratchet(clicks, gap):
    return mix(knock(METAL, 900 + 70 * i, 0.05).at(i * gap) for i in range(clicks))


BOOSTERS = {
    "boosterAppear": clip(HIT, bubble(440, 0.1), play(CELESTA, "A5 E6").damp(0.6).at(0.04) * 0.7, room=35),
    "growingBallEffect": clip(
        EVENT,
        play(MARIMBA, "D3 A3 D4 A4 D5", 0.06).damp(0.8),
        spring("D4", 0.4).at(0.24) * 0.5,
        room=35),
    "growingBallGrows": clip(
        HIT,
        tone(0.3, 147, 185, 294).flutter(22).shape(0, 1, 1, 0).fx("overdrive 12"),
        bubble(370, 0.12).at(0.22),
        whoosh(0.3, 400, 1200) * 0.4,
        room=20),
    "fireBallEffect": clip(EVENT, flame(0.8), thump(85, 0.25) * 0.5, play(HORN, "D4+A4:4").damp(0.6) * 0.3, room=30),
    "doubleBallEffect": clip(
        EVENT,
        bubble(440),
        bubble(587).at(0.11),
        play(CELESTA, "A5+D6 D6+F#6", 0.11).damp(0.8),
        room=35),
    "shockWaveEffect": clip(
        GRAND,
        blast(70, 0.7),
        play(VIBRAPHONE, "D4+A4+E5").damp(1).flutter(24, 7) * 0.7,
        air(0.6, 5000, 1200, 400, focus=5).struck() * 0.7,
        room=50),
    "scoreMultiplierEffect": clip(
        EVENT,
        play(GLOCKENSPIEL, "D6 A6 F#6 D7", 0.06).damp(0.9),
        play(PIZZICATO, "D4 r A4", 0.06).damp(0.5) * 0.6,
        room=40),
    "multiplierTravels": clip(
        HIT,
        whoosh(0.55, 900, 4500) * 0.6,
        run(CELESTA, "D6", "E7", 0.45).damp(0.9) * 0.6,
        room=35),
    "extraBall": clip(
        EVENT,
        bubble(330, 0.1) * 0.8,
        play(MARIMBA, "A4 D5 A5", 0.08).damp(0.6),
        play(GLOCKENSPIEL, "D6+A6").damp(0.7).at(0.24) * 0.6,
        room=35),
}

POWER_UPS = {
    "superAimPowerUp": clip(
        EVENT,
        tone(0.4, 587, 1100, 1175).flutter(18).shape(0, 0.7, 1, 0) * 0.3,
        play(CELESTA, "D5 A5 D6 r A6+D7", 0.09).damp(1.2),
        knock(METAL, 1760, 0.06).at(0.36) * 0.4,
        room=45),
    "undoPowerUp": clip(
        EVENT,
        run(HARP, "D4", "D6", 0.45).damp(0.85).backwards(),
        whoosh(0.8, 3500, 500) * 0.35,
        play(CELESTA, "D5+A5").damp(0.6).at(0.84) * 0.6,
        room=35),
    "boostersPackPowerUp": clip(
        EVENT,
        mix(bubble(hz).at(0.1 * i) for i, hz in enumerate((294, 370, 440))) * 0.8,
        play(PIZZICATO, "D4 F#4 A4 D5", 0.1).damp(0.8),
        sparkle(0.4, 6).at(0.3) * 0.4,
        room=35),
    "sunBlastPowerUp": clip(
        EVENT,
        play(HORN, "A3+D4:2 D4+F#4+A4:6").damp(1) * 0.7,
        run(HARP, "D5", "D6", 0.2).damp(0.9),
        flame(0.6) * 0.3,
        room=45),
    "sunBlastCreation": clip(
        EVENT,
        swell("D5+A5+F#6", 0.4) * 0.6,
        flame(0.9).at(0.2) * 0.5,
        play(CHOIR, "D4+A4+F#5:10").damp(1.2).at(0.2) * 0.6,
        sparkle(0.6, 7).at(0.4) * 0.3,
        room=50),
    "sunBlastExplodes": clip(
        GRAND,
        blast(55, 1.4),
        play(TIMPANI, "D2+D3").damp(1.4) * 0.6,
        play(BELLS, "D5+A5").damp(1.6) * 0.35,
        crackle(1.2, 120, 3000).struck().at(0.1) * 0.5,
        sparkle(0.9, 10).at(0.15) * 0.15,
        room=60),
}

LEVEL = {
    "boardCreation": clip(
        EVENT,
        run(HARP, "D3", "A6", 1.0).damp(2),
        play(CHOIR, "D4+A4+E5:18").damp(1.9) * 0.35,
        whoosh(1.4, 400, 3500) * 0.25,
        sparkle(0.9, 10).at(0.7) * 0.25,
        room=60),
    "boardGenerates": clip(
        HIT,
        run(CELESTA, "D5", "A6", 0.7).damp(1.3) * 0.7,
        run(MARIMBA, "D4", "A5", 0.7).damp(1.1) * 0.6,
        crackle(0.9, 160, 3000, 7000).shape(0, 1, 0) * 0.25,
        room=45),
    "cannonCreation": clip(
        EVENT,
        ratchet(7, 0.06) * 0.5,
        whoosh(0.5, 500, 2200) * 0.35,
        (thump(100, 0.2) + knock(METAL, 294, 0.5) * 0.6 + play(CELESTA, "D6+A6").damp(0.9) * 0.6).at(0.48),
        room=40),
    **numbered("starCollectedInGame", EVENT, map(star, ("A5 D6", "A5 D6 F#6", "A5 D6 F#6 A6"))),
    "specialShot": clip(
        EVENT,
        play(WHISTLE, "A5 B5 D6 F#6:4").damp(0.8) * 0.7,
        play(PIZZICATO, "D4 r A4 D5+F#5").damp(0.7),
        sparkle(0.4, 5).at(0.2) * 0.3,
        room=45),
    "countdown": clip(SOFT, knock(WOOD, 880, 0.08), play(PIZZICATO, "A4").damp(0.25) * 0.6, room=20),
    "zoomIn": clip(
        EVENT,
        whoosh(0.5, 3000, 300) * 0.5,
        heartbeat() * 0.7,
        heartbeat().at(0.75) * 0.8,
        play(TREMOLO, "A3+E4+A4+D5:22").damp(1.9).shape(0.4, 1, 1.6),
        room=50),
    "zoomOut": clip(
        HIT,
        whoosh(0.45, 350, 2600) * 0.7,
        play(PIZZICATO, "E4 B3", 0.14).damp(0.6),
        puff(700, 0.2) * 0.3,
        room=35),
    "lastHit": clip(
        GRAND,
        play(BELLS, "D5").damp(2.2) * 0.7,
        play(TIMPANI, "D3").damp(1.2) * 0.7,
        knock(ICE, 2349, 0.8) * 0.4,
        run(HARP, "D4", "D7", 0.45).damp(1.6) * 0.6,
        play(CHOIR, "D4+A4+D5+F#5:16").damp(2) * 0.5,
        air(1.5, 7000, 5000, focus=0.7).struck() * 0.25,
        sparkle(1, 12).at(0.3) * 0.2,
        room=65),
    "vantropAppears": clip(
        GRAND,
        play(HORN, "A3+D4 D4+F#4 F#4+A4 A4+D5:6", 0.11).damp(1.5),
        whoosh(0.4, 600, 3500) * 0.3,
        play(TIMPANI, "A2 r A2 D3", 0.11).damp(1.3) * 0.6,
        play(GLOCKENSPIEL, "D6+F#6+A6").damp(1.2).at(0.33) * 0.45,
        room=55),
    "finalMagic": clip(
        GRAND,
        run(HARP, "A3", "B6", 0.8).damp(1.8),
        run(CELESTA, "D7", "D5", 0.9).damp(1.6).at(0.7) * 0.6,
        play(CHOIR, "A4+D5+F#5:20").damp(2.1) * 0.4,
        sparkle(1.4, 16).at(0.4) * 0.25,
        room=65),
}

CLIPS = BOOSTERS | POWER_UPS | LEVEL
