#pragma once
// SDL's dummy video driver for the window tests: windows with a surface in
// memory and no display.
#include <SDL.h>
#include <gtest/gtest.h>

namespace astrel::testing {

class DummyVideo : public ::testing::Test {
 protected:
  void SetUp() override {
    SDL_SetHint(SDL_HINT_VIDEODRIVER, "dummy");
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) GTEST_SKIP() << "no SDL dummy video driver: " << SDL_GetError();
    started_ = true;
  }
  void TearDown() override {
    if (started_) SDL_Quit();
  }

 private:
  bool started_ = false;
};

}  // namespace astrel::testing
