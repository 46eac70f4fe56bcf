/*
 * Supplies the drawing tests with temporary folders, bitmap files in chosen layouts and surfaces
 * with known pixels. A test usually makes a PatternSurface, turns it into a file or into bytes
 * with EncodeBmp, and compares what comes back with the same pattern. EncodeBmp builds its bytes
 * by hand, so the decoder is tested against something other than WriteBmp.
 */
#pragma once
// Small hand-made pictures and files for the drawing tests.
#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "state/surface.hpp"

namespace astrel::testing_draw {

// A folder of its own for each test, removed at the end.
class TempFolder {
 public:
  TempFolder() {
    // Null outside a running test, so a TempFolder must be created inside a test body, not as a
    // global.
    const auto* test = ::testing::UnitTest::GetInstance()->current_test_info();
    std::string name = std::string(test->test_suite_name()) + "_" + test->name();
    // Names of parameterised tests contain slashes, which would otherwise create nested folders,
    // and the destructor would remove just the innermost.
    for (char& c : name)
      if (c == '/') c = '_';
    path_ = std::filesystem::temp_directory_path() /
            ("astrel_draw_" + std::to_string(::getpid()) + "_" + name);
    std::filesystem::create_directories(path_);
  }
  ~TempFolder() {
    // The overload with an error code keeps a failed removal from throwing out of the destructor.
    std::error_code ignored;
    std::filesystem::remove_all(path_, ignored);
  }
  std::string File(const std::string& name) const { return (path_ / name).string(); }
  std::string Path() const { return path_.string(); }

 private:
  std::filesystem::path path_;
};

inline void WriteBytes(const std::string& path, const std::vector<unsigned char>& bytes) {
  std::ofstream out(path, std::ios::binary);
  out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
}

struct BmpLayout {
  int Bits = 24;          // 24 or 32
  bool TopDown = false;   // negative height
  bool Bitfields = false; // 32-bit with masks R 0x00FF0000, G 0x0000FF00, B 0x000000FF
};

// Encodes pixels (0x00RRGGBB, row 0 at the top) the way a paint program would.
inline std::vector<unsigned char> EncodeBmp(int width, int height,
                                            const std::vector<std::uint32_t>& pixels,
                                            BmpLayout layout) {
  std::vector<unsigned char> out;
  // Low byte first, as the bitmap format stores its numbers; u32 builds on this by writing the low
  // half first.
  auto u16 = [&](std::uint32_t v) {
    out.push_back(static_cast<unsigned char>(v));
    out.push_back(static_cast<unsigned char>(v >> 8));
  };
  auto u32 = [&](std::uint32_t v) {
    u16(v & 0xFFFF);
    u16(v >> 16);
  };
  // Rounds the row up to whole 4-byte units: 3 pixels of 24 bits are 72 bits, (72 + 31) / 32 is 3
  // units, so 12 bytes.
  const std::size_t stride = (static_cast<std::size_t>(width) * layout.Bits + 31) / 32 * 4;
  // The pixels follow 14 bytes of file header and 40 of info header, plus three 4-byte masks if
  // there are any: 54 or 66.
  const std::uint32_t offset = 54 + (layout.Bitfields ? 12 : 0);
  out.push_back('B');
  out.push_back('M');
  u32(static_cast<std::uint32_t>(offset + stride * height));
  u32(0);
  u32(offset);
  u32(40);
  u32(static_cast<std::uint32_t>(width));
  u32(static_cast<std::uint32_t>(layout.TopDown ? -height : height));
  u16(1);
  u16(static_cast<std::uint32_t>(layout.Bits));
  u32(layout.Bitfields ? 3 : 0);
  u32(static_cast<std::uint32_t>(stride * height));
  u32(0);
  u32(0);
  u32(0);
  u32(0);
  if (layout.Bitfields) {
    u32(0x00FF0000);
    u32(0x0000FF00);
    u32(0x000000FF);
  }
  for (int fileRow = 0; fileRow < height; ++fileRow) {
    // Bottom-up files begin with the lowest row: at height 4, file row 0 is picture row 3.
    const int y = layout.TopDown ? fileRow : height - 1 - fileRow;
    std::size_t written = 0;
    for (int x = 0; x < width; ++x) {
      const std::uint32_t p = pixels[static_cast<std::size_t>(y) * width + x];
      // The file order is blue, green, red, the reverse of how the value is written.
      out.push_back(static_cast<unsigned char>(p));
      out.push_back(static_cast<unsigned char>(p >> 8));
      out.push_back(static_cast<unsigned char>(p >> 16));
      written += 3;
      if (layout.Bits == 32) {
        out.push_back(0x7F);  // alpha or padding: never shown
        ++written;
      }
    }
    // Padding is deliberately not zero, so a decoder that takes it for pixels gives visibly wrong
    // colours.
    for (; written < stride; ++written) out.push_back(0xEE);
  }
  return out;
}

// A w by h surface whose every pixel tells where it is: (x, y, tag).
inline Surface PatternSurface(int w, int h, std::uint32_t tag) {
  // Coordinates and tag need to stay below 256 to keep a byte each: (3, 2) with tag 0x33 gives
  // 0x030233.
  Surface s(w, h);
  for (int y = 0; y < h; ++y)
    for (int x = 0; x < w; ++x)
      s.Set(x, y, static_cast<std::uint32_t>(x) << 16 | static_cast<std::uint32_t>(y) << 8 | tag);
  return s;
}

inline Surface FilledSurface(int w, int h, std::uint32_t colour) {
  Surface s(w, h);
  std::fill(s.Pixels.begin(), s.Pixels.end(), colour);
  return s;
}

}  // namespace astrel::testing_draw
