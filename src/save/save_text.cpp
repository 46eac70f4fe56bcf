#include "save/save_text.hpp"

#include "save/save_error.hpp"

namespace astrel::save {

nlohmann::json SavedText(std::string_view text) { return std::string(text); }

std::string ReadSavedText(const nlohmann::json& value) {
  if (!value.is_string()) throw SaveError(std::string("a text was expected, not ") + value.type_name());
  return value.get<std::string>();
}

}  // namespace astrel::save
