// A hundred turns of the crowded galaxy (every building slot, fleet and
// ship in use), and twenty with room for the shipyards' launches, give the
// very state they gave before the turn was made faster: every saved field
// after every turn, as a digest kept here.
#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <iterator>
#include <map>
#include <sstream>
#include <string>
#include <type_traits>
#include <vector>

#include "../bench/stress_game.hpp"
#include "save/field_digest.hpp"
#include "state/screen_ids.hpp"
#include "turn/end_of_turn.hpp"

namespace astrel {
namespace {

// The saved fields in the order the digests below were taken in, before
// the planet, star map, fleet and design screens kept their state in
// objects of their own; ScreenMode then held the mode of the planet or the
// design screen while it showed, and the colony button's place was kept.
constexpr const char* kDigestOrder[] = {
    "Planets", "PlanetBuildings", "Races", "Fleets", "Ships", "ShipSizes", "ShipTemplates", "ShipDesigns",
    "ResearchProjects", "JournalEntries", "ShipyardQueue", "OrbitUnits", "BuildOrder", "BuildingAvailable",
    "ComponentAvailable", "SlotTypeAvailable", "ResearchListName", "ResearchListProject", "ResearchListColour",
    "ValidationMessages", "HitList", "ComponentSummary", "ComponentSummaryNames", "DigitWidths", "WeaponOffsets",
    "Ship1Offsets", "ShipSelection", "ChoiceList", "QueueInfo", "SubTypeChoices", "RaceRow", "PlanetRow",
    "PlanConRow", "EnvironmentRow", "BuildingRow", "ComponentRow", "OffsetRow", "TickCount", "MouseX", "MouseY",
    "MouseOldX", "MouseOldY", "MouseButton", "MouseOldButton", "PressedArea", "HotIndex", "LastKey", "DebugMode",
    "DebugKeys", "InputText", "InputLength", "InputCursor", "CurrentScreen", "ScreenMode", "OpenWindow",
    "WindowScroll", "Turn", "CurrentPlanet", "MapPlanet", "MapFleet", "FleetScreenStart", "PlanetCount",
    "BuildingCount", "ComponentCount", "HitCount", "MessageLine1", "MessageLine2", "SelectedDesign", "DesignRace",
    "LastMapPlanet", "LastMapFleet", "SelectedShip", "ShipRow", "ColonyShip", "ColonyPlanet", "ColonyButtonY",
    "RenameKind", "SelectedCell", "ListChoice", "ListScroll", "SubTypeFilter", "HotDesign", "DraggedComponent",
    "ComponentFilter", "SummaryScroll", "ViewIndex", "HoverBuilding", "OrbitTimer", "CanUpgradeHere",
    "FleetListScroll", "ShipListScroll", "YardListScroll", "HoverShipRow", "DragRow", "DragIcon", "DragLabel",
    "HotDesignRace", "HoverDesignKey", "HoverComponent", "DesignListScroll", "DesignListMore", "SummaryMore",
    "MessageScroll", "DesignPicturePath", "ResearchScreen", "ReportsScreen", "CombatScreen", "Random"};

// The saved fields the digests below never had: what a rename edits and
// where its box stands, which the turn does not touch.
constexpr const char* kSavedSince[] = {"RenameTarget", "InputBoxX", "InputBoxY"};

// Each saved field by its name, the fields of the planet, star map, fleet
// and design screens' objects by theirs, ready to be digested in any order.
struct FieldsByName {
  template <typename T>
  void operator()(const char* name, save::Range, const T& field) {
    const std::string n = name;
    if constexpr (std::is_same_v<T, PlanetScreenState> || std::is_same_v<T, StarMapScreenState> ||
                  std::is_same_v<T, FleetScreenState> || std::is_same_v<T, DesignScreenState>) {
      save::Fields(*this, field);
    } else {
      Digest[n] = [&field](save::FieldDigest& d) { d.Value(field); };
    }
  }
  std::map<std::string, std::function<void(save::FieldDigest&)>> Digest;
};

std::uint64_t DigestOf(const Game& g) {
  FieldsByName fields;
  save::GameFields(fields, g);
  for (const char* name : kSavedSince) EXPECT_EQ(fields.Digest.erase(name), 1u) << name;
  // Two modes of their own were ScreenMode; "Mode" is the design screen's,
  // read after the planet screen's.
  fields.Digest.erase("Mode");
  const Integer screenMode = g.CurrentScreen == kPlanetScreen   ? g.PlanetScreen.Mode
                             : g.CurrentScreen == kDesignScreen ? g.DesignScreen.Mode
                                                                : 0;
  fields.Digest["ScreenMode"] = [screenMode](save::FieldDigest& d) { d.Value(screenMode); };
  // The colony button's place is worked out now, and was 0 where no
  // screen was drawn.
  fields.Digest["ColonyButtonY"] = [](save::FieldDigest& d) { d.Value(Integer{0}); };
  EXPECT_EQ(fields.Digest.size(), std::size(kDigestOrder)) << "a saved field is left out of the digest";
  save::FieldDigest d;
  for (const char* name : kDigestOrder) fields.Digest.at(name)(d);
  return d.Hash;
}

// Every third ship slot given up: the shipyards launch into the gaps.
std::unique_ptr<Game> WithShipSlotsFree() {
  auto g = stress::StressGame();
  for (int s = 1; s <= kMaxShips; s += 3) g->Ships[s].InUse = false;
  return g;
}

struct Galaxy {
  const char* Name;
  std::unique_ptr<Game> (*Make)();
  int Turns;
  // The digests of its turns as the rules played them before the turn's
  // lookups went by index (taken again from those rules when the screens'
  // states became objects of their own among the saved fields). A
  // deliberate change of the rules or of the saved fields writes new ones
  // (the yards' task following the first order still waiting did, for the
  // galaxy with free ship slots): the failure prints them.
  std::vector<std::uint64_t> Digests;
};

void PrintTo(const Galaxy& galaxy, std::ostream* out) { *out << galaxy.Name; }

const Galaxy kGalaxies[] = {
    {"Crowded", stress::StressGame, 100, {
    0x29a72e49c8ed7a89ULL, 0xfda9b192d48bef93ULL, 0x1d2686196aeef93ULL, 0xa613c89b11aa79a7ULL,
    0xf31078f039c8275ULL, 0xec50046d53e0917bULL, 0x5c8e4ba1e87d047aULL, 0x8da7039457c307f8ULL,
    0x98a78dc03b3b12a5ULL, 0x24fd202fb562ce97ULL, 0xf06dd981674b2250ULL, 0x4d639abb774ec5f0ULL,
    0xec78abd6c694b9e8ULL, 0x888324df36b0daffULL, 0x28d759f70513ae81ULL, 0x4ae5abcb6bcb0e82ULL,
    0xd51eb35b242ea1c4ULL, 0x7a60d351e155aea6ULL, 0x3b1b077206278ecaULL, 0xd4b3f7e077df1b7ULL,
    0xaee949ae2796e2d7ULL, 0x91585129b6057837ULL, 0xdf0bafd96a5c5d34ULL, 0x562f9e42821266b8ULL,
    0x5b50873d4b7904bcULL, 0xfa5f4200af0796ffULL, 0x4540af56d3fe8cf6ULL, 0x24a1db6cbadff18eULL,
    0x4032707cc3f1a59bULL, 0x9cf9c9b50d2b0ef8ULL, 0x9e288eb56121b42eULL, 0xfd9cc8806fb243b6ULL,
    0x13d695b3ada72263ULL, 0x417a1a021022df08ULL, 0xe515c606b274fb98ULL, 0xbf28572b22c9b45dULL,
    0x9ea4f5f7c8501587ULL, 0x30c83bc709a54606ULL, 0x51f33ccc7a1e27f2ULL, 0xafcd55f59257e22bULL,
    0xd867b7d85046197aULL, 0x87df22542030dd3aULL, 0xa8648ee5ebd0c59eULL, 0x8bc957253371b9c4ULL,
    0x9f05a00455a286ULL, 0xb4b6a0254b542740ULL, 0x40d50bcdb997cf05ULL, 0x39d81488c95bf915ULL,
    0x111412f4989ad3c5ULL, 0x655a62aeb7a78ab6ULL, 0x3bce909348689e0ULL, 0x66d9904b4b00b8b4ULL,
    0xb1dade964b341e3cULL, 0xa2c63fa736400914ULL, 0xc1daba54ba8ff3f4ULL, 0x621ac2c1ef69a757ULL,
    0x4275625978048513ULL, 0x1bba2582e42ae5cULL, 0xcff5cc17d977fcd8ULL, 0xac4d3d8dec443334ULL,
    0x3d772abc34bcb90aULL, 0xcb1c80c6270537faULL, 0x464704957ea12a41ULL, 0x2465a54f6b842f5aULL,
    0x59c206d7df1ee8bULL, 0x9ff85c9259d3c4f9ULL, 0x5e1b22cffa36b380ULL, 0x6a3e4ef3dc1a9334ULL,
    0x49c4bfe3615b55aaULL, 0x10a7d4182a22469cULL, 0x276464567a0e6985ULL, 0xae31f007950da53ULL,
    0xe67a76b273d4e78aULL, 0x7b7de04bb740045eULL, 0xddae2321f3966dbbULL, 0x891f93301c40acd1ULL,
    0xff9945a2805f10a5ULL, 0xea7ad5cc2eab6c74ULL, 0x1d83636ebea175fcULL, 0xea4454f730b4d341ULL,
    0x74765b8cfef2674aULL, 0xb7ef2286c30091b2ULL, 0x2f4ca15af5c1a642ULL, 0xa10a024fe4a4a71aULL,
    0x877aee43f10574dbULL, 0x735db753313df9e5ULL, 0x6eceda536b742fc9ULL, 0xa0203d7e509734c5ULL,
    0x30a38832af4d7651ULL, 0x3d6e4baae09312b8ULL, 0x8e1334ec06ccf292ULL, 0x858f7ea2efcd2c9dULL,
    0x44e4c3ac136ceb56ULL, 0x233a3b429f0cbdc7ULL, 0x3a6b8d08bfa4131ULL, 0xcd723c79f73af77cULL,
    0x467a30c6fee754bdULL, 0x333cd3d91682be4ULL, 0x71b7524c54338324ULL, 0xed302c766ae64566ULL,
     }},
    {"WithShipSlotsFree", WithShipSlotsFree, 20, {
    0x53305dd93991dad2ULL, 0x72684f22a0e63826ULL, 0x316ea8dcb7acd08ULL, 0x3fbd97d0c98d70a7ULL,
    0x7e107204e61e9a8ULL, 0xa50b138e543cc2b6ULL, 0x25721f6f5d13bd03ULL, 0x925ac6db0c9d1ec6ULL,
    0x5e34aa664d8981f9ULL, 0xa1d9b7d187b7c42eULL, 0xaa9d7b11dacb6faeULL, 0x9ee9bf69b6d5f6c5ULL,
    0x42e340adab083b1fULL, 0xaa8fb95fbb37453aULL, 0x3d1bd2cfd0d46140ULL, 0xb7fcb556c153aa6aULL,
    0xecc6d0146cce6f81ULL, 0x2d142d875b6f044dULL, 0x84c120529b0d3fabULL, 0xee6bc0f91cf9ad3dULL,
     }},
};

class StressTurns : public ::testing::TestWithParam<Galaxy> {};

TEST_P(StressTurns, EndFieldByFieldAsBefore) {
  const Galaxy& galaxy = GetParam();
  auto g = galaxy.Make();
  std::vector<std::uint64_t> digests;
  for (int turn = 0; turn < galaxy.Turns; ++turn) {
    EndOfTurn(*g);
    digests.push_back(DigestOf(*g));
  }
  std::ostringstream table;
  for (std::size_t i = 0; i < digests.size(); ++i)
    table << "0x" << std::hex << digests[i] << "ULL," << (i % 4 == 3 ? "\n" : " ");
  std::size_t first = 0;
  while (first < digests.size() && first < galaxy.Digests.size() && digests[first] == galaxy.Digests[first]) ++first;
  EXPECT_EQ(first, digests.size()) << "the state after end of turn " << first + 1
                                   << " differs; the digests of these turns are:\n" << table.str();
}

INSTANTIATE_TEST_SUITE_P(Galaxies, StressTurns, ::testing::ValuesIn(kGalaxies),
                         [](const ::testing::TestParamInfo<Galaxy>& info) { return info.param.Name; });

}  // namespace
}  // namespace astrel
