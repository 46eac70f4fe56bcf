// The desktop icons: the files the build draws decode at their sizes and
// hold the drawn picture, see-through around the rounded tile.
#include "art/app_icon.hpp"

#include <gtest/gtest.h>
#include <png.h>

#include <cstring>
#include <string>
#include <vector>

namespace {

// Width, Height and Pixels are filled only when Ok is true; otherwise Problem holds libpng's
// message.
struct Decoded {
  bool Ok = false;
  std::string Problem;
  unsigned Width = 0, Height = 0;
  std::vector<std::uint32_t> Pixels;  // 0xAARRGGBB
};

Decoded ReadPng(const std::string& path) {
  Decoded d;
  png_image image;
  // libpng's simplified API needs a zeroed struct with its version set before the first call.
  std::memset(&image, 0, sizeof image);
  image.version = PNG_IMAGE_VERSION;
  if (!png_image_begin_read_from_file(&image, path.c_str())) {
    d.Problem = image.message;
    return d;
  }
  // The format is set between the two read calls: it makes libpng convert the file to four bytes a
  // pixel, and PNG_IMAGE_SIZE depends on it.
  image.format = PNG_FORMAT_RGBA;
  std::vector<png_byte> rgba(PNG_IMAGE_SIZE(image));
  if (!png_image_finish_read(&image, nullptr, rgba.data(), 0, nullptr)) {
    d.Problem = image.message;
    png_image_free(&image);
    return d;
  }
  d.Ok = true;
  d.Width = image.width;
  d.Height = image.height;
  // Bytes come in the order R, G, B, A and are packed with alpha on top: 11 22 33 FF becomes
  // 0xFF112233, the layout the drawn icon is compared in.
  for (std::size_t i = 0; i + 3 < rgba.size(); i += 4)
    d.Pixels.push_back(std::uint32_t{rgba[i + 3]} << 24 | std::uint32_t{rgba[i]} << 16 |
                       std::uint32_t{rgba[i + 1]} << 8 | rgba[i + 2]);
  return d;
}

// Size 48 gives icons/hicolor/48x48/apps/astrel.png under the build folder.
std::string IconFile(int size) {
  const std::string side = std::to_string(size);
  return std::string(ASTREL_BINARY_DIR) + "/icons/hicolor/" + side + "x" + side + "/apps/astrel.png";
}

TEST(AppIcon, EachFileDecodesAtItsSizeAndHoldsTheDrawing) {
  for (int size : astrel::art::kAppIconSizes) {
    const Decoded file = ReadPng(IconFile(size));
    // A failed read ends the test here, before empty pixels are compared.
    ASSERT_TRUE(file.Ok) << IconFile(size) << ": " << file.Problem;
    EXPECT_EQ(file.Width, static_cast<unsigned>(size));
    EXPECT_EQ(file.Height, static_cast<unsigned>(size));
    // PNG is lossless, so the pixels must match exactly, alpha included.
    EXPECT_EQ(file.Pixels, astrel::art::DrawAppIcon(size).Pixels) << size;
  }
}

TEST(AppIcon, TheTileIsOpaqueAndItsRoundedCornersSeeThrough) {
  for (int size : astrel::art::kAppIconSizes) {
    const astrel::art::AppIcon icon = astrel::art::DrawAppIcon(size);
    // The lambda below indexes row by row without a bounds check, so the pixel count must be right
    // first.
    ASSERT_EQ(icon.Pixels.size(), static_cast<std::size_t>(size) * size);
    auto alpha = [&](int x, int y) { return icon.Pixels[static_cast<std::size_t>(y) * size + x] >> 24; };
    // The corner pixels at most graze the smoothed edge of the tile.
    for (auto [x, y] : {std::pair{0, 0}, {size - 1, 0}, {0, size - 1}, {size - 1, size - 1}})
      EXPECT_LE(alpha(x, y), 32u) << size << " corner " << x << "," << y;
    // For size 48 the two points are (24, 24) and (24, 6): the centre, and a spot near the top
    // edge but away from the corners.
    EXPECT_EQ(alpha(size / 2, size / 2), 255u) << size;
    EXPECT_EQ(alpha(size / 2, size / 8), 255u) << size;
    // Not one flat colour: the planet stands out from the tile.
    EXPECT_NE(icon.Pixels[static_cast<std::size_t>(size / 8) * size + size / 2],
              icon.Pixels[static_cast<std::size_t>(size / 2) * size + size / 2]) << size;
  }
}

TEST(AppIcon, ASizeBelowOneGivesNoPixels) {
  for (int size : {0, -4}) {
    const astrel::art::AppIcon icon = astrel::art::DrawAppIcon(size);
    // A negative size is reported as 0, not handed back as -4.
    EXPECT_EQ(icon.Size, 0);
    EXPECT_TRUE(icon.Pixels.empty());
  }
}

}  // namespace
