#pragma once
// The rows of the tables the end of turn looks up most, each decoded into its
// record the first time it is fetched: a later fetch of the row copies the
// record instead of converting every field again.
#include <optional>
#include <vector>

#include "state/records.hpp"

namespace astrel::data {

struct DecodedRows {
  std::vector<std::optional<EnvironmentRecord>> Environments;  // by stored position
  std::vector<std::optional<BuildingRecord>> Buildings;
  std::vector<std::optional<ComponentRecord>> Components;
};

}  // namespace astrel::data
