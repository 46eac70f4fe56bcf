// The window's settings file: written whole and read back the same; any
// damage, a hostile file or a file that is not there leaves the settings
// unused, with one line that says why (none for a first start), and never
// blocks or breaks the start.
#include "shell/window_settings.hpp"

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

#include "support/data_set.hpp"
#include "support/no_hang.hpp"

namespace astrel {
namespace {

namespace fs = std::filesystem;

// No member has its default value, so one lost in writing or reading shows up. The position is
// partly negative, and the last member is false, which differs from not being set.
const WindowSettings kFull{1366, 705, -20, 35, true, ScaleMode{ScaleKind::Whole, 3}, false};

// The stream is a temporary and closes at the end of the statement, so the file is complete when
// the function returns.
void WriteText(const fs::path& path, const std::string& text) { std::ofstream(path, std::ios::binary) << text; }

TEST(WindowSettings, WrittenSettingsReadBackTheSameAndTheFileIsThePlayersAlone) {
  const fs::path dir = testing::FreshFolder();
  const std::string path = (dir / "config" / "astrel" / "settings.ini").string();
  std::string why;
  // Neither config nor astrel exists yet in the fresh folder, so writing has to create both.
  ASSERT_TRUE(WriteWindowSettings(path, kFull, &why)) << why;
  std::string complaint;
  EXPECT_EQ(ReadWindowSettings(path, &complaint), kFull);
  EXPECT_EQ(complaint, "");
  struct stat folder {};
  ASSERT_EQ(stat((dir / "config" / "astrel").c_str(), &folder), 0);
  // The mask keeps only the permission bits; 0700 means that the owner alone can enter or list the
  // folder.
  EXPECT_EQ(folder.st_mode & 0777, 0700u);

  // Written again over the old one, with nothing left beside it.
  const WindowSettings fewer{std::nullopt, std::nullopt, std::nullopt, std::nullopt, false, ScaleMode{}, std::nullopt};
  ASSERT_TRUE(WriteWindowSettings(path, fewer, &why)) << why;
  // Members without a value must come back without one, which also shows that the old width of
  // 1366 did not survive in the file.
  EXPECT_EQ(ReadWindowSettings(path, &complaint), fewer);
  int files = 0;
  for ([[maybe_unused]] const auto& entry : fs::directory_iterator(dir / "config" / "astrel")) ++files;
  // A single entry means that no temporary or backup file stays beside the settings.
  EXPECT_EQ(files, 1);
}

TEST(WindowSettings, ReadsWhatAPlayerMightWriteByHand) {
  std::string fault;
  // Mixes Windows and Unix line ends, a comment, an empty line and blanks around names and values.
  // The width in the section other must not replace the 1000 read before it.
  const WindowSettings s = ParseWindowSettings(
      "; mine\r\n\n  [ window ]  \r\n  width = 1000 \r\nheight=700\nscale=sharp\nvsync=on\n[other]\nwidth=5\n", &fault);
  EXPECT_EQ(fault, "");
  EXPECT_EQ(s.Width, 1000);
  EXPECT_EQ(s.Height, 700);
  EXPECT_EQ(s.Scale, (ScaleMode{ScaleKind::Sharp, 0}));
  EXPECT_FALSE(s.Fullscreen);
  // HoverDetails is optional, so this checks that it was not set at all, not that it was set to
  // off.
  EXPECT_FALSE(s.HoverDetails);
}

// The hover details' setting shares the file, in a section of its own, and
// a window's change of size written over the file keeps it.
TEST(WindowSettings, HoverDetailsAreOnOrOffInTheGamesSection) {
  // The setting has three states: on, off and not given. An unknown key is passed over without a
  // fault, while a known key with a bad value counts as damage.
  const struct {
    const char* text;
    std::optional<bool> hover;
    bool damaged;
  } cases[] = {
      {"[game]\nhover_details=off\n", false, false},
      {"[window]\nwidth=900\n[game]\n hover_details = on \n", true, false},
      {"hover_details=off\n", std::nullopt, false},  // not in its section: a key the window does not know
      {"[game]\nhover_details=maybe\n", std::nullopt, true},
      {"[game]\nvolume=3\n", std::nullopt, false},
  };
  for (const auto& c : cases) {
    std::string fault;
    EXPECT_EQ(ParseWindowSettings(c.text, &fault).HoverDetails, c.hover) << c.text;
    EXPECT_EQ(!fault.empty(), c.damaged) << c.text << ": " << fault;
  }
  // Goes from text to settings and back without a file, as when the window's size changes: the new
  // width must not cost the player the hover setting.
  WindowSettings kept = ParseWindowSettings("[game]\nhover_details=off\n", nullptr);
  kept.Width = 1000;
  EXPECT_EQ(ParseWindowSettings(FormatWindowSettings(kept), nullptr), kept);
}

struct Damage {
  const char* text;
  const char* fault;
};

class DamagedSettings : public ::testing::TestWithParam<Damage> {};

TEST_P(DamagedSettings, AreNotUsedAtAllAndTheLineAndTheFaultAreNamed) {
  const Damage d = GetParam();
  std::string fault;
  EXPECT_EQ(ParseWindowSettings(d.text, &fault), WindowSettings{});
  EXPECT_EQ(fault, d.fault);
}

// Covers values just outside the range, such as 63 where 64 is the least, and a number too large
// for 64 bits, which must be refused rather than wrap round. In the last case the escape character
// is shown as a question mark, so the message cannot send control codes to a terminal.
INSTANTIATE_TEST_SUITE_P(
    Texts, DamagedSettings,
    ::testing::Values(
        Damage{"width=1280\nheight=tall\n", "line 2: height \"tall\" is not a number from 64 to 16384"},
        Damage{"width=99999999999999999999", "line 1: width \"99999999999999999999\" is not a number from 64 to 16384"},
        Damage{"width=63", "line 1: width \"63\" is not a number from 64 to 16384"},
        Damage{"width=-640", "line 1: width \"-640\" is not a number from 64 to 16384"},
        Damage{"x=40000", "line 1: x \"40000\" is not a number from -32767 to 32767"},
        Damage{"y=", "line 1: y \"\" is not a number from -32767 to 32767"},
        Damage{"fullscreen=yes", "line 1: fullscreen \"yes\" is neither true nor false"},
        Damage{"scale=0", "line 1: scale \"0\" is not fit, sharp or a whole factor 1 to 10"},
        Damage{"[window\nwidth=640", "line 1: \"[window\" is no section"},
        Damage{"width 640", "line 1: \"width 640\" is neither a setting nor a comment"},
        Damage{"scale=\x1b[31mfit", "line 1: scale \"?[31mfit\" is not fit, sharp or a whole factor 1 to 10"}));

TEST(WindowSettings, AMissingFileIsAFirstStartAndTellsNothing) {
  std::string complaint;
  EXPECT_EQ(ReadWindowSettings((testing::FreshFolder() / "settings.ini").string(), &complaint), WindowSettings{});
  EXPECT_EQ(complaint, "");
  // An empty path is what WindowSettingsPath gives when no folder can be found, so it counts as a
  // first start too.
  EXPECT_EQ(ReadWindowSettings("", &complaint), WindowSettings{});
  EXPECT_EQ(complaint, "");
}

TEST(WindowSettings, AHostileFileIsRefusedAtOnceWithOneLineNamingIt) {
  const fs::path dir = testing::FreshFolder();
  const fs::path fifo = dir / "fifo.ini";
  // Opening a pipe for reading normally waits until someone opens it for writing, so a plain read
  // would hang the start.
  ASSERT_EQ(mkfifo(fifo.c_str(), 0600), 0);
  fs::create_directory(dir / "folder.ini");
  // The text is a valid comment, three bytes over the limit, so its size is the only reason to
  // refuse it.
  WriteText(dir / "large.ini", "# " + std::string(kMaxSettingsBytes, 'x') + "\n");
  // The length is given because the string would otherwise end at the first zero byte and leave a
  // valid width=640. The 13 bytes are 9 of text, the 3 written as escapes and the literal's own
  // closing zero.
  WriteText(dir / "binary.ini", std::string("width=640\0\x01\x02", 13));
  // This device never reaches an end, so reading until the end of the file would not stop.
  fs::create_symlink("/dev/zero", dir / "zero.ini");
  for (const char* name : {"fifo.ini", "folder.ini", "large.ini", "binary.ini", "zero.ini"}) {
    const std::string path = (dir / name).string();
    std::string complaint;
    testing::ExpectNoHang(fifo.string(), [&] { EXPECT_EQ(ReadWindowSettings(path, &complaint), WindowSettings{}); });
    // Searching backwards from position 0 can match only at the start, so the complaint must begin
    // with the path.
    EXPECT_EQ(complaint.rfind(path, 0), 0u) << name << ": " << complaint;
    EXPECT_NE(complaint.find("the window's settings are not used"), std::string::npos) << complaint;
    EXPECT_EQ(complaint.find('\n'), std::string::npos) << "one line";
  }
}

TEST(WindowSettings, ACopyThatCannotBeWrittenIsToldAndLeavesTheOldFile) {
  const fs::path dir = testing::FreshFolder();
  // A file where the folder should be.
  WriteText(dir / "astrel", "");
  std::string why;
  EXPECT_FALSE(WriteWindowSettings((dir / "astrel" / "settings.ini").string(), kFull, &why));
  EXPECT_NE(why, "");
  EXPECT_FALSE(WriteWindowSettings("", kFull, &why));
}

TEST(WindowSettings, LiveInTheConfigFolderOfTheBaseDirectoryRules) {
  const char* xdg = std::getenv("XDG_CONFIG_HOME");
  // The values are copied before the first setenv, which may invalidate the pointers; afterwards
  // the pointers are only tested for null.
  const std::string keptXdg = xdg ? xdg : "";
  const char* home = std::getenv("HOME");
  const std::string keptHome = home ? home : "";
  setenv("HOME", "/home/player", 1);
  setenv("XDG_CONFIG_HOME", "/tmp/config", 1);
  EXPECT_EQ(WindowSettingsPath(), "/tmp/config/astrel/settings.ini");
  setenv("XDG_CONFIG_HOME", "relative/config", 1);
  EXPECT_EQ(WindowSettingsPath(), "/home/player/.config/astrel/settings.ini");
  unsetenv("XDG_CONFIG_HOME");
  EXPECT_EQ(WindowSettingsPath(), "/home/player/.config/astrel/settings.ini");
  unsetenv("HOME");
  EXPECT_EQ(WindowSettingsPath(), "");
  // Both variables are unset by now, so only one that was set before needs to be put back.
  if (xdg) setenv("XDG_CONFIG_HOME", keptXdg.c_str(), 1);
  if (home) setenv("HOME", keptHome.c_str(), 1);
}

}  // namespace
}  // namespace astrel
