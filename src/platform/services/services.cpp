/*
 * Wires the outside services into an engine: ads, analytics and sharing become modules, which the
 * presenter setter later looks up by type. The thread that runs the installation becomes the
 * trace's main thread.
 */
#include "platform/services/services.h"

#include <memory>

#include "platform/scene/engine.h"
#include "platform/services/ads.h"
#include "platform/services/analytics.h"
#include "platform/services/application.h"
#include "platform/services/files.h"
#include "platform/services/local_time.h"
#include "platform/services/share.h"
#include "platform/services/trace.h"

namespace vx {

void install_services(Engine& engine, bool headless) {
  Trace::set_main_thread();
  Application::set_headless(headless);
  use_fixed_calendar(engine, headless);
  engine.add_module(std::make_unique<AdService>());
  Analytics& analytics = engine.add_module(std::make_unique<Analytics>());
  // Without a data folder analytics is still installed, but gets no journal here.
  if (!headless && Files::has_data_folder())
    analytics.set_journal(Files::data_folder() / "analytics.jsonl");
  engine.add_module(std::make_unique<ShareSheet>());
}

void set_service_presenter(Engine& engine, ServicePresenter* presenter) {
  // A service whose module is not installed is skipped, so a presenter set before install_services
  // reaches neither.
  if (auto* ads = engine.module<AdService>()) ads->set_presenter(presenter);
  if (auto* sheet = engine.module<ShareSheet>()) sheet->set_presenter(presenter);
}

}  // namespace vx
