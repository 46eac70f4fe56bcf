#pragma once
// The game's characters. Names and texts (from the data set, typed by the
// player, written by the game) are 8-bit: one byte is one character, and the
// byte's value is its Latin-1 (ISO 8859-1) code, U+0000..U+00FF. Text leaves
// the game only through its edges, which convert: the drawing of text and
// the JSON dump write Unicode; reading a dump back gives the same bytes.
#include <optional>
#include <string>
#include <string_view>

namespace astrel {

// The character of a byte of game text.
inline char32_t GameCharacter(char byte) { return static_cast<unsigned char>(byte); }

// Game text as UTF-8: bytes below 0x80 stay as they are, the others become
// two bytes each. Always valid UTF-8.
std::string GameTextToUtf8(std::string_view text);

// UTF-8 back into game text, or nothing when the text is no valid UTF-8 or
// holds a character beyond U+00FF, which no game text has.
std::optional<std::string> GameTextFromUtf8(std::string_view utf8);

}  // namespace astrel
