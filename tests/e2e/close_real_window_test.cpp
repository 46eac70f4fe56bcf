// Closing the real window after a while of play: as a window manager asks,
// twenty times after a few seconds of random clicks, keys and drags each,
// and by the end of the desktop session. Every exit is 0 and leaves the
// exit autosave for "astrel --continue".
#include <gtest/gtest.h>

#include <signal.h>

#include <cstdlib>
#include <filesystem>
#include <random>
#include <string>

#include "e2e/real_window.hpp"

namespace astrel::testing {
namespace {

namespace fs = std::filesystem;

fs::path ExitAutosave() { return fs::path(ASTREL_BINARY_DIR) / "test-home" / "astrel" / "autosave-exit.json"; }

// Clicks anywhere, drags, and the keys the game answers, from a seed.
void PlayAtRandom(RealWindow& window, unsigned seed, int steps) {
  std::mt19937 random(seed);
  std::uniform_int_distribution<int> x(0, 639), y(0, 399), what(0, 9);
  const char* keys[] = {"a", "Return", "Escape", "BackSpace", "Shift_L", "Control_L"};
  for (int i = 0; i < steps; ++i) {
    const int kind = what(random);
    if (kind < 6) {
      window.Click(x(random), y(random));
    } else if (kind < 8) {
      window.Press(x(random), y(random), kind == 6 ? 1 : 3);
      window.Release(x(random), y(random), kind == 6 ? 1 : 3);
    } else {
      const std::string key = keys[random() % 6];
      window.KeyDown(key);
      window.KeyUp(key);
    }
  }
  window.Settle(100);
}

// Twenty closes; the sanitizers' slow start makes that five there.
#if defined(__SANITIZE_ADDRESS__)
constexpr unsigned kCloses = 5;
#else
constexpr unsigned kCloses = 20;
#endif

// The steps of random play before each close; ASTREL_CLOSE_TEST_STEPS asks
// for a longer play by hand (a thousand steps are a few minutes).
int PlaySteps() {
  const char* asked = std::getenv("ASTREL_CLOSE_TEST_STEPS");
  return asked != nullptr && std::atoi(asked) > 0 ? std::atoi(asked) : 8;
}

TEST(CloseRealWindow, ClosedAsTheWindowManagerAsksAfterRandomPlayItExitsWithZeroEveryTime) {
  for (unsigned run = 0; run < kCloses; ++run) {
    std::error_code ignored;
    fs::remove(ExitAutosave(), ignored);
    RealWindow window(1280, 800);
    ASSERT_TRUE(window.Ready()) << window.Problem();
    PlayAtRandom(window, run, PlaySteps());
    EXPECT_EQ(window.CloseAsTheWindowManagerAsks(), 0) << "run " << run;
    EXPECT_TRUE(fs::exists(ExitAutosave())) << "run " << run;
  }
}

TEST(CloseRealWindow, TheEndOfTheDesktopSessionSavesAndExitsWithZero) {
  for (const int sig : {SIGHUP, SIGTERM}) {
    std::error_code ignored;
    fs::remove(ExitAutosave(), ignored);
    RealWindow window(1280, 800);
    ASSERT_TRUE(window.Ready()) << window.Problem();
    PlayAtRandom(window, 100 + sig, 6);
    EXPECT_EQ(window.Signal(sig), 0) << "signal " << sig;
    EXPECT_TRUE(fs::exists(ExitAutosave())) << "signal " << sig;
  }
}

}  // namespace
}  // namespace astrel::testing
