// Every bitmap the game or the data set names is in Data/ at its size, and
// a second drawing gives the very same bytes as the build's.
#include <gtest/gtest.h>
#include <sqlite3.h>

#include <filesystem>
#include <fstream>
#include <set>

#include <unistd.h>

#include "art/art_fixture.hpp"
#include "draw/bmp.hpp"

namespace astrel {
namespace {

using testing::kArtDataDir;
using testing::ShippedArt;

// W and H are the exact size the file must have, in pixels.
struct Named {
  std::string File;
  int W, H;
};

// The names the data set gives, read straight from the data file.
std::vector<std::string> DataNames(const std::string& sql) {
  // A failed open or prepare leaves this list empty and reports nothing, so callers must check for
  // names they rely on.
  std::vector<std::string> names;
  sqlite3* db = nullptr;
  // immutable=1 makes SQLite read the file without locking or change checks; it is honoured
  // because SQLITE_OPEN_URI is passed.
  const std::string uri = "file:" + kArtDataDir + "/Astrel2.db?immutable=1";
  if (sqlite3_open_v2(uri.c_str(), &db, SQLITE_OPEN_READONLY | SQLITE_OPEN_URI, nullptr) == SQLITE_OK) {
    sqlite3_stmt* st = nullptr;
    if (sqlite3_prepare_v2(db, sql.c_str(), -1, &st, nullptr) == SQLITE_OK)
      while (sqlite3_step(st) == SQLITE_ROW) {
        const unsigned char* t = sqlite3_column_text(st, 0);
        // The text is copied at once because SQLite's pointer lasts only until the next step. A
        // NULL becomes an empty string.
        std::string s = t ? reinterpret_cast<const char*>(t) : "";
        while (!s.empty() && s.back() == ' ') s.pop_back();
        names.push_back(s);
      }
    // Finalizing a null statement does nothing, so this also serves a failed prepare.
    sqlite3_finalize(st);
  }
  // SQLite can hand out a handle even when opening fails, so it is closed on both paths.
  sqlite3_close(db);
  return names;
}

std::vector<Named> NamedBitmaps() {
  std::vector<Named> files = {{"Splash.bmp", 498, 282},     {"Astrel.bmp", 640, 374},
                              {"Fleet.bmp", 640, 374},      {"TestTube.bmp", 640, 374},
                              {"background full.bmp", 640, 374}, {"planet00.bmp", 640, 374}};
  // Each environment has four pictures: ID 7 gives planet70.bmp to planet73.bmp.
  for (const std::string& id : DataNames("SELECT DISTINCT ID FROM Environments"))
    for (int size = 0; size <= 3; ++size) files.push_back({"planet" + id + std::to_string(size) + ".bmp", 640, 374});
  // Rows without a background are skipped, since they would ask for a file called ".bmp". Hulls
  // that share one are listed, and read, more than once.
  for (const char* sql : {"SELECT BackGround FROM ShipTemplates", "SELECT Background FROM ShipSizes"})
    for (const std::string& hull : DataNames(sql))
      if (!hull.empty()) files.push_back({hull + ".bmp", 640, 374});
  return files;
}

TEST(ArtFiles, EveryNamedBitmapExistsAtItsSize) {
  const auto files = NamedBitmaps();
  // Six names are fixed above, so this fails when the queries return nothing and only those are
  // left.
  EXPECT_GT(files.size(), 6u + 32u) << "the data set names environments and hulls";
  for (const Named& f : files) {
    Surface s;
    std::string error;
    ASSERT_TRUE(ReadBmp(kArtDataDir + "/" + f.File, s, &error)) << f.File << ": " << error;
    EXPECT_EQ(s.Width, f.W) << f.File;
    EXPECT_EQ(s.Height, f.H) << f.File;
  }
}

TEST(ArtFiles, EverySheetHoldsEveryCellTheDataSetNames) {
  struct Column {
    const char* Sql;
    art::Sheet On;
    int Side;
  };
  // Each query yields column numbers of square cells in the top row of its sheet. The last one
  // computes them: environment ID 1 with sizes 0 to 3 gives columns 3 to 6.
  const Column columns[] = {
      {"SELECT Graphic FROM Buildings", art::Sheet::Icon32, 32},
      {"SELECT Graphic32 FROM Environments", art::Sheet::Icon32, 32},
      {"SELECT MapTile32 FROM Environments", art::Sheet::Icon32, 32},
      {"SELECT Graphic FROM ShipSizes", art::Sheet::Icon32, 32},
      {"SELECT Icon32 FROM Research WHERE Icon32 > 0", art::Sheet::Icon32, 32},
      {"SELECT Graphic FROM Component", art::Sheet::Components, 32},
      {"SELECT IconComp FROM Research WHERE IconComp > 0", art::Sheet::Components, 32},
      {"SELECT 4 * e.ID + s.Size - 1 FROM Environments e, (SELECT 0 AS Size UNION SELECT 1 UNION SELECT 2 "
       "UNION SELECT 3) s", art::Sheet::Icon64, 64},
  };
  for (const Column& c : columns) {
    Surface sheet;
    ASSERT_TRUE(ReadBmp(kArtDataDir + "/" + art::SheetFile(c.On), sheet, nullptr)) << art::SheetFile(c.On);
    for (const std::string& text : DataNames(c.Sql)) {
      // A NULL or blank value becomes -1 and fails the next check, where std::stoi would throw on
      // an empty string.
      const int col = std::stoi(text.empty() ? "-1" : text);
      ASSERT_GE(col, 0) << c.Sql;
      // The cell's right edge must lie on the sheet: column 3 of 32 pixel cells needs a width of
      // at least 128.
      EXPECT_LE(c.Side * (col + 1), sheet.Width) << c.Sql << ": column " << col;
      // One pixel that is not 0 is enough to count as drawn, and both loops stop at it.
      bool drawn = false;
      for (int y = 0; y < c.Side && !drawn; ++y)
        for (int x = 0; x < c.Side && !drawn; ++x) drawn = sheet.Get(c.Side * col + x, y) != 0;
      EXPECT_TRUE(drawn) << c.Sql << ": column " << col << " is empty";
    }
  }
}

TEST(ArtFiles, TheContactSheetIsWritten) {
  Surface s;
  ASSERT_TRUE(ReadBmp(kArtDataDir + "/contact-sheet.bmp", s, nullptr));
  EXPECT_GT(s.Width, 0);
}

// The whole file in one read (a missing file gives no bytes).
std::string Bytes(const std::string& path) {
  // Opening at the end makes tellg give the file's size.
  std::ifstream in(path, std::ios::binary | std::ios::ate);
  if (!in) return {};
  std::string bytes(static_cast<std::size_t>(in.tellg()), '\0');
  in.seekg(0);
  in.read(bytes.data(), static_cast<std::streamsize>(bytes.size()));
  // A short read sets the stream's fail state and gives no bytes, the same as a missing file.
  return in ? bytes : std::string();
}

TEST(ArtFiles, DrawingAgainGivesTheSameBytes) {
  // The build drew Data/ in its own run; this process draws again.
  namespace fs = std::filesystem;
  // The process id keeps test processes running at the same time out of each other's folder.
  const fs::path dir = fs::temp_directory_path() / ("astrel-art-" + std::to_string(::getpid()));
  fs::create_directories(dir);
  const auto& pictures = ShippedArt().Pictures;
  art::WritePictures(dir.string(), pictures);
  for (const art::Picture& p : pictures) {
    const std::string drawn = Bytes((dir / p.File).string());
    // Two missing files would both read as empty and compare equal, so the new one is checked for
    // content first.
    EXPECT_FALSE(drawn.empty()) << p.File << " not written";
    // Comparing inside EXPECT_TRUE keeps a mismatch from printing both files' bytes.
    EXPECT_TRUE(drawn == Bytes(kArtDataDir + "/" + p.File)) << p.File << " differs";
  }
  fs::remove_all(dir);
}

}  // namespace
}  // namespace astrel
