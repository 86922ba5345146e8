/// The keys that the game and its developer tools can ask about.
#pragma once

namespace glint {

/// A key that prints a character has that character's lower-case ASCII code: see `CharacterKey`.
enum class Key {
    None = 0,
    Backspace = '\b',
    Tab = '\t',
    Return = '\r',
    Escape = 27,
    Space = ' ',
    BackQuote = '`',
    Delete = 127,
    Left,
    Right,
    Up,
    Down,
    Home,
    End,
    Shift,
    Control,
    Alt,
    F1,
    F2,
};

constexpr Key CharacterKey(char character) {
    return static_cast<Key>(character >= 'A' && character <= 'Z' ? character - 'A' + 'a' : character);
}

}  // namespace glint
