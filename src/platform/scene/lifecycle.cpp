/*
 * Turns additions, activity changes and teardown into component callbacks, and walks the update
 * lists in each frame. Flags on the component (awoken_, enable_called_, started_) record which
 * callbacks it has had, so overlapping paths do not repeat one. Enabling queues a component for
 * run_starts(), and the update passes skip it until on_start has been sent. A forgotten component
 * leaves a null hole in its lists, closed after the late pass.
 */
#include "platform/scene/lifecycle.h"

#include <algorithm>
#include <exception>
#include <string>

#include "platform/core/fault.h"
#include "platform/scene/component.h"
#include "platform/scene/guarded_call.h"
#include "platform/scene/scene_object.h"

namespace vx {
namespace {

// A fault ends only this callback, not the caller's sequence: after a faulting on_create, wake()
// still goes on to enable the component.
void call(Component& c, void (Component::*fn)(), const char* what) {
  guarded_call(c, what, [&] { (c.*fn)(); });
}

void refresh_tree(Lifecycle& life, SceneObject& o, bool parent_active);

}  // namespace

void Lifecycle::clear() {
  updaters_.clear();
  fixed_updaters_.clear();
  late_updaters_.clear();
  pending_starts_.clear();
  starting_.clear();
}

void Lifecycle::wake(Component& c) {
  if (c.destroying_) return;
  if (!c.awoken_) {
    // Set before the callback, so that an on_create which leads back here does not run twice.
    c.awoken_ = true;
    call(c, &Component::on_create, "on_create");
  }
  // Read only now, because on_create may have disabled, deactivated or destroyed the component.
  if (c.enabled_ && c.owner_->active_in_tree() && !c.destroying_) enable(c);
}

void Lifecycle::enable(Component& c) {
  if (c.enable_called_) return;
  c.enable_called_ = true;
  // start_pending_ keeps a component that is switched off and on again before its start from being
  // queued twice.
  if (!c.started_ && !c.start_pending_) {
    c.start_pending_ = true;
    pending_starts_.push_back(Ref<Component>(&c));
  }
  call(c, &Component::on_enable, "on_enable");
}

void Lifecycle::disable(Component& c) {
  if (!c.enable_called_) return;
  c.enable_called_ = false;
  call(c, &Component::on_disable, "on_disable");
}

void Lifecycle::component_added(Component& c) {
  const unsigned flags = c.class_info().callbacks;
  if (flags & kHasFrame) updaters_.push_back(&c);
  if (flags & kHasPhysicsStep) fixed_updaters_.push_back(&c);
  if (flags & kHasLateFrame) late_updaters_.push_back(&c);
  if (!held() && c.owner_->active_in_tree()) wake(c);
}

void Lifecycle::component_enabled_changed(Component& c) {
  // A component not yet awake needs nothing here: wake() reads enabled_ itself once the object
  // becomes active.
  if (held() || !c.owner_->active_in_tree() || !c.awoken_) return;
  if (c.enabled_)
    enable(c);
  else
    disable(c);
}

void Lifecycle::refresh_activity(SceneObject& root) {
  if (held()) return;
  const Transform* parent = root.transform().parent();
  refresh_tree(*this, root, parent ? parent->object().active_in_tree() : true);
}

namespace {
void refresh_tree(Lifecycle& life, SceneObject& o, bool parent_active) {
  const bool now = parent_active && o.active_flag();
  if (now != o.active_in_tree()) life.set_activity(o, now);
  Transform& t = o.transform();
  // The child gets the activity the object has now, not the one computed above, as callbacks may
  // have changed it meanwhile.
  for (std::size_t i = 0; i < t.child_count(); ++i)
    refresh_tree(life, t.child(i)->object(), o.active_in_tree());
}
}  // namespace

void Lifecycle::set_activity(SceneObject& o, bool active) {
  o.active_in_tree_ = active;
  // Callbacks may change the hierarchy; each component is checked afresh.
  for (std::size_t i = 0; i < o.components_.size(); ++i) {
    Component& c = *o.components_[i];
    // A callback that flipped the activity has already run a nested pass for the new state, so
    // this one is outdated.
    if (o.active_in_tree_ != active) return;
    if (active) {
      wake(c);
    } else {
      disable(c);
      // Deactivating the object ends its routines, while component_enabled_changed() leaves them
      // running.
      c.stop_all_routines();
    }
  }
}

void Lifecycle::tear_down(Component& c) {
  if (c.enable_called_) {
    c.enable_called_ = false;
    call(c, &Component::on_disable, "on_disable");
  }
  c.stop_all_routines();
  if (c.awoken_) {
    c.awoken_ = false;
    call(c, &Component::on_destroy, "on_destroy");
  }
}

// Erasing would shift the later entries under a run_list() pass in progress and make it skip one,
// so the entry is only nulled.
void Lifecycle::forget(Component& c) {
  const unsigned flags = c.class_info().callbacks;
  auto drop = [&](std::vector<Component*>& list) {
    auto it = std::find(list.begin(), list.end(), &c);
    if (it != list.end()) {
      *it = nullptr;
      lists_dirty_ = true;
    }
  };
  if (flags & kHasFrame) drop(updaters_);
  if (flags & kHasPhysicsStep) drop(fixed_updaters_);
  if (flags & kHasLateFrame) drop(late_updaters_);
}

void Lifecycle::run_starts() {
  while (!pending_starts_.empty()) {
    // An on_start may enable further components; they land in the emptied pending list, not the
    // one being walked, and start in the next round of this same call.
    starting_.swap(pending_starts_);
    for (auto& ref : starting_) {
      Component* c = ref.get();
      if (!c) continue;
      // Cleared even when the start is not sent, so that a component disabled meanwhile is queued
      // again by its next enable().
      c->start_pending_ = false;
      if (c->enable_called_ && !c->started_ && !c->destroying_) {
        c->started_ = true;
        call(*c, &Component::on_start, "on_start");
      }
    }
    starting_.clear();
  }
}

template <class Call>
void Lifecycle::run_list(std::vector<Component*>& list, const char* what, Call call) {
  // One guard for the whole pass: a fault reports the component it came from and the pass goes
  // on with the next one. The list is read by index, as a callback may add to it.
  const std::size_t n = list.size();
  std::size_t i = 0;
  const Component* current = nullptr;
  auto where = [&] { return current->class_info().name + "." + what; };
  // With five entries and a fault at index 2, the guard returns with i still 2, and a second guard
  // runs 3 and 4. Entries added during the pass lie beyond n and wait for the next one.
  while (i < n) {
    guarded(where, [&] {
      for (; i < n; ++i) {
        Component* c = list[i];
        if (c && c->enable_called_ && c->started_ && !c->destroying_) {
          current = c;
          call(*c);
        }
      }
    });
    ++i;  // past the one that faulted
  }
}

void Lifecycle::compact(std::vector<Component*>& list) { std::erase(list, nullptr); }

void Lifecycle::run_on_frame() {
  run_list(updaters_, "on_frame", [](Component& c) { c.on_frame(); });
}
void Lifecycle::run_on_physics_step() {
  run_list(fixed_updaters_, "on_physics_step", [](Component& c) { c.on_physics_step(); });
}
void Lifecycle::run_on_late_frame() {
  run_list(late_updaters_, "on_late_frame", [](Component& c) { c.on_late_frame(); });
  if (lists_dirty_) {
    compact(updaters_);
    compact(fixed_updaters_);
    compact(late_updaters_);
    lists_dirty_ = false;
  }
}

}  // namespace vx
