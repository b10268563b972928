#pragma once

#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "platform/core/enum_names.h"
#include "platform/scene/module.h"
#include "platform/services/main_thread_executor.h"

namespace vx {

class Engine;

class ServicePresenter;

enum class ShareResult { Shared, NotShared, Undetermined };
VX_ENUM_NAMES(ShareResult, {ShareResult::Shared, "shared"}, {ShareResult::NotShared, "not-shared"},
              {ShareResult::Undetermined, "undetermined"})
// The result's own name, as callbacks report it: "Shared", "NotShared", "Undetermined".
const char* to_string(ShareResult result);

// One request to the share sheet, built the way the game reads it:
//   ShareRequest().add_file(path).set_subject("...").set_text("...").set_callback(cb).show();
struct ShareRequest {
  // target: the package id of the app the player picked, possibly empty.
  using Callback = std::function<void(ShareResult result, const std::string& target)>;

  std::vector<std::string> files;
  std::string subject;
  std::string text;
  std::string url;
  Callback on_result;

  ShareRequest& add_file(std::string path) {
    files.push_back(std::move(path));
    return *this;
  }
  ShareRequest& set_subject(std::string s) {
    subject = std::move(s);
    return *this;
  }
  ShareRequest& set_text(std::string t) {
    text = std::move(t);
    return *this;
  }
  ShareRequest& set_url(std::string u) {
    url = std::move(u);
    return *this;
  }
  ShareRequest& set_callback(Callback callback) {
    on_result = std::move(callback);
    return *this;
  }
  // Hands the request over to the running share sheet; this one is left empty.
  void show();
};

// The share sheet stand-in: one trace line of kind "share" per request, and one when it
// answers. The answer comes on the main thread at the next frame's Phase::Input.
class ShareSheet : public Module {
 public:
  static ShareSheet& current();
  void show(ShareRequest request);

  // Engine side. The answer without a presenter; process-wide like the ad answers.
  static void set_answer(ShareResult result, std::string target = {});
  void set_presenter(ServicePresenter* presenter) { presenter_ = presenter; }
  void on_phase(Phase phase) override;

 private:
  ServicePresenter* presenter_ = nullptr;
  std::shared_ptr<MainThreadExecutor> answers_ = std::make_shared<MainThreadExecutor>();
};

}  // namespace vx
