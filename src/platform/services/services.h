#pragma once

// The game's outside world: the preferences store, files in the data and cache folders, the
// application (addresses, vibration, the Android bridge), ads, analytics, the share sheet and the
// trace of everything that left the game. It needs the scene; headless every call is traced, and
// the desktop backend shows its stand-ins through the presenter.

namespace vx {

class Engine;
class ServicePresenter;

// Adds the outside services' stand-ins to the engine: the ad service, analytics and the share
// sheet as modules, and sets the application's mode. Headless, every call is only traced;
// desktop also keeps the analytics journal in the data folder and opens addresses for real.
void install_services(Engine& engine, bool headless);

// The desktop backend's visible stand-ins; null takes them away again.
void set_service_presenter(Engine& engine, ServicePresenter* presenter);

}  // namespace vx
