/*
 * Supplies the engine's version as a literal that callers needn't free.
 */
#include "platform/services/version.h"

namespace vx {

const char* engine_version() { return "0.1.0"; }

}  // namespace vx
