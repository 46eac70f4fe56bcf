/*
 * Checks picture names taken from the data set and gathers the files they lead to. Both paths
 * reduce a stored name with KeptName, so the name that is checked is the name that is listed. The
 * gathering runs from fixed files through planets and ship templates to ship sizes, and that order
 * decides which source a shared file is credited to.
 */
#include "data/picture_names.hpp"

#include <set>

#include "basic/fixed_text.hpp"
#include "basic/str.hpp"
#include "data/data_source.hpp"

namespace astrel::data {
namespace {

// The name as the game keeps it: trimmed, cut to its 25 characters, and
// shown without trailing blanks.
std::string KeptName(std::string_view stored) { return Name25(RTrim(stored)).Trimmed(); }

}  // namespace

std::string PictureNameFault(std::string_view stored) {
  const std::string name = KeptName(stored);
  if (name.empty()) return "names no picture (the name is empty)";
  for (char c : name) {
    // Where char is signed, a byte such as 0xE9 is negative and would pass for a control character
    // without this cast.
    const auto byte = static_cast<unsigned char>(c);
    if (c == '/' || c == '\\') return "'" + name + "' is no plain file name (it names a folder)";
    if (byte < 0x20 || byte == 0x7F) return "the picture name holds a control character";
  }
  // Two dots in a row are refused anywhere, so "a..b" fails too.
  if (name.find("..") != std::string::npos) return "'" + name + "' is no plain file name (it holds \"..\")";
  return "";
}

std::vector<NamedPicture> PicturesNamed(DataFile& f) {
  std::vector<NamedPicture> pictures;
  std::set<std::string> seen;
  auto add = [&](const std::string& file, const std::string& namedBy) {
    // The first source to name a file keeps it; names differing only in case count as two files.
    if (seen.insert(file).second) pictures.push_back({file, namedBy});
  };
  // The splash, the sprite sheets and the screens' own backgrounds.
  for (const char* fixed : {"Splash.bmp", "Astrel.bmp", "MainBut.bmp", "Icon16.bmp", "Icon32.bmp", "Icon64.bmp",
                            "Weapon.bmp", "Ship1.bmp", "Components.bmp", "planet00.bmp", "Fleet.bmp", "TestTube.bmp",
                            "background full.bmp"}) {
    add(fixed, "the game");
  }
  // A surveyed planet shows the surface of its environment and size.
  const int planets = f.RowCount(TableId::Planets);
  for (int k = 0; k < planets; ++k) {
    const RowReader r = f.ReadPosition(TableId::Planets, k);
    // The numbers are joined unpadded: environment 1 with size 2 gives "planet12.bmp".
    add("planet" + std::to_string(r.IntegerOf("Environment")) + std::to_string(r.IntegerOf("Size")) + ".bmp",
        "table Planets, row " + std::to_string(k + 1));
  }
  const int templates = f.RowCount(TableId::ShipTemplates);
  for (int k = 0; k < templates; ++k) {
    const RowReader r = f.ReadPosition(TableId::ShipTemplates, k);
    // The suffix is added after the cut, so it takes none of the 25 characters.
    add(KeptName(r.TextOf("BackGround")) + ".bmp", "table ShipTemplates, row " + std::to_string(k + 1));
  }
  const int sizes = f.RowCount(TableId::ShipSizes);
  for (int k = 0; k < sizes; ++k) {
    const RowReader r = f.ReadPosition(TableId::ShipSizes, k);
    add(KeptName(r.TextOf("Background")) + ".bmp", "table ShipSizes, row " + std::to_string(k + 1));
  }
  f.ResetReads();
  return pictures;
}

}  // namespace astrel::data
