/*
 * Loads background pictures from the Data folder and restores a surface's pixels from them.
 * LoadBackground turns a name into a path, gets the decoded picture from the cache in Game, and
 * copies it into both Background and Pixels. Once Pixels has been drawn on, ClearSurface or
 * ClearSurfaceAround puts Background back, or zeros when its size does not fit the surface.
 */
#include "draw/background.hpp"

#include <algorithm>
#include <cctype>
#include <filesystem>

#include "data/regular_file.hpp"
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

// Separators are turned first, so that the later steps need only look for '/'. The name
// \Data\Fleet.bmp becomes /Data/Fleet.bmp, then Data/Fleet.bmp, then Fleet.bmp, and comes back
// under g.DataDir.
std::string BackgroundPath(const Game& g, const std::string& name) {
  std::string relative = name;
  std::replace(relative.begin(), relative.end(), '\\', '/');
  while (!relative.empty() && relative.front() == '/') relative.erase(0, 1);
  if (StartsWithDataFolder(relative)) relative.erase(0, 5);
  return g.DataDir + "/" + relative;
}

std::string PictureError(const Game& g, const std::string& path, const std::string& why) {
  // A missing folder takes the place of the reason given, since it explains why no picture in it
  // can be read.
  if (!IsFolder(g.DataDir)) return path + ": there is no Data folder (looked for " + g.DataDir + ")";
  return path + ": " + why;
}

namespace {

// The decoded picture of the file at path: the kept one while the file is
// unchanged, otherwise read afresh (a missing or broken file is forgotten and
// throws).
const Surface& DecodedBackground(Game& g, const std::string& path) {
  auto& kept = g.Backgrounds.ByPath;
  std::error_code timeFault, sizeFault;
  // Time and size are taken before the read, so a change made during it can show as a difference
  // on the next call. The error_code forms report a missing file without throwing.
  const auto written = std::filesystem::last_write_time(path, timeFault);
  const auto bytes = std::filesystem::file_size(path, sizeFault);
  const auto found = kept.find(path);
  if (found != kept.end()) {
    const DecodedPicture& entry = found->second;
    if (entry.Known && !timeFault && !sizeFault && entry.Written == written && entry.Bytes == bytes) {
      return entry.Picture;
    }
    // Dropped before the read, so a failure below leaves no stale picture behind.
    kept.erase(found);
  }
  Surface picture;
  std::string why;
  if (!ReadBmp(path, picture, &why)) throw ResourceError(PictureError(g, path, why));
  // A file whose time or size cannot be told is never found unchanged.
  DecodedPicture& entry = kept[path];
  entry.Known = !timeFault && !sizeFault;
  entry.Written = written;
  entry.Bytes = bytes;
  entry.Picture = std::move(picture);
  return entry.Picture;
}

}  // namespace

void LoadBackground(Game& g, Surface& surface, const std::string& name) {
  // Comes first because it can throw, in which case surface is left as it was. The kept picture is
  // copied, so drawing on the surface does not reach it.
  const Surface& picture = DecodedBackground(g, BackgroundPath(g, name));
  surface.Width = picture.Width;
  surface.Height = picture.Height;
  surface.Background.assign(picture.Pixels.begin(), picture.Pixels.end());
  surface.Pixels.assign(picture.Pixels.begin(), picture.Pixels.end());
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

void ClearSurfaceAround(Surface& surface, const Rect& kept) {
  const std::size_t count =
      static_cast<std::size_t>(std::max(surface.Width, 0)) * std::max(surface.Height, 0);
  // When the size no longer fits, the kept area is zeroed too, as its old pixels would not line
  // up.
  if (surface.Pixels.size() != count) surface.Pixels.assign(count, 0);
  const bool fromBackground = surface.Background.size() == count;
  const int left = std::clamp(kept.X, 0, surface.Width);
  // Using left as the lower bound keeps right from falling below it. On a surface 100 wide, X -10
  // with W 30 keeps columns 0 to 19; X 150 with W 20 gives 100 for both, so whole rows are
  // cleared.
  const int right = std::clamp(kept.X + std::max(kept.W, 0), left, surface.Width);
  const int top = std::clamp(kept.Y, 0, surface.Height);
  const int bottom = std::clamp(kept.Y + std::max(kept.H, 0), top, surface.Height);
  // Covers columns from up to but not including to; at width 100, row 2 from column 20 starts at
  // index 220.
  auto clear = [&](int y, int from, int to) {
    if (from >= to) return;
    const std::size_t at = static_cast<std::size_t>(y) * surface.Width + from;
    if (fromBackground) {
      std::copy_n(surface.Background.begin() + static_cast<std::ptrdiff_t>(at), to - from,
                  surface.Pixels.begin() + static_cast<std::ptrdiff_t>(at));
    } else {
      std::fill_n(surface.Pixels.begin() + static_cast<std::ptrdiff_t>(at), to - from, 0u);
    }
  };
  for (int y = 0; y < surface.Height; ++y) {
    if (y < top || y >= bottom) {
      clear(y, 0, surface.Width);
    } else {
      clear(y, 0, left);
      clear(y, right, surface.Width);
    }
  }
}

}  // namespace astrel
