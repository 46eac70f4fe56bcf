/*
 * Turns the text of the scale setting into a ScaleMode and back, so that ParseScaleMode reads what
 * ScaleModeName wrote for a parsed mode as the same mode.
 */
#include "shell/scale_mode.hpp"

namespace astrel {

std::optional<ScaleMode> ParseScaleMode(std::string_view text) {
  if (text == "fit") return ScaleMode{ScaleKind::Fit, 0};
  if (text == "sharp") return ScaleMode{ScaleKind::Sharp, 0};
  // Digits only, no sign, no leading zero, no blanks: "2", never "02" or " 2".
  if (text.empty() || text.size() > 2 || text.front() == '0') return std::nullopt;
  int factor = 0;
  for (const char c : text) {
    if (c < '0' || c > '9') return std::nullopt;
    factor = factor * 10 + (c - '0');
  }
  // Two digits can reach 99, so the limit is checked here: "10" gives 10 and passes, "11" is
  // refused.
  if (factor < 1 || factor > kMaxWholeScale) return std::nullopt;
  return ScaleMode{ScaleKind::Whole, factor};
}

std::string ScaleModeName(const ScaleMode& mode) {
  switch (mode.Kind) {
    case ScaleKind::Sharp: return "sharp";
    case ScaleKind::Whole: return std::to_string(mode.Factor);
    case ScaleKind::Fit: break;
  }
  return "fit";
}

}  // namespace astrel
