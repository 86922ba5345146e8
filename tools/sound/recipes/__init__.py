"""Every clip of the game. Each module's CLIPS maps a clip's name to its kind and its recipe."""

from . import board, interface, magic, music, voices

_FOLDERS = [("Music/", music), ("Effects/", board), ("Effects/", magic), ("Interface/hub_ui_", interface),
            ("Voices/", voices)]

CATALOGUE = {prefix + name: entry for prefix, module in _FOLDERS for name, entry in module.CLIPS.items()}
