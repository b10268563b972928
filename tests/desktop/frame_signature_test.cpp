// The frame signature: the same state signs the same, every change a player would see signs
// differently, and the clock alone changes nothing unless something breathes with it.
#include "desktop/frame_signature.h"

#include <functional>
#include <memory>
#include <string>
#include <unordered_set>

#include <gtest/gtest.h>

#include "desktop/panels.h"
#include "desktop/render_math.h"
#include "platform/render/camera.h"
#include "platform/render/light.h"
#include "platform/render/material.h"
#include "platform/render/mesh.h"
#include "platform/render/screen.h"
#include "platform/render/sprite.h"
#include "platform/scene/engine.h"
#include "platform/scene/scene_object.h"
#include "platform/scene/transform.h"
#include "platform/setup.h"
#include "platform/ui/button.h"
#include "platform/ui/canvas.h"
#include "platform/ui/image.h"
#include "platform/ui/label.h"

namespace vx::desktop {
namespace {

// A camera looking at a lit block, and an interface of a filled bar, a button and a caption.
struct Scene {
  Engine engine;
  Camera* camera = nullptr;
  SceneObject* block = nullptr;
  MeshRenderer* block_renderer = nullptr;
  // Shared with the block's renderer, so a test that edits it here changes what the block is drawn
  // with.
  std::shared_ptr<Material> material = std::make_shared<Material>();
  Light* light = nullptr;
  Image* bar = nullptr;
  Image* button = nullptr;
  Label* caption = nullptr;
  Panels panels;
  FrameInputs inputs;
  double seconds = 100;         // the frame's instant
  const Image* held = nullptr;  // the held button's graphic
  FrameGatherer gatherer;

  Scene() {
    install_world_services(engine);
    Screen::set_size(1280, 720);
    SceneObject& eye = engine.world().create_object("Camera");
    camera = &eye.add_component<Camera>();
    camera->is_main = true;
    eye.transform().set_position({0, 1, -4});
    block = &engine.world().create_object("Block");
    block_renderer = &block->add_component<MeshRenderer>();
    block_renderer->mesh = builtin_mesh("Cube");
    block_renderer->material = material;
    SceneObject& lamp = engine.world().create_object("Lamp");
    light = &lamp.add_component<Light>();

    SceneObject& root = engine.world().create_object("UI");
    root.add_component<UiRect>();
    root.add_component<Canvas>();
    bar = &element(root, "Bar", {200, 600}).add_component<Image>();
    bar->type = ImageType::Filled;
    // This local hides the member of the same name, which stays null until a test sets it.
    SceneObject& held = element(root, "Button", {640, 100});
    button = &held.add_component<Image>();
    held.add_component<Button>().target_image = button;
    caption = &element(root, "Caption", {640, 400}).add_component<Label>();
    caption->text = "ORDERS";
    inputs.drawable = {1280, 720};
    engine.run_frames(1);
  }
  // Adds a 160x60 rectangle under parent. The three positions used above are at least 200 pixels
  // apart in height, so the elements do not overlap.
  SceneObject& element(SceneObject& parent, const char* name, glm::vec2 at) {
    SceneObject& o = engine.world().create_object(name);
    o.transform().set_parent(&parent.transform(), false);
    auto& r = o.add_component<UiRect>();
    r.set_anchors({0, 0}, {0, 0});
    r.position = at;
    r.size = {160, 60};
    return o;
  }
  // Signs the state as it stands, without running a frame. The panels' signature is refreshed on
  // each call, while the rest of inputs is kept as the test left it. The gatherer is given only
  // the world, so the instant and the held button are filled in after gathering and before
  // signing.
  std::uint64_t signature() {
    inputs.panels = panels.signature();
    FrameLists frame = gatherer.gather(engine.world());
    frame.seconds = seconds;
    frame.pressed = held;
    return frame_signature(frame, inputs);
  }
};

TEST(FrameSignature, TheSameStateSignsTheSame) {
  Scene s;
  const std::uint64_t first = s.signature();
  // The gatherer is reused between the two calls, so this also shows that nothing left over from
  // the first gathering leaks into the second signature.
  EXPECT_EQ(s.signature(), first);
  s.engine.run_frames(3);
  s.seconds += 0.5;  // nothing glows: the clock alone shows nothing new
  EXPECT_EQ(s.signature(), first);
}

TEST(FrameSignature, EveryChangeAPlayerSeesSignsDifferently) {
  const struct {
    const char* what;
    std::function<void(Scene&)> change;
  } cases[] = {
      {"drawable size",
       [](Scene& s) {
         // Set directly on the inputs; signature() rewrites only their panels value, so the new
         // size survives until it is signed.
         s.inputs.drawable = {1280, 600};
       }},
      {"camera moved",
       [](Scene& s) {
         s.camera->transform().set_position({0.01f, 1, -4});
       }},
      {"camera zoomed", [](Scene& s) { s.camera->field_of_view = 40; }},
      {"draw moved",
       [](Scene& s) {
         s.block->transform().set_position({0, 0.01f, 0});
       }},
      {"draw hidden", [](Scene& s) { s.block->set_active(false); }},
      {"material colour",
       [](Scene& s) {
         s.material->color = {1, 0, 0, 1};
       }},
      {"material texture",
       [](Scene& s) { s.material->texture = std::make_shared<const Sprite>(); }},
      {"highlight", [](Scene& s) { s.block_renderer->highlight = 1; }},
      {"shadow", [](Scene& s) { s.block_renderer->casts_shadow = false; }},
      {"light colour",
       [](Scene& s) {
         s.light->color = {1, 0.5f, 0.2f, 1};
       }},
      {"label text", [](Scene& s) { s.caption->text = "ORDER"; }},
      {"image fill", [](Scene& s) { s.bar->fill_amount = 0.5f; }},
      {"image colour", [](Scene& s) { s.bar->color.a = 0.9f; }},
      {"button held", [](Scene& s) { s.held = s.button; }},
      {"ad opened", [](Scene& s) { s.panels.show_fullscreen_ad(FullscreenAd::Interstitial, {}); }},
      {"notice shown", [](Scene& s) { s.panels.show_notice("The save could not be read"); }},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    // A fresh scene for each case keeps the changes from adding up, so a case cannot pass because
    // of an earlier one.
    Scene s;
    const std::uint64_t before = s.signature();
    c.change(s);
    // Lets the engine work the change through before it is signed. The frame itself cannot account
    // for a difference: the test above shows that running frames leaves the signature of an
    // unchanged scene alone.
    s.engine.run_frames(1);
    EXPECT_NE(s.signature(), before);
  }
}

// Behind the camera the block shows nowhere: moving it there changes nothing, bringing it back
// does.
TEST(FrameSignature, ADrawOutOfViewCountsForNothing) {
  Scene s;
  // The camera stands at z = -4 and faces the block's usual place at the origin, so z = -10 is
  // behind it.
  s.block->transform().set_position({0, 0, -10});
  s.engine.run_frames(1);
  const std::uint64_t behind = s.signature();
  // The block is turned and shifted but still behind the camera, at z = -12. If the signature took
  // in the transform of a draw that is out of view, it would differ here.
  s.block->transform().set_euler({0, 45, 0});
  s.block->transform().set_position({2, 0, -12});
  s.engine.run_frames(1);
  EXPECT_EQ(s.signature(), behind);
  s.block->transform().set_position({0, 0, 0});
  s.engine.run_frames(1);
  EXPECT_NE(s.signature(), behind);
}

// The glow breathes, so a highlighted draw signs differently as time goes; the ad's countdown
// signs differently only when the second it shows does.
TEST(FrameSignature, WhatMovesWithTimeSignsAsItIsDrawn) {
  Scene s;
  s.block_renderer->highlight = 1;
  // Both glowing signatures are taken with the same highlight and no frame between them, so only
  // the 0.1 seconds can make them differ.
  const std::uint64_t glowing = s.signature();
  s.seconds += 0.1;
  EXPECT_NE(s.signature(), glowing);

  // The highlight is cleared so that the countdown is the only thing left that moves with time.
  s.block_renderer->highlight = 0;
  s.panels.show_fullscreen_ad(FullscreenAd::RewardedVideo, {});
  const std::uint64_t counting = s.signature();
  // The two steps bring the ad to 0.4 and then 1.1 seconds. The first must stay within the second
  // on display, the next must pass its end. A signature made from the raw time would already fail
  // at the first.
  s.panels.update(0.4);
  EXPECT_EQ(s.signature(), counting);
  s.panels.update(0.7);
  EXPECT_NE(s.signature(), counting);
}

// The pictures the first frame waits for: what is in view and the interface's images, not the
// texture of a block behind the camera.
TEST(FramePictures, TheFrameShowsItsInterfaceAndWhatIsInView) {
  Scene s;
  // Each call makes a separate Sprite. The pictures are compared by address, so they need no
  // content to be told apart.
  auto picture = [] { return std::make_shared<Sprite>(); };
  auto block_texture = picture(), behind_texture = picture(), bar_picture = picture();
  s.material->texture = block_texture;
  s.bar->sprite = bar_picture;
  SceneObject& behind = s.engine.world().create_object("Behind");
  behind.transform().set_position({0, 1, -20});
  auto& r = behind.add_component<MeshRenderer>();
  r.mesh = builtin_mesh("Cube");
  auto behind_material = std::make_shared<Material>();
  behind_material->texture = behind_texture;
  r.material = behind_material;
  s.engine.run_frames(1);
  const FrameLists frame = s.gatherer.gather(s.engine.world());
  // Both blocks are in the gathered list, the one behind the camera included. Leaving out its
  // texture is therefore the work of shown_pictures, not of the gatherer, and this line keeps the
  // test from passing merely because the second block was missing.
  ASSERT_EQ(frame.draws.size(), 2u);
  // The button's image has no sprite set, and the set holds no null entry for it.
  const std::unordered_set<const Sprite*> expected{block_texture.get(), bar_picture.get()};
  EXPECT_EQ(shown_pictures(frame), expected);
}

}  // namespace
}  // namespace vx::desktop
