"""The five themes, all in D major or its B minor."""

from studio.arrangement import Theme
from studio.band import (BASS, BELLS, CELESTA, CELLO, CLARINET, GLOCKENSPIEL, HARP, HORN, MUSIC_BOX, PIZZICATO, STRINGS,
                         TIMPANI, WHISTLE)
from studio.mastering import THEME


def lamplighters_round():
    """The map: a walking waltz. The whistle sets out, the celesta looks up at the aurora, and all come home."""
    road = "D | D | G | D | Bm | F#m | G | A | D | F#m | G | Em | Bm | G | A | D"
    road_tune = """
        A4:1.5 B4:.5 D5:1  | F#5:1.5 E5:.5 A5:1  | B5:1 G5:.5 F#5 E5 D5 | F#5:2 A4:1 |
        B4:1.5 C#5:.5 D5:1 | F#5 A5:.5 F#5 C#5:1 | D5:.5 E5 G5:1 B4     | E5:2.5 r:.5 |
        A4:1.5 B4:.5 D5:1  | F#5:1.5 E5:.5 A5:1  | B5:1.5 D6:.5 B5:1    | G5:.5 A5 B5:1 E5 |
        F#5:1.5 D5:.5 B4:1 | G5 D5:.5 B4 D5:1    | E5:1.5 F#5:.5 C#5:1  | D5:2.5 r:.5"""
    road_counter = """
        F#3:3 | A3:2 F#3:1 | G3:2 B3:1 | A3:3 | F#3:2 B3:1 | A3:3     | B3:2 D4:1 | C#4 B3 A3 |
        F#3:3 | A3:2 C#4:1 | D4:3      | B3:2 G3:1 | B3:2 D4:1 | B3:2 G3:1 | A3:2 G3:1 | F#3:3"""
    sky = "Bm | G | D | A | Bm | G | Em | F#m | G | A | F#m | Bm | Em | G | Asus | A"
    sky_tune = """
        F#5:.5 B5 D6:1 C#6:.5 B5 | D6:1 B5 G5          | F#5:.5 A5 D6:1 E6:.5 F#6 | E6:2 C#6:1 |
        F#5:.5 B5 D6:1 C#6:.5 B5 | G6:1.5 F#6:.5 D6:1  | E6 B5:.5 G5 B5:1         | C#6:2 A5:1 |
        B5:1.5 A5:.5 G5:1        | C#6:1.5 B5:.5 A5:1  | C#6 E6 A5                | D6:2 F#5:1 |
        G5:.5 B5 E6:1 D6         | B5:1.5 G5:.5 D5:1   | E5 A5 D5                 | C#5:2 r:1"""
    sky_answer = "D4:3 | E4 | F#4:2 E4:1 | F#4:2 D4:1 | E4:2 G4:1 | G4:2 B4:1 | A4:3 | A4:1 G4 E4"
    tolling = "B4:3 | r | r | r | r | r | r | r | G4 | r | r | r | r | r | A4"
    return (Theme(tempo=112, metre=3, bars=48)
            .backing(BASS, f"{road} | {sky} | {road}", "1:2.5 r:.5", "A1", level=-7)
            .backing(HARP, f"{road} | {sky} | {road}", "1:.5 5 8 10 12 10", "F#2", level=-5, pan=-0.4)
            .melody(WHISTLE, road_tune, pan=0.1)
            .melody(CELESTA, sky_tune, bar=16, level=-1, pan=0.2)
            .melody(CLARINET, sky_answer, bar=24, level=-7, pan=-0.2)
            .backing(STRINGS, f"{sky} | {road}", "1+5+10:3", "D3", bar=16, level=-10, pan=0.3)
            .melody(WHISTLE, road_tune, bar=32, pan=0.1)
            .melody(MUSIC_BOX, road_tune, bar=32, octave=1, level=-11, pan=0.5)
            .melody(CELLO, road_counter, bar=32, level=-7, pan=-0.25)
            .backing(PIZZICATO, road, "r 3+5 5+8", "F#3", bar=32, level=-10, pan=0.5)
            .melody(BELLS, tolling, bar=16, level=-14, pan=-0.5)
            .looped())


def frost_on_the_heather():
    """A level: unhurried and low, leaving the octaves above it to the bounces."""
    asking, settling = "D | Em | G | D | Bm | Em | G | A", "D | Em | G | D | Bm | Em | G A | D"
    opening = """
        r:.5 F#4 A4 B4 D5:1.5 A4:.5     | B4:1 G4:.5 E4 G4:1 r | r:.5 G4 B4 D5 E5:1.5 D5:.5 | A4:1 F#4:.5 E4 F#4:1 r |
        r:.5 F#4 B4 D5 F#5:1 E5:.5 D5   | E5:1.5 B4:.5 G4:1 B4 |"""
    question = opening + "D5:.5 B4 G4:1 A4:.5 B4 D5:1 | E5:3 r:1"
    answer = opening + "D5:.5 B4 G4:1 A4:.5 E5 C#5:1 | D5:3 r:1"
    hills = "G | A | F#m | Bm | G | D | Em | Asus A"
    hills_tune = """
        B4:2.5 A4:.5 G4 D4 | E4:1 A4 C#5:1.5 B4:.5 | A4:2.5 F#4:.5 E4 C#4 | D4:1 F#4 B4:1.5 r:.5 |
        D5:2.5 B4:.5 A4 G4 | F#4:1 A4 D5 F#5       | E5:1.5 D5:.5 B4:1 G4 | A4:3 r:1"""
    hush = "Bm | G | Bm | F#m | G | D | Em | Asus A"
    hush_tune = """
        F#5:1.5 B4:.5 D5:2 | r:1 B4:.5 D5 G5:2 | F#5:1.5 B4:.5 D5:1 E5 | C#5:4 |
        D5:1.5 G4:.5 B4:2  | r:1 A4:.5 D5 F#5:2 | G5:1.5 E5:.5 B4:2    | D5 C#5"""
    whole = " | ".join([asking, settling, hills, settling, hush])
    return (Theme(tempo=92, metre=4, bars=40)
            .backing(BASS, whole, "1:1.5 r:.5 5:1.5 r:.5", "G1", level=-7)
            .backing(PIZZICATO, f"{asking} | {settling}", "1:.5 r 5 8 r 5 10 r", "A2", level=-6, pan=0.4)
            .melody(HARP, question, level=-1, pan=-0.2)
            .melody(WHISTLE, answer, bar=8, level=-1)
            .backing(HARP, settling, "r:1 3+5+8 r 3+5+8", "D3", bar=8, level=-9, pan=-0.45)
            .melody(CLARINET, hills_tune, bar=16, level=-2, pan=0.15)
            .backing(HARP, f"{hills} | {settling}", "1:.5 5 8 10 12 10 8 5", "F#2", bar=16, level=-6, pan=-0.45)
            .backing(STRINGS, f"{hills} | {settling} | {hush}", "1+5+10:4", "A2", bar=16, level=-10, pan=0.3)
            .melody(WHISTLE, answer, bar=24, level=-1)
            .melody(CELESTA, answer, bar=24, octave=1, level=-10, pan=0.45)
            .backing(PIZZICATO, settling, "r:1 5+8 r 5+10", "D3", bar=24, level=-10, pan=0.4)
            .melody(CELESTA, hush_tune, bar=32, level=-3, pan=0.25)
            .backing(HARP, hush, "1:1 5 10:2", "A2", bar=32, level=-7, pan=-0.45)
            .looped())


def between_lamps():
    """Loading: a harp turning on the spot."""
    return (Theme(tempo=100, metre=3, bars=2)
            .backing(HARP, "D | Asus", "1:.5 5 8 10 12 8", "A2", level=-2, pan=-0.3)
            .backing(STRINGS, "D | Asus", "1+5+8:3", "A2", level=-8, pan=0.3)
            .melody(CELESTA, "A5:1.5 B5:.5 D6:1 | E6:2 r:1", level=-3, pan=0.3)
            .looped())


def all_lamps_lit():
    """A win: the map's first phrase, made to leap, and a quieter bar or two to count the score by."""
    harmony = "D | G | A | D | G | Asus"
    fanfare = "A4:.5 D5 F#5 E5 A5:1 | B5:.5 G5 B5 D6 B5:1 | A5:.5 B5 C#6:1 E6 | D6:2.5 r:.5"
    return (Theme(tempo=126, metre=3, bars=6)
            .melody(WHISTLE, fanfare, pan=0.1)
            .melody(GLOCKENSPIEL, fanfare, level=-9, pan=0.4)
            .melody(HORN, "D4+F#4:3 | D4+G4 | C#4+E4:2 E4+A4:1 | D4+F#4:3", level=-5, pan=-0.3)
            .melody(TIMPANI, "D3:3 | r | A2:2 A2:.5 A2 | D3:3", level=-9)
            .melody(BELLS, "D5:3", bar=3, level=-9, pan=-0.4)
            .melody(CELESTA, "B5:1 G5:.5 D5 G5:1 | E5 D5 E5", bar=4, level=-4, pan=0.3)
            .backing(HARP, harmony, "1:.5 5 8 10 12 15", "G2", level=-5, pan=-0.4)
            .backing(BASS, harmony, "1:2.5 r:.5", "A1", level=-7)
            .looped())


def the_wick_gutters():
    """A loss: a shrug more than a lament, ending on the chord that asks for another try."""
    harmony = "Bm | Em | G | Asus"
    return (Theme(tempo=88, metre=3, bars=4)
            .melody(CLARINET, "F#4:1.5 E4:.5 D4:1 | E4 B3:2 | D4:1.5 B3:.5 D4:1 | E4:2 r:1")
            .backing(HARP, harmony, "1 5 10", "E2", level=-4, pan=-0.4)
            .backing(STRINGS, harmony, "1+5:3", "E2", level=-9, pan=0.3)
            .melody(MUSIC_BOX, "r:1 G5 E5 | r:3 | r:1 A5 D6", bar=1, level=-10, pan=0.45)
            .looped())


CLIPS = {
    "mapMusicTheme": (THEME, lamplighters_round()),
    "gameMusicTheme": (THEME, frost_on_the_heather()),
    "loadingMusicTheme": (THEME, between_lamps()),
    "winMusicTheme": (THEME, all_lamps_lit()),
    "loseMusicTheme": (THEME, the_wick_gutters()),
}
