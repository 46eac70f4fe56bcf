/*
 * Repacks 0xAARRGGBB pixels into a byte buffer and hands it to libpng's simplified write API. The
 * icon overload forwards to the general one, so both share its size check and its exceptions.
 */
#include "png_file.hpp"

#include <png.h>

#include <cstring>
#include <stdexcept>
#include <vector>

namespace astrel::art {

void WritePng(const std::string& path, int width, int height, const std::vector<std::uint32_t>& pixels) {
  if (width < 1 || height < 1 || pixels.size() != static_cast<std::size_t>(width) * static_cast<std::size_t>(height))
    throw std::runtime_error(path + ": the picture has no pixels");
  std::vector<png_byte> rgba;
  rgba.reserve(pixels.size() * 4);
  // The shifts take red, green, blue and then alpha, whatever the machine's byte order: 0x80FF4020
  // becomes the bytes FF 40 20 80.
  for (std::uint32_t p : pixels)
    for (int shift : {16, 8, 0, 24}) rgba.push_back(static_cast<png_byte>(p >> shift));
  png_image image;
  std::memset(&image, 0, sizeof image);
  image.version = PNG_IMAGE_VERSION;
  image.width = static_cast<png_uint_32>(width);
  image.height = static_cast<png_uint_32>(height);
  image.format = PNG_FORMAT_RGBA;
  const bool written = png_image_write_to_file(&image, path.c_str(), 0, rgba.data(), 0, nullptr) != 0;
  const std::string why = image.message;
  png_image_free(&image);
  if (!written) throw std::runtime_error(path + ": cannot write the picture (" + why + ")");
}

void WritePng(const std::string& path, const AppIcon& icon) { WritePng(path, icon.Size, icon.Size, icon.Pixels); }

}  // namespace astrel::art
