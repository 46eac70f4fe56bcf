#pragma once
// How the 640 by 400 canvas fills the window: the best fit (a whole factor,
// or a sharp fractional one where the whole factor leaves much of the
// window unused), always the sharp fill, or one whole factor.
#include <optional>
#include <string>
#include <string_view>

namespace astrel {

enum class ScaleKind { Fit, Sharp, Whole };

// The largest whole factor a player may ask for: 10 times the canvas is
// already larger than any display made today.
inline constexpr int kMaxWholeScale = 10;

struct ScaleMode {
  ScaleKind Kind = ScaleKind::Fit;
  int Factor = 0;  // 1..kMaxWholeScale for ScaleKind::Whole
  bool operator==(const ScaleMode&) const = default;
};

// "fit", "sharp" or a whole factor "1".."10"; nothing for any other text.
std::optional<ScaleMode> ParseScaleMode(std::string_view text);
// The same words back.
std::string ScaleModeName(const ScaleMode& mode);

}  // namespace astrel
