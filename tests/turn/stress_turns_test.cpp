// A hundred turns of the crowded galaxy (every building slot, fleet and
// ship in use), and twenty with room for the shipyards' launches, give the
// very state they gave before the turn was made faster: every saved field
// after every turn, as a digest kept here.
#include <gtest/gtest.h>

#include <array>
#include <cstdint>
#include <cstring>
#include <sstream>
#include <string>
#include <type_traits>
#include <vector>

#include "../bench/stress_game.hpp"
#include "save/game_fields.hpp"
#include "turn/end_of_turn.hpp"

namespace astrel {
namespace {

// FNV-1a over every saved field's value, in the order the save writes them.
struct Digest {
  std::uint64_t Hash = 14695981039346656037ULL;

  void Bytes(const void* data, std::size_t n) {
    const auto* p = static_cast<const unsigned char*>(data);
    for (std::size_t i = 0; i < n; ++i) Hash = (Hash ^ p[i]) * 1099511628211ULL;
  }
  void Whole(long long v) { Bytes(&v, sizeof v); }

  template <typename T>
  void operator()(const char*, save::Range, const T& field) {
    Value(field);
  }

  template <typename T>
    requires std::is_integral_v<T>
  void Value(T v) { Whole(static_cast<long long>(v)); }
  template <typename T>
    requires std::is_floating_point_v<T>
  void Value(T v) {
    const double d = v;
    Bytes(&d, sizeof d);
  }
  template <std::size_t N>
  void Value(const FixedText<N>& t) { Value(std::string(t.Stored())); }
  void Value(const std::string& s) {
    Whole(static_cast<long long>(s.size()));
    Bytes(s.data(), s.size());
  }
  void Value(const std::vector<bool>& v) {
    Whole(static_cast<long long>(v.size()));
    for (bool b : v) Whole(b);
  }
  template <typename T, std::size_t N>
  void Value(const std::array<T, N>& a) {
    for (const T& e : a) Value(e);
  }
  template <typename T>
  void Value(const std::vector<T>& v) {
    Whole(static_cast<long long>(v.size()));
    for (const T& e : v) Value(e);
  }
  template <typename R>
    requires std::is_class_v<R>
  void Value(const R& record) {
    save::Fields(*this, record);
  }
};

std::uint64_t DigestOf(const Game& g) {
  Digest d;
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
  // lookups went by index. A deliberate change of the rules writes new
  // ones: the failure prints them.
  std::vector<std::uint64_t> Digests;
};

void PrintTo(const Galaxy& galaxy, std::ostream* out) { *out << galaxy.Name; }

const Galaxy kGalaxies[] = {
    {"Crowded", stress::StressGame, 100, {
    0x9328524d8a8f709ULL, 0x8034834e53010a73ULL, 0xccd54b98df1bc153ULL, 0xbc2065fb8bb0fd47ULL,
    0x7f4ef62b1a05da75ULL, 0xbb937e9aada24a5bULL, 0x64b8039927c8ccfaULL, 0x741fc8b2308e7e18ULL,
    0x86ee439ce2bb8025ULL, 0xacec4b2d0fd4fa77ULL, 0x8cf50ed8243b2850ULL, 0x16f1368968662890ULL,
    0xb66c837e98c0dfa8ULL, 0xe0fcebf1ef323e5fULL, 0xf7e9e38940d96cc1ULL, 0x6ca1e75920853b22ULL,
    0x18164ebba3d5d184ULL, 0x7b197d5f905bc886ULL, 0xd26dd85deb48c14aULL, 0xbf777b5fb347d157ULL,
    0xd4ff205aa06d8d57ULL, 0x48a01440e0f31797ULL, 0x17b16a69446dc0b4ULL, 0xdfe7520aeef4a2d8ULL,
    0xfecc7f8d411a13fcULL, 0xe0ec0916728ab0dfULL, 0xa29160c980f754f6ULL, 0x99098432f9806faeULL,
    0xf4769cf713c4a21bULL, 0x77e1f708db41ecd8ULL, 0xb46b7d4ff93c3b6eULL, 0x6e2d6e2d90eb5cd6ULL,
    0x5c65e6b8b1bfc363ULL, 0x89322998681a7868ULL, 0xbf99045676fe7cd8ULL, 0x372ea257d1b4723dULL,
    0x7ce128467c3fc207ULL, 0x5374ad11886cf266ULL, 0x85cc4b741a2125b2ULL, 0xe0c7b90d0c4da98bULL,
    0xab1b8f14e5110efaULL, 0x5e9cefb4b2595e1aULL, 0xf62550649b82e0deULL, 0x3264712dbfa26be4ULL,
    0x41903db9069a386ULL, 0x3fc0e69bdc9753a0ULL, 0x61c139128b276d45ULL, 0xf04637d78962e1f5ULL,
    0x5989ba0014035b45ULL, 0xd3dc4a18bb9df096ULL, 0xab999d92f51b8ca0ULL, 0x5b9f8a318c4291d4ULL,
    0x406d5ae3fc0c3b3cULL, 0x71ce393e68299274ULL, 0xb9b0b01d0fee7fb4ULL, 0xe74741af97d377b7ULL,
    0x10675867b1c18b13ULL, 0xef5b91f6073027bcULL, 0x720117100f96c998ULL, 0xc876c3fdddfd4f54ULL,
    0x3ae77e0e1abd010aULL, 0x33b559b0654e505aULL, 0x33b595512c87f681ULL, 0x9014a41f67d6f6faULL,
    0x54712e60b275b18bULL, 0xc056dc7ed463e2d9ULL, 0x1c979e94c0ee0100ULL, 0xd173c501717f2e54ULL,
    0xe74efe392de757eaULL, 0xcf7fffb927125ffcULL, 0xb200640e34f3d2c5ULL, 0x5f105b84e68bd8f3ULL,
    0x5ad7fea8b0782ccaULL, 0xd676c8a457cba4beULL, 0x48546d226a1272fbULL, 0xa0b0d8a4e6d1e771ULL,
    0xc4e16e0cbed3425ULL, 0x18ff6001a4bf4654ULL, 0x2dc20a9e59831f7cULL, 0xf9def23afebab361ULL,
    0xf98a8a72238ef80aULL, 0x1ad1146cd76e3592ULL, 0x31f5c9d8c5c83e42ULL, 0x56fe19cfd43433aULL,
    0x60048a137f3f05bULL, 0xfe7e7f81bea4fb45ULL, 0x2d04e7e920850c09ULL, 0xf791d1e43f7046e5ULL,
    0x1e8d30688e8f8951ULL, 0x3d2d1299d40a6b98ULL, 0x83fa71ec5b81c92ULL, 0xae25d5318771b6bdULL,
    0x48be18a1dc0ec316ULL, 0x4d1adb16d321b527ULL, 0x86142ee394de6b71ULL, 0x37b1d83dd3feb9cULL,
    0x2d6006b851d77ebdULL, 0xc1724f120abf4f44ULL, 0x4518b6a5318d8fe4ULL, 0x28c2a9790c851386ULL,
     }},
    {"WithShipSlotsFree", WithShipSlotsFree, 20, {
    0x691520e874157d12ULL, 0xb2dc67903f93ce06ULL, 0x8b3e760ffa980c48ULL, 0xea38f695ae42d307ULL,
    0xc28888b0badaf7a8ULL, 0x30291a6391028a56ULL, 0xddf994656e939b83ULL, 0x5e03feb30a944326ULL,
    0xf61a3f7650b62db9ULL, 0xf8d94b96cd81bcceULL, 0xa0698f8d7bd7bf6eULL, 0x1c2746c9f9b74025ULL,
    0x46e2ac2d493e535fULL, 0x47e2b79e7c71845aULL, 0xde023f3706c5ec00ULL, 0x81f9ded60b564ccaULL,
    0x152d50fa611e5bc1ULL, 0x78cb9d53b03261edULL, 0xb6d9d843fe39ecabULL, 0x3c4d8a4277e6c61dULL,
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
