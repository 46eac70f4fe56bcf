/*
 * Finds the settings file through the environment, reads it whole under a size limit, then scans
 * its lines for one key. The scan takes a stream and knows nothing of the game. Without a readable
 * file, g.Hover.DetailsOff keeps the value it had.
 */
#include "shell/hover_setting.hpp"

#include <algorithm>
#include <cctype>
#include <cstdlib>
#include <sstream>
#include <vector>

#include "data/regular_file.hpp"
#include "state/game.hpp"

namespace astrel {

namespace {

// A settings file is a few lines; anything longer is not one.
constexpr std::size_t kMostSettingsBytes = 64 * 1024;

std::string Tidied(std::string text) {
  // unsigned char, because isspace and tolower are undefined for negative char values.
  const auto blank = [](unsigned char c) { return std::isspace(c) != 0; };
  text.erase(text.begin(), std::find_if_not(text.begin(), text.end(), blank));
  text.erase(std::find_if_not(text.rbegin(), text.rend(), blank).base(), text.end());
  std::transform(text.begin(), text.end(), text.begin(), [](unsigned char c) { return std::tolower(c); });
  return text;
}

}  // namespace

std::string SettingsFilePath() {
  const char* config = std::getenv("XDG_CONFIG_HOME");
  // A relative XDG_CONFIG_HOME is passed over in favour of HOME.
  if (config != nullptr && config[0] == '/') return std::string(config) + "/astrel/settings.ini";
  const char* home = std::getenv("HOME");
  if (home != nullptr && home[0] != '\0') return std::string(home) + "/.config/astrel/settings.ini";
  return "";
}

bool HoverDetailsOffIn(std::istream& settings) {
  bool off = false;
  for (std::string line; std::getline(settings, line);) {
    const std::size_t equals = line.find('=');
    if (equals == std::string::npos || Tidied(line.substr(0, equals)) != "hoverdetails") continue;
    // " HoverDetails = Off " splits at its first '=' into "hoverdetails" and "off", giving true; a
    // later "hoverdetails=on" sets it back to false.
    const std::string value = Tidied(line.substr(equals + 1));
    off = value == "off" || value == "no" || value == "false" || value == "0";
  }
  return off;
}

void ReadHoverSetting(Game& g) {
  const std::string path = SettingsFilePath();
  std::vector<unsigned char> bytes;
  if (path.empty() || !ReadRegularFile(path, kMostSettingsBytes, bytes, nullptr)) return;
  std::istringstream text(std::string(bytes.begin(), bytes.end()));
  g.Hover.DetailsOff = HoverDetailsOffIn(text);
}

}  // namespace astrel
