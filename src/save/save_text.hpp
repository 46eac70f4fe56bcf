#pragma once
// How the game's texts are held in a dump and a save. Texts are the game's
// 8-bit characters (Latin-1); the dump holds them as Unicode strings, so it
// is always valid JSON, and ReadDumpText gives back the very bytes that were
// dumped. Every text written and read back passes through this one pair.
#include <nlohmann/json.hpp>
#include <stdexcept>
#include <string>
#include <string_view>

namespace astrel {

// A dump that cannot be read back: a value of the wrong kind, or text that
// is no game text.
class DumpError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

// A game text as the dump holds it.
nlohmann::json DumpText(std::string_view text);
// The game text of a dumped string: the same bytes that were dumped.
// Throws DumpError for anything else (a number, a character beyond U+00FF).
std::string ReadDumpText(const nlohmann::json& value);

}  // namespace astrel
