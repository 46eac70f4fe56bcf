#pragma once
// The window as the player left it, kept between games in a small text
// file, $XDG_CONFIG_HOME/astrel/settings.ini (else ~/.config/astrel/):
//
//   [window]
//   width=1280        the window's size in pixels when not on the whole screen
//   height=800
//   x=40              its place on the desktop
//   y=30
//   fullscreen=false  true: on the whole screen
//   scale=fit         fit, sharp, or a whole factor 1..10
//
//   [game]
//   hover_details=on  off: no boxes of details when the pointer rests
//
// Lines starting with # or ; are comments; keys the game does not know are
// passed over. The file is read as outside input: a missing one is the
// first start; a damaged, hostile or unreadable one is not used, which one
// line on standard error says, and the game starts with its defaults.
#include <optional>
#include <string>
#include <string_view>

#include "shell/scale_mode.hpp"

namespace astrel {

// The largest settings file read; the game writes a few hundred bytes.
inline constexpr std::size_t kMaxSettingsBytes = 16 * 1024;
// Window sizes and places kept within these; anything beyond is damage.
inline constexpr int kMinSettingsSize = 64;
inline constexpr int kMaxSettingsSize = 16384;
inline constexpr int kMaxSettingsPlace = 32767;

struct WindowSettings {
  std::optional<int> Width, Height, X, Y;
  std::optional<bool> Fullscreen;
  std::optional<ScaleMode> Scale;
  std::optional<bool> HoverDetails;  // [game]; kept here so the window's writes keep it
  bool operator==(const WindowSettings&) const = default;
};

// The settings file's path; empty when neither XDG_CONFIG_HOME (absolute)
// nor HOME is set.
std::string WindowSettingsPath();

// The settings in a text; on a fault nothing is used: empty settings, and
// *fault says where and what ("line 3: width \"wide\" is not a number").
WindowSettings ParseWindowSettings(std::string_view text, std::string* fault);
std::string FormatWindowSettings(const WindowSettings& settings);

// The settings in the file. A missing file gives empty settings and no
// complaint; any other failure gives empty settings and *complaint, one
// line naming the file.
WindowSettings ReadWindowSettings(const std::string& path, std::string* complaint);
// Writes the file whole beside its name and renames it over the old one,
// making its folder (for the player alone) when needed. False and *why
// when it cannot.
bool WriteWindowSettings(const std::string& path, const WindowSettings& settings, std::string* why);

}  // namespace astrel
