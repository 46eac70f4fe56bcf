#pragma once
// A scratch folder of this test process under the system's temporary
// folder, named by its stem and the process, made when it is first asked
// for and removed with everything in it when the process ends: declared
// static where it is used, so that a run of the suite leaves nothing behind.
#include <filesystem>
#include <string>
#include <system_error>

#include <unistd.h>

namespace astrel::testing {

class ProcessFolder {
 public:
  explicit ProcessFolder(const std::string& stem)
      : path_(std::filesystem::temp_directory_path() / (stem + "-" + std::to_string(::getpid()))) {}
  ~ProcessFolder() {
    std::error_code ignored;
    std::filesystem::remove_all(path_, ignored);
  }
  ProcessFolder(const ProcessFolder&) = delete;
  ProcessFolder& operator=(const ProcessFolder&) = delete;

  // The folder, made again if a test removed it.
  const std::filesystem::path& Path() const {
    std::filesystem::create_directories(path_);
    return path_;
  }

 private:
  std::filesystem::path path_;
};

}  // namespace astrel::testing
