/*
 * Draws one 32 by 32 building picture, chosen by words in the building's name. DrawBuildingPicture
 * lays the ground, tries its table of word lists from top to bottom and calls the painter of the
 * first row that matches. Names without a match get a generic building, and empty names a painter
 * chosen by column. The painters share one signature, cell corner and seed, and keep no state, so
 * the same name and column give the same picture again.
 */
#include "art/building_pictures.hpp"

#include <cmath>
#include <iterator>

#include "art/advanced_buildings.hpp"
#include "art/noise.hpp"
#include "art/shapes.hpp"

namespace astrel::art {

namespace {

using Draw = void (*)(Surface&, int, int, std::uint32_t);

// The four light columns stand at x + 7, 12, 17 and 22, inside the wide block, which spans x + 5
// to x + 26.
void Government(Surface& s, int x, int y, std::uint32_t) {
  Block(s, {x + 5, y + 17, 22, 11}, Rgb(170, 150, 110));
  Block(s, {x + 12, y + 8, 8, 12}, Rgb(200, 180, 130));
  Dome(s, x + 16, y + 9, 4, Rgb(230, 190, 80));
  VLine(s, x + 16, y + 2, 3, Rgb(255, 230, 120));
  for (int i = 0; i < 4; ++i) VLine(s, x + 7 + 5 * i, y + 20, 7, Rgb(240, 230, 200));
}

// Furrows repeat every 3 pixels: a bright line, a dark line and one row where the ground shows
// through. The last pair is at y + 25 and y + 26.
void Farm(Surface& s, int x, int y, std::uint32_t) {
  for (int row = 0; row < 4; ++row) {
    HLine(s, x + 3, y + 16 + 3 * row, 26, Rgb(60, 170, 60));
    HLine(s, x + 3, y + 17 + 3 * row, 26, Rgb(30, 100, 30));
  }
  Dome(s, x + 11, y + 15, 7, Rgb(140, 210, 230));
  Dome(s, x + 23, y + 15, 5, Rgb(130, 200, 220));
  Plot(s, x + 9, y + 10, Rgb(255, 255, 255));
}

void Mine(Surface& s, int x, int y, std::uint32_t) {
  Ellipse(s, x + 21, y + 25, 8, 4, Rgb(120, 90, 60));
  Ellipse(s, x + 21, y + 24, 6, 3, Rgb(160, 120, 80));
  Line(s, x + 5, y + 28, x + 10, y + 5, Rgb(200, 200, 210));
  Line(s, x + 15, y + 28, x + 10, y + 5, Rgb(200, 200, 210));
  // The struts end on the sloping legs, which meet at x + 10, y + 5. At y + 18 the left leg has
  // moved 5 * 10 / 23, about 2 pixels, from its foot at x + 5, hence x + 7 to x + 13. Moving the
  // legs means working out both struts again.
  Line(s, x + 7, y + 18, x + 13, y + 18, Rgb(160, 160, 170));
  Line(s, x + 6, y + 23, x + 14, y + 23, Rgb(160, 160, 170));
  Fill(s, {x + 8, y + 3, 5, 3}, Rgb(230, 180, 50));
}

void Factory(Surface& s, int x, int y, std::uint32_t seed) {
  Block(s, {x + 3, y + 15, 26, 13}, Rgb(140, 120, 100));
  // Saw-tooth roof: each slope climbs 4 pixels over 8, and the next loop drops a wall from its
  // high end back to the block at y + 15.
  for (int i = 0; i < 3; ++i) Line(s, x + 3 + 8 * i, y + 15, x + 11 + 8 * i, y + 11, Rgb(180, 160, 130));
  for (int i = 0; i < 3; ++i) VLine(s, x + 11 + 8 * i, y + 11, 4, Rgb(180, 160, 130));
  Block(s, {x + 22, y + 4, 4, 12}, Rgb(120, 110, 110));
  Disc(s, x + 25, y + 3, 2, Rgb(150, 150, 150), 0.7);
  Disc(s, x + 28, y + 1, 1.6, Rgb(130, 130, 130), 0.5);
  Windows(s, {x + 4, y + 17, 18, 9}, Rgb(255, 200, 90), seed);
}

void Laboratory(Surface& s, int x, int y, std::uint32_t seed) {
  Block(s, {x + 4, y + 19, 24, 9}, Rgb(110, 130, 170));
  Dome(s, x + 16, y + 19, 10, Rgb(170, 190, 230));
  Line(s, x + 16, y + 10, x + 22, y + 4, Rgb(40, 50, 70));
  Line(s, x + 17, y + 10, x + 23, y + 4, Rgb(40, 50, 70));
  Windows(s, {x + 5, y + 20, 22, 7}, Rgb(120, 220, 255), seed);
}

void Power(Surface& s, int x, int y, std::uint32_t) {
  for (int i = 0; i < 2; ++i) {
    const int cx = x + 9 + 14 * i;
    for (int row = 0; row < 16; ++row) {
      // Half the width of the cooling tower, by integer division: 6 at the top, 4 at the waist in
      // rows 8 to 12, then widening to 3 + 4 = 7 in row 15. There the left tower ends at x + 15
      // and the right one starts at x + 16, so a wider foot would make them overlap.
      const int half = 6 - row / 4 + (row > 11 ? row - 11 : 0);
      HLine(s, cx - half, y + 11 + row, 2 * half, Mix(Rgb(200, 200, 210), Rgb(110, 110, 120), row / 16.0));
    }
    Ellipse(s, cx, y + 11, 5, 1.5, Rgb(60, 60, 70));
  }
  Disc(s, x + 16, y + 5, 3, Rgb(255, 240, 120));
  Glow(s, x + 16, y + 5, 7, Rgb(255, 200, 60), 0.8);
}

void Solar(Surface& s, int x, int y, std::uint32_t) {
  for (int i = 0; i < 3; ++i)
    for (int j = 0; j < 2; ++j) {
      // Panels of 8 pixels, 9 apart across and 10 apart down, which leaves gaps of 1 and 2 pixels.
      const Rect p{x + 3 + 9 * i, y + 8 + 10 * j, 8, 8};
      GradientDown(s, p, Rgb(60, 90, 200), Rgb(20, 30, 90));
      Outline(s, p, Rgb(150, 170, 210));
      HLine(s, p.X + 1, p.Y + 3, 6, Rgb(80, 110, 220));
    }
}

void Shipyard(Surface& s, int x, int y, std::uint32_t) {
  for (int i = 0; i < 2; ++i) {
    VLine(s, x + 4 + 22 * i, y + 5, 23, Rgb(220, 180, 60));
    VLine(s, x + 5 + 22 * i, y + 5, 23, Rgb(150, 110, 40));
  }
  HLine(s, x + 4, y + 5, 24, Rgb(230, 190, 70));
  Line(s, x + 14, y + 6, x + 14, y + 10, Rgb(180, 180, 190));
  // The hull on the slip.
  for (int col = 0; col < 18; ++col) {
    // The bow tapers from column 12 on: half is still 4 there, 3 at column 13 and 1 at column 17.
    // The strip is 2 * half + 1 high, so it shrinks from 9 to 3 pixels and stays centred on y +
    // 18.
    const int half = col < 12 ? 4 : 4 - (col - 11) / 2;
    VLine(s, x + 7 + col, y + 18 - half, 2 * half + 1, Mix(Rgb(200, 210, 230), Rgb(90, 100, 120), col / 18.0));
  }
  HLine(s, x + 7, y + 18, 14, Rgb(240, 245, 255));
  HLine(s, x + 3, y + 28, 26, Rgb(90, 90, 100));
}

void Defence(Surface& s, int x, int y, std::uint32_t) {
  Dome(s, x + 16, y + 27, 11, Rgb(110, 120, 100));
  Block(s, {x + 12, y + 13, 9, 6}, Rgb(150, 160, 140));
  ThickLine(s, x + 19, y + 15, x + 28, y + 8, 2, Rgb(190, 190, 180));
  Plot(s, x + 28, y + 7, Rgb(255, 80, 60));
  Glow(s, x + 28, y + 7, 4, Rgb(255, 60, 40), 0.6);
}

void Missile(Surface& s, int x, int y, std::uint32_t) {
  Block(s, {x + 4, y + 22, 24, 6}, Rgb(110, 110, 120));
  for (int i = 0; i < 3; ++i) {
    // Rockets stand 7 apart and are 5 wide with their fins, so 2 columns stay free between them.
    const int mx = x + 9 + 7 * i;
    Fill(s, {mx, y + 8, 3, 14}, Rgb(230, 230, 240));
    Plot(s, mx + 1, y + 6, Rgb(230, 60, 50));
    HLine(s, mx, y + 7, 3, Rgb(230, 60, 50));
    Plot(s, mx - 1, y + 20, Rgb(200, 60, 50));
    Plot(s, mx + 3, y + 20, Rgb(200, 60, 50));
  }
}

void Housing(Surface& s, int x, int y, std::uint32_t seed) {
  Block(s, {x + 3, y + 12, 7, 16}, Rgb(170, 180, 200));
  Block(s, {x + 11, y + 6, 8, 22}, Rgb(190, 200, 220));
  Block(s, {x + 20, y + 15, 8, 13}, Rgb(160, 170, 190));
  // Each tower has a seed of its own, so that the window patterns need not repeat from one to the
  // next.
  Windows(s, {x + 3, y + 12, 6, 15}, Rgb(255, 230, 150), seed);
  Windows(s, {x + 11, y + 6, 6, 21}, Rgb(255, 230, 150), seed + 1);
  Windows(s, {x + 20, y + 15, 6, 12}, Rgb(255, 230, 150), seed + 2);
}

void Radar(Surface& s, int x, int y, std::uint32_t) {
  Block(s, {x + 10, y + 22, 12, 6}, Rgb(120, 130, 150));
  VLine(s, x + 16, y + 14, 8, Rgb(180, 190, 200));
  Ellipse(s, x + 16, y + 11, 10, 5, Rgb(200, 210, 230));
  // The smaller, darker ellipse over the light one makes the dish look hollow.
  Ellipse(s, x + 16, y + 10, 8, 3, Rgb(120, 130, 160));
  Line(s, x + 16, y + 10, x + 22, y + 3, Rgb(200, 210, 230));
  Glow(s, x + 22, y + 3, 4, Rgb(120, 220, 255), 0.8);
}

void Rubble(Surface& s, int x, int y, std::uint32_t seed) {
  // The second argument of HashUnit separates the draws for x, y, width and colour. With values
  // from 0 to below 1, bx is at most x + 24 and w at most 7, so a stone stays inside the 32 pixel
  // cell. A value of 0.5 throughout gives a stone 5 wide and 4 high at x + 14, y + 19.
  for (int i = 0; i < 9; ++i) {
    const int bx = x + 3 + static_cast<int>(HashUnit(i, 1, seed) * 22);
    const int by = y + 12 + static_cast<int>(HashUnit(i, 2, seed) * 14);
    const int w = 3 + static_cast<int>(HashUnit(i, 3, seed) * 5);
    Block(s, {bx, by, w, 2 + w / 2}, Mix(Rgb(90, 84, 78), Rgb(140, 130, 120), HashUnit(i, 4, seed)));
  }
  Line(s, x + 6, y + 10, x + 12, y + 20, Rgb(70, 60, 55));
}

void Recycler(Surface& s, int x, int y, std::uint32_t) {
  for (int i = 0; i < 2; ++i) {
    Block(s, {x + 4 + 13 * i, y + 12, 10, 16}, Rgb(90, 150, 110));
    Ellipse(s, x + 9 + 13 * i, y + 12, 5, 2, Rgb(140, 200, 160));
  }
  HLine(s, x + 13, y + 18, 5, Rgb(180, 190, 200));
  Disc(s, x + 16, y + 6, 3.5, Rgb(80, 220, 120));
  // A dark disc over the middle turns the green disc into a ring.
  Disc(s, x + 16, y + 6, 1.8, Rgb(26, 30, 40));
}

void Bank(Surface& s, int x, int y, std::uint32_t) {
  Block(s, {x + 5, y + 14, 22, 14}, Rgb(200, 190, 160));
  for (int i = 0; i < 4; ++i) VLine(s, x + 8 + 5 * i, y + 16, 11, Rgb(240, 235, 215));
  // The gable widens by 2 pixels a row, from 1 at y + 3 to 21 at y + 13, and so rests on the block
  // that starts at y + 14.
  for (int i = 0; i < 11; ++i) HLine(s, x + 16 - i, y + 3 + i, 2 * i + 1, Rgb(210, 200, 170));
  Disc(s, x + 16, y + 9, 2.5, Rgb(255, 210, 60));
}

void Generic(Surface& s, int x, int y, std::uint32_t seed) {
  const Colour c = Mix(Rgb(120, 140, 170), Rgb(170, 140, 120), HashUnit(1, 1, seed));
  // Height varies with the seed while the foot stays at y + 28. With a HashUnit value of 0.5 the
  // height is 15 and the roof is at y + 13; the mast and its light are placed from h too, so they
  // follow the roof.
  const int h = 10 + static_cast<int>(HashUnit(2, 2, seed) * 10);
  Block(s, {x + 5, y + 28 - h, 14, h}, c);
  Block(s, {x + 17, y + 16, 11, 12}, Scale(c, 0.85));
  Windows(s, {x + 5, y + 28 - h, 10, h - 1}, Rgb(255, 220, 140), seed);
  VLine(s, x + 10, y + 26 - h, 2, Rgb(200, 200, 210));
  Plot(s, x + 10, y + 25 - h, Rgb(255, 80, 80));
}

// The list does not own its words: its array lives as long as the table in DrawBuildingPicture, so
// a Kind must not be kept beyond that call.
struct Kind {
  std::initializer_list<const char*> Words;
  Draw Picture;
};

}  // namespace

// The return value tells which picture was drawn: the row number for a match, the number of rows
// for the generic building, and a larger number that includes the column for a nameless cell.
// Moving rows therefore changes the returned numbers as well as the precedence.
int DrawBuildingPicture(Surface& s, int x, int y, const NamedCell& b) {
  static_assert(sizeof(std::uint32_t) == 4);
  // The more particular names come first: an orbital shipyard is no plain
  // shipyard, precursor ruins are no rubble.
  const Kind kinds[] = {
      {{"precursor", "ancient", "alien"}, PrecursorRuins},
      {{"orbital shipyard", "orbital yard", "star dock", "stardock"}, OrbitalShipyard},
      {{"platform", "orbital def", "satellite", "station"}, DefencePlatform},
      {{"fusion", "antimatter"}, FusionReactor},
      {{"arcolog", "megacity", "metropol"}, Arcology},
      {{"colony", "outpost", "landing"}, ColonyBase},
      {{"institute", "universit", "academy"}, ResearchInstitute},
      {{"stock", "bourse"}, StockExchange},
      {{"rubble", "ruin", "debris", "wreck"}, Rubble},
      {{"yard", "dock", "spaceport", "slip"}, Shipyard},
      {{"missile", "silo", "rocket"}, Missile},
      {{"defen", "fort", "barrack", "garrison", "military", "infantry", "laser", "battery", "gun", "bunker", "shield"}, Defence},
      {{"solar"}, Solar},
      {{"power", "reactor", "fusion", "fission", "generator", "energy", "plant"}, Power},
      {{"farm", "hydropon", "agri", "food", "crop"}, Farm},
      {{"mine", "mining", "ore", "extract", "drill"}, Mine},
      {{"factory", "industr", "manufact", "foundry", "robot", "works", "production", "smelter"}, Factory},
      {{"lab", "research", "science", "universit", "academy", "observ", "institute"}, Laboratory},
      {{"recycl", "clean", "filter", "waste", "purif", "scrubber", "ecolog"}, Recycler},
      {{"bank", "trade", "market", "commerce", "gold", "exchange", "tax"}, Bank},
      {{"radar", "sensor", "spy", "intel", "comm", "listening", "scanner"}, Radar},
      {{"house", "housing", "habitat", "city", "colony", "dome", "arcolog", "apartment", "settle"}, Housing},
      {{"capital", "capitol", "govern", "palace", "command", "hq", "headquarter", "senate", "council", "admin"}, Government},
  };
  // The ground goes down first, as the painters draw over it.
  Pad(s, {x, y, 32, 32});
  // Comes from the column alone, so renaming a building keeps its variation; column 3 gives 3 * 31
  // + 7 = 100.
  const auto seed = static_cast<std::uint32_t>(b.Column * 31 + 7);
  const int kindCount = static_cast<int>(std::size(kinds));
  // The first match ends the search: a name with both "fusion" and "power" gets FusionReactor,
  // four rows into the table, and never reaches Power.
  for (int k = 0; k < kindCount; ++k)
    if (NameHas(b.Name, kinds[k].Words)) {
      kinds[k].Picture(s, x, y, seed);
      return k;
    }
  // Nameless cells (no data set yet) get a picture by column, so the
  // default sheet still shows every kind.
  if (b.Name.empty()) {
    // These are the sixteen painters defined in this file. The 16 in the remainder below must
    // follow the length of the list.
    const Draw all[] = {Government, Farm, Mine, Factory, Laboratory, Power, Solar, Shipyard,
                        Defence, Missile, Housing, Radar, Rubble, Recycler, Bank, Generic};
    // Column 18 gives 18 % 16 = 2, the mine, just as column 2 does, but the returned numbers
    // differ because they contain the column itself.
    all[b.Column % 16](s, x, y, seed);
    return kindCount + 1 + b.Column;
  }
  Generic(s, x, y, seed);
  return kindCount;
}

}  // namespace astrel::art
