#include "draw/text_renderer.hpp"

#include <SDL2/SDL_ttf.h>

#include <algorithm>
#include <array>
#include <climits>

#include "data/game_text.hpp"
#include "draw/resource_error.hpp"

namespace astrel {
namespace {

// Sizes outside this range are no size the game uses; they are pulled in
// rather than asking the rasterizer for absurd glyphs.
constexpr int kSmallestPixels = 4;
constexpr int kLargestPixels = 96;

// One horizontal stretch of set pixels, relative to the pen position and
// the line's top.
struct GlyphRun {
  std::int16_t X = 0;
  std::int16_t Y = 0;
  std::int16_t Length = 0;
};

struct Glyph {
  int Advance = 0;
  std::vector<GlyphRun> Runs;
  // The box around the runs, to skip clipping for glyphs wholly inside.
  int Left = 0, Right = 0, Top = 0, Bottom = 0;  // Right and Bottom exclusive
};

}  // namespace

struct TextRenderer::Face {
  TTF_Font* Font = nullptr;
  int Pixels = 0;
  bool Bold = false;
  int LineHeight = 0;
  int Ascent = 0;
  int AverageWidth = 0;
  // One glyph per character of the game's 8-bit text.
  std::array<Glyph, 256> Latin{};
  std::array<bool, 256> LatinReady{};
  int Made = 0;

  ~Face() {
    if (Font) TTF_CloseFont(Font);
  }

  Glyph Rasterize(char32_t c) {
    Glyph glyph;
    if (c < 0x20 || (c >= 0x7F && c < 0xA0)) return glyph;  // control characters are empty
    int minX = 0, maxX = 0, minY = 0, maxY = 0, advance = 0;
    if (TTF_GlyphMetrics32(Font, c, &minX, &maxX, &minY, &maxY, &advance) != 0) return glyph;
    glyph.Advance = std::max(advance, 0);
    SDL_Surface* mask = TTF_RenderGlyph32_Solid(Font, c, SDL_Color{255, 255, 255, 255});
    if (!mask) return glyph;
    // The rasterizer widens the picture to the left and upwards for ink
    // beyond the pen position or the ascent.
    const int offsetX = std::min(0, minX);
    const int offsetY = std::min(0, Ascent - maxY);
    if (SDL_LockSurface(mask) == 0) {
      const auto* bytes = static_cast<const unsigned char*>(mask->pixels);
      for (int y = 0; y < mask->h; ++y) {
        const unsigned char* row = bytes + static_cast<std::size_t>(y) * mask->pitch;
        for (int x = 0; x < mask->w;) {
          if (row[x] == 0) {
            ++x;
            continue;
          }
          const int start = x;
          while (x < mask->w && row[x] != 0) ++x;
          glyph.Runs.push_back({static_cast<std::int16_t>(start + offsetX),
                                static_cast<std::int16_t>(y + offsetY),
                                static_cast<std::int16_t>(x - start)});
        }
      }
      SDL_UnlockSurface(mask);
    }
    if (!glyph.Runs.empty()) {
      glyph.Left = glyph.Top = INT_MAX;
      glyph.Right = glyph.Bottom = INT_MIN;
      for (const GlyphRun& run : glyph.Runs) {
        glyph.Left = std::min<int>(glyph.Left, run.X);
        glyph.Right = std::max<int>(glyph.Right, run.X + run.Length);
        glyph.Top = std::min<int>(glyph.Top, run.Y);
        glyph.Bottom = std::max<int>(glyph.Bottom, run.Y + 1);
      }
    }
    SDL_FreeSurface(mask);
    return glyph;
  }

  const Glyph& Get(char byte) {
    const char32_t c = GameCharacter(byte);
    if (!LatinReady[c]) {
      Latin[c] = Rasterize(c);
      LatinReady[c] = true;
      ++Made;
    }
    return Latin[c];
  }
};

TextRenderer::TextRenderer(const FontFiles& files) : files_(files) {
  if (TTF_Init() != 0)
    throw ResourceError(files_.Regular + ": the font rasterizer could not start (" +
                        TTF_GetError() + ")");
  try {
    FaceFor(11, false);
  } catch (...) {
    TTF_Quit();
    throw;
  }
}

TextRenderer::~TextRenderer() {
  faces_.clear();  // the fonts close before the rasterizer stops
  TTF_Quit();
}

TextRenderer::Face& TextRenderer::FaceFor(int pixels, bool bold) {
  pixels = std::clamp(pixels, kSmallestPixels, kLargestPixels);
  for (auto& face : faces_)
    if (face->Pixels == pixels && face->Bold == bold) return *face;

  const bool boldFile = bold && !files_.Bold.empty();
  const std::string& file = boldFile ? files_.Bold : files_.Regular;
  auto face = std::make_unique<Face>();
  face->Pixels = pixels;
  face->Bold = bold;
  // At the rasterizer's 72 dots per inch a point is a pixel: 11 gives
  // lines 13 pixels high with an "A" 8 pixels wide.
  face->Font = TTF_OpenFont(file.c_str(), pixels);
  if (!face->Font) throw ResourceError(file + ": cannot open the font (" + TTF_GetError() + ")");
  TTF_SetFontHinting(face->Font, TTF_HINTING_MONO);
  if (bold && !boldFile) TTF_SetFontStyle(face->Font, TTF_STYLE_BOLD);
  face->LineHeight = std::max(TTF_FontLineSkip(face->Font), 1);
  face->Ascent = TTF_FontAscent(face->Font);
  int letters = 0;
  for (char c = 'a'; c <= 'z'; ++c) letters += face->Get(c).Advance;
  face->AverageWidth = std::max((letters * 2 + 26) / 52, 1);  // nearest of letters / 26
  faces_.push_back(std::move(face));
  return *faces_.back();
}

int TextRenderer::GlyphsMade() const {
  int made = 0;
  for (const auto& face : faces_) made += face->Made;
  return made;
}

int TextRenderer::LineHeight(int pixels, bool bold) { return FaceFor(pixels, bold).LineHeight; }

int TextRenderer::AverageCharWidth(int pixels, bool bold) {
  return FaceFor(pixels, bold).AverageWidth;
}

int TextRenderer::Width(int pixels, bool bold, std::string_view text) {
  Face& face = FaceFor(pixels, bold);
  long long width = 0;
  for (char c : text) width += face.Get(c).Advance;
  return static_cast<int>(std::min<long long>(width, 1 << 30));
}

int TextRenderer::Draw(Surface& surface, int x, int y, std::string_view text,
                       std::uint32_t colour) {
  Face& face = FaceFor(surface.FontPixels, surface.Bold);
  const bool drawable = surface.HasPixels();
  const long long width = surface.Width, height = surface.Height;
  long long pen = x;
  for (char c : text) {
    const Glyph& glyph = face.Get(c);
    if (drawable && !glyph.Runs.empty()) {
      const long long left = pen + glyph.Left, right = pen + glyph.Right;
      const long long top = static_cast<long long>(y) + glyph.Top;
      const long long bottom = static_cast<long long>(y) + glyph.Bottom;
      if (left >= 0 && right <= width && top >= 0 && bottom <= height) {
        // Offsets from the pen (which may lie outside while the ink does not).
        const long long origin = static_cast<long long>(y) * width + pen;
        for (const GlyphRun& run : glyph.Runs) {
          std::uint32_t* p = surface.Pixels.data() + (origin + run.Y * width + run.X);
          for (int k = 0; k < run.Length; ++k) p[k] = colour;
        }
      } else if (right > 0 && left < width && bottom > 0 && top < height) {
        for (const GlyphRun& run : glyph.Runs) {
          const long long row = static_cast<long long>(y) + run.Y;
          if (row < 0 || row >= height) continue;
          const long long from = std::max(pen + run.X, 0LL);
          const long long to = std::min(pen + run.X + run.Length, width);
          if (from >= to) continue;
          std::uint32_t* line = surface.Row(static_cast<int>(row));
          std::fill(line + from, line + to, colour);
        }
      }
    }
    pen += glyph.Advance;
  }
  return static_cast<int>(std::min<long long>(pen - x, 1 << 30));
}

std::shared_ptr<TextRenderer> CreateTextRenderer() {
  return std::make_shared<TextRenderer>(FindGameFont());
}

}  // namespace astrel
