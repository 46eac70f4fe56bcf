#include "save/data_set_identity.hpp"

#include <cstdint>
#include <cstdio>
#include <vector>

#include "data/data_source.hpp"
#include "data/regular_file.hpp"
#include "save/save_error.hpp"
#include "state/game.hpp"

namespace astrel {

namespace {

// Far beyond any data set the game reads.
constexpr std::size_t kMaxDataSetBytes = std::size_t{1} << 30;

}  // namespace

std::string DataSetIdentity(const Game& g) {
  if (g.Data == nullptr) throw SaveError("no data set is open");
  const std::string& path = g.Data->Path();
  std::vector<unsigned char> bytes;
  std::string why;
  if (!ReadRegularFile(path, kMaxDataSetBytes, bytes, &why))
    throw SaveError(path + ": the data set cannot be read to name it: " + why);
  // FNV-1a: small, and any change to the file changes it.
  std::uint64_t hash = 0xcbf29ce484222325ULL;
  for (unsigned char byte : bytes) {
    hash ^= byte;
    hash *= 0x100000001b3ULL;
  }
  char digits[17];
  std::snprintf(digits, sizeof digits, "%016llx", static_cast<unsigned long long>(hash));
  return std::string("fnv1a64:") + digits;
}

}  // namespace astrel
