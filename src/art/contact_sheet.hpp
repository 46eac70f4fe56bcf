#pragma once
// One picture showing every sprite sheet with each rectangle of the table
// outlined and labelled with its coordinates.
#include <vector>

#include "art/art_table.hpp"
#include "art/lettering.hpp"

namespace astrel::art {

// sheets[i] is the sheet Sheet(i).
Surface DrawContactSheet(const std::vector<const Surface*>& sheets, const std::vector<ArtRect>& table,
                         const Lettering& letters);

}  // namespace astrel::art
