// A start-up failure in the real window: the message shows in a box, and the
// game ends with status 1 once the player has read it.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <map>
#include <string>

#include "e2e/real_window.hpp"
#include "support/data_set.hpp"

namespace astrel {
namespace {

namespace fs = std::filesystem;

// The game beside a Data folder that lacks one picture.
std::string GameWithoutPicture(const std::string& picture) {
  const fs::path dir = testing::FreshFolder();
  fs::create_directory(dir / "Data");
  for (const auto& entry : fs::directory_iterator(ASTREL_BINARY_DIR "/Data")) {
    if (entry.path().filename() != picture) fs::create_symlink(entry.path(), dir / "Data" / entry.path().filename());
  }
  std::error_code linked;
  fs::create_hard_link(ASTREL_BINARY_DIR "/astrel", dir / "astrel", linked);
  if (linked) fs::copy_file(ASTREL_BINARY_DIR "/astrel", dir / "astrel");
  return (dir / "astrel").string();
}

// Pixels of another colour than the box's most common one: the writing.
int Writing(testing::RealWindow& box) {
  const Surface shown = box.Canvas();
  std::map<std::uint32_t, int> colours;
  for (int y = 0; y < std::min(box.ClientHeight(), 400); ++y)
    for (int x = 0; x < std::min(box.ClientWidth(), 640); ++x) ++colours[shown.Get(x, y)];
  int most = 0, all = 0;
  for (const auto& [colour, count] : colours) {
    most = std::max(most, count);
    all += count;
  }
  return all - most;
}

void ExpectAMessageBoxThenStatusOne(testing::RealWindow& box) {
  ASSERT_TRUE(box.Ready()) << box.Problem();
  EXPECT_GT(box.ClientWidth(), 200);
  EXPECT_GT(box.ClientHeight(), 40);
  box.Settle(300);
  EXPECT_GT(Writing(box), 200) << "the message is written in the box";
  // Return is OK in either box; the pointer in the box gives it the keys.
  box.MoveTo(box.ClientWidth() / 2, box.ClientHeight() / 2);
  box.Keys("Return");
  EXPECT_EQ(box.WaitForExit(10000), 1);
}

// An X server with only its built-in fonts: the system's box cannot be drawn
// (it asks for core fonts such a server lacks), so the game's own box shows.
TEST(FatalMessageRealWindow, AMissingPictureShowsABoxOnABareServerAndEndsWithStatusOne) {
  testing::RealWindow box(800, 600, GameWithoutPicture("MainBut.bmp"), "Astrel", {"-fp", "built-ins"});
  ExpectAMessageBoxThenStatusOne(box);
}

}  // namespace
}  // namespace astrel
