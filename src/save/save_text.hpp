#pragma once
// How the game's texts (names, messages, the typed name) are held in a save:
// every text written and read back passes through this one pair.
#include <nlohmann/json.hpp>
#include <string>
#include <string_view>

namespace astrel::save {

nlohmann::json SavedText(std::string_view text);
// The text of a saved value; throws SaveError (without the field, which the
// caller adds) when the value is no text.
std::string ReadSavedText(const nlohmann::json& value);

}  // namespace astrel::save
