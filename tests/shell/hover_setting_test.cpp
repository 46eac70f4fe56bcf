/*
 * Checks the switch for the hover boxes in two steps: first the parser alone on text streams, then
 * the whole path from XDG_CONFIG_HOME through the settings file into a Game. The second step
 * changes the process environment and the disk, so it saves the variable first and restores it at
 * the end.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "shell/hover_setting.hpp"
#include "state/game.hpp"

namespace astrel {
namespace {

// Case and surrounding blanks do not matter, section headers are passed over, and the last line
// wins: off followed by on leaves the boxes on.
TEST(HoverSetting, OneLineTurnsTheBoxesOff) {
  const struct {
    const char* text;
    bool off;
  } cases[] = {
      {"", false},
      {"HoverDetails=off\n", true},
      {"  hoverdetails = OFF  \n", true},
      {"[Game]\nScale=2\nHoverDetails=no\n", true},
      {"HoverDetails=false", true},
      {"HoverDetails=0\n", true},
      {"HoverDetails=on\n", false},
      {"HoverDetails=off\nHoverDetails=on\n", false},
      {"HoverDetails\n", false},
      {"# HoverDetails off\n", false},
      {"Hover=off\n", false},
  };
  for (const auto& c : cases) {
    std::istringstream in(c.text);
    EXPECT_EQ(HoverDetailsOffIn(in), c.off) << c.text;
  }
}

TEST(HoverSetting, IsReadFromTheSettingsFileWhereTheConfigurationLives) {
  const std::filesystem::path home =
      std::filesystem::temp_directory_path() / ("astrel-settings-" + std::to_string(::getpid()));
  std::filesystem::create_directories(home / "astrel");
  const char* before = std::getenv("XDG_CONFIG_HOME");
  // Copied because a later setenv may invalidate the pointer that getenv returned.
  const std::string saved = before != nullptr ? before : "";
  ::setenv("XDG_CONFIG_HOME", home.c_str(), 1);
  EXPECT_EQ(SettingsFilePath(), (home / "astrel" / "settings.ini").string());
  {
    Game g;
    ReadHoverSetting(g);
    EXPECT_FALSE(g.Hover.DetailsOff) << "no file: the boxes are on";
  }
  // The temporary stream is closed at the end of this statement, so the text is on disk before it
  // is read.
  std::ofstream(home / "astrel" / "settings.ini") << "HoverDetails=off\n";
  {
    Game g;
    ReadHoverSetting(g);
    EXPECT_TRUE(g.Hover.DetailsOff);
  }
  // A folder in the file's place is no settings file.
  std::filesystem::remove(home / "astrel" / "settings.ini");
  std::filesystem::create_directories(home / "astrel" / "settings.ini");
  {
    Game g;
    ReadHoverSetting(g);
    EXPECT_FALSE(g.Hover.DetailsOff);
  }
  if (before != nullptr) ::setenv("XDG_CONFIG_HOME", saved.c_str(), 1);
  else ::unsetenv("XDG_CONFIG_HOME");
  std::filesystem::remove_all(home);
}

}  // namespace
}  // namespace astrel
