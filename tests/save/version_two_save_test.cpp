// Saves of the second format, written before the fleet and design screens
// kept their state apart: the fleet screen with two new scouts selected, and
// the design screen in the middle of dragging a component of a palette
// filtered to one sub-type. Each loads with its screen's fields nested as
// the current format has them, and plays on as it did when it was written:
// the dumps after a few steps of play were taken then, nested the same way,
// and are kept as the digest of each field.
#include <gtest/gtest.h>

#include <cstdint>
#include <fstream>
#include <nlohmann/json.hpp>
#include <sstream>
#include <string>

#include "replay/replay.hpp"
#include "save/save_game.hpp"
#include "save/save_fixture.hpp"
#include "save/state_dump.hpp"
#include "save/older_formats.hpp"
#include "state/game.hpp"
#include "state/screen_ids.hpp"
#include "support/d_shipped_game.hpp"

namespace astrel {
namespace {

const std::string kFolder = ASTREL_SOURCE_DIR "/tests/save/version_two/";

nlohmann::json ReadJson(const std::string& path) {
  std::ifstream in(path);
  return nlohmann::json::parse(in);
}

std::string ReadText(const std::string& path) {
  std::ifstream in(path);
  std::ostringstream text;
  text << in.rdbuf();
  return text.str();
}

std::unique_ptr<Game> Loaded(const nlohmann::json& save) {
  auto running = testing::StartShippedGame();
  auto fresh = testing::FreshGameLike(*running);
  LoadFromJson(save, *fresh);
  return fresh;
}

TEST(VersionTwoSave, TheFleetScreensFieldsAreNestedAsTheyWereSaved) {
  const nlohmann::json save = ReadJson(kFolder + "fleet-two-selected.json");
  ASSERT_EQ(save["SaveFormat"], 2);
  const auto g = Loaded(save);
  EXPECT_EQ(g->CurrentScreen, kFleetScreen);
  const FleetScreenState& fleet = g->FleetScreen;
  ASSERT_EQ(fleet.ShipSelection.size(), 33u);
  EXPECT_EQ(fleet.ShipSelection[0], 2);
  EXPECT_EQ(fleet.ShipSelection[1], 3);
  EXPECT_EQ(fleet.ShipRow, 3);
  EXPECT_EQ(fleet.SelectedShip, 3);
  EXPECT_EQ(fleet.DragLabel, "Long Distance Scout");
  EXPECT_EQ(g->DesignScreen.Mode, 0);
  EXPECT_EQ(g->DesignScreen.HotDesign, 1);
}

TEST(VersionTwoSave, TheDesignScreensFieldsAndItsTabAreNestedAsTheyWereSaved) {
  const nlohmann::json save = ReadJson(kFolder + "design-mid-drag.json");
  ASSERT_EQ(save["SaveFormat"], 2);
  const auto g = Loaded(save);
  EXPECT_EQ(g->CurrentScreen, kDesignScreen);
  const DesignScreenState& design = g->DesignScreen;
  EXPECT_EQ(design.Mode, 1) << "the tab on show was the mode every screen shared";
  EXPECT_EQ(design.ComponentFilter, 11);
  EXPECT_EQ(design.DraggedComponent, 10);
  EXPECT_EQ(design.DesignPicturePath, "hull1.bmp");
  EXPECT_EQ(design.SummaryScroll, 1);
  EXPECT_EQ(design.SubTypeChoices.size(), 11u);
  EXPECT_TRUE(g->FleetScreen.ShipSelection.empty());
}

// The shared mode was the design screen's tab only while the design screen
// showed; on another screen it was that screen's, and the design screen
// starts on its first tab.
TEST(VersionTwoSave, TheSharedModeIsTheDesignTabOnlyOnTheDesignScreen) {
  nlohmann::json save = ReadJson(kFolder + "fleet-two-selected.json");
  save["ScreenMode"] = 2;
  const auto g = Loaded(save);
  EXPECT_EQ(g->DesignScreen.Mode, 0);
  EXPECT_EQ(g->PlanetScreen.Mode, 0);
}

// A rename under way kept only its kind: what it renames and where its box
// stands follow from what the screens showed, as the older game found them.
TEST(VersionTwoSave, ARenameUnderWayKeepsItsSubjectAndItsBox) {
  struct Case {
    const char* what;
    int kind;
    int x, y;
    int target;
  };
  const Case cases[] = {
      {"the planet", 1, 68, 10, 1},
      {"the design on show, with the panel scrolled by 4", 2, 468, 13, 0},
      {"the fleet, with its ships scrolled by 2", 3, 230, 8, 1},
      {"the ship of the current row", 4, 468, 13, 3},
      {"nothing", 0, 0, 0, 0},
  };
  for (const Case& c : cases) {
    nlohmann::json save = ReadJson(kFolder + "fleet-two-selected.json");
    save["RenameKind"] = c.kind;
    save["CurrentPlanet"] = 1;
    save["MapFleet"] = 1;
    save["SummaryScroll"] = 4;
    save["ShipListScroll"] = 2;
    const auto g = Loaded(save);
    EXPECT_EQ(g->RenameTarget, c.target) << c.what;
    EXPECT_EQ(g->InputBoxX, c.x) << c.what;
    EXPECT_EQ(g->InputBoxY, c.y) << c.what;
  }
}

std::uint64_t Fnv(const std::string& s) {
  std::uint64_t h = 14695981039346656037ULL;
  for (unsigned char c : s) h = (h ^ c) * 1099511628211ULL;
  return h;
}

std::string Hex(std::uint64_t v) {
  char text[20];
  std::snprintf(text, sizeof text, "%016llx", static_cast<unsigned long long>(v));
  return text;
}

// The colony button's place was a field of the older formats, found as the
// panel was drawn; it is placed from the ship's figures now.
bool GoneSince(const std::string& name) { return name == "ColonyButtonY"; }

// The digests were taken with every slot written, with the planet screen's
// and the star map's fields still among the game's and the mode of the
// screen shown in ScreenMode, as the older game kept it: the dump is laid
// out so before it is compared.
nlohmann::json AsDigested(nlohmann::json dump) {
  const bool designShown = dump.at("CurrentScreen") == kDesignScreen;
  dump["ScreenMode"] = designShown ? dump.at("DesignScreen").at("Mode") : dump.at("PlanetScreen").at("Mode");
  dump.at("PlanetScreen").erase("Mode");
  for (const char* screen : {"PlanetScreen", "StarMapScreen"}) {
    for (auto& [name, value] : dump.at(screen).items()) dump[name] = value;
    dump.erase(screen);
  }
  return dump;
}

class VersionTwoPlaysOn : public ::testing::TestWithParam<const char*> {};

TEST_P(VersionTwoPlaysOn, AsItDidWhenItWasWritten) {
  const std::string name = GetParam();
  Replay replay(ASTREL_BINARY_DIR "/Data");
  std::istringstream script("load " + kFolder + name + ".json\n" + ReadText(kFolder + name + ".play.txt"));
  replay.Run(script);
  const nlohmann::json dump = AsDigested(DumpGame(replay.GameState(), FreeSlots::EveryOneWritten));
  const nlohmann::json expected = ReadJson(kFolder + name + ".played-on.json");
  for (const auto& [field, digest] : expected.items()) {
    if (GoneSince(field)) continue;
    ASSERT_TRUE(dump.contains(field)) << field;
    EXPECT_EQ(Hex(Fnv(dump[field].dump())), digest.get<std::string>()) << field;
  }
  for (const auto& [field, value] : dump.items()) EXPECT_TRUE(expected.contains(field)) << field << " is new";
}

INSTANTIATE_TEST_SUITE_P(Saves, VersionTwoPlaysOn, ::testing::Values("fleet-two-selected", "design-mid-drag"));

}  // namespace
}  // namespace astrel
