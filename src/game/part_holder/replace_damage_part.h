#pragma once

#include <glm/glm.hpp>

#include "platform/render/camera.h"
#include "platform/scene/component.h"

class Damage_part;

// A child of a part holder that the pointer drags: first into the "Finish" zone, which throws
// the holder's next damaged item onto the tray, then back onto its place, where it is fitted.
class Replace_Damage_Part : public vx::Component {
  VX_CLASS(Replace_Damage_Part, vx::Component)

 public:
  static constexpr float kSnapDistance = 0.2f;

  int sibling_index = 0;
  glm::vec3 Prv_Pos{0.0f};
  bool isDragging = false;

  void on_create() override;
  void on_frame() override;
  void on_pointer_down() override;
  void on_pointer_up() override;
  void on_contact(vx::Collider& other) override;

  void Place_part();
  void _UseCollider(bool status);
  void Back_Actual_Pos();

  bool throwing() const { return is_throwing; }

 private:
  vx::Ref<vx::Camera> Camera;
  glm::vec3 mousePos{0.0f};
  vx::Ref<Damage_part> Damage_Part;
  bool is_throwing = false;
  bool Is_reach = false;
  float dist = 0;

  bool selected() const;
};
