#pragma once

#include <vector>

#include "platform/audio/audio.h"
#include "platform/core/ref.h"
#include "platform/scene/component.h"
#include "platform/scene/scene_object.h"
#include "platform/ui/label.h"

class LevelSceneController;

// The first visit's garbage count ("CLEANED 3/7") and the send-off of each piece cleaned: a
// copy of what was seen of it shrinks and rises where it lay, with a sweep. It sits beside the
// level controller and only reads it (its count, and what its look ray rests on): the piece
// itself goes as the controller says, at once, so the copy is made, hidden, while the look ray
// rests on the piece.
class GarbageCount : public vx::Component {
  VX_CLASS(GarbageCount, vx::Component)

 public:
  vx::Ref<vx::SceneObject> panel;
  vx::Ref<vx::Label> line;
  vx::Ref<vx::AudioSource> sound;
  float seconds = 0.45f;

  void on_start() override;
  void on_frame() override;
  void on_late_frame() override;

 private:
  struct Ghost {
    vx::Ref<vx::SceneObject> root;
    glm::vec3 from{0.0f};
    glm::vec3 scale{1.0f};
    float time = 0;
  };
  // The controller beside it, found once rather than among the components twice a frame.
  const LevelSceneController& level();
  void show_count();
  void make_ready(const vx::SceneObject& piece);
  void drop_ready();
  void send_off();

  vx::Ref<LevelSceneController> level_;
  bool counting_ = false;
  int total_ = 0;
  int left_ = 0;
  vx::Ref<vx::SceneObject> aimed_;  // the garbage the look ray rested on last frame
  Ghost ready_;                     // its copy, hidden until it is cleaned
  std::vector<Ghost> ghosts_;
};
