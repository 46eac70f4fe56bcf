// A hundred turns of the crowded galaxy (every building slot, fleet and
// ship in use), and twenty with room for the shipyards' launches, give the
// very state they gave before the turn was made faster: every saved field
// after every turn, as a digest kept here.
#include <gtest/gtest.h>

#include <cstdint>
#include <sstream>
#include <string>
#include <vector>

#include "../bench/stress_game.hpp"
#include "save/field_digest.hpp"
#include "turn/end_of_turn.hpp"

namespace astrel {
namespace {

std::uint64_t DigestOf(const Game& g) {
  save::FieldDigest d;
  save::GameFields(d, g);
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
  // states became objects of their own among the saved fields, and again
  // when the fleet and design screens' did: every field the move left in
  // place digested as before, turn by turn). A
  // deliberate change of the rules or of the saved fields writes new ones
  // (the yards' task following the first order still waiting did, for the
  // galaxy with free ship slots): the failure prints them.
  std::vector<std::uint64_t> Digests;
};

void PrintTo(const Galaxy& galaxy, std::ostream* out) { *out << galaxy.Name; }

const Galaxy kGalaxies[] = {
    {"Crowded", stress::StressGame, 100, {
    0xf9738769c25b1ee9ULL, 0x8052f31b067ae373ULL, 0x30b01c779f072733ULL, 0x3493fad372dcc587ULL,
    0x7cf36375ccfe8555ULL, 0xc7cc2d761620745bULL, 0x75d4141efde68abaULL, 0xca024362202b3638ULL,
    0x4de521da4555f305ULL, 0xe0b1e692cd8c0677ULL, 0xb01c8379a71ae450ULL, 0x9f2082a078a75b30ULL,
    0xa9875b39de6c6b68ULL, 0xd4f18014e4acb25fULL, 0xecb48470d956c61ULL, 0xf963d0c918590d02ULL,
    0x6f114d93a6d38cc4ULL, 0x38ba77dc9549ce26ULL, 0x15e5493598480e0aULL, 0x968a085cb7b38617ULL,
    0x77b4630f12c6d8f7ULL, 0x50e86421d1dda417ULL, 0x65f059d1f6a025b4ULL, 0x85d8177d02b01af8ULL,
    0x73b52777be9d1ebcULL, 0x5f68144b9923fe5fULL, 0x99339fa80c2fbeb6ULL, 0xa85ad3418ef95d8eULL,
    0xf4102a989b79f3bbULL, 0xeb774b7d8c8264b8ULL, 0x908172fc1147fdeeULL, 0xd0ea3283d4bf55b6ULL,
    0x50db4e49aa3c4a03ULL, 0x4da3953ea8a8eec8ULL, 0x19fd4502ef137098ULL, 0xb0431caa43acaa7dULL,
    0xb1743b884afd2727ULL, 0x8865950e34051486ULL, 0x7021ecbdeb497332ULL, 0xbe76f9ac001ea50bULL,
    0xbab94899e751153aULL, 0x7fd25e2b874ab43aULL, 0xb3f29d3c5ecc8d5eULL, 0x514f9ebe92c59284ULL,
    0x2921ee3a8f4ad7c6ULL, 0x66f14361c6d2a900ULL, 0xefd212133721b4e5ULL, 0x4011ecce7b85ea35ULL,
    0xad15d4cf11b1dd25ULL, 0x50432be4d3e5d236ULL, 0x8eb853ec62ada4e0ULL, 0xaee4fb70a99ce074ULL,
    0xea371b5218dc753cULL, 0xcfaa46032fb3da54ULL, 0xd709f39f0f8b9974ULL, 0x5f6ae5f089c7d1b7ULL,
    0x8d5ffcc152969f33ULL, 0x75e86f1acc8cca9cULL, 0x313e1a4fa9b485d8ULL, 0xbf09d32d2ac65af4ULL,
    0x2a3e61f0c0ce5fcaULL, 0xf35b169fc690c1faULL, 0xed3e0925f24ba821ULL, 0xff4f735ca4eda4daULL,
    0x8b85f65e5933572bULL, 0xc17bcf1bae249f99ULL, 0x9f8d4a1e948cbe00ULL, 0x6b9aae17a3ce74f4ULL,
    0x41707e7cb1a5a2eaULL, 0xca5c99efcf0305dcULL, 0xda583db2e972ff65ULL, 0xb0e5efd9ae77e233ULL,
    0xae6a072999f850caULL, 0xb2540f561d327edeULL, 0xa51d0196fc3b3e5bULL, 0xd8ef8f4558398571ULL,
    0xc39d58526835a005ULL, 0xd4a9c595f47974b4ULL, 0x9670418a30ef1efcULL, 0xad32980f414c1c61ULL,
    0x54bac689f1030d8aULL, 0xdbcfdf7bf6e6c5b2ULL, 0xbc392a649db52202ULL, 0xeca0a4fc0f77d79aULL,
    0xa58030030b759dfbULL, 0x3e4556907aa71185ULL, 0x6495705589cd3a9ULL, 0xb4403b5d34c8f3e5ULL,
    0xda5836faee8c8f31ULL, 0xbd91cccbea655f78ULL, 0xa72e9a62a1201852ULL, 0xd487a9f5c1587b3dULL,
    0xf92fd212add7d416ULL, 0xa0a3088515033aa7ULL, 0x77ea547cf095191ULL, 0xd0cf957f81504f3cULL,
    0xe525d6a5c34ec19dULL, 0x9b6c9d3193e5c924ULL, 0x997852a8a2a02724ULL, 0x3757b988122dbc66ULL,
     }},
    {"WithShipSlotsFree", WithShipSlotsFree, 20, {
    0xb6a2ddd29b32992ULL, 0xd19ad71d6008d3a6ULL, 0x4971c13253247008ULL, 0xa27b81b5e4a25c87ULL,
    0xb55384e9c02df128ULL, 0x5c8dcdf04049ef36ULL, 0x9e009650f4870723ULL, 0xffd6c45ab6a3aac6ULL,
    0x87d7956ac57dc359ULL, 0xf27dce19d61b1caeULL, 0xa86a4112d96d046eULL, 0xe4c22e87870e4c65ULL,
    0x4b5867fec03f80bfULL, 0x5626b1280b458b3aULL, 0x5c45517c8c72d440ULL, 0x433b5c9641d34beaULL,
    0x1361bb2773ee1e1ULL, 0xa65970d47d36d9edULL, 0xcf6fab3b6850abcbULL, 0x61161d5cce409b5dULL,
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
