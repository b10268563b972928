#include "probe.h"

namespace vx::test {

VX_DEFINE_CLASS(Probe)
void Probe::describe(ClassBuilder<Probe>& b) {
  b.field("label", &Probe::label)
      .field("target", &Probe::target, kSerialized | kOptional)
      .field("peer", &Probe::peer, kSerialized | kOptional)
      .field("count", &Probe::count)
      .field("items", &Probe::items)
      .op("Ping", &Probe::Ping)
      .op("Add", &Probe::Add);
}

VX_DEFINE_CLASS(Counter)
void Counter::describe(ClassBuilder<Counter>& b) {
  b.field("updates", &Counter::updates, kRuntime);
}

}  // namespace vx::test
