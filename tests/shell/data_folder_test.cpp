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
using astrel::DataFolderOption;
using astrel::FindDataFolder;

// A prefix with bin/ and, as each case asks, Data beside the program and
// share/astrel/Data.
class DataFolderSearch : public ::testing::Test {
 protected:
  // The root carries the process id and the test's name, so test processes running side by side
  // never share a tree. Only bin/ is made here; each test creates the Data folders it needs.
  void SetUp() override {
    root_ = fs::temp_directory_path() /
            ("astrel-data-folder-" + std::to_string(::getpid()) + "-" +
             ::testing::UnitTest::GetInstance()->current_test_info()->name());
    // Process ids are reused, so a tree left by a run that ended before TearDown could otherwise
    // supply a stray Data folder.
    fs::remove_all(root_);
    fs::create_directories(root_ / "bin");
  }
  void TearDown() override { fs::remove_all(root_); }

  fs::path Bin() const { return root_ / "bin"; }
  fs::path Beside() const { return root_ / "bin" / "Data"; }
  fs::path Shared() const { return root_ / "share" / "astrel" / "Data"; }

  fs::path root_;
};

TEST_F(DataFolderSearch, BesideTheProgramComesFirstThenTheSharedFolder) {
  const struct {
    bool beside, shared;
    int expected;  // 1 beside, 2 shared
  } cases[] = {{true, true, 1}, {true, false, 1}, {false, true, 2}};
  for (const auto& c : cases) {
    // Every row starts with neither folder. Without this the Beside() folder made for the first
    // two rows would still stand in the third and win over Shared().
    fs::remove_all(Beside());
    fs::remove_all(root_ / "share");
    if (c.beside) fs::create_directories(Beside());
    if (c.shared) fs::create_directories(Shared());
    EXPECT_EQ(FindDataFolder(Bin(), ""), (c.expected == 1 ? Beside() : Shared()).string())
        << c.beside << c.shared;
  }
}

TEST_F(DataFolderSearch, AFileNamedDataIsNoFolder) {
  // The temporary stream closes at the end of the statement, so the file is on disk before the
  // search. A search that tested only for existence would stop at this file and never reach the
  // shared folder.
  std::ofstream(Beside()) << "not a folder";
  fs::create_directories(Shared());
  EXPECT_EQ(FindDataFolder(Bin(), ""), Shared().string());
}

TEST_F(DataFolderSearch, NoFolderSaysWhereItLooked) {
  try {
    FindDataFolder(Bin(), "");
    // Reached only when nothing was thrown; FAIL also leaves the test here.
    FAIL() << "found a Data folder where there is none";
  } catch (const DataFolderError& e) {
    const std::string message = e.what();
    // Only fragments are compared, so the wording around them may change as long as both places
    // searched are named.
    EXPECT_NE(message.find("no Data folder"), std::string::npos) << message;
    EXPECT_NE(message.find(Beside().string()), std::string::npos) << message;
    EXPECT_NE(message.find(Shared().string()), std::string::npos) << message;
  }
}

TEST_F(DataFolderSearch, TheChosenFolderWinsAndMustBeAFolder) {
  fs::create_directories(Beside());
  fs::create_directories(Shared());
  // Both default folders exist throughout this test, so the result shows the choice overriding
  // them rather than filling a gap.
  const fs::path chosen = root_ / "elsewhere";
  fs::create_directories(chosen);
  EXPECT_EQ(FindDataFolder(Bin(), chosen.string()), chosen.string());

  std::ofstream(root_ / "plain") << "x";
  const struct {
    fs::path folder;
    const char* says;
  } refused[] = {{root_ / "missing", ": no such folder (given by --data)"},
                 {root_ / "plain", ": not a folder (given by --data)"}};
  // With both defaults still present, a throw here proves that a bad choice is reported and not
  // quietly replaced by a default.
  for (const auto& r : refused) {
    try {
      FindDataFolder(Bin(), r.folder.string());
      // ADD_FAILURE records the failure and carries on, so the second row is still tried.
      ADD_FAILURE() << r.folder << " was taken";
    } catch (const DataFolderError& e) {
      EXPECT_EQ(std::string(e.what()), r.folder.string() + r.says);
    }
  }
}

TEST(DataFolderOption, ReadsBothFormsAndLeavesOtherArguments) {
  const struct {
    std::vector<const char*> args;
    const char* expected;
  } cases[] = {
      {{"astrel"}, ""},
      {{"astrel", "--data", "/a"}, "/a"},
      {{"astrel", "--data=/b"}, "/b"},
      {{"astrel", "--other", "--data", "/a", "x"}, "/a"},
      {{"astrel", "--data", "/a", "--data=/c"}, "/c"},
      {{"astrel", "--database"}, ""},
  };
  // The argument vectors have no closing null pointer, so the count is the only bound on reading
  // them. When the option is given twice the later one wins: /a followed by --data=/c yields /c.
  for (const auto& c : cases)
    EXPECT_EQ(DataFolderOption(static_cast<int>(c.args.size()), c.args.data()), c.expected) << c.args.back();
}

TEST(DataFolderOption, AnOptionWithoutAFolderIsRefused) {
  // The folder can be lacking in three ways: nothing follows the option, nothing follows the
  // equals sign, or the next argument is empty. The first needs a check of the count before the
  // next argument is read.
  const std::vector<std::vector<const char*>> cases = {
      {"astrel", "--data"}, {"astrel", "--data="}, {"astrel", "--data", ""}};
  for (const auto& args : cases)
    EXPECT_THROW(DataFolderOption(static_cast<int>(args.size()), args.data()), DataFolderError) << args.back();
}

TEST(ProgramFolder, IsTheFolderOfTheRunningExecutable) {
  // A null argument gives no path to work from, so the folder has to be found without it.
  const fs::path folder = astrel::ProgramFolder(nullptr);
  // The name must match the test executable's file name; renaming that target breaks this check.
  EXPECT_TRUE(fs::exists(folder / "astrel_tests")) << folder;
}

}  // namespace
