#pragma once
// The building sub-type window: chooses which kind of building the planet
// screen's build list shows.
#include <array>
#include <string_view>

#include "windows/window_table.hpp"

namespace astrel {

extern const WindowTable kBuildingSubTypeWindowTable;

// The rows, sub-type 0 ("every type") to 10.
inline constexpr std::array<std::string_view, 11> kBuildingSubTypeNames = {
    "All Buildings", "Government", "Ecology",    "Economy",  "Construction", "Research",
    "Intelligence",  "Power",      "Ship Yards", "Military", "Naval"};

}  // namespace astrel
