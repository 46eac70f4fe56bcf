#include "draw/background.hpp"

#include <algorithm>
#include <cctype>

#include "draw/bmp.hpp"
#include "draw/resource_error.hpp"
#include "state/game.hpp"

namespace astrel {
namespace {

bool StartsWithDataFolder(const std::string& path) {
  static constexpr char kFolder[] = "data/";
  if (path.size() < 5) return false;
  for (std::size_t i = 0; i < 5; ++i)
    if (std::tolower(static_cast<unsigned char>(path[i])) != kFolder[i]) return false;
  return true;
}

}  // namespace

std::string BackgroundPath(const Game& g, const std::string& name) {
  std::string relative = name;
  std::replace(relative.begin(), relative.end(), '\\', '/');
  while (!relative.empty() && relative.front() == '/') relative.erase(0, 1);
  if (StartsWithDataFolder(relative)) relative.erase(0, 5);
  return g.DataDir + "/" + relative;
}

void LoadBackground(Game& g, Surface& surface, const std::string& name) {
  const std::string path = BackgroundPath(g, name);
  Surface picture;
  std::string why;
  if (!ReadBmp(path, picture, &why)) throw ResourceError(path + ": " + why);
  surface.Width = picture.Width;
  surface.Height = picture.Height;
  surface.Background = picture.Pixels;
  surface.Pixels = std::move(picture.Pixels);
}

void ClearSurface(Surface& surface) {
  const std::size_t count =
      static_cast<std::size_t>(std::max(surface.Width, 0)) * std::max(surface.Height, 0);
  if (surface.Background.size() == count) {
    surface.Pixels.assign(surface.Background.begin(), surface.Background.end());
  } else {
    surface.Pixels.assign(count, 0);
  }
}

}  // namespace astrel
