#pragma once
// Rectangles of the screens and windows, named once in each layout header
// and used by both the drawing and the hit test. Screens draw in back-buffer
// pixels; the pointer arrives in canvas pixels, the buffer's pixels moved by
// the view's corner.
namespace astrel {

// Where the back buffer shows on the canvas.
inline constexpr int kViewX = 8;
inline constexpr int kViewY = 18;

struct Rect {
  int X = 0;
  int Y = 0;
  int W = 0;
  int H = 0;

  constexpr int Right() const { return X + W - 1; }   // last column
  constexpr int Bottom() const { return Y + H - 1; }  // last row
  // Inclusive of every pixel of the rectangle.
  constexpr bool Contains(long x, long y) const { return HoldsX(x) && HoldsY(y); }
  // Within the rectangle's columns, or its rows, wherever the other lies.
  constexpr bool HoldsX(long x) const { return X <= x && x <= Right(); }
  constexpr bool HoldsY(long y) const { return Y <= y && y <= Bottom(); }
  // The rectangle with its edges moved in (left, top, right, bottom pixels).
  constexpr Rect Inset(int left, int top, int right, int bottom) const {
    return {X + left, Y + top, W - left - right, H - top - bottom};
  }
  constexpr Rect Moved(int dx, int dy) const { return {X + dx, Y + dy, W, H}; }
  // The same pixels in canvas coordinates, for a rectangle of the buffer.
  constexpr Rect OnCanvas() const { return Moved(kViewX, kViewY); }
};

// The pointer in back-buffer pixels.
inline constexpr long BufferX(long canvasX) { return canvasX - kViewX; }
inline constexpr long BufferY(long canvasY) { return canvasY - kViewY; }

}  // namespace astrel
