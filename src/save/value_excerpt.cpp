#include "save/value_excerpt.hpp"

namespace astrel {

std::string Excerpt(const nlohmann::json& value) {
  if (value.is_object()) return "an object";
  if (value.is_array()) return value.empty() ? "an empty array" : "an array";
  if (!value.is_string()) return value.dump();
  // Quoted with every character beyond ASCII escaped, so the cut never
  // splits a character, only perhaps an escape.
  std::string quoted = value.dump(-1, ' ', true);
  if (quoted.size() > kExcerptLength) quoted = quoted.substr(0, kExcerptLength - 4) + "...\"";
  return quoted;
}

}  // namespace astrel
