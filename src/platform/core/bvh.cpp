/*
 * Builds a bounding volume hierarchy over boxes, keeps it fitted while items move, and uses it to
 * cast rays at triangle meshes. Bvh::build sorts a working copy of the boxes through TreeBuilder,
 * then records which leaf holds each item and where each id ended up. Bvh::move changes an item's
 * box and marks its leaf; the nodes above follow only at refit(), so queries after a move need
 * that call first. A running cost, updated with the nodes, feeds wear(). TriangleMesh builds its
 * tree once and tests the triangles whose boxes a ray enters.
 */
#include "platform/core/bvh.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <stdexcept>
#include <utility>

namespace vx {

namespace {

constexpr int kBins = 12;
// Past this depth splits halve the items, so that even 2^32 items stay within the traversal stack.
constexpr int kSahDepth = 24;
// 24 levels of cost-based splits, at most 32 halvings and 2 spare make 58, below the 64 stack
// slots. Raising kSahDepth needs this sum checked, as the traversals do not test for a full stack.
static_assert(kSahDepth + 32 + 2 < Bvh::kStackSize);
// Centres of boxes reaching infinity are clamped so that binning stays finite.
constexpr float kLargestCentre = 1e30f;

struct BuildItem {
  Aabb box;
  glm::vec3 centre;
  std::uint32_t id;
};

// A box infinite both ways along an axis has a NaN centre there, which becomes 0. NaN would also
// break the ordering that nth_element needs in median_split.
glm::vec3 binning_centre(const Aabb& box) {
  glm::vec3 c = box.center();
  for (int i = 0; i < 3; ++i) {
    c[i] = std::isnan(c[i]) ? 0.0f : std::clamp(c[i], -kLargestCentre, kLargestCentre);
  }
  return c;
}

// Half the surface is enough because costs are only compared or divided by each other. A 1 by 2 by
// 3 box gives 2 + 6 + 3 = 11.
float half_area(const Aabb& box) {
  if (box.is_empty()) return 0.0f;
  const glm::vec3 d = box.max - box.min;
  return d.x * d.y + d.y * d.z + d.z * d.x;
}

struct Binning {
  int axis;
  int bins;
  float origin;
  float scale;

  // With origin 0, scale 2 and 12 bins, a centre at 3.2 gives 6.4 and lands in bin 6; one at the
  // far edge, 6, gives 12 and is held to bin 11. The range is tested before the cast because
  // converting an out-of-range float to int is undefined.
  int bin(const glm::vec3& centre) const {
    const float f = (centre[axis] - origin) * scale;
    if (!(f > 0.0f)) return 0;
    return f < static_cast<float>(bins) ? static_cast<int>(f) : bins - 1;
  }
};

struct SahSplit {
  Binning binning;
  int first_right_bin;
  float cost;
};

int widest_axis(const Aabb& box) {
  const glm::vec3 extent = box.max - box.min;
  int axis = 0;
  if (extent.y > extent[axis]) axis = 1;
  if (extent.z > extent[axis]) axis = 2;
  return axis;
}

// Bins along the widest spread of centres only: three axes build a tree about 3 times slower
// that casts rays only a few percent faster.
std::optional<SahSplit> best_sah_split(std::span<const BuildItem> items, const Aabb& centres) {
  const int axis = widest_axis(centres);
  const float extent = centres.max[axis] - centres.min[axis];
  // Small nodes are most of the tree; sweeping all bins for them would dominate the build.
  const int bins = static_cast<int>(std::min<std::size_t>(kBins, items.size() + 1));
  const float scale = static_cast<float>(bins) / extent;
  // When all centres coincide, or lie so close that the scale overflows, bins cannot tell them
  // apart. choose_split then makes a leaf or halves the items.
  if (!(extent > 0.0f && std::isfinite(scale))) return std::nullopt;
  const Binning binning{axis, bins, centres.min[axis], scale};

  std::array<Aabb, kBins> bounds;
  std::array<std::uint32_t, kBins> counts{};
  for (const BuildItem& item : items) {
    const int b = binning.bin(item.centre);
    bounds[b].expand(item.box);
    ++counts[b];
  }

  // right_cost[s]: area times count of bins s and above.
  std::array<float, kBins> right_cost{};
  // This sweep from the right stores the cost of each right side, so the sweep from the left can
  // price every split in one pass.
  Aabb right;
  std::uint32_t right_count = 0;
  for (int s = bins - 1; s > 0; --s) {
    right.expand(bounds[s]);
    right_count += counts[s];
    right_cost[s] = half_area(right) * static_cast<float>(right_count);
  }
  std::optional<SahSplit> best;
  Aabb left;
  std::uint32_t left_count = 0;
  for (int s = 1; s < bins; ++s) {
    left.expand(bounds[s - 1]);
    left_count += counts[s - 1];
    // A split with all items on one side separates nothing.
    if (left_count == 0 || left_count == items.size()) continue;
    // Each side's area stands for the chance that a ray enters it. With 2 items of half area 3 on
    // the left and 1 of half area 5 on the right, the cost is 3 * 2 + 5 * 1 = 11.
    const float cost = half_area(left) * static_cast<float>(left_count) + right_cost[s];
    if (!best || cost < best->cost) best = SahSplit{binning, s, cost};
  }
  return best;
}

// Needs only the middle item in its sorted place, so a full sort is avoided. Called with more than
// kMaxLeafSize items, it leaves neither side empty: 5 items become 2 and 3.
std::size_t median_split(std::span<BuildItem> items, const Aabb& centres) {
  const int axis = widest_axis(centres);
  const std::size_t mid = items.size() / 2;
  std::nth_element(
      items.begin(), items.begin() + static_cast<std::ptrdiff_t>(mid), items.end(),
      [axis](const BuildItem& a, const BuildItem& b) { return a.centre[axis] < b.centre[axis]; });
  return mid;
}

// Number of items that go to the left child, or 0 to make a leaf.
std::size_t choose_split(std::span<BuildItem> items, const Aabb& bounds, const Aabb& centres,
                         int depth) {
  const std::size_t count = items.size();
  if (count <= 1) return 0;
  if (depth < kSahDepth) {
    if (const std::optional<SahSplit> sah = best_sah_split(items, centres)) {
      const float leaf_cost = half_area(bounds) * static_cast<float>(count);
      // Up to four items stay together unless splitting is cheaper; three in a half area of 10
      // cost 30, so a split costing 11 wins. Larger groups are split whatever the cost, because
      // visit_leaf has room for only kMaxLeafSize items.
      if (count <= Bvh::kMaxLeafSize && !(sah->cost < leaf_cost)) return 0;
      const auto right = std::partition(items.begin(), items.end(), [&](const BuildItem& item) {
        return sah->binning.bin(item.centre) < sah->first_right_bin;
      });
      const auto left_count = static_cast<std::size_t>(right - items.begin());
      // An empty side would make a node that is neither leaf nor split.
      if (left_count > 0 && left_count < count) return left_count;
    }
  }
  if (count <= Bvh::kMaxLeafSize) return 0;
  return median_split(items, centres);
}

class TreeBuilder {
 public:
  TreeBuilder(std::vector<detail::BvhNode>& nodes, std::vector<std::uint32_t>& parents)
      : nodes_(nodes), parents_(parents) {}

  // Handles the items in [begin, end), reordering them in place so that each leaf covers one
  // unbroken run. The node is appended before its children, which gives the depth-first layout and
  // puts every parent ahead of its descendants.
  std::uint32_t build(std::span<BuildItem> all, std::size_t begin, std::size_t end, int depth,
                      std::uint32_t parent) {
    // An index is kept, not a reference, because the recursive calls append to the same vector and
    // may move its elements.
    const auto index = static_cast<std::uint32_t>(nodes_.size());
    nodes_.emplace_back();
    parents_.push_back(parent);
    const std::span<BuildItem> items = all.subspan(begin, end - begin);
    Aabb bounds;
    Aabb centres;
    for (const BuildItem& item : items) {
      bounds.expand(item.box);
      centres.expand(item.centre);
    }
    nodes_[index].min = bounds.min;
    nodes_[index].max = bounds.max;

    const std::size_t left_count = choose_split(items, bounds, centres, depth);
    if (left_count == 0) {
      nodes_[index].first = static_cast<std::uint32_t>(begin);
      nodes_[index].count = static_cast<std::uint32_t>(items.size());
      return index;
    }
    // The left side must be built first: it then lands at index + 1, where traversal expects it,
    // so its result is not needed.
    build(all, begin, begin + left_count, depth + 1, index);
    const std::uint32_t right = build(all, begin + left_count, end, depth + 1, index);
    nodes_[index].first = right;
    nodes_[index].count = 0;
    return index;
  }

 private:
  std::vector<detail::BvhNode>& nodes_;
  std::vector<std::uint32_t>& parents_;
};

}  // namespace

void Bvh::build(std::span<const Aabb> boxes) {
  // Everything is emptied before the size check, so the object is an empty tree if that check
  // throws.
  nodes_.clear();
  items_.clear();
  parents_.clear();
  leaves_.clear();
  positions_.clear();
  stale_.clear();
  stale_flag_.clear();
  cost_ = built_cost_ = 0;
  size_ = 0;
  // The largest accepted count gives ids up to 0xfffffffe, which leaves kNone free to mean no
  // item.
  if (boxes.size() > std::numeric_limits<std::uint32_t>::max()) {
    throw std::length_error("Bvh: more boxes than 32-bit ids can name");
  }
  size_ = boxes.size();

  std::vector<BuildItem> work;
  work.reserve(boxes.size());
  for (std::size_t i = 0; i < boxes.size(); ++i) {
    // Skipped boxes still use up their id, so the remaining ids match the caller's indices.
    if (boxes[i].is_empty()) continue;
    work.push_back({boxes[i], binning_centre(boxes[i]), static_cast<std::uint32_t>(i)});
  }
  if (work.empty()) return;

  // Every leaf holds at least one item, so n items need at most 2n - 1 nodes.
  nodes_.reserve(2 * work.size());
  parents_.reserve(2 * work.size());
  TreeBuilder(nodes_, parents_).build(work, 0, work.size(), 0, kNone);
  // Copied in the order the builder left them, which the leaves' first and count refer to.
  items_.reserve(work.size());
  for (const BuildItem& item : work) items_.push_back({item.box, item.id});

  positions_.assign(boxes.size(), kNone);
  leaves_.resize(items_.size());
  stale_flag_.assign(nodes_.size(), false);
  stale_.reserve(nodes_.size());  // every leaf may move at once: no allocation then
  for (std::uint32_t n = 0; n < nodes_.size(); ++n) {
    cost_ += cost_of(n);
    const detail::BvhNode& node = nodes_[n];
    for (std::uint32_t i = node.first; node.count != 0 && i < node.first + node.count; ++i) {
      leaves_[i] = n;
      positions_[items_[i].id] = i;
    }
  }
  built_cost_ = relative_cost();
}

bool Bvh::move(std::uint32_t id, const Aabb& box) {
  if (!contains(id)) return false;
  if (box.is_empty()) return true;
  const std::uint32_t position = positions_[id];
  items_[position].box = box;
  const std::uint32_t leaf = leaves_[position];
  // The flag lets each leaf into stale_ once, however often its items move, so the space reserved
  // in build is enough.
  if (!stale_flag_[leaf]) {
    stale_flag_[leaf] = true;
    stale_.push_back(leaf);
  }
  return true;
}

// Items are never empty (empty boxes stay out of the tree and never move in), so neither is a node.
Aabb Bvh::fit(std::uint32_t index) const {
  // An inner node is fitted from its children's stored bounds, so they must be up to date before
  // their parent.
  const detail::BvhNode& node = nodes_[index];
  if (node.count == 0) {
    const detail::BvhNode& left = nodes_[index + 1];
    const detail::BvhNode& right = nodes_[node.first];
    return {glm::min(left.min, right.min), glm::max(left.max, right.max)};
  }
  Aabb box = items_[node.first].box;
  for (std::uint32_t i = node.first + 1; i < node.first + node.count; ++i) {
    box.min = glm::min(box.min, items_[i].box.min);
    box.max = glm::max(box.max, items_[i].box.max);
  }
  return box;
}

double Bvh::cost_of(std::uint32_t index) const {
  const detail::BvhNode& node = nodes_[index];
  return static_cast<double>(half_area({node.min, node.max})) *
         std::max<std::uint32_t>(1, node.count);
}

void Bvh::refit() {
  // With 100 nodes, six moved leaves give 96 and are walked up one by one; seven give 112 and
  // start the full pass.
  if (stale_.empty()) return;
  // Walking up from each moved leaf costs about the depth of the tree each; once many have moved
  // one pass over all nodes (children always follow their parent) is cheaper.
  if (stale_.size() * 16 > nodes_.size())
    refit_all();
  else
    for (std::uint32_t leaf : stale_) refit_up(leaf);
  for (std::uint32_t leaf : stale_) stale_flag_[leaf] = false;
  stale_.clear();
}

void Bvh::refit_all() {
  cost_ = 0;
  // Going backwards reaches children before their parents. Summing the cost afresh also drops
  // rounding errors gathered by refit_up.
  for (std::size_t n = nodes_.size(); n-- > 0;) {
    const auto index = static_cast<std::uint32_t>(n);
    const Aabb box = fit(index);
    nodes_[n].min = box.min;
    nodes_[n].max = box.max;
    cost_ += cost_of(index);
  }
}

void Bvh::refit_up(std::uint32_t leaf) {
  for (std::uint32_t index = leaf; index != kNone; index = parents_[index]) {
    const Aabb box = fit(index);
    detail::BvhNode& node = nodes_[index];
    // Stopping is right even with other moved leaves under the same ancestors, as each makes its
    // own walk.
    if (box.min == node.min && box.max == node.max) return;  // nothing above changes either
    const double before = cost_of(index);
    node.min = box.min;
    node.max = box.max;
    // Only the change is added, so the sum stays current without visiting other nodes.
    cost_ += cost_of(index) - before;
  }
}

// Dividing by the root's area makes the cost independent of overall size. A root without area
// gives 0, which wear() reports as 1 when it was so at build time.
double Bvh::relative_cost() const {
  if (nodes_.empty()) return 0;
  const double whole = half_area({nodes_[0].min, nodes_[0].max});
  return whole > 0 ? cost_ / whole : 0;
}

double Bvh::wear() const { return built_cost_ > 0 ? relative_cost() / built_cost_ : 1.0; }

// Kept triangles and their boxes are appended together, so a tree id is an index into triangles_,
// while Triangle::index keeps the place in the original list. One or two leftover indices are
// ignored: 7 indices make 2 triangles.
TriangleMesh::TriangleMesh(std::vector<glm::vec3> positions, std::vector<std::uint32_t> indices) {
  const std::size_t triangle_total = indices.size() / 3;
  std::vector<Aabb> boxes;
  for (std::size_t t = 0; t < triangle_total; ++t) {
    const std::uint32_t ia = indices[3 * t];
    const std::uint32_t ib = indices[3 * t + 1];
    const std::uint32_t ic = indices[3 * t + 2];
    if (ia >= positions.size() || ib >= positions.size() || ic >= positions.size()) continue;
    const Triangle triangle{positions[ia], positions[ib], positions[ic], static_cast<int>(t)};
    const glm::vec3 normal = glm::cross(triangle.b - triangle.a, triangle.c - triangle.a);
    // NaN or infinite vertices make this non-finite, so one test drops them with flat triangles.
    const float area2 = glm::dot(normal, normal);
    if (!(area2 > 0.0f && std::isfinite(area2))) continue;

    Aabb box;
    box.expand(triangle.a);
    box.expand(triangle.b);
    box.expand(triangle.c);
    bounds_.expand(box);
    boxes.push_back(box);
    triangles_.push_back(triangle);
  }
  bvh_.build(boxes);
}

std::optional<MeshHit> TriangleMesh::cast_ray(const Ray& world_ray, const glm::mat4& local_to_world,
                                              float max_distance) const {
  // Written as a negated comparison so that a NaN distance is refused as well as a negative one.
  if (bvh_.empty() || !(max_distance >= 0.0f)) return std::nullopt;
  const float length = glm::length(world_ray.direction);
  if (!(length > 0.0f && std::isfinite(length))) return std::nullopt;
  const std::optional<Ray> local = ray_to_local(world_ray, local_to_world);
  if (!local) return std::nullopt;

  // The local ray keeps the world parameter, only lengths are scaled by the direction's length.
  float best_t = max_distance / length;
  const Triangle* best = nullptr;
  // Entering a box is not yet a hit, so the triangle itself is tested. Returning best_t shortens
  // the search after each hit, and the tree skips boxes entered beyond it.
  bvh_.cast_ray(*local, best_t, [&](std::uint32_t id, float) {
    const Triangle& triangle = triangles_[id];
    if (const std::optional<float> t =
            ray_triangle(*local, triangle.a, triangle.b, triangle.c, best_t)) {
      best_t = *t;
      best = &triangle;
    }
    return best_t;
  });
  if (best == nullptr) return std::nullopt;

  // The edges are transformed before the cross product, which keeps the normal right under uneven
  // scale. Mirroring can reverse it, so it is then turned against the ray; a triangle flattened by
  // the matrix has none and takes the reversed ray direction.
  const glm::mat3 linear(local_to_world);
  glm::vec3 normal = glm::cross(linear * (best->b - best->a), linear * (best->c - best->a));
  const float normal_length = glm::length(normal);
  const glm::vec3 backwards = -world_ray.direction / length;
  if (normal_length > 0.0f && std::isfinite(normal_length)) {
    normal /= normal_length;
    if (glm::dot(normal, backwards) < 0.0f) normal = -normal;
  } else {
    normal = backwards;
  }
  // With a limit of 10 and a direction of length 2, best_t starts at 5 and is multiplied back
  // here. Rounding could push the product just past the limit, hence the min.
  return MeshHit{std::min(best_t * length, max_distance),
                 world_ray.origin + world_ray.direction * best_t, normal, best->index};
}

}  // namespace vx
