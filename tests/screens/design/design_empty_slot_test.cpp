// The design screen showing a slot that holds no design, as a loaded game
// may: the hull picture on show stays, and nothing is read for the empty
// slot's name.
#include <gtest/gtest.h>

#include "replay/replay.hpp"
#include "screens/screen.hpp"
#include "shell/game_loop.hpp"
#include "state/game.hpp"
#include "state/screen_ids.hpp"

namespace astrel {
namespace {

TEST(DesignEmptySlot, AnEmptySlotOnShowKeepsThePictureThatWasShown) {
  Replay replay(ASTREL_BINARY_DIR "/Data");
  Game& g = replay.GameState();
  ShowScreen(g, kDesignScreen);
  Redraw(g);
  const std::string shown = g.DesignScreen.DesignPicturePath;
  ASSERT_FALSE(shown.empty());
  for (int slot : {0, kDesignSlots}) {
    ASSERT_TRUE(g.ShipDesigns[g.DesignRace][slot].BackGround.Trimmed().empty()) << slot;
    g.SelectedDesign = static_cast<Integer>(slot);
    EXPECT_NO_THROW(Redraw(g)) << "slot " << slot;
    EXPECT_EQ(g.DesignScreen.DesignPicturePath, shown);
  }
}

}  // namespace
}  // namespace astrel
