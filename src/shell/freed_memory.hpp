#pragma once
// Memory the game has freed, handed back to the system.

namespace astrel {

// A load builds and frees a tree of the whole save and a second game to read
// it into; the C library would keep the pages they leave behind dirty for
// good, on top of everything the game's window then needs. This gives them
// back where the C library can (glibc); elsewhere it does nothing. What the
// game holds is unchanged.
void ReturnFreedMemory();

}  // namespace astrel
