#pragma once

#include <filesystem>
#include <optional>
#include <string_view>

#include "platform/scene/module.h"

namespace vx {

class Engine;

enum class ProgressionStatus { Start, Complete, Fail };

// The analytics service stand-in. Every call is one trace line of kind "analytics"; with a
// journal file (desktop: <data>/analytics.jsonl) each event is also appended as one JSON line.
class Analytics : public Module {
 public:
  static Analytics& current();

  void initialize();
  void design_event(std::string_view id, std::optional<float> value = std::nullopt);
  void progression_event(ProgressionStatus status, std::string_view id);

  // Engine side: empty for none.
  void set_journal(std::filesystem::path file) { journal_ = std::move(file); }
  void on_phase(Phase) override {}
  Phases phases() const override { return 0; }

 private:
  std::filesystem::path journal_;
};

}  // namespace vx
