#pragma once
// Where the canvas goes in a window of a given size: centred on black, at
// the largest whole factor that fits, or, where that leaves much of the
// window unused, at a sharp fractional factor that fills it along one side.
#include "shell/scale_mode.hpp"

namespace astrel {

struct Placement {
  int X = 0, Y = 0;           // the picture's top left corner in the window
  int Width = 0, Height = 0;  // the picture's size in window pixels
  int Whole = 0;              // the whole factor, or 0 for a fractional one
  bool operator==(const Placement&) const = default;
};

// The canvas (canvasWidth by canvasHeight) in a target of targetWidth by
// targetHeight pixels. A target smaller than the canvas gets the canvas
// reduced to fit; an empty target or canvas gets an empty placement.
Placement PlacePicture(int canvasWidth, int canvasHeight, int targetWidth, int targetHeight, ScaleMode mode);

// True when (x, y) of the target lies on the picture, not on the black bars.
bool OnPicture(const Placement& p, int x, int y);

// A target pixel as a canvas pixel: the canvas pixel under its middle. Pixels on the bars map beyond the canvas's edges, so a pointer
// held there while dragging lies outside the canvas too.
int TargetToCanvas(int target, int pictureStart, int pictureLength, int canvasLength);

// The size of a window that shows the canvas well on a desktop whose usable
// area is usableWidth by usableHeight: the whole factor that fits, or, where
// that leaves much unused, nine tenths of the area at a sharp factor. A
// whole factor asked for gives that factor, but never more than fits.
void FirstWindowSize(int canvasWidth, int canvasHeight, int usableWidth, int usableHeight, ScaleMode mode,
                     int& width, int& height);

}  // namespace astrel
