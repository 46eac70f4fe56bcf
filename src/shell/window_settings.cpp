/*
 * Finds, reads and writes the small text file that keeps the window's settings. Reading runs from
 * the file's bytes through ParseWindowSettings, which cuts the text into lines and hands each key
 * and value to the reader of its section; the first fault drops all that was read. Writing runs
 * the other way: FormatWindowSettings makes the text, which goes to a temporary file that then
 * takes the old one's place. A setting that is not set is left out of the text, so it comes back
 * unset.
 */
#include "shell/window_settings.hpp"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <vector>

#include "data/regular_file.hpp"

namespace astrel {
namespace {

// The carriage return is cut at the end only, which lets a file with CRLF line ends read like any
// other. The result is a view into the caller's text.
std::string_view Trim(std::string_view s) {
  while (!s.empty() && (s.front() == ' ' || s.front() == '\t')) s.remove_prefix(1);
  while (!s.empty() && (s.back() == ' ' || s.back() == '\t' || s.back() == '\r')) s.remove_suffix(1);
  return s;
}

// A decimal whole number, optionally negative, within [low, high].
std::optional<int> ReadNumber(std::string_view text, int low, int high) {
  bool negative = false;
  if (!text.empty() && text.front() == '-') {
    negative = true;
    text.remove_prefix(1);
  }
  // Six digits hold every allowed limit and keep the sum below from overflowing: the most is
  // 999999. A longer text is refused even when leading zeros make its value small. A lone "-" is
  // empty by now and is refused too.
  if (text.empty() || text.size() > 6) return std::nullopt;
  long value = 0;
  for (const char c : text) {
    if (c < '0' || c > '9') return std::nullopt;
    value = value * 10 + (c - '0');
  }
  if (negative) value = -value;
  if (value < low || value > high) return std::nullopt;
  return static_cast<int>(value);
}

// The text quoted for a message: printable, and short.
std::string Shown(std::string_view text) {
  std::string shown;
  for (const char c : text.substr(0, 40)) shown += (c >= 32 && c < 127) ? c : '?';
  if (text.size() > 40) shown += "...";
  return "\"" + shown + "\"";
}

// Gives false in every case, so a reader can return it directly; a null fault only drops the
// message.
bool Fail(std::string* fault, int line, const std::string& what) {
  if (fault) *fault = "line " + std::to_string(line) + ": " + what;
  return false;
}

bool ReadSetting(WindowSettings& s, std::string_view key, std::string_view value, int line, std::string* fault) {
  auto number = [&](std::optional<int>& into, int low, int high) {
    into = ReadNumber(value, low, high);
    if (into) return true;
    return Fail(fault, line,
                std::string(key) + " " + Shown(value) + " is not a number from " + std::to_string(low) + " to " +
                    std::to_string(high));
  };
  if (key == "width") return number(s.Width, kMinSettingsSize, kMaxSettingsSize);
  if (key == "height") return number(s.Height, kMinSettingsSize, kMaxSettingsSize);
  if (key == "x") return number(s.X, -kMaxSettingsPlace, kMaxSettingsPlace);
  if (key == "y") return number(s.Y, -kMaxSettingsPlace, kMaxSettingsPlace);
  if (key == "fullscreen") {
    if (value == "true" || value == "false") {
      s.Fullscreen = value == "true";
      return true;
    }
    return Fail(fault, line, "fullscreen " + Shown(value) + " is neither true nor false");
  }
  if (key == "scale") {
    s.Scale = ParseScaleMode(value);
    if (s.Scale) return true;
    return Fail(fault, line, "scale " + Shown(value) + " is not fit, sharp or a whole factor 1 to 10");
  }
  return true;  // a key of another version of the game
}

bool ReadGameSetting(WindowSettings& s, std::string_view key, std::string_view value, int line, std::string* fault) {
  if (key == "hover_details") {
    if (value == "on" || value == "off") {
      s.HoverDetails = value == "on";
      return true;
    }
    return Fail(fault, line, "hover_details " + Shown(value) + " is neither on nor off");
  }
  return true;
}

}  // namespace

std::string WindowSettingsPath() {
  // A relative XDG_CONFIG_HOME is to be ignored, as the base directory rules say.
  const char* xdg = std::getenv("XDG_CONFIG_HOME");
  // An unset, empty or relative XDG_CONFIG_HOME falls through to HOME, which only has to be
  // non-empty.
  if (xdg != nullptr && xdg[0] == '/') return std::string(xdg) + "/astrel/settings.ini";
  const char* home = std::getenv("HOME");
  if (home != nullptr && home[0] != '\0') return std::string(home) + "/.config/astrel/settings.ini";
  return "";
}

// A key given twice keeps its last value. The caller tells a fault from an empty file by the fault
// text, since both give empty settings.
WindowSettings ParseWindowSettings(std::string_view text, std::string* fault) {
  WindowSettings s;
  enum class Section { Window, Game, Other } section = Section::Window;  // lines before any section: the window
  int line = 0;
  while (!text.empty()) {
    ++line;
    const std::size_t end = text.find('\n');
    const std::string_view raw = text.substr(0, end);
    // The last line may lack its newline; the rest of the text is then taken whole, which ends the
    // loop.
    text.remove_prefix(end == std::string_view::npos ? text.size() : end + 1);
    const std::string_view l = Trim(raw);
    if (l.empty() || l.front() == '#' || l.front() == ';') continue;
    if (l.front() == '[') {
      if (l.back() != ']') {
        Fail(fault, line, Shown(l) + " is no section");
        return {};
      }
      // A lone "[" has failed the test above, so there are at least two characters here and size()
      // - 2 cannot wrap around.
      const std::string_view name = Trim(l.substr(1, l.size() - 2));
      section = name == "window" ? Section::Window : name == "game" ? Section::Game : Section::Other;
      continue;
    }
    const std::size_t equals = l.find('=');
    if (equals == std::string_view::npos) {
      Fail(fault, line, Shown(l) + " is neither a setting nor a comment");
      return {};
    }
    // Only the first "=" splits the line, and blanks around it do not count: "width = 800" gives
    // "width" and "800". Lines of other sections need an "=" as well, but their keys are not
    // looked at.
    const std::string_view key = Trim(l.substr(0, equals)), value = Trim(l.substr(equals + 1));
    if (section == Section::Window && !ReadSetting(s, key, value, line, fault)) return {};
    if (section == Section::Game && !ReadGameSetting(s, key, value, line, fault)) return {};
  }
  return s;
}

std::string FormatWindowSettings(const WindowSettings& s) {
  std::string text =
      "# Astrel's window as it was last left; the game writes this file when the\n"
      "# window changes. width and height: the window's size when not on the whole\n"
      "# screen; x and y: its place; fullscreen: true or false; scale: fit, sharp,\n"
      "# or a whole factor 1 to 10. A file the game cannot read is not used.\n"
      "[window]\n";
  auto put = [&](const char* key, const std::string& value) { text += std::string(key) + "=" + value + "\n"; };
  if (s.Width) put("width", std::to_string(*s.Width));
  if (s.Height) put("height", std::to_string(*s.Height));
  if (s.X) put("x", std::to_string(*s.X));
  if (s.Y) put("y", std::to_string(*s.Y));
  if (s.Fullscreen) put("fullscreen", *s.Fullscreen ? "true" : "false");
  if (s.Scale) put("scale", ScaleModeName(*s.Scale));
  // This section has to come last: a key belongs to the section header above it, so a window key
  // put after it would be passed over on reading.
  if (s.HoverDetails) {
    text += "# hover_details: on or off, the boxes of details when the pointer rests.\n[game]\n";
    put("hover_details", *s.HoverDetails ? "on" : "off");
  }
  return text;
}

WindowSettings ReadWindowSettings(const std::string& path, std::string* complaint) {
  if (path.empty()) return {};
  std::vector<unsigned char> bytes;
  std::string why;
  if (!ReadRegularFile(path, kMaxSettingsBytes, bytes, &why)) {
    if (why != kFileNotFound && complaint) *complaint = path + " " + why + "; the window's settings are not used";
    return {};
  }
  std::string fault;
  const std::string_view text(reinterpret_cast<const char*>(bytes.data()), bytes.size());
  // A zero byte is valid inside a string_view and would otherwise go to the parser as part of a
  // line.
  if (text.find('\0') != std::string_view::npos) {
    if (complaint) *complaint = path + " is not a text file; the window's settings are not used";
    return {};
  }
  WindowSettings s = ParseWindowSettings(text, &fault);
  if (!fault.empty() && complaint) *complaint = path + ": " + fault + "; the window's settings are not used";
  return s;
}

bool WriteWindowSettings(const std::string& path, const WindowSettings& settings, std::string* why) {
  namespace fs = std::filesystem;
  auto fail = [&](const std::string& what) {
    if (why) *why = what;
    return false;
  };
  if (path.empty()) return fail("no folder for the settings: neither XDG_CONFIG_HOME nor HOME is set");
  const fs::path folder = fs::path(path).parent_path();
  std::error_code ec;
  if (!fs::is_directory(folder, ec)) {
    // The error is not looked at here: if the parents could not be made, mkdir fails next and
    // gives the reason.
    fs::create_directories(folder.parent_path(), ec);
    if (mkdir(folder.c_str(), 0700) != 0 && errno != EEXIST)
      return fail("cannot make " + folder.string() + ": " + std::strerror(errno));
  }
  // mkstemp replaces the six X in place, so the string then holds the real name. Being in the same
  // folder, the file can be renamed over the old one in one step.
  std::string temporary = path + ".XXXXXX";
  const int fd = mkstemp(temporary.data());
  if (fd < 0) return fail("cannot write in " + folder.string() + ": " + std::strerror(errno));
  const std::string text = FormatWindowSettings(settings);
  std::size_t written = 0;
  // write may take only part of the text, so the loop goes on from where it stopped. An
  // interrupted call is tried again; any other failure leaves written short, which the next check
  // notices.
  while (written < text.size()) {
    const ssize_t n = write(fd, text.data() + written, text.size() - written);
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) break;
    written += static_cast<std::size_t>(n);
  }
  // The text is flushed before the rename, so the settings' name is not given to a file whose
  // contents have yet to reach the disk.
  const bool whole = written == text.size() && fsync(fd) == 0;
  // Kept now because close may change errno.
  const int error = errno;
  close(fd);
  if (!whole || rename(temporary.c_str(), path.c_str()) != 0) {
    // With the text whole it was rename that failed, and errno is still its own; otherwise the
    // value kept before close applies. The text is made before unlink can change errno.
    const std::string reason = std::strerror(whole ? errno : error);
    unlink(temporary.c_str());
    return fail("cannot write " + path + ": " + reason);
  }
  return true;
}

}  // namespace astrel
