/*
 * Makes the meshes that are drawn and collided with: the primitives from code, others from JSON.
 * Each mesh ends with one normal and one uv per position, and indices in threes. The round
 * primitives are described as rings from top to bottom, which lathe joins into a surface. For a
 * loaded file the indices are checked against the positions before normals are computed from them.
 */
#include "platform/render/mesh.h"

#include <cmath>
#include <numbers>

#include "platform/content/content_json.h"
#include "platform/core/bvh.h"
#include "platform/core/log.h"

namespace vx {

Aabb Mesh::bounds() const {
  Aabb box;
  for (const glm::vec3& p : positions) box.expand(p);
  return box;
}

// Each cross product is as long as twice its triangle's area, so adding them up before normalising
// lets large triangles weigh more. Vertices shared between triangles come out smooth; a hard edge
// needs separate vertices at the same position.
void Mesh::recalculate_normals() {
  normals.assign(positions.size(), glm::vec3(0.0f));
  for (std::size_t i = 0; i + 2 < indices.size(); i += 3) {
    const std::uint32_t a = indices[i], b = indices[i + 1], c = indices[i + 2];
    // The vectors are public and may hold anything, so a triangle that names a missing vertex is
    // skipped rather than read out of bounds.
    if (a >= positions.size() || b >= positions.size() || c >= positions.size()) continue;
    const glm::vec3 n = glm::cross(positions[b] - positions[a], positions[c] - positions[a]);
    normals[a] += n;
    normals[b] += n;
    normals[c] += n;
  }
  for (glm::vec3& n : normals) {
    const float len = glm::length(n);
    // A vertex that no triangle uses, or whose normals cancel out, has a zero sum; it gets +y,
    // since dividing by zero would give NaN.
    n = len > 0 ? n / len : glm::vec3(0, 1, 0);
  }
}

// Built from positions and indices alone, so normals and uvs may still change after the first
// call.
const std::shared_ptr<const TriangleMesh>& Mesh::collision() const {
  if (!collision_) collision_ = std::make_shared<const TriangleMesh>(positions, indices);
  return collision_;
}

namespace {

constexpr float kPi = std::numbers::pi_v<float>;
// Steps around a full circle, 15 degrees each. Rings and caps both use it, so the rim of a
// cylinder's cap meets the vertices of its wall.
constexpr int kSegments = 24;

void add_vertex(Mesh& m, glm::vec3 p, glm::vec3 n, glm::vec2 uv) {
  m.positions.push_back(p);
  m.normals.push_back(n);
  m.uvs.push_back(uv);
}

void add_triangle(Mesh& m, std::uint32_t a, std::uint32_t b, std::uint32_t c) {
  m.indices.insert(m.indices.end(), {a, b, c});
}

// A quad of four vertices in order around it, wound so that its normal is `outward`.
void add_quad(Mesh& m, std::uint32_t first, glm::vec3 outward) {
  // The reference into positions stays valid because add_triangle only grows indices.
  const glm::vec3& a = m.positions[first];
  const glm::vec3 n = glm::cross(m.positions[first + 1] - a, m.positions[first + 2] - a);
  if (glm::dot(n, outward) >= 0) {
    add_triangle(m, first, first + 1, first + 2);
    add_triangle(m, first, first + 2, first + 3);
  } else {
    add_triangle(m, first, first + 2, first + 1);
    add_triangle(m, first, first + 3, first + 2);
  }
}

// Each face has four vertices of its own, 24 in all instead of 8 shared ones, because a corner
// needs a different normal on each of its three faces.
std::shared_ptr<Mesh> make_cube() {
  auto m = std::make_shared<Mesh>();
  m->name = "Cube";
  for (int axis = 0; axis < 3; ++axis)
    for (float side : {1.0f, -1.0f}) {
      glm::vec3 n(0.0f);
      n[axis] = side;
      // u may be any axis at right angles to n: y for the side faces, x for the top and bottom,
      // where y is the normal itself. For n = +x, u is +y and v is +z, so the first corner lands
      // at (0.5, -0.5, -0.5) with uv (0, 0).
      const glm::vec3 u = axis == 1 ? glm::vec3(1, 0, 0) : glm::vec3(0, 1, 0);
      const glm::vec3 v = glm::cross(n, u);
      const auto first = static_cast<std::uint32_t>(m->positions.size());
      const glm::vec2 corners[] = {{-1, -1}, {1, -1}, {1, 1}, {-1, 1}};
      for (glm::vec2 c : corners)
        add_vertex(*m, 0.5f * (n + c.x * u + c.y * v), n, (c + 1.0f) * 0.5f);
      add_quad(*m, first, n);
    }
  return m;
}

// A grid of 11 by 11 vertices for 10 by 10 cells of 1 m, which makes 200 triangles; the uvs run
// from 0 to 1 across the whole plane, not across each cell.
std::shared_ptr<Mesh> make_plane() {
  auto m = std::make_shared<Mesh>();
  m->name = "Plane";
  constexpr int kCells = 10;
  for (int z = 0; z <= kCells; ++z)
    for (int x = 0; x <= kCells; ++x)
      add_vertex(*m, {x - 5.0f, 0, z - 5.0f}, {0, 1, 0}, {x / 10.0f, z / 10.0f});
  for (int z = 0; z < kCells; ++z)
    for (int x = 0; x < kCells; ++x) {
      // Vertices were added row by row, 11 to a row: the cell at x = 2, z = 1 starts at vertex 13,
      // and the vertex after it along z is 24.
      const auto i = static_cast<std::uint32_t>(z * (kCells + 1) + x);
      const std::uint32_t row = kCells + 1;
      // Seen from above (+y), a → up the z axis → across x runs clockwise.
      add_triangle(*m, i, i + row, i + row + 1);
      add_triangle(*m, i, i + row + 1, i + 1);
    }
  return m;
}

// A row of a surface of revolution about y: its radius, height and the normal's (radial, y)
// parts.
struct Ring {
  float radius, y, normal_radial, normal_y, v;
};

// Joins consecutive rings; rows of zero radius (poles) make single triangles.
void lathe(Mesh& m, const std::vector<Ring>& rings) {
  // Indices are counted from here, so the surface can be added to a mesh that already has
  // vertices.
  const auto first = static_cast<std::uint32_t>(m.positions.size());
  for (const Ring& r : rings)
    for (int s = 0; s <= kSegments; ++s) {
      const float a = 2 * kPi * s / kSegments;
      const glm::vec3 dir(std::cos(a), 0, std::sin(a));
      add_vertex(m, {dir.x * r.radius, r.y, dir.z * r.radius},
                 glm::normalize(dir * r.normal_radial + glm::vec3(0, r.normal_y, 0)),
                 {static_cast<float>(s) / kSegments, r.v});
    }
  // One vertex more than there are segments: the last repeats the first one's position with u = 1
  // instead of 0. Without it the last segment would run the texture backwards from 23/24 to 0.
  const std::uint32_t row = kSegments + 1;
  for (std::size_t i = 0; i + 1 < rings.size(); ++i)
    for (std::uint32_t s = 0; s < kSegments; ++s) {
      // Ring i is above ring i + 1; angle grows from +x towards +z.
      const std::uint32_t a = first + static_cast<std::uint32_t>(i) * row + s;
      const std::uint32_t b = a + row;
      // All the vertices of a ring of zero radius lie at one point, so the triangle with an edge
      // along that ring would have no area. The other triangle of the pair still closes the pole.
      if (rings[i].radius > 0) add_triangle(m, a, a + 1, b + 1);
      if (rings[i + 1].radius > 0) add_triangle(m, a, b + 1, b);
    }
}

// A cap has its own rim vertices because the wall's normals there point sideways. The sign of
// normal_y also picks the winding, so that the triangles face the way the normal does.
void add_cap(Mesh& m, float y, float normal_y) {
  const auto centre = static_cast<std::uint32_t>(m.positions.size());
  add_vertex(m, {0, y, 0}, {0, normal_y, 0}, {0.5f, 0.5f});
  for (int s = 0; s <= kSegments; ++s) {
    const float a = 2 * kPi * s / kSegments;
    add_vertex(m, {0.5f * std::cos(a), y, 0.5f * std::sin(a)}, {0, normal_y, 0},
               {0.5f + 0.5f * std::cos(a), 0.5f + 0.5f * std::sin(a)});
  }
  for (std::uint32_t s = 0; s < kSegments; ++s) {
    const std::uint32_t a = centre + 1 + s;
    if (normal_y > 0)
      add_triangle(m, centre, a + 1, a);
    else
      add_triangle(m, centre, a, a + 1);
  }
}

// Half a sphere of radius 0.5 centred at height `centre`, from its pole to its equator (top) or
// from the equator to the pole (bottom).
void hemisphere_rings(std::vector<Ring>& rings, float centre, bool top, float v0, float v1) {
  constexpr int kRows = 8;
  for (int i = 0; i <= kRows; ++i) {
    const float t = static_cast<float>(i) / kRows;
    const float lat = top ? kPi / 2 * (1 - t) : -kPi / 2 * t;
    // The pole's radius is set to exactly 0, as the cosine of a rounded kPi / 2 is not quite zero
    // and lathe would then keep the triangles it means to leave out. Halfway down the top half, i
    // = 4 gives 45 degrees and a radius of about 0.354.
    const float radius = i == (top ? 0 : kRows) ? 0.0f : 0.5f * std::cos(lat);
    rings.push_back(
        {radius, centre + 0.5f * std::sin(lat), std::cos(lat), std::sin(lat), v0 + (v1 - v0) * t});
  }
}

std::shared_ptr<Mesh> make_sphere() {
  auto m = std::make_shared<Mesh>();
  m->name = "Sphere";
  std::vector<Ring> rings;
  hemisphere_rings(rings, 0, true, 1.0f, 0.5f);
  rings.pop_back();  // the equator once
  hemisphere_rings(rings, 0, false, 0.5f, 0.0f);
  lathe(*m, rings);
  return m;
}

std::shared_ptr<Mesh> make_capsule() {
  auto m = std::make_shared<Mesh>();
  m->name = "Capsule";
  std::vector<Ring> rings;
  hemisphere_rings(rings, 0.5f, true, 1.0f, 0.75f);
  // Both equators are kept here, unlike in the sphere: lathe joins the one at y = 0.5 to the one
  // at y = -0.5, and that band is the straight wall, with v from 0.75 to 0.25.
  hemisphere_rings(rings, -0.5f, false, 0.25f, 0.0f);
  lathe(*m, rings);
  return m;
}

std::shared_ptr<Mesh> make_cylinder() {
  auto m = std::make_shared<Mesh>();
  m->name = "Cylinder";
  lathe(*m, {{0.5f, 1, 1, 0, 1}, {0.5f, -1, 1, 0, 0}});
  add_cap(*m, 1, 1);
  add_cap(*m, -1, -1);
  return m;
}

std::shared_ptr<Mesh> fail(const std::string& name, const std::string& why, std::string* error) {
  const std::string text = "mesh " + name + ": " + why;
  log::error(text);
  if (error) *error = text;
  return nullptr;
}

// Reads [a, b, c, ...] or [[a, b, c], ...] into groups of `width` floats.
bool read_numbers(const nlohmann::json& j, int width, std::vector<float>& out) {
  if (!j.is_array()) return false;
  float f = 0;
  for (const auto& item : j) {
    if (json_float(item, f)) {
      out.push_back(f);
    } else if (item.is_array() && static_cast<int>(item.size()) == width) {
      for (const auto& x : item) {
        if (!json_float(x, f)) return false;
        out.push_back(f);
      }
    } else {
      return false;
    }
  }
  // Flat and grouped items may be mixed as long as the total divides by `width`: 7 numbers in
  // threes leave one over and are refused. An empty list passes.
  return out.size() % static_cast<std::size_t>(width) == 0;
}

}  // namespace

std::shared_ptr<Mesh> builtin_mesh(std::string_view name) {
  // All five are built on the first call, whatever name it asks for, and kept until the program
  // ends.
  static const std::shared_ptr<Mesh> cube = make_cube(), plane = make_plane(),
                                     sphere = make_sphere(), capsule = make_capsule(),
                                     cylinder = make_cylinder();
  if (name == "Cube") return cube;
  if (name == "Plane") return plane;
  if (name == "Sphere") return sphere;
  if (name == "Capsule") return capsule;
  if (name == "Cylinder") return cylinder;
  return nullptr;
}

std::shared_ptr<Mesh> load_mesh_json(const std::string& path, const std::string& name,
                                     std::string* error) {
  std::string why;
  std::optional<nlohmann::json> doc = read_json_file(path, JsonLimits{}, why);
  if (!doc) return fail(name, path + ": " + why, error);
  const nlohmann::json& j = *doc;
  if (!j.is_object()) return fail(name, path + " is not a JSON object", error);
  for (const auto& [key, _] : j.items())
    if (key != "positions" && key != "indices" && key != "normals" && key != "uvs")
      return fail(name, path + ": unknown field \"" + key + "\"", error);

  std::vector<float> pos, nrm, uv;
  if (!j.contains("positions") || !read_numbers(j["positions"], 3, pos))
    return fail(name, path + ": \"positions\" must be numbers in threes", error);
  const std::size_t n = pos.size() / 3;
  auto m = std::make_shared<Mesh>();
  m->name = name;
  for (std::size_t i = 0; i < n; ++i)
    m->positions.push_back({pos[3 * i], pos[3 * i + 1], pos[3 * i + 2]});

  if (!j.contains("indices") || !j["indices"].is_array())
    return fail(name, path + ": \"indices\" must be a list", error);
  for (const auto& x : j["indices"]) {
    // The type is tested before the value is read. The bounds matter later, as nothing that uses
    // the finished indices has to meet a vertex number outside positions.
    if (!x.is_number_integer() || x.get<long long>() < 0 ||
        x.get<long long>() >= static_cast<long long>(n))
      return fail(name, path + ": an index is not a vertex number below " + std::to_string(n),
                  error);
    m->indices.push_back(x.get<std::uint32_t>());
  }
  if (m->indices.size() % 3 != 0)
    return fail(name, path + ": \"indices\" must come in threes", error);

  if (j.contains("normals")) {
    if (!read_numbers(j["normals"], 3, nrm) || nrm.size() != pos.size())
      return fail(name, path + ": \"normals\" must match \"positions\"", error);
    for (std::size_t i = 0; i < n; ++i)
      m->normals.push_back({nrm[3 * i], nrm[3 * i + 1], nrm[3 * i + 2]});
  } else {
    // Must come after the indices are read, since the normals are computed from the triangles.
    m->recalculate_normals();
  }
  if (j.contains("uvs")) {
    if (!read_numbers(j["uvs"], 2, uv) || uv.size() / 2 != n)
      return fail(name, path + ": \"uvs\" must give one pair per position", error);
    for (std::size_t i = 0; i < n; ++i) m->uvs.push_back({uv[2 * i], uv[2 * i + 1]});
  } else {
    // Zeros keep uvs as long as positions; a texture on such a mesh shows the colour of a single
    // point.
    m->uvs.assign(n, glm::vec2(0.0f));
  }
  return m;
}

}  // namespace vx
