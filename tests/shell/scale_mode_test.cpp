// The scale modes a player may name on the command line or in the settings.
#include "shell/scale_mode.hpp"

#include <gtest/gtest.h>

namespace astrel {
namespace {

TEST(ScaleMode, ReadsTheWordsAndTheWholeFactorsAndGivesThemBack) {
  for (const char* text : {"fit", "sharp", "1", "2", "9", "10"}) {
    const auto mode = ParseScaleMode(text);
    ASSERT_TRUE(mode) << text;
    EXPECT_EQ(ScaleModeName(*mode), text);
  }
  EXPECT_EQ(ParseScaleMode("3"), (ScaleMode{ScaleKind::Whole, 3}));
}

TEST(ScaleMode, RefusesEverythingElse) {
  for (const char* text : {"", "0", "11", "02", "-1", "+2", " 2", "2 ", "2x", "Fit", "SHARP", "99999999999", "1.5"})
    EXPECT_FALSE(ParseScaleMode(text)) << '"' << text << '"';
}

}  // namespace
}  // namespace astrel
