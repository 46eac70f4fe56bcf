#pragma once
// A failure of SDL, told with SDL's own explanation.
#include <SDL.h>

#include <stdexcept>
#include <string>

namespace astrel {

struct SdlError : std::runtime_error {
  explicit SdlError(const std::string& what) : std::runtime_error(what + ": " + SDL_GetError()) {}
};

}  // namespace astrel
