#pragma once
// Pictures of the buildings that grow out of the first ones (the arcology
// out of housing, the fusion reactor out of the power plant, ...): each has
// a look of its own, so that a building and its upgrade never look alike.
#include <cstdint>

#include "art/painter.hpp"

namespace astrel::art {

void ColonyBase(Surface& s, int x, int y, std::uint32_t seed);
void Arcology(Surface& s, int x, int y, std::uint32_t seed);
void FusionReactor(Surface& s, int x, int y, std::uint32_t seed);
void DefencePlatform(Surface& s, int x, int y, std::uint32_t seed);
void ResearchInstitute(Surface& s, int x, int y, std::uint32_t seed);
void OrbitalShipyard(Surface& s, int x, int y, std::uint32_t seed);
void StockExchange(Surface& s, int x, int y, std::uint32_t seed);
void PrecursorRuins(Surface& s, int x, int y, std::uint32_t seed);

// Marks the n-th further picture drawn by one look (n >= 1) so that it
// differs from the others: a tint over the picture and n rank pips.
void VariantMark(Surface& s, int x, int y, int n);

}  // namespace astrel::art
