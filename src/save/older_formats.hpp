#pragma once
// The earlier save formats kept some screens' own state among the game's
// fields: the first kept every screen's, the second all but the research,
// reports and combat screens'. The current format writes each as an object
// of its own. An older save is read as the same save with those fields
// moved into their screen's object, here and nowhere else.
#include <nlohmann/json.hpp>

namespace astrel {

inline constexpr int kFirstSaveFormat = 1;
inline constexpr int kLastOlderSaveFormat = 2;

// The save of an older `format` with each screen's fields nested as the
// current format has them.
nlohmann::json NestOlderScreenFields(const nlohmann::json& save, int format);

}  // namespace astrel
