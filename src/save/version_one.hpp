#pragma once
// Saves of the first format kept each screen's own state among the game's
// fields; the later format writes it as an object per screen. A save of the
// first format is read as the same save with those fields moved into their
// screen's object, here and nowhere else.
#include <nlohmann/json.hpp>

namespace astrel {

inline constexpr int kFirstSaveFormat = 1;

// The save with each screen's fields nested as the current format has them.
nlohmann::json NestVersionOneScreenFields(const nlohmann::json& save);

}  // namespace astrel
