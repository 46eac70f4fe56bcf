/*
 * Lays all sheets out one below another at double size and draws the table's rectangles over them.
 * A first pass cuts each sheet into bands and adds up the height, which must be known before the
 * output surface can be made. The bands then serve twice: to copy the pixels, and to turn a
 * rectangle's sheet coordinates into output coordinates.
 */
#include "art/contact_sheet.hpp"

#include <algorithm>
#include <string>

namespace astrel::art {

namespace {

// Sheets are shown twice their size, in bands at most this many of their
// own pixels wide, so that the long icon strips wrap.
constexpr int kZoom = 2;
constexpr int kBandWidth = 640;
constexpr int kCaption = 16;
constexpr int kGap = 6;

constexpr Colour kOutlineColours[6] = {Rgb(255, 80, 80),  Rgb(80, 255, 120), Rgb(90, 160, 255),
                                       Rgb(255, 220, 60), Rgb(255, 90, 255), Rgb(80, 240, 240)};

struct Band {
  // Sheet indexes the list of sheets; SourceX, Width and Height count the sheet's own pixels,
  // while Y is a row of the enlarged output.
  int Sheet, SourceX, Width, Height, Y;
};

}  // namespace

Surface DrawContactSheet(const std::vector<const Surface*>& sheets, const std::vector<ArtRect>& table,
                         const Lettering& letters) {
  std::vector<Band> bands;
  int y = 0;
  for (int i = 0; i < static_cast<int>(sheets.size()); ++i) {
    y += kCaption;
    // A sheet 1500 wide gives bands at 0, 640 and 1280, the last 220 wide.
    for (int x = 0; x < sheets[i]->Width; x += kBandWidth) {
      const int w = std::min(kBandWidth, sheets[i]->Width - x);
      bands.push_back({i, x, w, sheets[i]->Height, y});
      y += sheets[i]->Height * kZoom + kGap;
    }
  }
  Surface out(kBandWidth * kZoom, y);
  Fill(out, {0, 0, out.Width, out.Height}, Rgb(40, 40, 48));
  TextStyle caption;
  caption.Bold = true;
  caption.Ink = Rgb(255, 255, 255);
  int lastSheet = -1;
  for (const Band& b : bands) {
    const Surface& sheet = *sheets[b.Sheet];
    // Bands of one sheet follow each other, so only the first gets a caption, in the rows reserved
    // above it.
    if (b.Sheet != lastSheet) {
      const std::string name = SheetFile(static_cast<Sheet>(b.Sheet));
      letters.Write(out, {4, b.Y - kCaption, 600, kCaption}, name + "  " + std::to_string(sheet.Width) +
                    " x " + std::to_string(sheet.Height), caption, 3, 0);
      lastSheet = b.Sheet;
    }
    for (int j = 0; j < b.Height * kZoom; ++j)
      for (int i = 0; i < b.Width * kZoom; ++i) out.Set(i, b.Y + j, sheet.Get(b.SourceX + i / kZoom, j / kZoom));
  }
  TextStyle label;
  label.Pixels = 9;
  label.Shadow = Rgb(0, 0, 0);
  int n = 0;
  for (const ArtRect& r : table) {
    const Colour c = kOutlineColours[n++ % 6];
    for (const Band& b : bands) {
      // A rectangle that crosses a band's edge is outlined in both bands; with X = 600 and W = 80
      // its box starts at 1200 in the first and at -80 in the second.
      if (b.Sheet != static_cast<int>(r.On) || r.X + r.W <= b.SourceX || r.X >= b.SourceX + b.Width) continue;
      const Rect box{(r.X - b.SourceX) * kZoom, b.Y + r.Y * kZoom, r.W * kZoom, r.H * kZoom};
      Outline(out, box, c);
      label.Ink = c;
      // The max keeps the label's width from going negative on very narrow rectangles.
      letters.Write(out, {box.X + 1, box.Y + 1, std::max(0, std::min(box.W - 2, 80)), std::min(box.H - 1, 12)},
                    std::to_string(r.X) + "," + std::to_string(r.Y), label, 1, 0);
      if (r.Masked()) {
        const Rect mask{(r.MaskX - b.SourceX) * kZoom, b.Y + r.MaskY * kZoom, r.W * kZoom, r.H * kZoom};
        Outline(out, mask, Scale(c, 0.6));
      }
    }
  }
  return out;
}

}  // namespace astrel::art
