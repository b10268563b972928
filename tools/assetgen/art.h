#pragma once

#include "canvas.h"
#include "noise.h"

namespace vx::assetgen {

// The house style shared by parts, devices and icons: a dark outline, a top-lit fill and a soft
// shadow underneath.
void shadow(Canvas& c, const Shape& s, V2 by = {0, 4}, float softness = 8, float alpha = 0.28f);
void body(Canvas& c, const Shape& s, Color base, float outline_width = 3);
void gloss(Canvas& c, const Shape& s, float alpha = 0.25f);  // a highlight over the upper part
void screw(Canvas& c, V2 centre, float radius);
void vents(Canvas& c, Box area, int count, Color colour, bool vertical = false);
void circuit_board(Canvas& c, const Shape& board, Rng& rng, Color colour);
void chip(Canvas& c, Box b, int pins_per_side);
void battery_pack(Canvas& c, Box b, Color colour, Color label);
void cylinder_cell(Canvas& c, Box b, Color colour);
void plus_sign(Canvas& c, V2 centre, float size, Color colour);
// A white icon shape with a dark rim, readable on any button colour and fit for tinting.
void glyph(Canvas& c, const Shape& s);
// A bolt pointing down, fitted into `b`.
Shape lightning(Box b);

}  // namespace vx::assetgen
