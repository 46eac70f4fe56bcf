#pragma once
// The player's setting for the hover details, one line of the settings
// file: "HoverDetails=off" turns the boxes off; they are on without it.
#include <istream>
#include <string>

namespace astrel {

struct Game;

// $XDG_CONFIG_HOME/astrel/settings.ini, or ~/.config/astrel/settings.ini
// when XDG_CONFIG_HOME is not set; "" when there is no home either.
std::string SettingsFilePath();

// Whether the settings text turns hover details off. Keys and values are
// read without regard to case or blanks; "off", "no", "false" and "0" turn
// them off, a later line wins, anything else leaves them on.
bool HoverDetailsOffIn(std::istream& settings);

// Reads the setting from the settings file into the game; a missing or
// unreadable file leaves the boxes on.
void ReadHoverSetting(Game& g);

}  // namespace astrel
