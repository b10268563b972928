#pragma once

#include <memory>
#include <vector>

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
class NextPieceOutline : public vx::Component {
  VX_CLASS(NextPieceOutline, vx::Component)

 public:
  std::shared_ptr<vx::Material> material;

  void on_late_frame() override;
  void on_disable() override;

 private:
  std::vector<vx::SceneObject*> pieces_to_outline() const;
  vx::SceneObject& outline(std::size_t i);
  void hide_from(std::size_t i);

  std::vector<vx::Ref<vx::SceneObject>> outlines_;
};
