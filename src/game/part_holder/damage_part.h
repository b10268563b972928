#pragma once

#include <memory>
#include <vector>

#include <glm/glm.hpp>

#include "platform/render/material.h"
#include "platform/scene/component.h"
#include "platform/scene/run_static.h"
#include "platform/scene/transform.h"

class Replace_Damage_Part;

// Sits on a part holder whose direct children are the parts in the order they come off. One
// child at a time, the selected part, can be touched; screws and replacement parts step the
// sequence, and each throw of a replacement part moves the next damaged child onto the tray.
class Damage_part : public vx::Component {
  VX_CLASS(Damage_part, vx::Component)

 public:
  int Total_no_of_parts = 0;
  static vx::RunStatic<int> INDEX;
  static vx::RunStatic<int> tray_index;
  int total_tray_items = 0;
  vx::Ref<vx::Transform> tray;
  vx::Ref<vx::Transform> tray_active_pos;
  vx::Ref<vx::Transform> Tray_positon_parent;
  std::shared_ptr<const vx::Material> ActualMaterial;
  std::shared_ptr<const vx::Material> DamageMaterial;
  vx::Ref<Replace_Damage_Part> replace_part_script;
  vx::Ref<vx::Transform> current_Part;
  std::vector<vx::Ref<vx::Transform>> damg_items;
  std::vector<glm::vec3> damg_items_PrvPos;
  std::vector<vx::Ref<vx::Transform>> items_List;
  static vx::RunStatic<bool> IsAssembling;

  void on_create() override;
  void on_frame() override;

  void _SelectPart();
  void _NextPart();
  void _PreviousPart();
  void _RemovePart();
  void _IncreseTrayIndex();
  void _DecreseTrayIndex();
  void _ActiveTray();
  void _DeActiveTray();
  void _ItemMaterialChange(const std::shared_ptr<const vx::Material>& matrial);
  void Mesh_Status(int index, bool status);
  void _UseCollider(int index, bool status);

  // The throw behind _RemovePart; false when it is refused and nothing changed.
  bool throw_next_item();
  // Whether part is the child the sequence has selected now.
  bool is_selected(const vx::Transform& part) const;

  static void reset_counts();

 private:
  glm::vec3 tray_initial_pos{0.0f};
  bool Dis_Assamble = false;
  float dist = 60;
  int logged_index_ = -1;  // the INDEX last written to the log

  void switch_collider(int index, bool status);
};
