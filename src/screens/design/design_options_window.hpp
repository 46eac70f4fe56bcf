#pragma once
// The design options window: copy, retire or delete the selected design.
#include <vector>

#include "windows/window_table.hpp"

namespace astrel {

struct Game;

extern const WindowTable kDesignOptionsWindowTable;

// What each row does, as HotIndex names it.
inline constexpr int kOptionCopy = 1;
inline constexpr int kOptionObsolete = 2;
inline constexpr int kOptionDelete = 3;

// The options offered for the selected design, top row first.
std::vector<int> DesignOptionRows(const Game& g);

}  // namespace astrel
