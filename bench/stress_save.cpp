// Writes the crowded galaxy the benchmarks measure as a save file, for
// bench/window_bench.sh to start the real window from.
//
//   astrel_stress_save FILE
#include <cstdio>
#include <exception>

#include "save/save_game.hpp"
#include "stress_game.hpp"

int main(int argc, char** argv) {
  if (argc != 2) {
    std::fprintf(stderr, "usage: %s FILE\n", argv[0]);
    return 2;
  }
  try {
    astrel::SaveGameToFile(*astrel::stress::StressGame(), argv[1]);
  } catch (const std::exception& e) {
    std::fprintf(stderr, "%s\n", e.what());
    return 1;
  }
  return 0;
}
