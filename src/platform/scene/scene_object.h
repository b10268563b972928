#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/core/object.h"
#include "platform/core/ref.h"
#include "platform/scene/component.h"

namespace vx {

class Transform;
class World;

using SceneId = int;
inline constexpr SceneId kNoScene = 0;
// Objects kept across scene loads live in this scene.
inline constexpr SceneId kPersistentScene = -1;
// Templates live here: never updated, never found, only copied.
inline constexpr SceneId kTemplateScene = -2;

// A node of a scene: name, tag, layer, active flag, a transform and components.
class SceneObject final : public Object {
 public:
  static const char* type_name() { return "SceneObject"; }

  SceneObject(World& world, std::string name, SceneId scene);
  ~SceneObject() override;

  const std::string& name() const { return name_; }
  void set_name(std::string name) { name_ = std::move(name); }
  const std::string& tag() const { return tag_; }
  void set_tag(std::string tag) { tag_ = std::move(tag); }
  bool has_tag(std::string_view tag) const { return tag_ == tag; }
  int layer() const { return layer_; }
  void set_layer(int layer) { layer_ = layer; }

  bool active_flag() const { return active_self_; }
  bool active_in_tree() const { return active_in_tree_; }
  void set_active(bool active);

  Transform& transform() const { return *transform_; }
  World& world() const { return *world_; }
  SceneId scene() const { return scene_; }
  bool is_destroying() const { return destroying_; }

  const std::vector<std::unique_ptr<Component>>& components() const { return components_; }
  Component* component(const ClassInfo& cls) const;
  template <class T>
  T* component() const {
    for (const auto& c : components_)
      if (auto* t = dynamic_cast<T*>(c.get()); t && !c->is_destroying()) return t;
    return nullptr;
  }
  // The component the caller relies on; its absence is a fault that names object and class.
  template <class T>
  T& require_component() const {
    if (T* c = component<T>()) return *c;
    fault_missing(name_, T::type_name());
  }
  template <class T>
  std::vector<T*> components_of() const {
    std::vector<T*> out;
    for (const auto& c : components_)
      if (auto* t = dynamic_cast<T*>(c.get()); t && !c->is_destroying()) out.push_back(t);
    return out;
  }
  // Self first, then the ancestors; only objects active in the tree unless include_inactive.
  template <class T>
  T* component_in_ancestors(bool include_inactive = false) const;
  // Self first, then the descendants depth first.
  template <class T>
  T* component_in_subtree(bool include_inactive = false) const;
  template <class T>
  std::vector<T*> components_in_subtree(bool include_inactive = false) const;

  Component& add_component(const ClassInfo& cls);
  [[noreturn]] static void fault_missing(const std::string& object, const std::string& what);
  template <class T>
  T& add_component() {
    return static_cast<T&>(add_component(T::class_desc()));
  }

 private:
  friend class World;
  friend class Lifecycle;
  friend class Transform;

  World* world_;
  std::string name_;
  std::string tag_;  // empty: no tag
  int layer_ = 0;
  SceneId scene_;
  bool active_self_ = true;
  bool active_in_tree_ = false;
  bool destroying_ = false;
  bool batch_pending_ = false;  // made in an open load batch, not woken yet
  Transform* transform_ = nullptr;
  std::vector<std::unique_ptr<Component>> components_;
  std::size_t index_ = 0;  // position in the world's object list
};

template <class T>
T* Component::component() const {
  return owner_->component<T>();
}

}  // namespace vx

#include "platform/scene/transform.h"

namespace vx {

template <class T>
T* SceneObject::component_in_ancestors(bool include_inactive) const {
  for (const Transform* t = transform_; t; t = t->parent()) {
    const SceneObject& o = t->object();
    if (!include_inactive && !o.active_in_tree()) continue;
    if (T* c = o.component<T>()) return c;
  }
  return nullptr;
}

template <class T>
T* SceneObject::component_in_subtree(bool include_inactive) const {
  if (!include_inactive && !active_in_tree_) return nullptr;
  if (T* c = component<T>()) return c;
  for (std::size_t i = 0; i < transform_->child_count(); ++i)
    if (T* c = transform_->child(i)->object().component_in_subtree<T>(include_inactive)) return c;
  return nullptr;
}

template <class T>
std::vector<T*> SceneObject::components_in_subtree(bool include_inactive) const {
  std::vector<T*> out;
  if (!include_inactive && !active_in_tree_) return out;
  for (T* c : components_of<T>()) out.push_back(c);
  for (std::size_t i = 0; i < transform_->child_count(); ++i)
    for (T* c : transform_->child(i)->object().components_in_subtree<T>(include_inactive))
      out.push_back(c);
  return out;
}

}  // namespace vx
