#pragma once

#include <functional>
#include <vector>

#include "geometry.h"

namespace vx::assetgen {

// A region as a signed distance in pixels (negative inside), with bounds that limit where it is
// evaluated; edges are anti-aliased from the distance alone.
struct Shape {
  std::function<float(V2)> distance;
  Box bounds;
};

Shape circle(V2 centre, float radius);
Shape ellipse(V2 centre, float rx, float ry);
Shape rect(Box b, float corner = 0);
Shape capsule(V2 a, V2 b, float radius);
Shape polygon(std::vector<V2> points);
// A stroke along a circle's arc, centred on `direction` (radians, 0 = +x, y down) and spanning
// `half_span` radians either side.
Shape arc(V2 centre, float radius, float direction, float half_span, float thickness);
Shape ring(V2 centre, float radius, float thickness);

Shape united(const Shape& a, const Shape& b);
Shape intersected(const Shape& a, const Shape& b);
Shape subtracted(const Shape& a, const Shape& cut);
Shape offset(const Shape& s, float by);      // grows (by > 0) or shrinks the region
Shape outline(const Shape& s, float width);  // a band of `width` centred on the edge
Shape moved(const Shape& s, V2 by);
Shape rotated(const Shape& s, V2 pivot, float radians);

}  // namespace vx::assetgen
