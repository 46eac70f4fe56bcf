// Astrel: the program. Finds the Data folder and runs the game.
//
//   astrel [--data DIR] [--continue | --load FILE] [--video-driver=NAME] [--framebuffer=NAME] [--tick-stats]
//   astrel --check-data DIR
#include <iostream>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>

#include "data/check_data.hpp"
#include "draw/bmp.hpp"
#include "platform/sdl_window.hpp"
#include "shell/data_folder.hpp"

namespace {

constexpr const char* kUsage =
    "usage: astrel [--data DIR] [--continue | --load FILE] [--video-driver=NAME] [--framebuffer=NAME]\n"
    "              [--tick-stats]\n"
    "       astrel --check-data DIR\n"
    "  --data DIR           the folder of the data set and the pictures (else beside the\n"
    "                       program, else ../share/astrel/Data from it)\n"
    "  --continue           start from the newest autosave (in $XDG_DATA_HOME/astrel, else\n"
    "                       ~/.local/share/astrel)\n"
    "  --load FILE          start from a save file\n"
    "  --video-driver=NAME  SDL's video driver: x11, wayland, ... (else SDL_VIDEODRIVER or SDL's choice)\n"
    "  --framebuffer=NAME   how the picture reaches the display: 0 (straight, the default on X11),\n"
    "                       or a renderer: opengl, opengles2, software\n"
    "  --tick-stats         write the ticks of every second on standard error\n"
    "  --check-data DIR     check the data set and pictures in DIR, list every problem, and exit\n";

// The value of "--name=value" when the argument is that option.
std::optional<std::string> OptionValue(std::string_view argument, std::string_view name) {
  if (argument.size() <= name.size() || argument.substr(0, name.size()) != name || argument[name.size()] != '=')
    return std::nullopt;
  return std::string(argument.substr(name.size() + 1));
}

// The window's options; the data folder's option is read by its own reader
// and only stepped over here.
std::optional<astrel::WindowOptions> ReadOptions(int argc, char** argv) {
  astrel::WindowOptions options;
  for (int i = 1; i < argc; ++i) {
    const std::string_view argument = argv[i];
    if (auto driver = OptionValue(argument, "--video-driver")) {
      options.VideoDriver = *driver;
    } else if (auto framebuffer = OptionValue(argument, "--framebuffer")) {
      options.Framebuffer = *framebuffer;
    } else if (argument == "--tick-stats") {
      options.TickStats = true;
    } else if (argument == "--continue") {
      options.ContinueNewest = true;
    } else if (argument == "--load") {
      if (i + 1 >= argc) return std::nullopt;
      options.LoadPath = argv[++i];
    } else if (auto file = OptionValue(argument, "--load")) {
      options.LoadPath = *file;
    } else if (argument == "--data") {
      ++i;
    } else if (!OptionValue(argument, "--data")) {
      return std::nullopt;
    }
  }
  // One place to start from.
  if (options.ContinueNewest && !options.LoadPath.empty()) return std::nullopt;
  return options;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc == 3 && std::string_view(argv[1]) == "--check-data")
    return astrel::data::CheckDataFolder(argv[2], std::cout, astrel::CheckBmpFile) == 0 ? 0 : 1;
  const auto options = ReadOptions(argc, argv);
  if (!options) {
    std::cerr << kUsage;
    return 2;
  }
  try {
    const std::string dataDir =
        astrel::FindDataFolder(astrel::ProgramFolder(argv[0]), astrel::DataFolderOption(argc, argv));
    return astrel::RunGameWindow(dataDir, *options);
  } catch (const std::exception& e) {
    astrel::ReportFatalError(e.what());
    return 1;
  }
}
