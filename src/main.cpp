// Astrel: the program. Finds Data/ beside the executable and runs the game.
#include <filesystem>
#include <stdexcept>
#include <system_error>

#include "platform/sdl_window.hpp"

int main(int, char** argv) {
  std::error_code ec;
  std::filesystem::path exe = std::filesystem::read_symlink("/proc/self/exe", ec);
  if (ec) exe = std::filesystem::absolute(argv[0]);
  const std::string dataDir = (exe.parent_path() / "Data").string();
  try {
    return astrel::RunGameWindow(dataDir);
  } catch (const std::exception& e) {
    astrel::ReportFatalError(e.what());
    return 1;
  }
}
