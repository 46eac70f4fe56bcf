/*
 * Exposes one window's handler table; the handlers stay private to their source file.
 */
#pragma once
#include "windows/window_table.hpp"

namespace astrel {

extern const WindowTable kComponentSubTypeWindowTable;

}  // namespace astrel
