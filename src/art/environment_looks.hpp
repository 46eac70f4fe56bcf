#pragma once
// How each kind of world looks: its ground colours, seas, ice, clouds and
// air. Chosen from the environment's name, so new environments of the data
// set look like what they are called; unknown names get a look by number.
#include <cstdint>
#include <vector>

#include "art/art_catalog.hpp"
#include "art/colour.hpp"

namespace astrel::art {

struct EnvironmentLook {
  Colour Deep, Low, High, Peak;  // from the lowest ground (or sea) to the highest
  double SeaLevel = 0;           // share of the ground under water (Deep to Low)
  Colour Air = 0;                // the atmosphere's rim; 0 for none
  Colour Cloud = 0;              // 0 for no clouds
  bool Bands = false;            // a gas giant's stripes instead of ground
  bool IceCaps = false;
  double Grain = 1;              // feature size factor
  std::uint32_t Seed = 1;
};

EnvironmentLook LookOf(const EnvironmentArt& environment);

// The ground colour at a point of the world's map (x, y in any units; the
// noise is taken at those coordinates times the grain).
Colour GroundAt(const EnvironmentLook& look, double x, double y, double scale);

// The colour of the sphere at (u, v) of its disc, for Sphere().
Colour GlobeAt(const EnvironmentLook& look, double u, double v);

// The same, read from a map of the world made once, for the big globes.
class Globe {
 public:
  explicit Globe(const EnvironmentLook& look);
  Colour At(double u, double v) const;

 private:
  static constexpr int kSide = 160;        // samples across the map
  static constexpr double kExtent = 64.0;  // map units from the centre to an edge
  std::vector<Colour> map_;
};

}  // namespace astrel::art
