"""What the characters say in the intros, and when. The spoken clips and data/Subtitles.json both come from here."""

from typing import NamedTuple

FIRST_LINE_AT = 3.2  # Seconds into an intro at which the subtitle panel shows its first line.
LINE_HEIGHT = 40
SPEAKERS = ["Vessa", "Lirra", "Pumbo", "Muskel", "Harrowin"]  # In the order of the subtitle palette.


class Line(NamedTuple):
    key: str  # The translation key, and the name of the clip.
    start: float  # Seconds into the intro.
    speaker: str
    text: str

    def as_spoken(self):
        """The text spelt so that Flite says it right."""
        return self.text.strip(".").replace("Lirra", "Leera")


class Intro(NamedTuple):
    length: float
    lines: list[Line]


INTROS = {
    "Intro": Intro(14.0, [
        Line("sub_intro_1", 3.2, "Vessa", "Oh, Lirra! The lamps of the moor have gone out."),
        Line("sub_intro_2", 6.6, "Lirra", "Then we shall light them, one by one."),
        Line("sub_intro_3", 9.5, "Vessa", "A little frost, a little spark..."),
        Line("sub_intro_4", 12.2, "Vessa", "...and one good shot!"),
    ]),
    "PumboSummer": Intro(6.0, [
        Line("sub_pumbo_summer_1", 3.2, "Pumbo", "Summer! My toes are warm!"),
    ]),
    "Harrowin": Intro(11.5, [
        Line("sub_harrowin_1", 3.2, "Harrowin", "Evening post! Oh dear, my hearts."),
        Line("sub_harrowin_2", 6.5, "Harrowin", "They are stuck up in the ice!"),
        Line("sub_harrowin_3", 9.0, "Vessa", "We will bring them down for you."),
    ]),
    "Pumbo": Intro(10.0, [
        Line("sub_pumbo_1", 3.2, "Pumbo", "Look, Vessa! Burrows, with lids on!"),
        Line("sub_pumbo_2", 6.7, "Vessa", "Let's knock, and see who is home."),
    ]),
    "Muskel": Intro(12.5, [
        Line("sub_muskel_1", 3.2, "Muskel", "Nothing but white. This moor needs colour!"),
        Line("sub_muskel_2", 6.9, "Harrowin", "A parcel of paint for Muskel."),
        Line("sub_muskel_3", 9.6, "Vessa", "Then let's brighten every tile!"),
    ]),
}


def subtitles_json():
    """The text of data/Subtitles.json, whose numbers are whole tenths."""
    def entry(line):
        time = round((line.start - FIRST_LINE_AT) * 10)
        color = SPEAKERS.index(line.speaker)
        return f'    {{"key": "{line.key}", "time": {time}, "height": {LINE_HEIGHT * 10}, "color": {color}}}'

    sets = (f'  "{name}": [\n' + ",\n".join(map(entry, intro.lines)) + "\n  ]" for name, intro in INTROS.items())
    return "{\n" + ",\n".join(sets) + "\n}\n"
