// Astrel: the program. Finds Data/ beside the executable and runs the game.
//
//   astrel [--video-driver=NAME] [--framebuffer=NAME] [--tick-stats]
#include <filesystem>
#include <iostream>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <system_error>

#include "platform/sdl_window.hpp"

namespace {

constexpr const char* kUsage =
    "usage: astrel [--video-driver=NAME] [--framebuffer=NAME] [--tick-stats]\n"
    "  --video-driver=NAME  SDL's video driver: x11, wayland, ... (else SDL_VIDEODRIVER or SDL's choice)\n"
    "  --framebuffer=NAME   how the picture reaches the display: 0 (straight, the default on X11),\n"
    "                       or a renderer: opengl, opengles2, software\n"
    "  --tick-stats         write the ticks of every second on standard error\n";

// The value of "--name=value" when the argument is that option.
std::optional<std::string> OptionValue(std::string_view argument, std::string_view name) {
  // The size test comes first, so that argument[name.size()] exists. "--framebuffer=opengl" gives
  // opengl and "--framebuffer=" an empty text; without the equals sign there is no value.
  if (argument.size() <= name.size() || argument.substr(0, name.size()) != name || argument[name.size()] != '=')
    return std::nullopt;
  return std::string(argument.substr(name.size() + 1));
}

// One unknown argument voids them all, and main then prints the usage. A repeated option keeps its
// last value.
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
    } else {
      return std::nullopt;
    }
  }
  return options;
}

}  // namespace

// Exit status 2 means a wrong command line and 1 an exception from the game; otherwise it is what
// RunGameWindow returns.
int main(int argc, char** argv) {
  const auto options = ReadOptions(argc, argv);
  if (!options) {
    std::cerr << kUsage;
    return 2;
  }
  std::error_code ec;
  // The link leads to the real executable, so starting through a symbolic link elsewhere still
  // gives the Data folder beside the program. argv[0], made absolute against the working
  // directory, serves when the link cannot be read.
  std::filesystem::path exe = std::filesystem::read_symlink("/proc/self/exe", ec);
  if (ec) exe = std::filesystem::absolute(argv[0]);
  const std::string dataDir = (exe.parent_path() / "Data").string();
  try {
    return astrel::RunGameWindow(dataDir, *options);
  } catch (const std::exception& e) {
    astrel::ReportFatalError(e.what());
    return 1;
  }
}
