// `--check-data`: every problem of a data folder, each on its line with its
// place and what is allowed, then the count; a sound folder says so.
#include <gtest/gtest.h>
#include <sys/wait.h>

#include <cstdio>
#include <filesystem>
#include <sstream>
#include <string>
#include <vector>

#include "data/check_data.hpp"
#include "data/data_file.hpp"
#include "draw/bmp.hpp"
#include "state/game.hpp"
#include "support/data_set.hpp"
#include "support/refused_data.hpp"

namespace astrel {
namespace {

// A final newline adds no empty line, so the last element is the report's closing line.
std::vector<std::string> Lines(const std::string& text) {
  std::vector<std::string> lines;
  std::istringstream in(text);
  for (std::string line; std::getline(in, line);) lines.push_back(line);
  return lines;
}

// Count is what the check returned and Lines is what it printed. Two problems give a Count of 2
// and three lines, the last being the total.
struct Checked {
  int Count;
  std::vector<std::string> Lines;
};

Checked Check(const std::string& folder) {
  std::ostringstream out;
  const int count = data::CheckDataFolder(folder, out, CheckBmpFile);
  return {count, Lines(out.str())};
}

using testing::DataFolderWithPictures;

// Comparing the whole list also proves that nothing else is printed for a sound folder.
TEST(CheckData, TheShippedFolderIsSound) {
  const Checked checked = Check(ASTREL_BINARY_DIR "/Data");
  EXPECT_EQ(checked.Count, 0);
  EXPECT_EQ(checked.Lines, std::vector<std::string>{"data set ok"});
}

TEST(CheckData, NamesEveryProblemOfASetWithSeveral) {
  // The statements change Buildings before Planets, yet the report must give Planets first: its
  // order comes from the data set, not from the changes.
  const std::string folder = DataFolderWithPictures(
      "UPDATE Races SET Research = 0, Gold = -1;"
      "UPDATE Buildings SET Pop = -5 WHERE ID = 3;"
      "UPDATE Buildings SET Maintenance = 'lots' WHERE ID = 4;"
      "UPDATE Planets SET Environment = 99 WHERE ID = 5;"
      "UPDATE PlanCon SET GridX = 12 WHERE rowid = 2;"
      "UPDATE ShipSizes SET Background = '../elsewhere' WHERE ID = 2;"
      "UPDATE ShipTemplates SET BackGround = 'nohull' WHERE ID = 3;");
  const Checked checked = Check(folder);
  const std::string db = folder + "/Astrel2.db: ";
  const std::vector<std::string> expected = {
      db + "table Races, row 1, field Research: 0 lies outside 1..32767",
      db + "table Races, row 1, field Gold: -1 lies outside 1..32767",
      db + "table Planets, row 5, field Environment: 99 lies outside the environments 1..8",
      db + "table PlanCon, row 2, field GridX: 12 lies outside the grid cells 1..11",
      db + "table Buildings, row 3, field Pop: -5 lies outside 0..1000000000",
      db + "table Buildings, row 4, field Maintenance: 'lots' is not a number (allowed: 0..32767)",
      db + "table ShipSizes, row 2, field Background: '../elsewhere' is no plain file name (it names a folder)",
      folder + "/nohull.bmp: file not found (named by table ShipTemplates, row 3)",
  };
  // In the data set's order: table by table, row by row.
  std::size_t after = 0;
  for (const std::string& problem : expected) {
    // The line count stands for "not found". The loop stops at the first line that starts with the
    // expected text, so a line may go on after it.
    std::size_t at = checked.Lines.size();
    for (std::size_t k = 0; k < checked.Lines.size() && at == checked.Lines.size(); ++k) {
      if (checked.Lines[k].find(problem) == 0) at = k;
    }
    EXPECT_LT(at, checked.Lines.size()) << "not named: " << problem;
    EXPECT_GE(at, after) << "out of order: " << problem;
    // A problem that was not found leaves this at the line count, so those found after it fail as
    // out of order too. Read the first failure first.
    after = at;
  }
  // The closing line with the total is not a problem, hence the 1 taken off.
  EXPECT_EQ(checked.Count, static_cast<int>(checked.Lines.size()) - 1) << "one line per problem";
  EXPECT_EQ(checked.Lines.back(), std::to_string(checked.Count) + " problems");
  // The expected list need not be complete; the report may hold further problems.
  EXPECT_GE(checked.Count, static_cast<int>(expected.size()));
}

// The game's own start names the first problem and points to the check.
TEST(CheckData, TheOpeningNamesTheFirstProblemAndCountsTheRest) {
  const std::string folder = testing::DataFolder("UPDATE Races SET Research = 0, Gold = -1;");
  const testing::Opening two = testing::OpenDataSet(folder);
  ASSERT_FALSE(two.Opened) << "accepted";
  // The whole message is compared: with two problems the first is spelled out and the other
  // counted as "1 more problem".
  EXPECT_EQ(two.Refusal, folder + "/Astrel2.db: table Races, row 1, field Research: 0 lies outside 1..32767"
                                  " (and 1 more problem: astrel --check-data " + folder + " lists them all)");
  EXPECT_EQ(two.Problems, 2u);
  const std::string one = testing::DataFolder("UPDATE Races SET Gold = -1;");
  const testing::Opening first = testing::OpenDataSet(one);
  ASSERT_FALSE(first.Opened) << "accepted";
  // With a single problem the message ends after the range, without a pointer to the check.
  EXPECT_EQ(first.Refusal, one + "/Astrel2.db: table Races, row 1, field Gold: -1 lies outside 1..32767");
}

// The empty change leaves the tables as they are, so the two deleted pictures are the only faults.
// Splash is reported first although Icon32 is deleted first.
TEST(CheckData, AMissingSheetIsNamed) {
  const std::string folder = DataFolderWithPictures("");
  std::filesystem::remove(folder + "/Icon32.bmp");
  std::filesystem::remove(folder + "/Splash.bmp");
  const Checked checked = Check(folder);
  EXPECT_EQ(checked.Lines, (std::vector<std::string>{folder + "/Splash.bmp: file not found (named by the game)",
                                                      folder + "/Icon32.bmp: file not found (named by the game)",
                                                      "2 problems"}));
}

// A missing table gives one line, not one for each of its fields, and the check goes on to the
// tables after it. The exact comparison also shows that no faults of values or pictures are added.
TEST(CheckData, EveryMissingTableAndFieldIsNamed) {
  const std::string folder = testing::DataFolder(
      "DROP TABLE BuildOrder; ALTER TABLE Buildings DROP COLUMN DefHits; ALTER TABLE Component DROP COLUMN Cost;");
  const Checked checked = Check(folder);
  const std::string db = folder + "/Astrel2.db: ";
  EXPECT_EQ(checked.Lines, (std::vector<std::string>{db + "table Buildings has no field DefHits",
                                                      db + "table BuildOrder is missing",
                                                      db + "table Component has no field Cost", "3 problems"}));
}

// Without the data file the check stops at that one line, with no list of missing pictures, and
// the total is in the singular.
TEST(CheckData, AFolderWithoutADataFileHasOneProblem) {
  const std::string folder = testing::FreshFolder().string();
  const Checked checked = Check(folder);
  EXPECT_EQ(checked.Lines, (std::vector<std::string>{folder + "/Astrel2.db: the data file is missing", "1 problem"}));
}

// Status is the exit code, or -1 when there is none. Output holds standard output and standard
// error together.
struct ProgramRun {
  int Status;
  std::string Output;
};

// The arguments reach the shell as they stand, so callers put paths in single quotes, and a path
// must not hold a single quote itself.
ProgramRun RunProgram(const std::string& program, const std::string& arguments) {
  const std::string command = std::string(ASTREL_BINARY_DIR) + "/" + program + " " + arguments + " 2>&1";
  FILE* pipe = popen(command.c_str(), "r");
  std::string text;
  char buffer[256];
  while (pipe && fgets(buffer, sizeof buffer, pipe)) text += buffer;
  // The output is read to its end before pclose waits for the program; closing earlier could cut
  // off a program that is still writing.
  const int status = pipe ? pclose(pipe) : -1;
  // Only a normal exit carries an exit code. Anything else, a failed popen included, gives -1,
  // which matches neither the 0 nor the 1 the tests expect.
  return {WIFEXITED(status) ? WEXITSTATUS(status) : -1, text};
}

// Both programs check a folder and exit: 0 for a sound one, 1 with the list.
TEST(CheckData, BothProgramsCheckAFolderAndExit) {
  // One loop for both programs holds them to the same output, byte for byte.
  for (const char* program : {"astrel", "astrel-replay"}) {
    const ProgramRun sound = RunProgram(program, "--check-data '" ASTREL_BINARY_DIR "/Data'");
    EXPECT_EQ(sound.Status, 0) << program;
    EXPECT_EQ(sound.Output, "data set ok\n") << program;
  }
  const std::string folder = DataFolderWithPictures("UPDATE Races SET Research = 0, Gold = -1;");
  for (const char* program : {"astrel", "astrel-replay"}) {
    // The report ends with its total and the exit code is 1 however many problems there are: here
    // two problems still give 1.
    const ProgramRun broken = RunProgram(program, "--check-data '" + folder + "'");
    EXPECT_EQ(broken.Status, 1) << program;
    EXPECT_EQ(broken.Output, folder + "/Astrel2.db: table Races, row 1, field Research: 0 lies outside 1..32767\n" +
                                 folder + "/Astrel2.db: table Races, row 1, field Gold: -1 lies outside 1..32767\n"
                                          "2 problems\n")
        << program;
  }
  // Starting on it refuses with the first and points to the check.
  const ProgramRun start = RunProgram("astrel-replay", "--data '" + folder + "' /dev/null");
  EXPECT_EQ(start.Status, 1);
  // The text is searched for, not compared whole, because the message has the file, table and row
  // in front of this part.
  EXPECT_NE(start.Output.find("field Research: 0 lies outside 1..32767 (and 1 more problem: astrel --check-data " +
                              folder + " lists them all)"),
            std::string::npos)
      << start.Output;
}

}  // namespace
}  // namespace astrel
