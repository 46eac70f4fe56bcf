// Astrel: the program. Finds the Data folder and runs the game.
//
//   astrel [--data DIR] [--continue | --load FILE] [--fullscreen | --windowed] [--scale=MODE]
//          [--video-driver=NAME] [--framebuffer=NAME] [--tick-stats]
#include <iostream>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>

#include "platform/sdl_window.hpp"
#include "shell/data_folder.hpp"

namespace {

// Printed when ReadOptions refuses the command line, so a new option needs a branch there and a
// line here.
constexpr const char* kUsage =
    "usage: astrel [--data DIR] [--continue | --load FILE] [--fullscreen | --windowed] [--scale=MODE]\n"
    "              [--video-driver=NAME] [--framebuffer=NAME] [--tick-stats]\n"
    "  --data DIR           the folder of the data set and the pictures (else beside the\n"
    "                       program, else ../share/astrel/Data from it)\n"
    "  --continue           start from the newest autosave (in $XDG_DATA_HOME/astrel, else\n"
    "                       ~/.local/share/astrel)\n"
    "  --load FILE          start from a save file\n"
    "  --fullscreen         start on the whole screen (F11 or Alt+Enter switches)\n"
    "  --windowed           start in a window\n"
    "  --scale=MODE         fit (the default), sharp (always fill the window), or a whole factor 1..10\n"
    "  --video-driver=NAME  SDL's video driver: x11, wayland, ... (else SDL_VIDEODRIVER or SDL's choice)\n"
    "  --framebuffer=NAME   how the picture reaches the display: 0 (straight, the default on X11),\n"
    "                       or a renderer: opengl, opengles2, software\n"
    "  --tick-stats         write the ticks of every second on standard error\n";

// The value of "--name=value" when the argument is that option.
std::optional<std::string> OptionValue(std::string_view argument, std::string_view name) {
  // The length test comes first, since it keeps the index of the '=' inside the argument.
  // "--scale" alone is too short to match.
  if (argument.size() <= name.size() || argument.substr(0, name.size()) != name || argument[name.size()] != '=')
    return std::nullopt;
  // "--scale=3" gives "3", and "--scale=" gives an empty string, which still counts as the option
  // being present.
  return std::string(argument.substr(name.size() + 1));
}

// The window's options; the data folder's option is read by its own reader
// and only stepped over here.
std::optional<astrel::WindowOptions> ReadOptions(int argc, char** argv) {
  astrel::WindowOptions options;
  // Starts at 1 because argv[0] is the program's own path. A repeated option overwrites the
  // earlier value.
  for (int i = 1; i < argc; ++i) {
    const std::string_view argument = argv[i];
    if (auto driver = OptionValue(argument, "--video-driver")) {
      options.VideoDriver = *driver;
    } else if (auto framebuffer = OptionValue(argument, "--framebuffer")) {
      options.Framebuffer = *framebuffer;
    } else if (argument == "--fullscreen" || argument == "--windowed") {
      // The later of the two wins: "--fullscreen --windowed" starts in a window.
      options.Fullscreen = argument == "--fullscreen";
    } else if (auto scale = OptionValue(argument, "--scale")) {
      // Stores and tests in one step; a mode that ParseScaleMode refuses rejects the whole command
      // line instead of falling back to the default.
      if (!(options.Scale = astrel::ParseScaleMode(*scale))) return std::nullopt;
    } else if (argument == "--tick-stats") {
      options.TickStats = true;
    } else if (argument == "--continue") {
      options.ContinueNewest = true;
    } else if (argument == "--load") {
      if (i + 1 >= argc) return std::nullopt;
      // Moves past the file name too, so the loop does not read it as an option.
      options.LoadPath = argv[++i];
    } else if (auto file = OptionValue(argument, "--load")) {
      options.LoadPath = *file;
    } else if (argument == "--data") {
      // Steps over the folder's name, which would otherwise be refused as an unknown option. When
      // "--data" comes last, the loop simply ends.
      ++i;
    } else if (!OptionValue(argument, "--data")) {
      // Reached by whatever no branch above knows, except "--data=DIR", which passes this test and
      // is left to DataFolderOption.
      return std::nullopt;
    }
  }
  // One place to start from.
  if (options.ContinueNewest && !options.LoadPath.empty()) return std::nullopt;
  return options;
}

}  // namespace

int main(int argc, char** argv) {
  const auto options = ReadOptions(argc, argv);
  if (!options) {
    std::cerr << kUsage;
    // Exit status 2 means a wrong command line; a failure while starting or running gives 1.
    return 2;
  }
  // Covers both the search for the data folder and the whole run, so a standard exception from
  // either ends in one report.
  try {
    const std::string dataDir =
        astrel::FindDataFolder(astrel::ProgramFolder(argv[0]), astrel::DataFolderOption(argc, argv));
    return astrel::RunGameWindow(dataDir, *options);
  } catch (const std::exception& e) {
    astrel::ReportFatalError(e.what());
    return 1;
  }
}
