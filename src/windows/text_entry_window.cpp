#include "windows/text_entry_window.hpp"

namespace astrel {

// The name is typed on the keyboard; the window takes no clicks.
const WindowTable kTextEntryWindowTable = {};

}  // namespace astrel
