#include "save/data_set_identity.hpp"

#include <cstdint>
#include <cstdio>
#include <fstream>

#include "data/data_source.hpp"
#include "save/save_error.hpp"
#include "state/game.hpp"

namespace astrel {

std::string DataSetIdentity(const Game& g) {
  if (g.Data == nullptr) throw SaveError("no data set is open");
  const std::string& path = g.Data->Path();
  std::ifstream in(path, std::ios::binary);
  if (!in) throw SaveError(path + ": the data set cannot be read to name it");
  // FNV-1a: small, and any change to the file changes it.
  std::uint64_t hash = 0xcbf29ce484222325ULL;
  char buffer[1 << 14];
  while (in) {
    in.read(buffer, sizeof buffer);
    for (std::streamsize i = 0; i < in.gcount(); ++i) {
      hash ^= static_cast<unsigned char>(buffer[i]);
      hash *= 0x100000001b3ULL;
    }
  }
  if (in.bad()) throw SaveError(path + ": the data set cannot be read to name it");
  char digits[17];
  std::snprintf(digits, sizeof digits, "%016llx", static_cast<unsigned long long>(hash));
  return std::string("fnv1a64:") + digits;
}

}  // namespace astrel
