// A data file damaged anywhere is refused with a message, or read: never a
// crash, never a read outside an array.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>
#include <random>
#include <vector>

#include "data/data_file.hpp"
#include "rules/new_game.hpp"
#include "state/game.hpp"
#include "turn/end_of_turn.hpp"
#include "support/data_set.hpp"

namespace astrel {
namespace {

// Binary mode keeps the bytes as they are. A file that cannot be opened gives an empty vector,
// which the size check in the first test catches.
std::vector<char> ReadAll(const std::filesystem::path& file) {
  std::ifstream in(file, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

TEST(CorruptDataFile, DamagedBytesAreRefusedOrReadButNeverCrash) {
  const std::filesystem::path dir = testing::DataFolder();
  const std::vector<char> good = ReadAll(dir / "Astrel2.db");
  ASSERT_GT(good.size(), 4096u);
  // The fixed seed repeats the same damage on every run with the same standard library, so a
  // failing round can be reproduced.
  std::mt19937 rng(7);
  int refused = 0;
  for (int round = 0; round < 60; ++round) {
    // Starting from the good bytes keeps damage from piling up: round 0 overwrites one byte, round
    // 7 up to eight, and round 8 is back to one.
    std::vector<char> bytes = good;
    // A handful of bytes anywhere past the file header, which SQLite checks itself.
    std::uniform_int_distribution<std::size_t> at(100, bytes.size() - 1);
    std::uniform_int_distribution<int> value(0, 255);
    for (int i = 0; i < 1 + round % 8; ++i) bytes[at(rng)] = static_cast<char>(value(rng));
    // The temporary stream closes at the end of this statement, so the file is complete before the
    // game opens it.
    std::ofstream(dir / "Astrel2.db", std::ios::binary | std::ios::trunc).write(bytes.data(), bytes.size());

    auto g = std::make_unique<Game>();
    DimensionArrays(*g);
    // Damage may surface at opening or later in play, so all of it runs inside the try. An
    // exception of another type is not caught here and fails the test.
    try {
      OpenDataFile(*g, dir.string());
      NewGame(*g);
      for (int turn = 0; turn < 5; ++turn) EndOfTurn(*g);  // whatever was read must also play
    } catch (const DataError& e) {
      ++refused;
      EXPECT_NE(std::string(e.what()).find("Astrel2.db"), std::string::npos) << e.what();
    }
  }
  EXPECT_GT(refused, 0) << "some damage should have been noticed";
}

TEST(CorruptDataFile, ATruncatedOrEmptyFileIsRefusedWithItsName) {
  const std::filesystem::path dir = testing::DataFolder();
  const std::vector<char> good = ReadAll(dir / "Astrel2.db");
  // Nothing at all, a piece shorter than SQLite's 100-byte header, and a whole header with half of
  // the content gone.
  for (std::size_t size : {std::size_t{0}, std::size_t{50}, good.size() / 2}) {
    std::ofstream(dir / "Astrel2.db", std::ios::binary | std::ios::trunc).write(good.data(), size);
    auto g = std::make_unique<Game>();
    DimensionArrays(*g);
    try {
      OpenDataFile(*g, dir.string());
      NewGame(*g);
      ADD_FAILURE() << "a file cut to " << size << " bytes was accepted";
    } catch (const DataError& e) {
      EXPECT_NE(std::string(e.what()).find("Astrel2.db"), std::string::npos) << e.what();
    }
  }
}

}  // namespace
}  // namespace astrel
