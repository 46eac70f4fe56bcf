/*
 * Builds a component's label lines and description as text and prints them under its picture and
 * name. ComponentLines and ComponentDescription each load the row themselves, so they also work
 * without the drawing. The meaning of the row's Values depends on the component's Type, and
 * TypeLines holds that mapping.
 */
#include "screens/design/component_panel.hpp"

#include <string>
#include <vector>

#include "basic/qbcolor.hpp"
#include "basic/str.hpp"
#include "draw/text.hpp"
#include "rules/designs.hpp"
#include "screens/design/component_art.hpp"
#include "screens/label_lines.hpp"
#include "screens/ship_figures/ship_figures_layout.hpp"
#include "state/game.hpp"

namespace astrel {

namespace {

constexpr int kArtX = 430, kArtY = 10;
constexpr int kNameX = 470, kNameY = 16;
constexpr int kFirstLineY = 50;
constexpr int kLabelX = 445;
constexpr int kDescriptionX = 430;

// The ways the panel writes a value: S with Str's blank, T without it, P
// with a plus sign when positive, Q as P with a percent sign.
std::string S(int v) { return Str(v); }
std::string T(int v) { return std::to_string(v); }
// 5 gives "+5", while 0 and -2 stay "0" and "-2".
std::string P(int v) { return v >= 1 ? "+" + T(v) : T(v); }
std::string Q(int v) { return P(v) + "%"; }

using Lines = std::vector<LabelLine>;

// A line shown only when its value is not 0.
void LineIfSet(Lines& out, const char* label, int v, const std::string& text) {
  // The test is on v, not on the text: a zero still has a text such as "0%", which would otherwise
  // be shown.
  if (v != 0) out.push_back({label, text});
}

void Line(Lines& out, const char* label, const std::string& text) { out.push_back({label, text}); }

// The value is kept in hundredths, so 150 is written as 1.5x Base.
std::string TimesBase(int hundredths) { return Str(hundredths / 100.0) + "x Base"; }

// The same slot means different things from type to type: v[2] is a defence bonus for type 0 and a
// damage figure for type 3. Values are read from slot 1 on, and a type without a case adds no
// lines.
void TypeLines(Lines& out, const ComponentRecord& c) {
  const auto& v = c.Values;
  switch (c.Type) {
    case 0:
      Line(out, "Hull Modifier", TimesBase(v[1]));
      LineIfSet(out, "Defence Bonus", v[2], Q(v[2]));
      LineIfSet(out, "Combat Speed", v[3], P(v[3]));
      break;
    case 3:
      Line(out, "Range", S(v[5]));
      // Values of 2, 6 and 3 are written as 2d6+3. The lines of this type appear even when a value
      // is 0.
      Line(out, "Damage", S(v[2]) + "d" + T(v[3]) + "+" + T(v[4]));
      Line(out, "Reload", S(v[6]));
      Line(out, "Accuracy", S(v[7]));
      Line(out, "Ammo", S(v[8]));
      Line(out, "Missile Speed", S(v[9]));
      break;
    case 5:
      LineIfSet(out, "Additonal Hitpoints", v[1], S(v[1]));
      LineIfSet(out, "Deflection", v[2], S(v[2]));
      LineIfSet(out, "Regeneration", v[3], S(v[3]));
      break;
    case 6:
      LineIfSet(out, "Shield Strength", v[1], S(v[1]));
      LineIfSet(out, "Absorption", v[2], S(v[2]));
      LineIfSet(out, "Regeneration", v[3], S(v[3]));
      break;
    case 7:
      LineIfSet(out, "Additonal Components", v[1], S(v[1]));
      LineIfSet(out, "Defence Bonus", v[2], S(v[2]) + "%");
      LineIfSet(out, "Attack Bonus", v[3], S(v[3]) + "%");
      break;
    case 8:
      LineIfSet(out, "Warp Speed", v[1], "+" + T(v[1]));
      // The distance can have two lines under one label, v[2] as a plain amount and v[3] as a
      // percentage; each appears only when it is set.
      LineIfSet(out, "Warp Distance", v[2], "+" + T(v[2]));
      LineIfSet(out, "Warp Distance", v[3], S(v[3]) + "%");
      LineIfSet(out, "Combat Speed", v[4], P(v[4]));
      LineIfSet(out, "Defense Bonus", v[5], Q(v[5]));
      break;
    case 9:
      Line(out, "Warp Speed", S(v[2]));
      Line(out, "Warp Distance", S(v[3]));
      Line(out, "Combat Speed", S(v[4]));
      break;
    case 10:
      // For this type v[1] selects the set of labels, and the slots change meaning with it: v[4]
      // is accuracy in the first set and damage in the second. Other values of v[1] add no lines.
      if (v[1] == 1) {
        LineIfSet(out, "Reload Time", v[2], S(v[2]));
        LineIfSet(out, "Extra Missiles", v[3], S(v[3]));
        LineIfSet(out, "Accuracy Bonus", v[4], S(v[4]));
        LineIfSet(out, "Damage Bonus", v[5], S(v[5]));
      } else if (v[1] >= 2 && v[1] <= 4) {
        LineIfSet(out, "Firing Rate", v[2], S(v[2]));
        LineIfSet(out, "Range Bonus", v[3], S(v[3]));
        LineIfSet(out, "Damage Bonus", v[4], S(v[4]));
        LineIfSet(out, "Accuracy Bonus", v[5], S(v[5]));
      }
      break;
    default:
      break;
  }
}

}  // namespace

std::vector<LabelLine> ComponentLines(Game& g, int id) {
  Lines lines;
  if (!LoadComponentIfKnown(g, id)) return lines;
  // The row is copied, so the lines keep to this component even if ComponentRow is loaded again.
  // ComponentTypeName is given no ID, so the load above has to come first.
  const ComponentRecord c = g.ComponentRow;
  Line(lines, "Type", ComponentTypeName(g));
  // For type 0 the cost is a multiplier in hundredths, like its hull modifier; for the other types
  // it is a plain amount.
  Line(lines, "Cost", c.Type == 0 ? TimesBase(c.Cost) : T(c.Cost));
  TypeLines(lines, c);
  return lines;
}

std::vector<std::string> ComponentDescription(Game& g, int id) {
  std::vector<std::string> text;
  if (!LoadComponentIfKnown(g, id)) return text;
  for (int i = 1; i <= 5; ++i) {
    // Trailing blanks go first, so that a full stop padded with blanks still matches the mark
    // below. Slot 0 of Desc is not read.
    const std::string line = RTrim(g.ComponentRow.Desc[static_cast<std::size_t>(i)].Stored());
    // A lone full stop marks a line the component does not use.
    if (line != ".") text.push_back(line);
  }
  return text;
}

int DrawComponentPanel(Game& g, int id) {
  Surface& s = g.Screen;
  // An unknown ID gives the y where the lines would have started, so the result is a usable
  // position either way.
  if (!LoadComponentIfKnown(g, id)) return kFirstLineY;
  SetForeColor(s, kWhite);
  DrawLoadedComponent(g, s, kArtX, kArtY);
  SetTextPos(s, kNameX, kNameY);
  PrintText(g, s, g.ComponentRow.Name.Trimmed());

  SetTextPos(s, kLabelX, kFirstLineY);
  for (const LabelLine& line : ComponentLines(g, id)) PrintLabelLine(g, kLabelX, ship_figures_layout::kValueRight, line.Label, line.Value);
  for (const std::string& line : ComponentDescription(g, id)) PrintTextLine(g, kDescriptionX, line);
  // Asked for only after the last line is printed, since the result is the y below it and varies
  // with how many lines the component has.
  return NextLineY(g);
}

}  // namespace astrel
