#pragma once
// The dump of a game written straight as JSON text, field after field in
// the order of the saved-field lists, with no tree built on the way: what a
// save file holds. Parsed, it is the very value DumpGame gives.
#include <string>

namespace astrel {

struct Game;

// The dump as one JSON object; `tail` (members already written, such as
// "\"SaveFormat\":3") is added at its end.
std::string DumpGameText(const Game& g, const std::string& tail = "");

// `text` as a JSON string, quotes and all (`text` is valid UTF-8).
void AppendJsonString(std::string& out, const std::string& text);

}  // namespace astrel
