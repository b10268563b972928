#pragma once

namespace vx {

const char* engine_version();

}  // namespace vx
