#pragma once

namespace vx {
class Engine;
}
namespace vx::desktop {
class Desktop;
}

namespace vx::app {

// In the browser the page can read what a player sees to press: the scene's name and each
// button that a tap would click now, with its binding and where it is on the screen
// (`Module.ccall('vx_web_controls', 'string')`, JSON). The browser tests aim their touches with
// it; nothing on the page can press or change anything through it. Elsewhere this does nothing.
// With a desktop, its panel in front (an ad's Close, the share sheet's Share and Cancel) too.
void expose_controls(Engine* engine, desktop::Desktop* desktop = nullptr);

}  // namespace vx::app
