#pragma once
// With --tick-stats the window writes one line a second on standard error:
// how many ticks ran in how long, and the longest gap between two of them,
// for bench/window_bench.sh to read.
#include <algorithm>
#include <chrono>
#include <cstdio>

namespace astrel {

class TickStats {
 public:
  explicit TickStats(bool enabled) : enabled_(enabled) {}

  // Called as each tick starts; `screen` is the screen it draws.
  void OnTick(int screen) {
    if (!enabled_) return;
    const auto now = Clock::now();
    if (!started_) {
      started_ = true;
      periodStart_ = lastTick_ = now;
      return;
    }
    longest_ = std::max(longest_, now - lastTick_);
    lastTick_ = now;
    ++ticks_;
    if (now - periodStart_ < std::chrono::seconds(1)) return;
    std::fprintf(stderr, "tick-stats ticks=%ld elapsed-us=%lld longest-gap-us=%lld screen=%d\n", ticks_,
                 Microseconds(now - periodStart_), Microseconds(longest_), screen);
    std::fflush(stderr);
    periodStart_ = now;
    ticks_ = 0;
    longest_ = {};
  }

 private:
  using Clock = std::chrono::steady_clock;
  static long long Microseconds(Clock::duration d) {
    return static_cast<long long>(std::chrono::duration_cast<std::chrono::microseconds>(d).count());
  }

  bool enabled_;
  bool started_ = false;
  long ticks_ = 0;
  Clock::time_point periodStart_{}, lastTick_{};
  Clock::duration longest_{};
};

}  // namespace astrel
