/*
 * Registers the two test components with the engine: each describe lists members through the
 * builder, and the std::function hooks are left out of the list.
 */
#include "probe.h"

namespace vx::test {

VX_DEFINE_CLASS(Probe)
void Probe::describe(ClassBuilder<Probe>& b) {
  b.field(VX_MEMBER(label))
      .field(VX_MEMBER(target), kSerialized | kOptional)
      .field(VX_MEMBER(peer), kSerialized | kOptional)
      .field(VX_MEMBER(count))
      .field(VX_MEMBER(items))
      .op(VX_MEMBER(Ping))
      .op(VX_MEMBER(Add));
}

VX_DEFINE_CLASS(Counter)
void Counter::describe(ClassBuilder<Counter>& b) { b.field(VX_MEMBER(updates), kRuntime); }

}  // namespace vx::test
