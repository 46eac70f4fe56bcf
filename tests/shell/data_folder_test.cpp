// Where the game and the replay tool look for the Data folder.
#include "shell/data_folder.hpp"

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

namespace {

namespace fs = std::filesystem;
using astrel::DataFolderError;
using astrel::FindDataFolder;

// A prefix with bin/ and, as each case asks, Data beside the program and
// share/astrel/Data.
class DataFolderSearch : public ::testing::Test {
 protected:
  // The process id and the test's name keep tests that run at the same time out of each other's
  // folders. What an earlier run may have left under the same name is removed first, since a stray
  // Data folder would change the result.
  void SetUp() override {
    root_ = fs::temp_directory_path() /
            ("astrel-data-folder-" + std::to_string(::getpid()) + "-" +
             ::testing::UnitTest::GetInstance()->current_test_info()->name());
    fs::remove_all(root_);
    fs::create_directories(root_ / "bin");
  }
  void TearDown() override { fs::remove_all(root_); }

  // These only build paths; a test creates the folders it wants to be found.
  fs::path Bin() const { return root_ / "bin"; }
  fs::path Beside() const { return root_ / "bin" / "Data"; }
  fs::path Shared() const { return root_ / "share" / "astrel" / "Data"; }
  fs::path SharedGames() const { return root_ / "share" / "games" / "astrel" / "Data"; }

  fs::path root_;
};

TEST_F(DataFolderSearch, BesideTheProgramComesFirstThenTheSharedFolder) {
  const struct {
    bool beside, shared;
    int expected;  // 1 beside, 2 shared
  } cases[] = {{true, true, 1}, {true, false, 1}, {false, true, 2}};
  for (const auto& c : cases) {
    // Both places are emptied before each row, or a folder made for an earlier row would be found
    // again.
    fs::remove_all(Beside());
    fs::remove_all(root_ / "share");
    if (c.beside) fs::create_directories(Beside());
    if (c.shared) fs::create_directories(Shared());
    EXPECT_EQ(FindDataFolder(Bin(), ""), (c.expected == 1 ? Beside() : Shared()).string())
        << c.beside << c.shared;
  }
}

// The games layout of a distribution: the programs in games/, the data in
// share/games/astrel/Data. Either layout's programs find either's data.
TEST_F(DataFolderSearch, BothInstalledLayoutsAreFoundFromEitherProgramFolder) {
  fs::create_directories(root_ / "games");
  const struct {
    const char* programs;
    bool shared, sharedGames;
    // The last row has both folders present: share/astrel comes first even for a program that lies
    // in games/.
    int expected;  // 1 shared, 2 shared games
  } cases[] = {{"games", false, true, 2}, {"bin", false, true, 2}, {"games", true, false, 1},
               {"games", true, true, 1}};
  for (const auto& c : cases) {
    fs::remove_all(root_ / "share");
    if (c.shared) fs::create_directories(Shared());
    if (c.sharedGames) fs::create_directories(SharedGames());
    EXPECT_EQ(FindDataFolder(root_ / c.programs, ""), (c.expected == 1 ? Shared() : SharedGames()).string())
        << c.programs << c.shared << c.sharedGames;
  }
}

// A plain file in the first place must not end the search; it goes on to the shared folder.
TEST_F(DataFolderSearch, AFileNamedDataIsNoFolder) {
  std::ofstream(Beside()) << "not a folder";
  fs::create_directories(Shared());
  EXPECT_EQ(FindDataFolder(Bin(), ""), Shared().string());
}

TEST_F(DataFolderSearch, NoFolderSaysWhereItLooked) {
  try {
    FindDataFolder(Bin(), "");
    // FAIL leaves the test at once. It is reached only if the search returned without throwing.
    FAIL() << "found a Data folder where there is none";
  } catch (const DataFolderError& e) {
    const std::string message = e.what();
    EXPECT_NE(message.find("no Data folder"), std::string::npos) << message;
    EXPECT_NE(message.find(Beside().string()), std::string::npos) << message;
    EXPECT_NE(message.find(Shared().string()), std::string::npos) << message;
    EXPECT_NE(message.find(SharedGames().string()), std::string::npos) << message;
  }
}

// Both usual places exist throughout, so the chosen folder has to win over them, and a bad choice
// must be refused rather than replaced by one of them.
TEST_F(DataFolderSearch, TheChosenFolderWinsAndMustBeAFolder) {
  fs::create_directories(Beside());
  fs::create_directories(Shared());
  const fs::path chosen = root_ / "elsewhere";
  fs::create_directories(chosen);
  EXPECT_EQ(FindDataFolder(Bin(), chosen.string()), chosen.string());

  std::ofstream(root_ / "plain") << "x";
  const struct {
    fs::path folder;
    const char* says;
  } refused[] = {{root_ / "missing", ": no such folder (given by --data)"},
                 {root_ / "plain", ": not a folder (given by --data)"}};
  for (const auto& r : refused) {
    try {
      FindDataFolder(Bin(), r.folder.string());
      // ADD_FAILURE records the failure and goes on, so the second row is still tried.
      ADD_FAILURE() << r.folder << " was taken";
    } catch (const DataFolderError& e) {
      EXPECT_EQ(std::string(e.what()), r.folder.string() + r.says);
    }
  }
}

// Recognises the folder by the test program itself, so the executable must keep the name
// astrel_tests.
TEST(ProgramFolder, IsTheFolderOfTheRunningExecutable) {
  const fs::path folder = astrel::ProgramFolder(nullptr);
  EXPECT_TRUE(fs::exists(folder / "astrel_tests")) << folder;
}

}  // namespace
