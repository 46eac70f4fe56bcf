#pragma once
// The numbers of the combat display, in back-buffer pixels.
namespace astrel::combat {

// A particle is drawn only while 0 < X < kDrawnRight and 0 < Y < kDrawnBottom.
inline constexpr int kDrawnRight = 640;
inline constexpr int kDrawnBottom = 400;
// The marker every particle shows: Icon16 cells, mask below the sprite.
inline constexpr int kMarkerSize = 16;
inline constexpr int kMarkerSpriteX = 0, kMarkerSpriteY = 0;
inline constexpr int kMarkerMaskX = 0, kMarkerMaskY = 16;

// A particle lives this many frames.
inline constexpr int kParticleLife = 10;
inline constexpr int kParticleKind = 1;
// The flashes: up to nine a frame while fewer slots than this are taken,
// spread over a square this wide (most of it outside the view).
inline constexpr int kFlashesBelow = 95;
inline constexpr int kFlashesPerFrame = 10;  // a frame adds Int(Rnd * this)
inline constexpr int kFlashSpread = 1000;

// The moving point and where it steers to.
inline constexpr double kMoverSpeed = 0.5;
inline constexpr double kTurnRate = 0.002;
inline constexpr double kTargetX = 280, kTargetY = 280;
inline constexpr double kFullTurn = 6.28318;

}  // namespace astrel::combat
