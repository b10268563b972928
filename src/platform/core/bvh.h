#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <vector>

#include <glm/glm.hpp>

#include "platform/core/geometry.h"

namespace vx {

namespace detail {

// Depth-first layout: an inner node's left child is the next node, so only the right one is stored.
struct BvhNode {
  glm::vec3 min;
  std::uint32_t first;  // leaf: first item; inner node: index of the right child
  glm::vec3 max;
  std::uint32_t count;  // items in a leaf; 0 marks an inner node
};

struct BvhItem {
  Aabb box;
  std::uint32_t id;
};

}  // namespace detail

// A tree over caller boxes: the world bounds of a scene's colliders, or the triangles of one mesh.
// Empty and NaN boxes are kept out of the tree, so they are never reported. Items can move: the
// tree keeps its shape and refits its nodes around them, which loosens it as they wander; wear()
// tells when a new build would pay.
class Bvh {
 public:
  static constexpr std::uint32_t kMaxLeafSize = 4;
  // The build bounds the depth well below this, so traversal needs no allocation.
  static constexpr int kStackSize = 64;

  // Item i has id i.
  void build(std::span<const Aabb> boxes);
  bool empty() const { return size_ == 0; }
  // The number of boxes given to build, including those that can never be hit.
  std::size_t size() const { return size_; }
  // Whether id was given a box the tree holds (not an empty one).
  bool contains(std::uint32_t id) const {
    return id < positions_.size() && positions_[id] != kNone;
  }

  // Item id's box becomes `box`; the nodes above it follow at the next refit(). An empty box
  // leaves the old one in place (a box that is too large only costs a visit). False when the
  // tree holds no item for id.
  bool move(std::uint32_t id, const Aabb& box);
  bool needs_refit() const { return !stale_.empty(); }
  void refit();
  // The tree's expected cost of a ray now against its cost when built (1 = as built), both
  // relative to the size of the whole: moving everything together wears nothing.
  double wear() const;

  // visit(id, entry_t) for every box the ray enters within max_distance, nearer subtrees first
  // and boxes of a leaf in order of entry. visit returns the new max_distance (the hit distance
  // once a real hit is found, so that farther boxes are pruned) or a negative value to stop.
  template <class Visit>
  void cast_ray(const Ray& ray, float max_distance, Visit&& visit) const;

  // visit(id) for every box overlapping `box` (touching counts).
  template <class Visit>
  void overlaps(const Aabb& box, Visit&& visit) const;

 private:
  // Visits a leaf's entered items in order of entry; false once visit asks to stop.
  template <class Visit>
  bool visit_leaf(const SlabRay& slab, const detail::BvhNode& leaf, float& max_distance,
                  Visit& visit) const;

  static constexpr std::uint32_t kNone = 0xffffffffu;
  Aabb fit(std::uint32_t node) const;
  double cost_of(std::uint32_t node) const;
  void refit_all();
  void refit_up(std::uint32_t leaf);
  double relative_cost() const;

  std::vector<detail::BvhNode> nodes_;
  std::vector<detail::BvhItem> items_;
  std::size_t size_ = 0;
  std::vector<std::uint32_t> parents_;    // per node; the root's is kNone
  std::vector<std::uint32_t> leaves_;     // per item: the leaf holding it
  std::vector<std::uint32_t> positions_;  // per id: its index in items_, or kNone
  std::vector<std::uint32_t> stale_;      // leaves whose items moved since the last refit
  std::vector<bool> stale_flag_;          // per node
  double cost_ = 0;        // sum over nodes of area times (items in a leaf, 1 for an inner node)
  double built_cost_ = 0;  // relative_cost() right after the build
};

struct MeshHit {
  float distance;
  glm::vec3 point;
  // Unit world-space normal of the hit face, turned towards the ray's origin.
  glm::vec3 normal;
  // Index of the triangle in the mesh's index list (indices / 3).
  int triangle;
};

// A mesh collider's triangles in local space. Triangles with an index out of range, a NaN vertex
// or no area are dropped here, so queries never see them.
class TriangleMesh {
 public:
  TriangleMesh(std::vector<glm::vec3> positions, std::vector<std::uint32_t> indices);

  // Bounds of the kept triangles; empty when none is left.
  const Aabb& local_bounds() const { return bounds_; }
  std::size_t triangle_count() const { return triangles_.size(); }

  // Nearest hit of a world ray; handles any scale and rotation in local_to_world.
  std::optional<MeshHit> cast_ray(const Ray& world_ray, const glm::mat4& local_to_world,
                                  float max_distance) const;

 private:
  struct Triangle {
    glm::vec3 a, b, c;
    int index;
  };

  std::vector<Triangle> triangles_;
  Bvh bvh_;
  Aabb bounds_;
};

template <class Visit>
void Bvh::cast_ray(const Ray& ray, float max_distance, Visit&& visit) const {
  if (nodes_.empty() || !(max_distance >= 0.0f)) return;
  const SlabRay slab(ray);
  if (!slab.valid()) return;
  auto enter_node = [&](std::uint32_t index) {
    return slab.enter(nodes_[index].min, nodes_[index].max, max_distance);
  };
  float t = enter_node(0);
  if (t < 0.0f) return;

  // Separate arrays: a pushed {index, t} pair read back as one wide load stalls store forwarding.
  std::array<std::uint32_t, kStackSize> stack_index;
  std::array<float, kStackSize> stack_t;
  int top = 0;
  std::uint32_t index = 0;
  for (;;) {
    const detail::BvhNode& node = nodes_[index];
    if (node.count == 0) {
      std::uint32_t near = index + 1;
      std::uint32_t far = node.first;
      float t_near = enter_node(near);
      float t_far = enter_node(far);
      if (t_near < 0.0f || (t_far >= 0.0f && t_far < t_near)) {
        std::swap(near, far);
        std::swap(t_near, t_far);
      }
      if (t_near >= 0.0f) {
        if (t_far >= 0.0f) {
          stack_index[top] = far;
          stack_t[top] = t_far;
          ++top;
        }
        index = near;
        t = t_near;
        continue;
      }
    } else if (node.count == 1) {
      // A lone item's box is the leaf's bounds, so its entry is already known.
      const float next = visit(items_[node.first].id, t);
      if (!(next >= 0.0f)) return;
      max_distance = next;
    } else if (!visit_leaf(slab, node, max_distance, visit)) {
      return;
    }
    // A hit found since a subtree was pushed may lie in front of it.
    do {
      if (top == 0) return;
      --top;
      index = stack_index[top];
      t = stack_t[top];
    } while (t > max_distance);
  }
}

template <class Visit>
bool Bvh::visit_leaf(const SlabRay& slab, const detail::BvhNode& leaf, float& max_distance,
                     Visit& visit) const {
  std::array<std::uint32_t, kMaxLeafSize> hit_items;
  std::array<float, kMaxLeafSize> hit_t;
  int hit_count = 0;
  for (std::uint32_t i = leaf.first; i < leaf.first + leaf.count; ++i) {
    const float t = slab.enter(items_[i].box.min, items_[i].box.max, max_distance);
    if (t < 0.0f) continue;
    int slot = hit_count++;
    for (; slot > 0 && hit_t[slot - 1] > t; --slot) {
      hit_items[slot] = hit_items[slot - 1];
      hit_t[slot] = hit_t[slot - 1];
    }
    hit_items[slot] = i;
    hit_t[slot] = t;
  }
  for (int k = 0; k < hit_count && hit_t[k] <= max_distance; ++k) {
    const float next = visit(items_[hit_items[k]].id, hit_t[k]);
    if (!(next >= 0.0f)) return false;
    max_distance = next;
  }
  return true;
}

template <class Visit>
void Bvh::overlaps(const Aabb& box, Visit&& visit) const {
  if (nodes_.empty() || box.is_empty()) return;
  std::array<std::uint32_t, kStackSize> stack;
  int top = 0;
  stack[top++] = 0;
  while (top > 0) {
    const std::uint32_t index = stack[--top];
    const detail::BvhNode& node = nodes_[index];
    if (!vx::overlaps(box, Aabb{node.min, node.max})) continue;
    if (node.count == 0) {
      stack[top++] = node.first;
      stack[top++] = index + 1;
      continue;
    }
    for (std::uint32_t i = node.first; i < node.first + node.count; ++i) {
      if (vx::overlaps(box, items_[i].box)) visit(items_[i].id);
    }
  }
}

}  // namespace vx
