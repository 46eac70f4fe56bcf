#pragma once
// Key codes of the standard PC keyboard numbering, as LastKey holds them.
namespace astrel {

enum KeyCode : int {
  kKeyBackspace = 8,
  kKeyEnter = 13,
  kKeyShift = 16,
  kKeyCtrl = 17,
  kKeyEscape = 27,
  kKeySpace = 32,
  kKeyPageUp = 33,
  kKeyPageDown = 34,
  kKeyLeft = 37,
  kKeyRight = 39,
  kKeyF1 = 112,  // the help page
  kKeyF5 = 116,  // quick save
  kKeyF9 = 120,  // quick load
};

}  // namespace astrel
