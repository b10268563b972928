#pragma once

namespace vx {
class Engine;
}

namespace vx::app {

// In the browser the page can read what a player sees to press: the scene's name and each
// button that a tap would click now, with its binding and where it is on the screen
// (`Module.ccall('vx_web_controls', 'string')`, JSON). The browser tests aim their touches with
// it; nothing on the page can press or change anything through it. Elsewhere this does nothing.
void expose_controls(Engine* engine);

}  // namespace vx::app
