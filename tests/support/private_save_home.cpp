// Every test process keeps its saves (the quick slot that random keys press
// F5 and F9 on, the autosaves) in a folder of its own, so tests running side
// by side never load each other's games.
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <string>
#include <system_error>

namespace {

class PrivateSaveHome {
 public:
  PrivateSaveHome() {
    const char* shared = std::getenv("XDG_DATA_HOME");
    const std::filesystem::path base = shared != nullptr && shared[0] == '/' ? shared : ASTREL_BINARY_DIR "/test-home";
    folder_ = base / ("process-" + std::to_string(::getpid()));
    setenv("XDG_DATA_HOME", folder_.c_str(), 1);
  }
  ~PrivateSaveHome() {
    std::error_code ec;
    std::filesystem::remove_all(folder_, ec);
  }
  PrivateSaveHome(const PrivateSaveHome&) = delete;
  PrivateSaveHome& operator=(const PrivateSaveHome&) = delete;

 private:
  std::filesystem::path folder_;
};

const PrivateSaveHome kPrivateSaveHome;

}  // namespace
