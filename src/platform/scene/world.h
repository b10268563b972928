#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/core/fault.h"
#include "platform/scene/lifecycle.h"
#include "platform/scene/scene_object.h"
#include "platform/scene/transform_pool.h"

namespace vx {

class Engine;

struct SceneInfo {
  SceneId id = kNoScene;
  std::string name;
  int build_index = -1;
  std::vector<Transform*> roots;  // in sibling order
};

// Owns every scene object; knows the scenes, their root order, and what is to be destroyed at
// the end of the frame. The callbacks themselves are the lifecycle's.
class World {
 public:
  World() = default;  // a scratch world: its objects never wake
  explicit World(Engine& engine) : engine_(&engine) {}
  ~World();
  World(const World&) = delete;
  World& operator=(const World&) = delete;

  Lifecycle& lifecycle() { return lifecycle_; }
  // The engine that runs this world, and owns the rest of its run's state.
  Engine& engine() const {
    if (!engine_) fault("a scratch world has no engine");
    return *engine_;
  }

  // Scenes.
  SceneId create_scene(std::string name, int build_index);
  SceneInfo* scene(SceneId id);
  const std::vector<SceneInfo>& scenes() const { return scenes_; }
  SceneId active_scene() const { return active_scene_; }
  void set_active_scene(SceneId id) { active_scene_ = id; }
  // Destroys every object of the scene now (on_disable, on_destroy) and forgets the scene.
  void unload_scene(SceneId id);

  // Objects. A new object is active; its components wake as they are added, unless a load batch
  // is open, in which case the batch wakes them all in scene order when it closes.
  SceneObject& create_object(std::string name = "SceneObject", SceneId scene = kNoScene);
  void destroy(SceneObject& object);
  void destroy(Component& component);
  void keep_across_loads(SceneObject& object);

  // Copies a tree: every serialized field is copied, references into the tree are remapped to the
  // copies, references outside it are kept. The copy wakes at once (when active).
  SceneObject& copy(const SceneObject& original, Transform* parent = nullptr,
                    bool keep_world = false);
  SceneObject& copy(const SceneObject& original, const glm::vec3& position,
                    const glm::quat& rotation, Transform* parent = nullptr);

  // Lookups over loaded scenes in scene order (templates excluded).
  SceneObject* find_by_tag(std::string_view tag) const;  // first active
  std::vector<SceneObject*> find_all_by_tag(std::string_view tag) const;
  SceneObject* find(std::string_view name) const;  // first active
  template <class T>
  std::vector<T*> find_components(bool include_inactive = false) const {
    std::vector<T*> out;
    for_each_in_scene_order(
        [&](SceneObject& o) {
          for (T* c : o.components_of<T>()) out.push_back(c);
        },
        include_inactive);
    return out;
  }
  void for_each_in_scene_order(const std::function<void(SceneObject&)>& fn,
                               bool include_inactive = true) const;

  // Runs the destroys requested during the frame.
  void flush_destroys();
  std::size_t object_count() const { return objects_.size(); }

  // Opens a batch in which new objects do not wake; closing it wakes them in scene order.
  class LoadBatch {
   public:
    explicit LoadBatch(World& world);
    ~LoadBatch();
    LoadBatch(const LoadBatch&) = delete;
    LoadBatch& operator=(const LoadBatch&) = delete;

   private:
    World& world_;
  };

  // Drops every object without callbacks: the end of a killed process.
  void discard_all();

  // Where this world's transforms keep their pose.
  TransformPool& transform_pool() { return transform_pool_; }

 private:
  friend class Transform;
  friend class SceneObject;
  Engine* engine_ = nullptr;
  std::vector<Transform*>* roots_of(SceneId id);
  void attach_root(Transform& t, SceneId scene, int index = -1);
  void detach(Transform& t);
  void set_scene_recursive(SceneObject& o, SceneId scene);
  void delete_tree(SceneObject& root);
  void tear_down_tree(SceneObject& root);
  static void for_each_in_tree(SceneObject& root, const std::function<void(SceneObject&)>& fn);
  SceneObject& clone_tree(const SceneObject& original, Transform* parent,
                          std::vector<std::pair<Object*, Object*>>& map);
  void wake_batch();

  Lifecycle lifecycle_;
  // Before the objects, so that it outlives their transforms.
  TransformPool transform_pool_;
  std::vector<std::unique_ptr<SceneObject>> objects_;
  std::vector<SceneInfo> scenes_;
  SceneInfo persistent_{kPersistentScene, "persistent", -1, {}};
  SceneInfo templates_{kTemplateScene, "Templates", -1, {}};
  SceneId active_scene_ = kNoScene;
  SceneId next_scene_id_ = 1;
  std::vector<Ref<SceneObject>> destroy_objects_;
  std::vector<Ref<Component>> destroy_components_;
  int batch_depth_ = 0;
  std::vector<Ref<SceneObject>> batch_created_;
};

}  // namespace vx
