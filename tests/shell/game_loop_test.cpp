/*
 * Calls the frame loop's pointer handlers, OnTick and Redraw directly on a Game, with no real
 * window or event source, and reads the outcome from the Game's fields and the pixels of its
 * Window surface. Input handlers record the pointer and button at once, while the old button is
 * brought up to date by the tick, so the order of calls matters in the button cases. Only the
 * start-up case uses the shipped game; the others size the arrays of an empty one.
 */
#include "shell/game_loop.hpp"

#include <gtest/gtest.h>

#include <memory>

#include "state/game.hpp"
#include "support/d_shipped_game.hpp"

namespace astrel {
namespace {

std::unique_ptr<Game> BareGame() {
  auto g = std::make_unique<Game>();
  DimensionArrays(*g);
  return g;
}

TEST(StartUp, TheDesignScreenOpensOnThePlayersFirstDesign) {
  auto g = testing::StartShippedGame();
  EXPECT_EQ(g->SelectedDesign, 1);
  EXPECT_EQ(g->DesignRace, 1);
  EXPECT_EQ(g->DesignScreen.HotDesign, 1);
  EXPECT_EQ(g->DesignScreen.HotDesignRace, 1);
}

TEST(PointerState, PositionsRoundHalvesToEvenAndKeepThePreviousOne) {
  auto g = BareGame();
  // Halves on both sides of an even number tell the rounding rules apart: rounding up would give
  // 101 and 51 here, and truncating would give 101 and 49 for the next move.
  OnMouseMove(*g, 100.5, 50.5);
  EXPECT_EQ(g->MouseX, 100);
  EXPECT_EQ(g->MouseY, 50);
  OnMouseMove(*g, 101.5, 49.5);
  EXPECT_EQ(g->MouseX, 102);
  EXPECT_EQ(g->MouseY, 50);
  EXPECT_EQ(g->MouseOldX, 100);
  EXPECT_EQ(g->MouseOldY, 50);
}

TEST(PointerState, OnlyTheReleaseClearsTheButton) {
  auto g = BareGame();
  OnMouseDown(*g, 2, 10, 10);
  EXPECT_EQ(g->MouseButton, 2);
  OnMouseMove(*g, 20, 30);
  EXPECT_EQ(g->MouseButton, 2);
  OnMouseUp(*g, 2, 20, 30);
  EXPECT_EQ(g->MouseButton, 0);
}

TEST(FrameLoop, AfterEveryTickTheOldButtonIsTheButton) {
  auto g = BareGame();
  g->CurrentScreen = 99;  // a press on no screen does nothing of its own
  OnTick(*g);
  EXPECT_EQ(g->TickCount, 1);
  EXPECT_EQ(g->MouseOldButton, 0);
  OnMouseDown(*g, 1, 300, 300);
  EXPECT_EQ(g->MouseOldButton, 0) << "the press is seen by the next tick";
  OnTick(*g);
  EXPECT_EQ(g->MouseOldButton, 1);
  OnMouseUp(*g, 1, 300, 300);
  EXPECT_EQ(g->MouseOldButton, 1) << "during the release it still holds the last tick's state";
  OnTick(*g);
  EXPECT_EQ(g->MouseOldButton, 0);
  EXPECT_EQ(g->TickCount, 3);
}

TEST(FrameLoop, TheBackBufferLandsInsideTheFrame) {
  auto g = BareGame();
  g->CurrentScreen = 99;  // no screen: only the back buffer's background shows
  g->Screen.Background.assign(g->Screen.Pixels.size(), 0x00ABCDEF);
  OnTick(*g);
  EXPECT_EQ(g->Window.Get(8, 19), 0x00ABCDEFu);
  EXPECT_EQ(g->Window.Get(631, 391), 0x00ABCDEFu);
}

TEST(DebugOverlay, ShowsOnlyInDebugModeAndBelowTheBar) {
  auto g = BareGame();
  g->CurrentScreen = 99;
  auto whitePixels = [&] {
    int n = 0;
    for (int y = 10; y < 40; ++y)
      for (int x = 10; x < 200; ++x) n += g->Window.Get(x, y) == 0x00FFFFFFu;
    return n;
  };
  g->MouseY = 100;
  Redraw(*g);
  EXPECT_EQ(whitePixels(), 0);
  g->DebugMode = true;
  Redraw(*g);
  EXPECT_GT(whitePixels(), 20);
  // The window still holds the overlay's white pixels from the last Redraw, so a count of zero
  // also shows that they were painted over.
  g->MouseY = 17;
  Redraw(*g);
  EXPECT_EQ(whitePixels(), 0);
}

}  // namespace
}  // namespace astrel
