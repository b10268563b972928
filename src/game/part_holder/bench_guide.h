#pragma once

#include <string>
#include <vector>

#include "game/part_holder/damage_part.h"
#include "platform/scene/component.h"
#include "platform/scene/scene_object.h"
#include "platform/scene/transform.h"
#include "platform/ui/label.h"

// The bench's instruction line: what to do with the part the holder has selected (one line per
// part and direction), where to take a part being dragged, and the message once every part has
// gone back. A marker rings the part to touch next, since only that one answers; a press on
// another part of the pack is answered on the line for a moment, rather than by nothing.
class Replace_Damage_Part;

class BenchGuide : public vx::Component {
  VX_CLASS(BenchGuide, vx::Component)

 public:
  vx::Ref<Damage_part> holder;
  vx::Ref<vx::Label> line;
  std::vector<std::string> removal_steps;
  std::vector<std::string> fitting_steps;
  std::string carry_to_bin;
  std::string carry_home;
  std::string not_ready;
  std::string finished;
  vx::Ref<vx::SceneObject> success;
  vx::Ref<vx::Transform> marker;
  float marker_height = 0.2f;
  std::string wrong_part;
  float wrong_seconds = 1.5f;

  void on_frame() override;

  static bool bench_finished();

 private:
  const std::string& instruction() const;
  const Replace_Damage_Part* dragged() const;
  void place_marker();
  void answer_wrong_press();
  bool wrong_shown() const;
  glm::vec3 above(const vx::Transform& part) const;

  float wrong_until_ = -1;
};
