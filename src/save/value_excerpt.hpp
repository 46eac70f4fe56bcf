#pragma once
// A value of a save as a refusal quotes it: a number or a truth as it
// stands, a text cut to a few dozen characters, an object or an array by
// its kind alone. A message stays one short line whatever the file holds,
// and quoting never walks into a value.
#include <nlohmann/json.hpp>
#include <string>

namespace astrel {

// The longest text quoted, in characters of the quotation.
inline constexpr std::size_t kExcerptLength = 40;

std::string Excerpt(const nlohmann::json& value);

}  // namespace astrel
