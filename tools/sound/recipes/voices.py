"""The cast: their cries, steps and claps, and the lines of the intros."""

from script import INTROS
from studio.band import CELESTA, HARP, play
from studio.foley import WOOD, air, crackle, knock, puff, run, sparkle, thump, whoosh
from studio.mastering import BREATH, CRY, EVENT, SOFT, SPEECH, clip, numbered
from studio.sound import mix
from studio.throat import Voice

VESSA = Voice(hz=294, size=1.2, flite="slt", flite_speed=1.15)
LIRRA = Voice(hz=220, size=1.12, rasp=0.15, flite="slt", flite_speed=0.95, drawl=1.1)
PUMBO = Voice(hz=330, size=1.35, rasp=0.3, flite="rms", flite_speed=1.45, drawl=1.08)
MUSKEL = Voice(hz=110, size=0.93, rasp=0.35, flite="rms", flite_speed=0.92, drawl=1.1)
HARROWIN = Voice(hz=147, size=1.05, rasp=0.2, flite="awb", flite_speed=1.05)
BRENDLE = Voice(hz=185, size=1.15, rasp=0.2)
GRUMBLER = Voice(hz=62, size=0.62, rasp=0.8)
FLURRIK = Voice(hz=660, size=1.75)

# Each one's voice, the vowel they laugh on, and the pitch in hertz of their tread and of their hands, paws or wings.
CAST = {
    "Vessa": (VESSA, "e", 1500, 1500),
    "Lirra": (LIRRA, "i", 1900, 1100),
    "Pumbo": (PUMBO, "a", 1100, 800),
    "Muskel": (MUSKEL, "o", 750, 650),
    "Harrowin": (HARROWIN, "u", 2300, 950),
}


def laugh(voice, vowel):
    syllables = (voice.sing("h" + vowel, 0.13, 8 - i, 5 - i, breath=0.2).at(0.15 * i) for i in range(5))
    return mix(syllables).shape(1, 0.45)


def hooray(voice):
    return voice.sing("uu", 0.2, 0, 5) * 0.8 + voice.sing("huuo", 0.5, 9, 12, 11, 7).at(0.22)


def footstep(hz):
    heel = crackle(0.1, 900, hz).struck() + thump(hz / 12, 0.07) * 0.4
    toe = crackle(0.14, 800, hz * 1.3).struck()
    return heel + toe.at(0.06) * 0.7


def clap(hz):
    slap = puff(hz * 1.5, 0.012) * 0.6 + air(0.08, hz, focus=1.8).struck().at(0.006)
    return (slap + knock(WOOD, hz / 3, 0.03) * 0.3).room(20)


def reactions(name, voice, vowel, tread, hands):
    cries = {
        "cheer_1": (CRY, hooray(voice)),
        "cheer_2": (CRY, voice.sing("ieeei", 0.6, 0, 7, 9, 9, 5)),
        "wow": (CRY, voice.sing("uoaou", 0.7, -1, 4, 7, 3, -1)),
        "laugh": (CRY, laugh(voice, vowel)),
        "sigh": (BREATH, voice.sing("haaom", 1.0, 3, 1, -2, -4, -5, breath=0.55).shape(1, 0.8, 0.5)),
        "gasp": (BREATH, voice.sing("hao", 0.24, 3, 10, breath=0.65)),
        "tension": (BREATH, voice.sing("uuoo", 1.1, -1, 0, 2, 5, breath=0.25).flutter(8, depth=0.3).shape(0.4, 1)),
    }
    return ({f"{name}_{cry}": (kind, sound.room(20)) for cry, (kind, sound) in cries.items()}
            | numbered(f"{name}_footstep", SOFT, (footstep(tread * step) for step in (1, 0.85)))
            | numbered(f"{name}_clap", SOFT, (clap(hands * hand) for hand in (1, 1.15, 0.88))))


def sneeze():
    """Two catches of breath, and the burst at 0.8 s."""
    catches = VESSA.sing("ha", 0.22, 0, 3, breath=0.45) * 0.4
    catches += VESSA.sing("haa", 0.34, 3, 8, breath=0.35).at(0.32) * 0.6
    burst = air(0.16, 4200, 3000, focus=2).shape(1, 0.9, 0) + VESSA.sing("iuu", 0.28, 12, 7, 2, breath=0.2).at(0.08)
    return (catches + (burst + sparkle(0.4, 5).at(0.15) * 0.15).at(0.8)).room(25)


def scamper(hz):
    """Many small feet, passing by."""
    return mix(footstep(hz * (1, 1.2, 0.9)[i % 3]).at(0.1 * i) for i in range(16)).shape(0, 1, 0)


CLIPS = {
    "flurriks_appear": clip(
        CRY, mix(FLURRIK.sing("hu", 0.12, 2 * i, 2 * i + 3).at(0.15 * i) for i in range(3)), room=25),
    **numbered("flurriks_run", SOFT, map(scamper, (2400, 2100))),
    "vessa_sneeze": clip(CRY, sneeze()),
    "vessa_spell_1": clip(
        EVENT,
        VESSA.sing("ha", 0.14, 0, 2),
        VESSA.sing("iaa", 0.35, 5, 9, 7).at(0.17),
        run(CELESTA, "A5", "D7", 0.35).damp(1).at(0.25) * 0.5,
        whoosh(0.5, 800, 4000) * 0.25,
        room=45),
    "vessa_spell_2": clip(
        EVENT,
        VESSA.sing("mmoa", 0.8, 0, 0, 4, 4, 7, 7),
        play(HARP, "D5 F#5 A5 D6", 0.2).damp(1.3) * 0.5,
        sparkle(0.6, 7).at(0.5) * 0.25,
        room=50),
    "brendle_greeting_1": clip(
        CRY,
        BRENDLE.sing("he", 0.16, 2, 4),
        BRENDLE.sing("uoou", 0.45, 9, 7, 4, 5).at(0.18),
        room=20),
    "brendle_greeting_2": clip(
        CRY,
        BRENDLE.sing("a", 0.15, 0, 1),
        BRENDLE.sing("haa", 0.45, 7, 9, 2).at(0.19),
        room=20),
    "brendle_cheer_1": clip(CRY, hooray(BRENDLE), room=20),
    "brendle_laugh": clip(CRY, laugh(BRENDLE, "o"), room=20),
}
for speaker, traits in CAST.items():
    CLIPS |= reactions(speaker.lower(), *traits)
for intro in INTROS.values():
    CLIPS |= {line.key: (SPEECH, CAST[line.speaker][0].say(line.as_spoken()).room(12)) for line in intro.lines}
