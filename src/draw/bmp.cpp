#include "draw/bmp.hpp"

#include <bit>
#include <cstdint>
#include <cstdio>
#include <fstream>
#include <iterator>
#include <memory>
#include <vector>

#include "draw/resource_error.hpp"

namespace astrel {
namespace {

constexpr std::size_t kFileHeaderSize = 14;
constexpr std::size_t kInfoHeaderSize = 40;
constexpr std::uint32_t kBiRgb = 0;
constexpr std::uint32_t kBiBitfields = 3;
// Refuse files that could not hold the largest picture we accept.
constexpr std::uintmax_t kMaxBmpFileBytes = 80ULL * 1024 * 1024;

std::uint32_t ReadU32(const unsigned char* p) {
  return std::uint32_t{p[0]} | std::uint32_t{p[1]} << 8 | std::uint32_t{p[2]} << 16 |
         std::uint32_t{p[3]} << 24;
}
std::uint16_t ReadU16(const unsigned char* p) {
  return static_cast<std::uint16_t>(p[0] | p[1] << 8);
}

bool Fail(std::string* error, const char* why) {
  if (error) *error = why;
  return false;
}

// One colour channel of a BI_BITFIELDS pixel, widened or narrowed to 8 bits.
struct Channel {
  std::uint32_t Mask = 0;
  int Shift = 0;
  std::uint32_t Max = 0;

  explicit Channel(std::uint32_t mask) : Mask(mask) {
    if (mask == 0) return;
    Shift = std::countr_zero(mask);
    Max = mask >> Shift;
  }
  std::uint32_t Extract(std::uint32_t pixel) const {
    if (Max == 0) return 0;
    std::uint64_t v = (pixel & Mask) >> Shift;
    return static_cast<std::uint32_t>((v * 255 + Max / 2) / Max);
  }
};

void PutU16(std::vector<unsigned char>& out, std::uint32_t v) {
  out.push_back(static_cast<unsigned char>(v));
  out.push_back(static_cast<unsigned char>(v >> 8));
}
void PutU32(std::vector<unsigned char>& out, std::uint32_t v) {
  PutU16(out, v & 0xFFFF);
  PutU16(out, v >> 16);
}

}  // namespace

bool DecodeBmp(const unsigned char* data, std::size_t size, Surface& surface, std::string* error) {
  if (size < kFileHeaderSize + kInfoHeaderSize) return Fail(error, "truncated bitmap header");
  if (data[0] != 'B' || data[1] != 'M') return Fail(error, "not a BMP picture");
  const std::uint32_t pixelOffset = ReadU32(data + 10);
  const unsigned char* info = data + kFileHeaderSize;
  const std::uint32_t infoSize = ReadU32(info);
  if (infoSize < kInfoHeaderSize) return Fail(error, "unsupported BMP header (too old)");
  if (infoSize > size - kFileHeaderSize) return Fail(error, "truncated bitmap header");
  const auto width = static_cast<std::int32_t>(ReadU32(info + 4));
  const auto rawHeight = static_cast<std::int32_t>(ReadU32(info + 8));
  const std::uint16_t planes = ReadU16(info + 12);
  const std::uint16_t bits = ReadU16(info + 14);
  const std::uint32_t compression = ReadU32(info + 16);

  if (planes != 1) return Fail(error, "broken BMP header (planes)");
  if (bits != 24 && bits != 32) return Fail(error, "unsupported BMP colour depth (24 or 32 bits only)");
  if (compression != kBiRgb && !(compression == kBiBitfields && bits == 32))
    return Fail(error, "unsupported BMP compression");
  const long long height = rawHeight < 0 ? -static_cast<long long>(rawHeight) : rawHeight;
  const bool topDown = rawHeight < 0;
  if (width <= 0 || height <= 0) return Fail(error, "empty or negative BMP size");
  if (width > kMaxBmpSide || height > kMaxBmpSide || width * height > kMaxBmpPixels)
    return Fail(error, "BMP picture too large");

  // Channel masks: after a 40-byte header they follow it; the longer
  // headers hold them at the same place.
  Channel red(0x00FF0000), green(0x0000FF00), blue(0x000000FF);
  if (compression == kBiBitfields) {
    const std::size_t masksAt = kFileHeaderSize + kInfoHeaderSize;
    if (size < masksAt + 12) return Fail(error, "truncated BMP colour masks");
    red = Channel(ReadU32(data + masksAt));
    green = Channel(ReadU32(data + masksAt + 4));
    blue = Channel(ReadU32(data + masksAt + 8));
  }

  const std::size_t bytesPerPixel = bits / 8;
  const std::size_t stride = (static_cast<std::size_t>(width) * bits + 31) / 32 * 4;
  const std::size_t rowBytes = static_cast<std::size_t>(width) * bytesPerPixel;
  // The last row may lack its padding; everything else must be there.
  const std::size_t needed = static_cast<std::size_t>(pixelOffset) +
                             stride * static_cast<std::size_t>(height - 1) + rowBytes;
  if (pixelOffset < kFileHeaderSize + kInfoHeaderSize || needed > size)
    return Fail(error, "truncated BMP pixel data");

  std::vector<std::uint32_t> pixels(static_cast<std::size_t>(width) * height);
  for (long long fileRow = 0; fileRow < height; ++fileRow) {
    const unsigned char* src = data + pixelOffset + stride * static_cast<std::size_t>(fileRow);
    const long long y = topDown ? fileRow : height - 1 - fileRow;
    std::uint32_t* dst = pixels.data() + static_cast<std::size_t>(y) * width;
    if (compression == kBiBitfields) {
      for (int x = 0; x < width; ++x, src += 4) {
        const std::uint32_t p = ReadU32(src);
        dst[x] = red.Extract(p) << 16 | green.Extract(p) << 8 | blue.Extract(p);
      }
    } else {
      for (int x = 0; x < width; ++x, src += bytesPerPixel)
        dst[x] = std::uint32_t{src[2]} << 16 | std::uint32_t{src[1]} << 8 | src[0];
    }
  }
  surface.Width = width;
  surface.Height = static_cast<int>(height);
  surface.Pixels = std::move(pixels);
  return true;
}

bool ReadBmp(const std::string& path, Surface& surface, std::string* error) {
  std::unique_ptr<std::FILE, int (*)(std::FILE*)> file(std::fopen(path.c_str(), "rb"), &std::fclose);
  if (!file) return Fail(error, "file not found or unreadable");
  std::vector<unsigned char> bytes;
  unsigned char chunk[65536];
  std::size_t got;
  while ((got = std::fread(chunk, 1, sizeof chunk, file.get())) > 0) {
    if (bytes.size() + got > kMaxBmpFileBytes) return Fail(error, "BMP file too large");
    bytes.insert(bytes.end(), chunk, chunk + got);
  }
  if (std::ferror(file.get())) return Fail(error, "read error");
  return DecodeBmp(bytes.data(), bytes.size(), surface, error);
}

void WriteBmp(const std::string& path, const Surface& surface) {
  const int width = surface.HasPixels() ? surface.Width : 0;
  const int height = surface.HasPixels() ? surface.Height : 0;
  const std::size_t stride = (static_cast<std::size_t>(width) * 3 + 3) / 4 * 4;
  const std::size_t pixelBytes = stride * static_cast<std::size_t>(height);
  const std::size_t headers = kFileHeaderSize + kInfoHeaderSize;

  std::vector<unsigned char> out;
  out.reserve(headers + pixelBytes);
  out.push_back('B');
  out.push_back('M');
  PutU32(out, static_cast<std::uint32_t>(headers + pixelBytes));
  PutU32(out, 0);  // reserved
  PutU32(out, static_cast<std::uint32_t>(headers));
  PutU32(out, static_cast<std::uint32_t>(kInfoHeaderSize));
  PutU32(out, static_cast<std::uint32_t>(width));
  PutU32(out, static_cast<std::uint32_t>(height));  // positive: bottom-up
  PutU16(out, 1);                                   // planes
  PutU16(out, 24);                                  // bits per pixel
  PutU32(out, kBiRgb);
  PutU32(out, static_cast<std::uint32_t>(pixelBytes));
  PutU32(out, 2835);  // 72 dots per inch, both ways
  PutU32(out, 2835);
  PutU32(out, 0);  // colours used
  PutU32(out, 0);  // important colours
  // Rows bottom-up, each written straight into its place in the buffer;
  // the padding bytes stay zero from the resize.
  out.resize(headers + pixelBytes, 0);
  unsigned char* pixels = out.data() + headers;
  for (int y = height - 1; y >= 0; --y, pixels += stride) {
    const std::uint32_t* row = surface.Row(y);
    unsigned char* p = pixels;
    for (int x = 0; x < width; ++x, p += 3) {
      const std::uint32_t c = row[x];
      p[0] = static_cast<unsigned char>(c);
      p[1] = static_cast<unsigned char>(c >> 8);
      p[2] = static_cast<unsigned char>(c >> 16);
    }
  }

  std::ofstream file(path, std::ios::binary | std::ios::trunc);
  file.write(reinterpret_cast<const char*>(out.data()), static_cast<std::streamsize>(out.size()));
  file.close();
  if (!file) throw ResourceError(path + ": cannot write the picture");
}

}  // namespace astrel
