#pragma once

#include <memory>
#include <string>

namespace vx {

// Immutable content shared by reference (sprites, materials, meshes, sounds). Fields that hold
// one are std::shared_ptr<const Kind>; the content name identifies it in scene files and scripts.
class Asset {
 public:
  virtual ~Asset() = default;
  std::string name;
};

}  // namespace vx
