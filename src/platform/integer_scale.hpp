#pragma once
// Nearest-neighbour enlargement by a whole factor: every pixel of the
// picture becomes a scale-by-scale block. The window uses it to hand the
// canvas to the display at the size of the window.
#include <cstddef>
#include <cstdint>

namespace astrel {

// Enlarges rows [firstRow, endRow) of a picture `width` pixels wide whose
// rows follow each other without gaps. Block row y * scale of the picture's
// row y starts at `to` + y * scale * toPitch, where `toPitch` is the length
// in bytes of one row of the destination (at least width * scale pixels).
void ScaleRows(const std::uint32_t* from, int width, int firstRow, int endRow, int scale, std::uint8_t* to,
               std::size_t toPitch);

}  // namespace astrel
