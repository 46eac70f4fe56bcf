// Started where no display can be had, the game ends at once with status 1
// and says "no display" and what it tried, instead of running unseen on a
// driver that shows nothing. Only a driver named for it is used as named.
#include <gtest/gtest.h>
#include <poll.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <utility>
#include <vector>

namespace astrel {
namespace {

struct Ended {
  int Status = -1;  // -1: still running after the wait, then killed
  std::string Told;
};

// Runs the game with only the environment given (and what the sanitizers
// need), waiting at most ten seconds; a game that runs on is killed.
Ended RunGame(const std::vector<std::pair<std::string, std::string>>& environment,
              const std::vector<std::string>& arguments = {}) {
  int err[2];
  if (pipe(err) != 0) return {};
  const pid_t pid = fork();
  if (pid == 0) {
    clearenv();
    for (const char* keep : {"ASAN_OPTIONS", "UBSAN_OPTIONS", "LSAN_OPTIONS", "PATH"})
      if (const char* v = std::getenv(keep)) setenv(keep, v, 1);
    // No Wayland socket in a folder that holds none.
    setenv("XDG_RUNTIME_DIR", ASTREL_BINARY_DIR "/no-such-runtime-folder", 1);
    setenv("HOME", ASTREL_BINARY_DIR "/test-home", 1);
    for (const auto& [name, value] : environment) setenv(name.c_str(), value.c_str(), 1);
    dup2(err[1], 2);
    close(err[0]);
    close(err[1]);
    std::vector<std::string> argv = {ASTREL_BINARY_DIR "/astrel"};
    argv.insert(argv.end(), arguments.begin(), arguments.end());
    std::vector<char*> args;
    for (auto& a : argv) args.push_back(a.data());
    args.push_back(nullptr);
    execv(args[0], args.data());
    _exit(127);
  }
  close(err[1]);
  Ended ended;
  const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
  pollfd wait{err[0], POLLIN, 0};
  while (std::chrono::steady_clock::now() < deadline) {
    if (poll(&wait, 1, 50) > 0) {
      char buffer[512];
      const ssize_t n = read(err[0], buffer, sizeof buffer);
      if (n > 0) ended.Told.append(buffer, static_cast<std::size_t>(n));
    }
    int status = 0;
    if (waitpid(pid, &status, WNOHANG) == pid) {
      ended.Status = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
      char buffer[512];
      ssize_t n;
      while ((n = read(err[0], buffer, sizeof buffer)) > 0) ended.Told.append(buffer, static_cast<std::size_t>(n));
      close(err[0]);
      return ended;
    }
  }
  kill(pid, SIGKILL);
  waitpid(pid, nullptr, 0);
  close(err[0]);
  return ended;
}

// A display number no X server listens on.
std::string DeadDisplay() {
  for (int n = 917;; ++n)
    if (!std::filesystem::exists("/tmp/.X11-unix/X" + std::to_string(n))) return ":" + std::to_string(n);
}

TEST(NoDisplay, WithoutAnyDisplayTheGameEndsWithStatusOneAndSaysWhatItTried) {
  const Ended ended = RunGame({});
  EXPECT_EQ(ended.Status, 1) << ended.Told;
  EXPECT_NE(ended.Told.find("no display"), std::string::npos) << ended.Told;
  EXPECT_NE(ended.Told.find("DISPLAY is not set"), std::string::npos) << ended.Told;
  EXPECT_NE(ended.Told.find("tried x11"), std::string::npos) << ended.Told;
  EXPECT_EQ(ended.Told.find("offscreen"), std::string::npos) << "never tried unless named";
}

TEST(NoDisplay, ADeadDisplayEndsTheGameTheSameWay) {
  const std::string dead = DeadDisplay();
  const Ended ended = RunGame({{"DISPLAY", dead}});
  EXPECT_EQ(ended.Status, 1) << ended.Told;
  EXPECT_NE(ended.Told.find("no display: DISPLAY=" + dead), std::string::npos) << ended.Told;
}

TEST(NoDisplay, ADriverNamedIsTheOneTriedWhetherOnTheCommandLineOrInTheEnvironment) {
  const Ended named = RunGame({{"DISPLAY", DeadDisplay()}}, {"--video-driver=x11"});
  EXPECT_EQ(named.Status, 1) << named.Told;
  EXPECT_NE(named.Told.find("no display: the video driver x11 did not start"), std::string::npos) << named.Told;
  const Ended fromEnvironment = RunGame({{"SDL_VIDEODRIVER", "wayland"}});
  EXPECT_EQ(fromEnvironment.Status, 1) << fromEnvironment.Told;
  EXPECT_NE(fromEnvironment.Told.find("the video driver wayland did not start"), std::string::npos)
      << fromEnvironment.Told;
}

}  // namespace
}  // namespace astrel
