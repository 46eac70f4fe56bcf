#pragma once
// Hard limits of the game's arrays. Index 0 of the object arrays is no object.
namespace astrel {

inline constexpr int kMaxRaces = 4;
inline constexpr int kMaxBuildingSlots = 1000;
inline constexpr int kMaxFleets = 400;
inline constexpr int kMaxShips = 2000;
inline constexpr int kShipSizeCount = 5;
inline constexpr int kDesignSlots = 12;
inline constexpr int kProjectCount = 9;
inline constexpr int kMaxJournal = 100;  // entries 0..100 are all used
inline constexpr int kBuildOrderCells = 121;
inline constexpr int kGridSize = 11;
inline constexpr int kDefenceSubTypes = 10;
inline constexpr int kHitListSize = 99;
inline constexpr int kSummaryEntries = 20;
inline constexpr int kOrbitUnits = 1000;
inline constexpr int kShipSelection = 32;
inline constexpr int kParticles = 100;
inline constexpr int kBubbleSlots = 50;

}  // namespace astrel
