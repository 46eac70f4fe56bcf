/*
 * Passes texts through the UTF-8 conversions both ways, turning what cannot be converted back into
 * a DumpError.
 */
#include "save/save_text.hpp"

#include <optional>

#include "data/game_text.hpp"
#include "save/value_excerpt.hpp"

namespace astrel {

nlohmann::json DumpText(std::string_view text) { return GameTextToUtf8(text); }

std::string ReadDumpText(const nlohmann::json& value) {
  // Tested first, as get_ref on another kind throws the library's error instead.
  if (!value.is_string()) throw DumpError("a text was expected, not " + std::string(value.type_name()));
  std::optional<std::string> text = GameTextFromUtf8(value.get_ref<const std::string&>());
  if (!text) throw DumpError("the text " + Excerpt(value) + " holds characters no game text has");
  return *std::move(text);
}

}  // namespace astrel
