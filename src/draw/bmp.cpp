/*
 * Converts between BMP bytes and a surface's pixels, which hold red in bits 16 to 23, green in 8
 * to 15 and blue in 0 to 7. Reading goes through one header parser that checks sizes and offsets
 * before a pixel is touched; CheckBmpFile stops there, while ReadBmp loads the whole file and lets
 * DecodeBmp go on to the pixels. Failures on the reading side come back as false with a reason,
 * whereas WriteBmp builds the whole file in memory and throws when it cannot be stored.
 */
#include "draw/bmp.hpp"

#include <algorithm>
#include <bit>
#include <cstdint>
#include <cstdio>
#include <fstream>
#include <iterator>
#include <memory>
#include <vector>

#include "data/regular_file.hpp"
#include "draw/resource_error.hpp"

namespace astrel {
namespace {

constexpr std::size_t kFileHeaderSize = 14;
constexpr std::size_t kInfoHeaderSize = 40;
constexpr std::uint32_t kBiRgb = 0;
constexpr std::uint32_t kBiBitfields = 3;
// Refuse files that could not hold the largest picture we accept.
constexpr std::uintmax_t kMaxBmpFileBytes = 80ULL * 1024 * 1024;

// BMP numbers are little-endian; building them from single bytes works at any alignment and on any
// host byte order.
std::uint32_t ReadU32(const unsigned char* p) {
  return std::uint32_t{p[0]} | std::uint32_t{p[1]} << 8 | std::uint32_t{p[2]} << 16 |
         std::uint32_t{p[3]} << 24;
}
std::uint16_t ReadU16(const unsigned char* p) {
  return static_cast<std::uint16_t>(p[0] | p[1] << 8);
}

// Returns false so that a check can report and leave in one statement; error may be null.
bool Fail(std::string* error, const char* why) {
  if (error) *error = why;
  return false;
}

// One colour channel of a BI_BITFIELDS pixel, widened or narrowed to 8 bits.
struct Channel {
  std::uint32_t Mask = 0;
  int Shift = 0;
  std::uint32_t Max = 0;

  // A mask of 0x00FF0000 gives Shift 16 and Max 255. An empty mask has to leave early, because its
  // 32 trailing zeros would make the shift undefined; Max then stays 0.
  explicit Channel(std::uint32_t mask) : Mask(mask) {
    if (mask == 0) return;
    Shift = std::countr_zero(mask);
    Max = mask >> Shift;
  }
  // Scales 0..Max to 0..255, rounding to nearest: a 5-bit value of 16 with Max 31 gives (4080 +
  // 15) / 31 = 132. The product needs 64 bits because a mask may be up to 32 bits wide, and the
  // test for 0 prevents a division by zero.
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

// What the headers say about the pixels.
struct BmpLayout {
  std::int32_t Width = 0;
  long long Height = 0;
  bool TopDown = false;
  std::uint16_t Bits = 0;
  std::uint32_t Compression = 0;
  std::uint32_t PixelOffset = 0;
  std::size_t Stride = 0;  // bytes from one row to the next, padding included
  // Replaced by the file's own masks for BI_BITFIELDS; the plain format is decoded byte by byte
  // without them.
  Channel Red{0x00FF0000}, Green{0x0000FF00}, Blue{0x000000FF};
};

// Parses the headers from the first `available` bytes of a file of
// fileSize bytes, and checks that the file is long enough for its pixels.
bool ParseBmpHeader(const unsigned char* data, std::size_t available, std::size_t fileSize, BmpLayout& out,
                    std::string* error) {
  // After this test fileSize is at least 54, so the subtraction in the header size check below
  // cannot wrap around.
  if (available < kFileHeaderSize + kInfoHeaderSize || fileSize < available)
    return Fail(error, "truncated bitmap header");
  if (data[0] != 'B' || data[1] != 'M') return Fail(error, "not a BMP picture");
  BmpLayout layout;
  layout.PixelOffset = ReadU32(data + 10);
  const unsigned char* info = data + kFileHeaderSize;
  const std::uint32_t infoSize = ReadU32(info);
  if (infoSize < kInfoHeaderSize) return Fail(error, "unsupported BMP header (too old)");
  if (infoSize > fileSize - kFileHeaderSize) return Fail(error, "truncated bitmap header");
  layout.Width = static_cast<std::int32_t>(ReadU32(info + 4));
  const auto rawHeight = static_cast<std::int32_t>(ReadU32(info + 8));
  const std::uint16_t planes = ReadU16(info + 12);
  layout.Bits = ReadU16(info + 14);
  layout.Compression = ReadU32(info + 16);

  if (planes != 1) return Fail(error, "broken BMP header (planes)");
  if (layout.Bits != 24 && layout.Bits != 32) return Fail(error, "unsupported BMP colour depth (24 or 32 bits only)");
  if (layout.Compression != kBiRgb && !(layout.Compression == kBiBitfields && layout.Bits == 32))
    return Fail(error, "unsupported BMP compression");
  // Widened before negating, since the lowest 32-bit value has no positive counterpart in 32 bits.
  layout.Height = rawHeight < 0 ? -static_cast<long long>(rawHeight) : rawHeight;
  layout.TopDown = rawHeight < 0;
  const std::int32_t width = layout.Width;
  const long long height = layout.Height;
  if (width <= 0 || height <= 0) return Fail(error, "empty or negative BMP size");
  // This bounds the stride and size arithmetic below as well as the memory DecodeBmp will ask for.
  if (width > kMaxBmpSide || height > kMaxBmpSide || width * height > kMaxBmpPixels)
    return Fail(error, "BMP picture too large");

  // Channel masks: after a 40-byte header they follow it; the longer
  // headers hold them at the same place.
  if (layout.Compression == kBiBitfields) {
    const std::size_t masksAt = kFileHeaderSize + kInfoHeaderSize;
    if (available < masksAt + 12) return Fail(error, "truncated BMP colour masks");
    layout.Red = Channel(ReadU32(data + masksAt));
    layout.Green = Channel(ReadU32(data + masksAt + 4));
    layout.Blue = Channel(ReadU32(data + masksAt + 8));
  }

  // Rows are padded to a multiple of 4 bytes: 3 pixels of 24 bits are 72 bits, so (72 + 31) / 32 *
  // 4 gives 12 bytes, of which rowBytes counts 9. With two rows at offset 54 the file needs 54 +
  // 12 + 9 = 75 bytes.
  layout.Stride = (static_cast<std::size_t>(width) * layout.Bits + 31) / 32 * 4;
  const std::size_t rowBytes = static_cast<std::size_t>(width) * (layout.Bits / 8);
  // The last row may lack its padding; everything else must be there.
  const std::size_t needed = static_cast<std::size_t>(layout.PixelOffset) +
                             layout.Stride * static_cast<std::size_t>(height - 1) + rowBytes;
  if (layout.PixelOffset < kFileHeaderSize + kInfoHeaderSize || needed > fileSize)
    return Fail(error, "truncated BMP pixel data");
  // Assigned only once every check has passed, so a failed parse leaves out as it was.
  out = layout;
  return true;
}

// Enough of the start of a file for every header we read.
constexpr std::size_t kHeaderBytes = kFileHeaderSize + kInfoHeaderSize + 12;

}  // namespace

bool DecodeBmp(const unsigned char* data, std::size_t size, Surface& surface, std::string* error) {
  BmpLayout layout;
  if (!ParseBmpHeader(data, std::min(size, kHeaderBytes), size, layout, error)) return false;
  const std::int32_t width = layout.Width;
  const long long height = layout.Height;
  const std::size_t bytesPerPixel = layout.Bits / 8;

  // Filled apart from the surface, so running out of memory here leaves the old picture whole.
  std::vector<std::uint32_t> pixels(static_cast<std::size_t>(width) * height);
  for (long long fileRow = 0; fileRow < height; ++fileRow) {
    const unsigned char* src = data + layout.PixelOffset + layout.Stride * static_cast<std::size_t>(fileRow);
    // In a bottom-up file of 3 rows, file row 0 is picture row 2.
    const long long y = layout.TopDown ? fileRow : height - 1 - fileRow;
    std::uint32_t* dst = pixels.data() + static_cast<std::size_t>(y) * width;
    if (layout.Compression == kBiBitfields) {
      for (int x = 0; x < width; ++x, src += 4) {
        const std::uint32_t p = ReadU32(src);
        dst[x] = layout.Red.Extract(p) << 16 | layout.Green.Extract(p) << 8 | layout.Blue.Extract(p);
      }
    } else {
      // Bytes are stored blue, green, red; at 32 bits the step of 4 skips the fourth byte.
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
  std::vector<unsigned char> bytes;
  if (!ReadRegularFile(path, kMaxBmpFileBytes, bytes, error)) return false;
  return DecodeBmp(bytes.data(), bytes.size(), surface, error);
}

bool CheckBmpFile(const std::string& path, std::string* error) {
  std::vector<unsigned char> start;
  std::size_t fileSize = 0;
  if (!ReadRegularFileStart(path, kHeaderBytes, start, fileSize, error)) return false;
  // Only the start was read, so the size limit that ReadBmp passes to its reader has to be applied
  // here by hand.
  if (fileSize > kMaxBmpFileBytes) return Fail(error, "BMP file too large");
  BmpLayout layout;
  return ParseBmpHeader(start.data(), start.size(), fileSize, layout, error);
}

// A surface without pixels is written as a 0 by 0 picture of 54 header bytes, which ReadBmp would
// refuse as empty.
void WriteBmp(const std::string& path, const Surface& surface) {
  const int width = surface.HasPixels() ? surface.Width : 0;
  const int height = surface.HasPixels() ? surface.Height : 0;
  // Rounds the 3 bytes per pixel up to a multiple of 4: a width of 5 takes 15 bytes and a stride
  // of 16.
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
  // Closing flushes what is still buffered, so it must come before the test. The stream's failure
  // state persists, so this one test covers opening, writing and closing.
  file.close();
  if (!file) throw ResourceError(path + ": cannot write the picture");
}

}  // namespace astrel
