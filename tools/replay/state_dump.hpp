#pragma once
// The dump lives with the saves in the core library (src/save/); this name
// stays for the tools and tests that include it.
#include "save/state_dump.hpp"
