// Something other than a picture where a picture should be, and pictures the
// data set names but the Data folder lacks: refused at once, by name.
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <filesystem>
#include <string>

#include "data/data_file.hpp"
#include "draw/background.hpp"
#include "draw/bmp.hpp"
#include "draw/picture_check.hpp"
#include "draw/resource_error.hpp"
#include "rules/new_game.hpp"
#include "shell/game_loop.hpp"
#include "state/game.hpp"
#include "support/data_set.hpp"
#include "support/no_hang.hpp"

namespace astrel {
namespace {

namespace fs = std::filesystem;

// Turns the outcome of a load into a string, so a test compares one value whether the picture was
// refused or accepted. An exception other than ResourceError passes through and fails the test.
std::string LoadError(Game& g, const std::string& name) {
  try {
    LoadBackground(g, g.Screen, name);
  } catch (const ResourceError& e) {
    return e.what();
  }
  // No refusal reads like this, so a picture loaded by mistake shows up plainly in the failed
  // comparison.
  return "(loaded)";
}

// Opening a FIFO for reading normally blocks until something opens it for writing, and nothing
// here does. The refusal therefore has to come from the file's type, before any blocking open;
// both ways in are run under the hang guard.
TEST(HostilePicture, AFifoIsRefusedAtOnceAsAFifo) {
  Game g;
  g.DataDir = testing::FreshFolder().string();
  const std::string file = g.DataDir + "/Astrel.bmp";
  ASSERT_EQ(::mkfifo(file.c_str(), 0600), 0);
  std::string message;
  testing::ExpectNoHang(file, [&] { message = LoadError(g, "Astrel.bmp"); });
  EXPECT_EQ(message, file + ": is a FIFO, not a regular file");
  std::string why;
  // CheckBmpFile gives the bare reason, while the message from LoadBackground puts the path and a
  // colon in front of it.
  testing::ExpectNoHang(file, [&] { EXPECT_FALSE(CheckBmpFile(file, &why)); });
  EXPECT_EQ(why, "is a FIFO, not a regular file");
}

TEST(HostilePicture, ADirectoryIsRefusedAsADirectory) {
  Game g;
  g.DataDir = testing::FreshFolder().string();
  fs::create_directory(g.DataDir + "/Fleet.bmp");
  EXPECT_EQ(LoadError(g, "Fleet.bmp"), g.DataDir + "/Fleet.bmp: is a directory, not a regular file");
}

TEST(HostilePicture, NoDataFolderSaysWhereItWasLookedFor) {
  Game g;
  // The fresh folder exists but its Data subfolder is never created, so the message must name the
  // folder as well as the picture.
  g.DataDir = testing::FreshFolder().string() + "/Data";
  EXPECT_EQ(LoadError(g, "Astrel.bmp"),
            g.DataDir + "/Astrel.bmp: there is no Data folder (looked for " + g.DataDir + ")");
}

using testing::DataFolderWithPictures;

// Catches DataError too, so a data set refused for another reason appears as a differing message
// instead of an escaped exception.
std::string StartError(const std::string& folder) {
  auto g = std::make_unique<Game>();
  g->DataDir = folder;
  try {
    InitialiseGame(*g);
  } catch (const ResourceError& e) {
    return e.what();
  } catch (const DataError& e) {
    return e.what();
  }
  return "(started)";
}

// The unchanged set has to start, or the refusals below would prove nothing about the one change
// each makes.
TEST(PicturesAtTheStart, TheShippedSetStarts) { EXPECT_EQ(StartError(DataFolderWithPictures("")), "(started)"); }

struct MissingPicture {
  // Becomes the end of the test's name, so it must be unique and hold only letters, digits or
  // underscores.
  const char* Name;
  const char* Sql;
  const char* LeftOut;
  const char* Message;  // after the folder
};

class PicturesAtTheStartTest : public ::testing::TestWithParam<MissingPicture> {};

// The folder is known only when the test runs, so it is put in front of the stored message here.
TEST_P(PicturesAtTheStartTest, APictureTheSetNamesButTheFolderLacksIsRefusedByName) {
  const std::string folder = DataFolderWithPictures(GetParam().Sql, GetParam().LeftOut);
  EXPECT_EQ(StartError(folder), folder + GetParam().Message);
}

INSTANTIATE_TEST_SUITE_P(
    Missing, PicturesAtTheStartTest,
    ::testing::Values(
        MissingPicture{"PlanetOfAnUnusualSize", "UPDATE Planets SET Size = 7 WHERE ID = 9;", "",
                       "/planet77.bmp: file not found (named by table Planets, row 9)"},
        MissingPicture{"PlanetSurface", "", "planet52.bmp", "/planet52.bmp: file not found (named by table Planets, row 19)"},
        MissingPicture{"HullPicture", "UPDATE ShipSizes SET Background = 'hull9' WHERE ID = 2;", "",
                       "/hull9.bmp: file not found (named by table ShipSizes, row 2)"},
        MissingPicture{"DesignBackground", "UPDATE ShipTemplates SET BackGround = 'nohull' WHERE ID = 4;", "",
                       "/nohull.bmp: file not found (named by table ShipTemplates, row 4)"},
        MissingPicture{"ScreenBackground", "", "TestTube.bmp", "/TestTube.bmp: file not found (named by the game)"}),
    [](const auto& info) { return std::string(info.param.Name); });

TEST(PicturesAtTheStart, APictureThatIsNoBitmapIsRefusedByName) {
  // hull3.bmp is left out first because copy_file throws when its target exists. The database then
  // takes that name: a regular file that is present, so only its content can get it refused.
  const std::string folder = DataFolderWithPictures("", "hull3.bmp");
  fs::copy_file(folder + "/Astrel2.db", folder + "/hull3.bmp");
  EXPECT_EQ(StartError(folder), folder + "/hull3.bmp: not a BMP picture (named by table ShipTemplates, row 3)");
}

}  // namespace
}  // namespace astrel
