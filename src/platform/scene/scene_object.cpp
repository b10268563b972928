/*
 * Builds an object around its transform and manages the components it owns. The transform is made
 * first and stays at the front of components_, while transform_ gives direct access to it.
 * Activity changes and new components are handed to the world's lifecycle, which sends the
 * callbacks.
 */
#include "platform/scene/scene_object.h"

#include "platform/core/fault.h"
#include "platform/core/log.h"
#include "platform/scene/world.h"

namespace vx {

SceneObject::SceneObject(World& world, std::string name, SceneId scene)
    : world_(&world), name_(std::move(name)), scene_(scene) {
  auto t = std::make_unique<Transform>(world.transform_pool());
  t->owner_ = this;
  t->transform_ = t.get();
  transform_ = t.get();
  components_.push_back(std::move(t));
}

SceneObject::~SceneObject() {
  // Later components may refer to earlier ones while they go; the transform goes last.
  while (!components_.empty()) components_.pop_back();
}

void SceneObject::set_active(bool active) {
  if (active_self_ == active) return;
  active_self_ = active;
  world_->lifecycle().refresh_activity(*this);
}

void SceneObject::fault_missing(const std::string& object, const std::string& what) {
  fault(object + " has no " + what);
}

Component* SceneObject::component(const ClassInfo& cls) const {
  for (const auto& c : components_)
    if (c->class_info().is_a(cls) && !c->is_destroying()) return c.get();
  return nullptr;
}

Component& SceneObject::add_component(const ClassInfo& cls) {
  if (!cls.create) {
    log::error("cannot add abstract component " + cls.name + " to " + name_);
    // The caller gets a reference in any case, so the transform stands in for what could not be
    // made.
    return *transform_;
  }
  if (&cls == &Transform::class_desc()) return *transform_;
  auto made = cls.create();
  Component& c = *made;
  c.owner_ = this;
  c.transform_ = transform_;
  // Marks a latecomer on a dying object, so that the lifecycle's wake() refuses it.
  if (destroying_) c.destroying_ = true;
  components_.push_back(std::move(made));
  // Comes last because it may run on_create at once, which needs the owner and transform links.
  world_->lifecycle().component_added(c);
  return c;
}

}  // namespace vx
