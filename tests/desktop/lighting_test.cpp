// The world's light and shadow: the pure parts (the shadow map's view, which shader a frame
// gets, the picture's quality) and, in a hidden window, a lit scene read back.
#include <glm/gtc/matrix_transform.hpp>
#include <gtest/gtest.h>

#include "desktop/desktop.h"
#include "desktop/gl_renderer.h"
#include "desktop/picture_quality.h"
#include "desktop/shadow_math.h"
#include "desktop/world_renderer.h"
#include "desktop/world_shaders.h"
#include "platform/render/camera.h"
#include "platform/render/light.h"
#include "platform/render/material.h"
#include "platform/render/mesh.h"
#include "platform/render/mesh_renderer.h"
#include "platform/render/screen.h"
#include "platform/scene/engine.h"
#include "platform/scene/scene_object.h"
#include "platform/scene/transform.h"
#include "platform/setup.h"

namespace vx::desktop {
namespace {

glm::vec3 ndc(const glm::mat4& m, glm::vec3 p) {
  const glm::vec4 c = m * glm::vec4(p, 1.0f);
  return glm::vec3(c) / c.w;
}

bool inside(glm::vec3 p) { return glm::all(glm::lessThanEqual(glm::abs(p), glm::vec3(1.0001f))); }

TEST(DesktopShadow, TheMapSeesTheCastersAndTheCone) {
  LightDraw sun;
  sun.direction = glm::normalize(glm::vec3(-0.7f, -0.5f, 0.2f));
  const Aabb room{{-4, 0, -4}, {4, 3, 4}};
  const glm::mat4 m = shadow_clip_from_world(sun, room);
  for (int i = 0; i < 8; ++i) {
    const glm::vec3 corner((i & 1) ? 4 : -4, (i & 2) ? 3 : 0, (i & 4) ? 4 : -4);
    EXPECT_TRUE(inside(ndc(m, corner))) << i;
  }
  // Nearer the light is shallower in the map.
  EXPECT_LT(ndc(m, glm::vec3(0, 1.5f, 0) - sun.direction).z, ndc(m, {0, 1.5f, 0}).z);

  LightDraw lamp;
  lamp.kind = LightKind::Spot;
  lamp.position = {0, 2, 0};
  lamp.direction = {0, -1, 0};
  lamp.range = 1.5f;
  lamp.cos_half_angle = std::cos(glm::radians(30.0f));
  const glm::mat4 s = shadow_clip_from_world(lamp, room);
  EXPECT_TRUE(inside(ndc(s, {0.3f, 1.0f, 0.2f})));  // in the cone, within range
  EXPECT_FALSE(inside(ndc(s, {1.5f, 1.5f, 0})));    // beside it
  EXPECT_FALSE(inside(ndc(s, {0, 0.2f, 0})));       // beyond its range
  const glm::vec4 t = shadow_lookup(s) * glm::vec4(0, 1, 0, 1);
  EXPECT_NEAR(t.x / t.w, 0.5f, 1e-5f);  // clip space to texture space: the cone's axis, mid-map
  EXPECT_GT(t.z / t.w, 0.0f);
  EXPECT_LT(t.z / t.w, 1.0f);

  const Aabb moved = transform_aabb(
      {{-1, -1, -1}, {1, 1, 1}}, glm::translate(glm::mat4(1.0f), {10, 0, 0}) *
                                     glm::rotate(glm::mat4(1.0f), glm::radians(45.0f), {0, 1, 0}));
  EXPECT_NEAR(moved.max.x, 10 + std::sqrt(2.0f), 1e-4f);
  EXPECT_TRUE(transform_aabb(Aabb::empty(), glm::mat4(1.0f)).is_empty());
}

TEST(DesktopShadow, EachFillLightIsAddedOnceWithAConstantIndex) {
  for (int n : {0, 3, kMaxFillLights}) {
    const std::string vs = world_vertex_shader({WorldShaderKey::Key::None, false, n});
    std::size_t calls = 0;
    for (std::size_t at = vs.find("v_fill += fill_light("); at != std::string::npos;
         at = vs.find("v_fill += fill_light(", at + 1))
      ++calls;
    EXPECT_EQ(calls, static_cast<std::size_t>(n));
  }
  const std::string spot = world_fragment_shader({WorldShaderKey::Key::Spot, true, 2});
  EXPECT_NE(spot.find("textureProj(u_shadow_map"), std::string::npos);
  EXPECT_EQ(spot.find("half_way"), std::string::npos);
  EXPECT_NE(world_fragment_shader({WorldShaderKey::Key::Spot, true, 2, true}).find("half_way"),
            std::string::npos);
  const std::string plain = world_fragment_shader({WorldShaderKey::Key::Directional, false, 2});
  EXPECT_EQ(plain.find("u_shadow_map,"), std::string::npos);
}

TEST(DesktopQuality, SoftwareRenderersDrawFast) {
  EXPECT_TRUE(is_software_renderer("llvmpipe (LLVM 15.0.6, 256 bits)"));
  EXPECT_FALSE(is_software_renderer("AMD Radeon RX 6600 (radeonsi, navi23)"));
  const auto full = choose_quality(QualityChoice::Auto, "Mesa Intel(R) UHD Graphics 620");
  EXPECT_EQ(full.samples, 4);
  EXPECT_GT(full.anisotropy, 1);
  EXPECT_EQ(choose_quality(QualityChoice::Auto, "llvmpipe").samples, 0);
  EXPECT_EQ(choose_quality(QualityChoice::Full, "llvmpipe").samples, 4);
  const auto fast = choose_quality(QualityChoice::Fast, "radeonsi");
  EXPECT_EQ(fast.anisotropy, 1);
  EXPECT_FALSE(fast.blend_texture_sizes);
  EXPECT_FALSE(fast.soft_shadow_edges);
  EXPECT_TRUE(full.blend_texture_sizes && full.soft_shadow_edges);
}

// A floor, a block standing on it and a lamp straight above: the floor is bright in the pool of
// light, dark in the block's shadow, and the room around gets only the sky's light; a block that
// casts no shadow leaves the floor lit.
TEST(DesktopLighting, ALampLightsAPoolAndTheBlockCastsItsShadow) {
  std::string why;
  for (QualityChoice quality : {QualityChoice::Fast, QualityChoice::Full}) {
    auto desktop = Desktop::open({.hidden = true, .sound = false, .quality = quality}, &why);
    if (!desktop) GTEST_SKIP() << why;
    Engine engine;
    install_world_services(engine);
    auto material = std::make_shared<Material>();
    material->color = {0.8f, 0.8f, 0.8f, 1};
    auto add = [&](const char* name, const char* mesh, glm::vec3 at, glm::vec3 scale) {
      SceneObject& o = engine.world().create_object(name);
      o.transform().set_position(at);
      o.transform().set_local_scale(scale);
      auto& r = o.add_component<MeshRenderer>();
      r.mesh = builtin_mesh(mesh);
      r.material = material;
      return &o;
    };
    add("floor", "Plane", {0, 0, 0}, {1, 1, 1});
    SceneObject* block = add("block", "Cube", {0.8f, 0.5f, 0}, {0.4f, 1, 0.4f});
    SceneObject& lamp = engine.world().create_object("lamp");
    lamp.transform().set_position({-0.4f, 3, 0});
    lamp.transform().set_euler({90, 0, 0});  // shining down
    auto& light = lamp.add_component<Light>();
    light.kind = LightKind::Spot;
    light.range = 6;
    light.spot_angle = 100;
    light.intensity = 10;
    light.casts_shadow = true;
    SceneObject& eye = engine.world().create_object("eye");
    eye.transform().set_position({0, 6, 0});
    eye.transform().set_euler({90, 0, 0});  // looking straight down, +x to the right
    auto& camera = eye.add_component<Camera>();
    camera.is_main = true;
    camera.near_plane = 0.1f;
    camera.far_plane = 20;
    // The eye stands within the lamp's range, so the lamp's is the shadow shown.
    std::vector<std::uint8_t> px;
    auto draw = [&] {
      desktop->renderer().begin_frame({256, 256});
      desktop->renderer().draw_world(FrameGatherer().gather(engine.world()));
      px = desktop->renderer().read_pixels();
    };
    draw();
    auto grey = [&](glm::vec3 world) {
      const glm::vec3 s = camera.to_screen(world);
      const int x = static_cast<int>(s.x / Screen::width() * 256);
      const int y = 255 - static_cast<int>(s.y / Screen::height() * 256);
      return px[(static_cast<std::size_t>(y) * 256 + static_cast<std::size_t>(x)) * 4 + 1];
    };
    const int lit = grey({-0.6f, 0, 0}), shadowed = grey({1.5f, 0, 0}), far = grey({3.5f, 0, 3});
    EXPECT_GT(lit, shadowed + 60) << "quality " << static_cast<int>(quality);
    EXPECT_GT(lit, far + 60);
    EXPECT_GT(far, 5);  // the sky still shows the floor
    EXPECT_GE(desktop->renderer().world_renderer().shadow_passes(), 1);
    // Nothing moved: the next frame keeps the map.
    const int passes = desktop->renderer().world_renderer().shadow_passes();
    draw();
    EXPECT_EQ(desktop->renderer().world_renderer().shadow_passes(), passes);
    block->component<MeshRenderer>()->casts_shadow = false;
    draw();
    EXPECT_GT(grey({1.5f, 0, 0}), shadowed + 40);
  }
}

}  // namespace
}  // namespace vx::desktop
