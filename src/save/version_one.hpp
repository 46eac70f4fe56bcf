#pragma once
// Saves of the first formats kept each screen's own state among the game's
// fields; later formats write it as an object per screen, a screen at a
// time. A save of an older format is read as the same save with those
// fields moved into their screen's object, here and nowhere else.
#include <nlohmann/json.hpp>

namespace astrel {

inline constexpr int kFirstSaveFormat = 1;

// The save of format `format` with each screen's fields nested as the
// current format has them.
nlohmann::json NestOldScreenFields(const nlohmann::json& save, int format);

}  // namespace astrel
