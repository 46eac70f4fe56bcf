/*
 * Converts between PNG files and a Surface through libpng's simplified API, with 24-bit RGB in
 * between. Failure is reported by returning false and writing to *error, so error must point to a
 * string.
 */
#include "regress/png_file.hpp"

#include <png.h>

#include <cstdio>
#include <memory>
#include <vector>

namespace astrel {
namespace {

struct FileCloser {
  void operator()(std::FILE* f) const { std::fclose(f); }
};
using File = std::unique_ptr<std::FILE, FileCloser>;

}  // namespace

bool ReadPng(const std::string& path, Surface& surface, std::string* error) {
  png_image image{};
  image.version = PNG_IMAGE_VERSION;
  if (!png_image_begin_read_from_file(&image, path.c_str())) {
    *error = path + ": " + image.message;
    return false;
  }
  image.format = PNG_FORMAT_RGB;
  // The size macro reads the format, so the format has to be set first. The buffer starts at zero,
  // and with no background given, transparent pixels of an RGBA file are blended onto that black.
  std::vector<png_byte> rgb(PNG_IMAGE_SIZE(image));
  if (!png_image_finish_read(&image, nullptr, rgb.data(), 0, nullptr)) {
    *error = path + ": " + image.message;
    png_image_free(&image);
    return false;
  }
  // The caller's surface is replaced only once decoding has succeeded.
  surface = Surface(static_cast<int>(image.width), static_cast<int>(image.height));
  for (std::size_t i = 0; i < surface.Pixels.size(); ++i) {
    surface.Pixels[i] = static_cast<std::uint32_t>(rgb[3 * i]) << 16 |
                        static_cast<std::uint32_t>(rgb[3 * i + 1]) << 8 | rgb[3 * i + 2];
  }
  return true;
}

bool WritePng(const std::string& path, const Surface& surface, std::string* error) {
  if (!surface.HasPixels()) {
    *error = path + ": no picture to write";
    return false;
  }
  std::vector<png_byte> rgb(surface.Pixels.size() * 3);
  for (std::size_t i = 0; i < surface.Pixels.size(); ++i) {
    // The casts keep the low byte, so the top byte of a pixel is dropped: 0xFF123456 becomes 12 34
    // 56.
    rgb[3 * i] = static_cast<png_byte>(surface.Pixels[i] >> 16);
    rgb[3 * i + 1] = static_cast<png_byte>(surface.Pixels[i] >> 8);
    rgb[3 * i + 2] = static_cast<png_byte>(surface.Pixels[i]);
  }
  png_image image{};
  image.version = PNG_IMAGE_VERSION;
  image.width = static_cast<png_uint_32>(surface.Width);
  image.height = static_cast<png_uint_32>(surface.Height);
  image.format = PNG_FORMAT_RGB;
  if (!png_image_write_to_file(&image, path.c_str(), 0, rgb.data(), 0, nullptr)) {
    *error = path + ": " + image.message;
    return false;
  }
  return true;
}

}  // namespace astrel
