/*
 * Builds regions as closures that return a signed distance, paired with a bounding box. The
 * primitives measure a point against a figure, and the combining functions copy their operands'
 * closures into a new one, so a result doesn't depend on the operands staying alive. Union,
 * intersection and cutting are the minimum or maximum of two distances. Whoever adds a shape must
 * return bounds that cover the whole region, since evaluation is limited to them.
 */
#include "shape.h"

#include <utility>

namespace vx::assetgen {

Shape circle(V2 c, float r) {
  return {[=](V2 p) { return length(p - c) - r; }, {c.x - r, c.y - r, c.x + r, c.y + r}};
}

Shape ellipse(V2 c, float rx, float ry) {
  // Close to the true distance near the edge, which is all anti-aliasing needs.
  return {[=](V2 p) {
            V2 q = p - c;
            float k0 = length({q.x / rx, q.y / ry});
            float k1 = length({q.x / (rx * rx), q.y / (ry * ry)});
            // At the centre both lengths are zero and the division below would give NaN, so the
            // depth along the shorter radius is returned.
            if (k1 < 1e-6f) return -std::min(rx, ry);
            // For a circle of radius 10 and a point 12 from its centre, k0 is 1.2 and k1 is 0.12,
            // which gives 2.
            return k0 * (k0 - 1.0f) / k1;
          },
          {c.x - rx, c.y - ry, c.x + rx, c.y + ry}};
}

Shape rect(Box b, float corner) {
  V2 c{(b.x0 + b.x1) * 0.5f, (b.y0 + b.y1) * 0.5f};
  V2 half{(b.x1 - b.x0) * 0.5f, (b.y1 - b.y0) * 0.5f};
  // A corner can't exceed half the shorter side: 10 on a 20 by 8 box becomes 4.
  corner = std::min({corner, half.x, half.y});
  return {[=](V2 p) {
            V2 q{std::abs(p.x - c.x) - half.x + corner, std::abs(p.y - c.y) - half.y + corner};
            V2 outside{std::max(q.x, 0.0f), std::max(q.y, 0.0f)};
            return length(outside) + std::min(std::max(q.x, q.y), 0.0f) - corner;
          },
          b};
}

Shape capsule(V2 a, V2 b, float r) {
  return {[=](V2 p) {
            V2 pa = p - a, ba = b - a;
            float len2 = dot(ba, ba);
            // Equal end points would divide by zero; h = 0 turns the capsule into a circle.
            float h = len2 > 0 ? clamp01(dot(pa, ba) / len2) : 0.0f;
            return length(pa - ba * h) - r;
          },
          {std::min(a.x, b.x) - r, std::min(a.y, b.y) - r, std::max(a.x, b.x) + r,
           std::max(a.y, b.y) + r}};
}

// Needs at least one point, and neighbouring points must differ because the edge length is a
// divisor. The box is worked out before the points move into the closure.
Shape polygon(std::vector<V2> v) {
  Box box{v[0].x, v[0].y, v[0].x, v[0].y};
  for (V2 p : v) box = merged(box, {p.x, p.y, p.x, p.y});
  return {[v = std::move(v)](V2 p) {
            float d = dot(p - v[0], p - v[0]);
            float sign = 1.0f;
            for (size_t i = 0, j = v.size() - 1; i < v.size(); j = i, ++i) {
              V2 e = v[j] - v[i], w = p - v[i];
              V2 b = w - e * clamp01(dot(w, e) / dot(e, e));
              d = std::min(d, dot(b, b));
              bool c1 = p.y >= v[i].y, c2 = p.y<v[j].y, c3 = e.x * w.y> e.y * w.x;
              // Each edge crossed flips the sign, so an odd count means inside, whichever way the
              // points wind.
              if ((c1 && c2 && c3) || (!c1 && !c2 && !c3)) sign = -sign;
            }
            return sign * std::sqrt(d);
          },
          box};
}

Shape arc(V2 c, float radius, float direction, float half_span, float thickness) {
  float r = thickness * 0.5f;
  V2 sc{std::sin(half_span), std::cos(half_span)};
  // The arc is measured around +y and then turned to face `direction`.
  float turn = direction - kPi * 0.5f;
  return {[=](V2 p) {
            V2 q = rotated(p - c, -turn);
            // Mirroring folds both halves of the stroke into one; beyond its end the distance to
            // the end point takes over, which rounds the caps.
            q.x = std::abs(q.x);
            float d =
                (sc.y * q.x > sc.x * q.y) ? length(q - sc * radius) : std::abs(length(q) - radius);
            return d - r;
          },
          {c.x - radius - r, c.y - radius - r, c.x + radius + r, c.y + radius + r}};
}

Shape ring(V2 c, float radius, float thickness) { return outline(circle(c, radius), thickness); }

Shape united(const Shape& a, const Shape& b) {
  return {[a = a.distance, b = b.distance](V2 p) { return std::min(a(p), b(p)); },
          merged(a.bounds, b.bounds)};
}

Shape intersected(const Shape& a, const Shape& b) {
  Box box{std::max(a.bounds.x0, b.bounds.x0), std::max(a.bounds.y0, b.bounds.y0),
          std::min(a.bounds.x1, b.bounds.x1), std::min(a.bounds.y1, b.bounds.y1)};
  return {[a = a.distance, b = b.distance](V2 p) { return std::max(a(p), b(p)); }, box};
}

Shape subtracted(const Shape& a, const Shape& cut) {
  // Cutting never adds area, so the first shape's bounds still hold.
  return {[a = a.distance, b = cut.distance](V2 p) { return std::max(a(p), -b(p)); }, a.bounds};
}

Shape offset(const Shape& s, float by) {
  // Shrinking keeps the old bounds, which still enclose the result.
  return {[d = s.distance, by](V2 p) { return d(p) - by; }, grown(s.bounds, std::max(by, 0.0f))};
}

Shape outline(const Shape& s, float width) {
  float half = width * 0.5f;
  return {[d = s.distance, half](V2 p) { return std::abs(d(p)) - half; }, grown(s.bounds, half)};
}

Shape moved(const Shape& s, V2 by) {
  return {[d = s.distance, by](V2 p) { return d(p - by); },
          {s.bounds.x0 + by.x, s.bounds.y0 + by.y, s.bounds.x1 + by.x, s.bounds.y1 + by.y}};
}

Shape rotated(const Shape& s, V2 pivot, float radians) {
  const Box& b = s.bounds;
  Box box{1e9f, 1e9f, -1e9f, -1e9f};
  // Boxes stay aligned to the axes, so the new one encloses the four turned corners. The point
  // itself is turned the opposite way.
  for (V2 corner : {V2{b.x0, b.y0}, V2{b.x1, b.y0}, V2{b.x0, b.y1}, V2{b.x1, b.y1}}) {
    V2 q = pivot + rotated(corner - pivot, radians);
    box = merged(box, {q.x, q.y, q.x, q.y});
  }
  return {
      [d = s.distance, pivot, radians](V2 p) { return d(pivot + rotated(p - pivot, -radians)); },
      box};
}

}  // namespace vx::assetgen
