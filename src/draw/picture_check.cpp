/*
 * Walks the pictures the data set names and throws at the first one whose bitmap check fails, so
 * later broken pictures stay unreported until that one is mended.
 */
#include "draw/picture_check.hpp"

#include "data/picture_names.hpp"
#include "draw/background.hpp"
#include "draw/bmp.hpp"
#include "draw/resource_error.hpp"
#include "state/game.hpp"

namespace astrel {

void CheckNamedPictures(Game& g) {
  if (!g.Data) return;
  for (const data::NamedPicture& picture : data::PicturesNamed(*g.Data)) {
    const std::string path = BackgroundPath(g, picture.File);
    std::string why;
    if (!CheckBmpFile(path, &why)) throw ResourceError(PictureError(g, path, why) + " (named by " + picture.NamedBy + ")");
  }
}

}  // namespace astrel
