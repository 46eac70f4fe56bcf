// Button faces: the menu bar, "END OF TURN", the planet screen's orders,
// the design and report tabs, and the pressed look laid over any of them.
#include "art/art_sheets.hpp"
#include "art/sprite.hpp"

namespace astrel::art {

namespace {

using namespace palette;

enum class Face { Normal, Lit, Inactive };

// A bevelled metal face 66 by 18 with its label; `accent` tints the metal.
void DrawButton(Surface& s, const Lettering& letters, Rect r, Face face, const char* label,
                Colour accent) {
  const Colour base = Mix(Steel, accent, face == Face::Lit ? 0.55 : 0.22);
  switch (face) {
    case Face::Normal:
      GradientDown(s, r, Scale(base, 1.15), Scale(base, 0.55));
      Bevel(s, r, Mix(SteelLight, accent, 0.2), Rgb(14, 18, 28), 1);
      Bevel(s, r.Inset(1), Scale(base, 1.35), Scale(base, 0.4), 1);
      break;
    case Face::Lit:
      GradientDown(s, r, Mix(Scale(base, 1.5), Rgb(255, 255, 255), 0.1), Scale(base, 0.7));
      Bevel(s, r, Mix(Rgb(210, 245, 255), accent, 0.15), Rgb(10, 14, 24), 2);
      HLine(s, r.X + 2, r.Bottom() - 3, r.W - 4, Mix(Scale(base, 0.7), GlowCyan, 0.35));
      break;
    case Face::Inactive:
      GradientDown(s, r, Rgb(40, 46, 60), Rgb(20, 24, 34));
      Bevel(s, r, Rgb(70, 78, 96), Rgb(10, 12, 18), 1);
      break;
  }
  if (label == nullptr || *label == '\0') return;
  TextStyle style;
  style.Bold = face == Face::Lit;
  style.Ink = face == Face::Lit ? Rgb(255, 255, 255) : Rgb(214, 224, 240);
  style.Shadow = Rgb(8, 10, 18);
  letters.WriteCentred(s, r.Inset(2), label, style);
}

struct ButtonSpec {
  int X, Y;
  Face Look;
  const char* Label;
  Colour Accent;
};

constexpr Colour kMenuAccent = Rgb(60, 130, 210);
constexpr Colour kTabAccent = Rgb(90, 110, 200);

void DrawPressedLook(Surface& sheet) {
  // Dark along the top and the left, lighter along the bottom and right:
  // the face seems pushed in. The left edge is one pixel so that the piece
  // starting one column in (the wide sub-type button) has no edge at all.
  Surface pressed = NewSprite(66, 18);
  HLine(pressed, 0, 0, 66, Rgb(4, 6, 10));
  HLine(pressed, 1, 1, 65, Rgb(20, 26, 40));
  HLine(pressed, 1, 2, 65, Rgb(36, 60, 90));
  VLine(pressed, 0, 0, 18, Rgb(4, 6, 10));
  HLine(pressed, 1, 16, 65, Rgb(70, 130, 170));
  HLine(pressed, 0, 17, 66, Rgb(120, 200, 240));
  VLine(pressed, 64, 1, 16, Rgb(70, 130, 170));
  VLine(pressed, 65, 0, 18, Rgb(120, 200, 240));
  StampMasked(sheet, 528, 0, 528, 18, pressed);
}

}  // namespace

void DrawButtonFaces(Surface& sheet, const Lettering& letters) {
  for (int i = 0; i < 7; ++i) {
    DrawButton(sheet, letters, {66 * i, 0, 66, 18}, Face::Lit, kMenuLabels[i], kMenuAccent);
    DrawButton(sheet, letters, {66 * i, 18, 66, 18}, Face::Normal, kMenuLabels[i], kMenuAccent);
  }
  const ButtonSpec buttons[] = {
      {462, 0, Face::Normal, "END OF TURN", Rgb(235, 150, 40)},
      {550, 99, Face::Inactive, "", 0},
      {550, 117, Face::Inactive, "", 0},
      {24, 63, Face::Normal, "Stop Work", Rgb(220, 90, 40)},
      {24, 81, Face::Normal, "Build", Rgb(60, 180, 90)},
      {24, 99, Face::Normal, "Demolish", Rgb(210, 60, 50)},
      {550, 63, Face::Normal, "Upgrade", Rgb(70, 130, 230)},
      {550, 81, Face::Normal, "Clear", Rgb(180, 130, 60)},
      {482, 167, Face::Normal, "Cancel", Rgb(130, 140, 160)},
      {116, 259, Face::Normal, "Colonise", Rgb(40, 180, 180)},
      {416, 171, Face::Normal, "Designs", kTabAccent},
      {416, 153, Face::Normal, "Components", kTabAccent},
      {416, 135, Face::Normal, "Enemies", kTabAccent},
      {350, 171, Face::Lit, "Designs", kTabAccent},
      {350, 153, Face::Lit, "Components", kTabAccent},
      {350, 135, Face::Lit, "Enemies", kTabAccent},
      {550, 153, Face::Normal, "Events", kMenuAccent},
      {550, 135, Face::Lit, "Events", kMenuAccent},
      {482, 149, Face::Inactive, "", 0},
      {482, 131, Face::Inactive, "", 0},
  };
  for (const ButtonSpec& b : buttons)
    DrawButton(sheet, letters, {b.X, b.Y, 66, 18}, b.Look, b.Label, b.Accent);
  DrawPressedLook(sheet);
}

}  // namespace astrel::art
