#pragma once

#include <memory>
#include <unordered_map>
#include <vector>

#include <glm/glm.hpp>

#include "platform/core/ref.h"
#include "platform/render/material.h"
#include "platform/scene/component.h"
#include "platform/scene/scene_object.h"

// Beside the level controller: while a device is put back together, each piece that can be put
// back next is drawn again in a faint outline look over its see-through one, so that it can be
// found without sweeping the crosshair over the whole device; a piece smaller than a thumb's
// width (a screw head, a solder joint) is outlined larger about its middle, and such a piece is
// outlined so while the device is taken apart too. The outlines are
// objects of their own, named apart and without colliders: the pieces keep the looks the device
// gives them, and nothing aims at or counts an outline.
class AssamblyPart;
class Electronics;
namespace vx {
class Mesh;
class MeshCollider;
class MeshRenderer;
}  // namespace vx

class NextPieceOutline : public vx::Component {
  VX_CLASS(NextPieceOutline, vx::Component)

 public:
  std::shared_ptr<vx::Material> material;

  void on_late_frame() override;
  void on_disable() override;

 private:
  struct Enlargement {
    float scale = 1;
    glm::vec3 shift{0.0f};  // in the piece's own space, before its scale
  };
  // Worked out once a mesh: content meshes do not change while the game runs, and a walk over
  // every vertex of every piece each frame made the repair table's frame three times dearer.
  const Enlargement& enlargement(const vx::Mesh& mesh);
  // A piece of the device, with what the outline reads of it each frame.
  struct Candidate {
    vx::Ref<vx::SceneObject> object;
    vx::Ref<AssamblyPart> piece;
    vx::Ref<vx::MeshCollider> collider;
    vx::Ref<vx::MeshRenderer> look;
  };
  // The device's pieces, gathered once a device: looking each piece's components up every
  // frame cost more than all the rest of the repair table's frame.
  void gather_candidates(const vx::Ref<Electronics>& device);
  bool waits_to_be_pressed(const Candidate& c, bool assembling);
  // Into pieces_, kept from frame to frame so that a steady frame allocates nothing.
  void find_pieces_to_outline();
  vx::SceneObject& outline(std::size_t i);
  void hide_from(std::size_t i);

  std::vector<vx::Ref<vx::SceneObject>> outlines_;
  std::vector<vx::SceneObject*> pieces_;
  vx::Ref<Electronics> device_;  // the device candidates_ were gathered from
  std::vector<Candidate> candidates_;
  std::unordered_map<const vx::Mesh*, Enlargement> enlargements_;
};
