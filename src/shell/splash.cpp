#include "shell/splash.hpp"

#include <string>

#include "draw/background.hpp"
#include "draw/bmp.hpp"
#include "draw/resource_error.hpp"
#include "draw/text.hpp"

namespace astrel {

// The version label in white bold, centred in its box of 97 by 25 at (384, 232).
// The picture is shown once: it is decoded straight into its surface, with
// no background behind it and no decoded copy kept for later.
Surface SplashPicture(Game& g) {
  Surface splash;
  const std::string path = BackgroundPath(g, "Splash.bmp");
  std::string why;
  if (!ReadBmp(path, splash, &why)) throw ResourceError(PictureError(g, path, why));
  splash.FontPixels = 13;
  const std::string label = std::string("Version ") + ASTREL_VERSION;
  SetBold(splash, true);
  SetForeColor(splash, 15);
  const int x = 384 + (97 - TextWidth(g, splash, label)) / 2;
  const int y = 232 + (25 - TextHeight(g, splash, label)) / 2;
  SetTextPos(splash, x, y);
  PrintText(g, splash, label);
  return splash;
}

}  // namespace astrel
