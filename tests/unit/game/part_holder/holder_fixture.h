#pragma once

#include <memory>
#include <string>
#include <vector>

#include <glm/glm.hpp>

#include "game/part_holder/damage_part.h"
#include "game/part_holder/replace_damage_part.h"
#include "game/part_holder/screw_script.h"
#include "platform/input/input.h"
#include "platform/physics/collider.h"
#include "platform/render/camera.h"
#include "platform/render/material.h"
#include "platform/scene/engine.h"

namespace vx::test {

// A part holder on a bench seen from straight above by the "deviceCam" camera, which is also the
// main camera (so presses reach the parts) and stands as high above the parts as its z, the depth
// at which a dragged part follows the pointer. Children are laid out along x from a layout
// string: S a screw, D a damaged item that is also a screw, R a replacement part, P a plain part.
// The "Finish" zone is off to the right, the tray rests below the view and shows inside it.
class HolderBench {
 public:
  static constexpr float kDepth = 2;
  static constexpr glm::vec3 kFinish{1.6f, 0, 2.6f};
  static constexpr glm::vec3 kTrayRest{0, 0, -1};
  static constexpr glm::vec3 kTrayShown{0, 0, 1.2f};

  explicit HolderBench(const std::string& layout, int slots = 2);
  ~HolderBench();

  void frames(int n = 1);
  void seconds(double s) { frames(static_cast<int>(s * 60 + 0.5)); }
  glm::vec2 screen(glm::vec3 world) const;
  void pointer(InputEvent e) {
    input->push(e);
    frames();
  }
  void press(glm::vec3 at) { pointer(InputEvent::down(0, screen(at))); }
  void move(glm::vec3 to) { pointer(InputEvent::move(0, screen(to))); }
  void release(glm::vec3 at) { pointer(InputEvent::up(0, screen(at))); }

  bool enabled(int child) const;
  std::vector<int> enabled_parts() const;
  Transform& child(int i) const { return *holder->transform().child(static_cast<std::size_t>(i)); }
  Replace_Damage_Part& replacement(int i) const {
    return *child(i).object().component<Replace_Damage_Part>();
  }
  const Material* material(int i) const;
  glm::vec3 place(int i) const { return {-1.5f + 0.6f * static_cast<float>(i), 0, kDepth}; }

  Engine engine;
  InputState* input = nullptr;
  Damage_part* holder = nullptr;
  Transform* tray = nullptr;
  Transform* driver = nullptr;
  std::vector<Transform*> slots;
  std::shared_ptr<Material> actual, damage, clear;
  std::vector<std::string> log_lines;

 private:
  int sink_ = 0;
};

}  // namespace vx::test
