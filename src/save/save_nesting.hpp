#pragma once
// How deep a save's values nest. The saved fields fix it: the game is an
// object, a list of records one more level, a record's grid two more. A file
// nested deeper is no save, and is refused before it is parsed, so nothing
// that walks a value (the parser, a message quoting it) ever recurses deeper
// than the format does.
#include <cstddef>
#include <optional>
#include <string_view>

namespace astrel {

struct Game;

// The deepest nesting of objects and arrays a save of `g`'s kind holds.
int SaveNesting(const Game& g);

// The byte (counted from 1) at which `text` opens an object or array more
// than `deepest` levels deep, outside its strings; none when it never does.
std::optional<std::size_t> NestedTooDeepAt(std::string_view text, int deepest);

}  // namespace astrel
