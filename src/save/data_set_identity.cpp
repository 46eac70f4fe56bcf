/*
 * Passes on the open data source's identity, or throws SaveError when no source is open.
 */
#include "save/data_set_identity.hpp"

#include "data/data_source.hpp"
#include "save/save_error.hpp"
#include "state/game.hpp"

namespace astrel {

std::string DataSetIdentity(const Game& g) {
  if (g.Data == nullptr) throw SaveError("no data set is open");
  return g.Data->Identity();
}

}  // namespace astrel
