/*
 * Keeps the object trees of the loaded scenes, plus a persistent and a template scene, and decides
 * when objects are made, woken, moved, copied and deleted. Objects are owned in one flat vector,
 * while scenes hold only raw pointers to root transforms, so the two must change together. destroy
 * marks and queues, and flush_destroys later runs the callbacks and frees; unload_scene does both
 * at once. Objects made inside a load batch are queued as well, and the outermost batch wakes them
 * when it closes, which lets copy finish poses and fields first.
 */
#include "platform/scene/world.h"

#include <algorithm>
#include <unordered_map>

#include "platform/core/log.h"

namespace vx {

World::~World() {
  // Quitting: every woken component still hears on_disable and on_destroy.
  std::vector<SceneId> ids;
  for (const auto& s : scenes_) ids.push_back(s.id);
  for (SceneId id : ids) unload_scene(id);
  // unload_scene refuses these two scenes, so their components are torn down here and discard_all
  // frees the objects.
  for (SceneInfo* s : {&persistent_, &templates_}) {
    auto roots = s->roots;
    for (Transform* t : roots) {
      for_each_in_tree(t->object(), [&](SceneObject& o) {
        for (auto& c : o.components_) lifecycle_.tear_down(*c);
      });
    }
  }
  discard_all();
}

// Visits a parent before its children. fn must not delete the object it is given, since the walk
// reads its transform afterwards.
void World::for_each_in_tree(SceneObject& root, const std::function<void(SceneObject&)>& fn) {
  fn(root);
  Transform& t = root.transform();
  for (std::size_t i = 0; i < t.child_count(); ++i) for_each_in_tree(t.child(i)->object(), fn);
}

SceneId World::create_scene(std::string name, int build_index) {
  const SceneId id = next_scene_id_++;
  scenes_.push_back({id, std::move(name), build_index, {}});
  if (active_scene_ == kNoScene) active_scene_ = id;
  return id;
}

// A pointer into scenes_ lasts only until a scene is created or unloaded, because either can move
// the vector's elements.
SceneInfo* World::scene(SceneId id) {
  if (id == kPersistentScene) return &persistent_;
  if (id == kTemplateScene) return &templates_;
  for (auto& s : scenes_)
    if (s.id == id) return &s;
  return nullptr;
}

std::vector<Transform*>* World::roots_of(SceneId id) {
  SceneInfo* s = scene(id);
  return s ? &s->roots : nullptr;
}

SceneObject& World::create_object(std::string name, SceneId scene_id) {
  if (scene_id == kNoScene) {
    if (active_scene_ == kNoScene) create_scene("Untitled", -1);
    scene_id = active_scene_;
  }
  if (!scene(scene_id))
    scene_id = active_scene_ == kNoScene ? create_scene("Untitled", -1) : active_scene_;
  auto made = std::make_unique<SceneObject>(*this, std::move(name), scene_id);
  SceneObject& o = *made;
  o.index_ = objects_.size();
  objects_.push_back(std::move(made));
  attach_root(o.transform(), scene_id);
  if (lifecycle_.held()) {
    o.batch_pending_ = true;
    batch_created_.push_back(Ref<SceneObject>(&o));
  } else {
    lifecycle_.refresh_activity(o);
  }
  return o;
}

void World::attach_root(Transform& t, SceneId scene_id, int index) {
  std::vector<Transform*>* roots = roots_of(scene_id);
  if (!roots) {
    log::error("scene " + std::to_string(scene_id) + " is gone; " + t.name() +
               " joins the active scene");
    scene_id = active_scene_;
    roots = roots_of(scene_id);
  }
  t.set_parent_link(nullptr);
  set_scene_recursive(t.object(), scene_id);
  if (!roots) return;
  // With 3 roots, index 0 goes first and 3 goes last, while -1 or 4 is out of range and appends.
  if (index < 0 || index > static_cast<int>(roots->size()))
    roots->push_back(&t);
  else
    roots->insert(roots->begin() + index, &t);
}

// A root is looked up in the list of its object's current scene, so this must run before
// attach_root changes that scene. Afterwards the transform is in no list until the caller attaches
// or deletes it.
void World::detach(Transform& t) {
  Transform* parent = t.parent();
  std::vector<Transform*>* list = parent ? &parent->children_ : roots_of(t.object().scene());
  if (list) std::erase(*list, &t);
  if (parent) parent->children_changed();
  t.set_parent_link(nullptr);
}

void World::set_scene_recursive(SceneObject& o, SceneId scene_id) {
  for_each_in_tree(o, [&](SceneObject& g) { g.scene_ = scene_id; });
}

void World::keep_across_loads(SceneObject& object) {
  Transform& root = *object.transform().root();
  if (root.object().scene() == kPersistentScene) return;
  detach(root);
  attach_root(root, kPersistentScene);
}

// Marks the whole tree but queues only its top. A later destroy of a descendant returns early; a
// descendant queued before has its own entry, and flush_destroys skips an entry whose object is
// already gone.
void World::destroy(SceneObject& object) {
  if (object.destroying_) return;
  for_each_in_tree(object, [](SceneObject& o) {
    o.destroying_ = true;
    for (auto& c : o.components_) c->destroying_ = true;
  });
  destroy_objects_.push_back(Ref<SceneObject>(&object));
}

void World::destroy(Component& component) {
  if (&component == &component.object().transform()) {
    log::error("a transform cannot be destroyed; destroy its object instead (" + component.name() +
               ")");
    return;
  }
  if (component.destroying_) return;
  component.destroying_ = true;
  destroy_components_.push_back(Ref<Component>(&component));
}

// Callbacks can queue further destroys, so each round moves the lists out, lets new requests
// collect in the emptied members, and repeats until both stay empty. Within a round, components go
// before objects.
void World::flush_destroys() {
  while (!destroy_components_.empty() || !destroy_objects_.empty()) {
    auto components = std::move(destroy_components_);
    destroy_components_.clear();
    for (auto& ref : components) {
      Component* c = ref.get();
      if (!c) continue;
      lifecycle_.tear_down(*c);
      lifecycle_.forget(*c);
      auto& list = c->owner_->components_;
      auto it = std::find_if(list.begin(), list.end(), [&](auto& p) { return p.get() == c; });
      if (it != list.end()) list.erase(it);
    }
    auto objects = std::move(destroy_objects_);
    destroy_objects_.clear();
    for (auto& ref : objects) {
      SceneObject* o = ref.get();
      if (!o) continue;
      tear_down_tree(*o);
      // A callback may have deleted the object already, for example by unloading its scene, so the
      // ref is asked again.
      if (ref.get()) delete_tree(*o);
    }
  }
}

void World::tear_down_tree(SceneObject& root) {
  for_each_in_tree(root, [&](SceneObject& o) {
    // Indexing against a fresh size keeps the loop valid if a callback adds a component and the
    // vector reallocates.
    for (std::size_t i = 0; i < o.components_.size(); ++i) lifecycle_.tear_down(*o.components_[i]);
  });
}

void World::delete_tree(SceneObject& root) {
  detach(root.transform());
  std::vector<SceneObject*> doomed;
  for_each_in_tree(root, [&](SceneObject& o) { doomed.push_back(&o); });
  for (SceneObject* o : doomed)
    for (auto& c : o->components_) lifecycle_.forget(*c);
  // Children before their parents: a parent's list of children is never read while they go.
  for (auto it = doomed.rbegin(); it != doomed.rend(); ++it) {
    // Removal swaps the last object into the freed slot: with 5 objects, deleting slot 1 moves
    // slot 4 there, sets its index_ to 1 and leaves 4. The order of objects_ therefore carries no
    // meaning.
    const std::size_t i = (*it)->index_;
    std::swap(objects_[i], objects_.back());
    objects_[i]->index_ = i;
    objects_.pop_back();
  }
}

void World::unload_scene(SceneId id) {
  SceneInfo* s = scene(id);
  if (!s || id == kPersistentScene || id == kTemplateScene) return;
  // delete_tree takes each root out of the scene's own list, so the passes run over a copy. All
  // the trees are marked and torn down before the first is deleted, so a callback in one can still
  // reach the others.
  auto roots = s->roots;
  for (Transform* t : roots) destroy(t->object());
  for (Transform* t : roots) tear_down_tree(t->object());
  for (Transform* t : roots) delete_tree(t->object());
  std::erase_if(scenes_, [&](const SceneInfo& info) { return info.id == id; });
  if (active_scene_ == id) active_scene_ = scenes_.empty() ? kNoScene : scenes_.front().id;
}

// fn must not create or unload a scene, because scenes_ is being iterated. Without
// include_inactive, an inactive object hides its whole subtree. Persistent objects come last.
void World::for_each_in_scene_order(const std::function<void(SceneObject&)>& fn,
                                    bool include_inactive) const {
  std::function<void(Transform&)> walk = [&](Transform& t) {
    SceneObject& o = t.object();
    if (!include_inactive && !o.active_in_tree()) return;
    fn(o);
    for (std::size_t i = 0; i < t.child_count(); ++i) walk(*t.child(i));
  };
  for (const auto& s : scenes_) {
    auto roots = s.roots;
    for (Transform* t : roots) walk(*t);
  }
  auto roots = persistent_.roots;
  for (Transform* t : roots) walk(*t);
}

SceneObject* World::find_by_tag(std::string_view tag) const {
  SceneObject* found = nullptr;
  for_each_in_scene_order(
      [&](SceneObject& o) {
        if (!found && o.has_tag(tag)) found = &o;
      },
      false);
  return found;
}

std::vector<SceneObject*> World::find_all_by_tag(std::string_view tag) const {
  std::vector<SceneObject*> out;
  for_each_in_scene_order(
      [&](SceneObject& o) {
        if (o.has_tag(tag)) out.push_back(&o);
      },
      false);
  return out;
}

SceneObject* World::find(std::string_view name) const {
  SceneObject* found = nullptr;
  for_each_in_scene_order(
      [&](SceneObject& o) {
        if (!found && o.name() == name) found = &o;
      },
      false);
  return found;
}

World::LoadBatch::LoadBatch(World& world) : world_(world) {
  ++world_.batch_depth_;
  world_.lifecycle_.hold();
}

World::LoadBatch::~LoadBatch() {
  world_.lifecycle_.release();
  // Only the outermost batch wakes objects: closing an inner one takes the depth from 2 to 1 and
  // leaves them queued.
  if (--world_.batch_depth_ == 0) world_.wake_batch();
}

void World::wake_batch() {
  auto created = std::move(batch_created_);
  batch_created_.clear();
  std::vector<SceneObject*> roots;
  for (auto& ref : created) {
    SceneObject* o = ref.get();
    if (!o) continue;
    const Transform* p = o->transform().parent();
    // Only the top of each new tree is refreshed. If A and its child B are both new, A is listed
    // and B is not; if B sits under an older object, B is listed. The flags are cleared in a
    // separate loop because this test needs them all intact.
    if (!p || !p->object().batch_pending_) roots.push_back(o);
  }
  for (auto& ref : created)
    if (SceneObject* o = ref.get()) o->batch_pending_ = false;
  for (SceneObject* o : roots)
    if (Ref<SceneObject>(o)) lifecycle_.refresh_activity(*o);
}

SceneObject& World::clone_tree(const SceneObject& original, Transform* parent,
                               std::vector<std::pair<Object*, Object*>>& map) {
  SceneId target = parent ? parent->object().scene() : active_scene_;
  if (target == kTemplateScene || target == kNoScene) target = kNoScene;
  SceneObject& copy = create_object(original.name(), target);
  copy.tag_ = original.tag_;
  copy.layer_ = original.layer_;
  copy.active_self_ = original.active_self_;
  Transform& t = copy.transform();
  const Transform& src = original.transform();
  if (parent) t.set_parent(parent, false);
  t.set_local_position(src.local_position());
  t.set_local_rotation(src.local_rotation());
  t.set_local_scale(src.local_scale());
  map.emplace_back(const_cast<SceneObject*>(&original), &copy);
  map.emplace_back(const_cast<Transform*>(&src), &t);
  // Starts at 1 because component 0 is the transform, which the copy already has and which was
  // handled above.
  for (std::size_t i = 1; i < original.components_.size(); ++i) {
    const Component& c = *original.components_[i];
    if (c.is_destroying()) continue;
    Component& made = copy.add_component(c.class_info());
    made.enabled_ = c.enabled_;
    map.emplace_back(const_cast<Component*>(&c), &made);
  }
  for (std::size_t i = 0; i < src.child_count(); ++i) clone_tree(src.child(i)->object(), &t, map);
  return copy;
}

SceneObject& World::copy(const SceneObject& original, Transform* parent, bool keep_world) {
  SceneObject* made = nullptr;
  {
    LoadBatch batch(*this);
    std::vector<std::pair<Object*, Object*>> map;
    made = &clone_tree(original, parent, map);
    if (parent && keep_world) {
      made->transform().set_position(original.transform().position());
      made->transform().set_rotation(original.transform().rotation());
    }
    std::unordered_map<Object*, Object*> lookup(map.begin(), map.end());
    RemapFn remap = [&](Object* o) {
      auto it = lookup.find(o);
      return it == lookup.end() ? o : it->second;
    };
    // Fields are copied only now that the whole tree has its copies, so a reference to a later
    // sibling can be remapped too. A pointer found in lookup becomes the copy; one to an object
    // outside the tree comes back unchanged.
    for (auto& [src, dst] : map) {
      auto* from = dynamic_cast<Component*>(src);
      auto* to = dynamic_cast<Component*>(dst);
      if (!from || !to || dynamic_cast<Transform*>(from)) continue;
      copy_fields(from->class_info().record, static_cast<void*>(from), static_cast<void*>(to),
                  remap);
    }
  }
  return *made;
}

SceneObject& World::copy(const SceneObject& original, const glm::vec3& position,
                         const glm::quat& rotation, Transform* parent) {
  // The copy wakes with its final pose, as if it had been made there.
  SceneObject* made = nullptr;
  {
    LoadBatch batch(*this);
    // The inner copy opens and closes its own batch inside this one, so nothing wakes until the
    // pose below is set.
    made = &copy(original, parent, false);
    made->transform().set_position(position);
    made->transform().set_rotation(rotation);
  }
  return *made;
}

// The queues and root lists refer to objects_, so they are emptied before the objects are freed.
// No tear_down runs here, which is why ~World does that work first.
void World::discard_all() {
  lifecycle_.clear();
  destroy_objects_.clear();
  destroy_components_.clear();
  batch_created_.clear();
  for (SceneInfo* s : {&persistent_, &templates_}) s->roots.clear();
  for (auto& s : scenes_) s.roots.clear();
  objects_.clear();
  scenes_.clear();
  active_scene_ = kNoScene;
}

}  // namespace vx
