/*
 * Feeds small meshes, materials, pictures and scenes to the loaders and list builders behind
 * rendering, and compares the results with values worked out by hand. Assets go through temporary
 * files or a whole asset folder, while the draw list and light list are built from the world of an
 * Engine created in the test. The screen's size and readers, the data folder and the sprite root
 * are shared by the whole process, so tests that change them put them back. Built-in meshes are
 * shared too, which lets tests compare them by pointer.
 */
#include <filesystem>
#include <fstream>

#include <gtest/gtest.h>
#include <unistd.h>

#include "platform/audio/audio.h"
#include "platform/content/asset_library.h"
#include "platform/content/sprite_resources.h"
#include "platform/core/bvh.h"
#include "platform/physics/collider.h"
#include "platform/render/light.h"
#include "platform/render/mesh_renderer.h"
#include "platform/render/render.h"
#include "platform/render/screen.h"
#include "platform/scene/engine.h"
#include "platform/services/files.h"
#include "platform/setup.h"
#include "temp_folder.h"

namespace vx {
namespace {

// The process number in the name keeps runs at the same time apart. Without contents nothing is
// written, and the caller gets just a path, either for a file that should be absent or for one it
// will write itself. The same name gives the same path again within a run.
std::string temp_file(const std::string& name, const std::string& contents = {}) {
  const std::string path =
      ::testing::TempDir() + "vx_render_" + std::to_string(getpid()) + "_" + name;
  if (!contents.empty()) std::ofstream(path) << contents;
  return path;
}

TEST(MeshTest, PrimitivesHaveTheirSizesCountsAndOutwardWinding) {
  struct Case {
    const char* name;
    std::size_t vertices, triangles;
    glm::vec3 half_size;
  };
  // A cube has 8 corners but needs 24 vertices, 4 for each of 6 faces, because a corner's normal
  // differs from face to face. A half size of 0 in y marks the flat shape, which the winding check
  // below treats separately.
  const Case cases[] = {
      {"Cube", 24, 12, {0.5f, 0.5f, 0.5f}},     {"Plane", 121, 200, {5, 0, 5}},
      {"Sphere", 425, 720, {0.5f, 0.5f, 0.5f}}, {"Cylinder", 102, 96, {0.5f, 1, 0.5f}},
      {"Capsule", 450, 768, {0.5f, 1, 0.5f}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    auto mesh = builtin_mesh(c.name);
    ASSERT_TRUE(mesh);
    // Compares pointers, not contents: asking twice must give the same object, so a change made
    // through one user would show in all.
    EXPECT_EQ(mesh, builtin_mesh(c.name)) << "shared";
    EXPECT_EQ(mesh->vertex_count(), c.vertices);
    EXPECT_EQ(mesh->triangle_count(), c.triangles);
    EXPECT_EQ(mesh->normals.size(), c.vertices);
    EXPECT_EQ(mesh->uvs.size(), c.vertices);
    const Aabb box = mesh->bounds();
    for (int i = 0; i < 3; ++i) {
      EXPECT_NEAR(box.max[i], c.half_size[i], 1e-5);
      EXPECT_NEAR(box.min[i], -c.half_size[i], 1e-5);
    }
    for (std::size_t t = 0; t < mesh->triangle_count(); ++t) {
      const glm::vec3 a = mesh->positions[mesh->indices[3 * t]];
      const glm::vec3 b = mesh->positions[mesh->indices[3 * t + 1]];
      const glm::vec3 cc = mesh->positions[mesh->indices[3 * t + 2]];
      // The cross product's direction follows the order of the corners and its length is twice the
      // triangle's area. Swapping two indices would flip it, and two equal corners would make it
      // zero.
      const glm::vec3 face = glm::cross(b - a, cc - a);
      // Comes before the direction check, which a zero vector would also fail, but with a message
      // about facing inwards.
      ASSERT_GT(glm::length(face), 0) << "degenerate triangle " << t;
      // Convex shapes: a face's normal points away from the centre (the plane: up).
      const glm::vec3 out = c.half_size.y == 0 ? glm::vec3(0, 1, 0) : (a + b + cc) / 3.0f;
      ASSERT_GT(glm::dot(face, out), 0) << "triangle " << t << " faces inwards";
      ASSERT_GT(glm::dot(mesh->normals[mesh->indices[3 * t]], out), 0) << "normal of " << t;
    }
    EXPECT_EQ(mesh->collision()->triangle_count(), c.triangles);
  }
  EXPECT_EQ(builtin_mesh("Teapot"), nullptr);
}

TEST(MeshTest, LoadsJsonMeshesAndRejectsBrokenOnes) {
  // Here the positions are nested triples. The broken examples below and the library test's
  // triangle give them as one flat list.
  const std::string good = temp_file("good.json",
                                     R"({"positions": [[0,0,0],[1,0,0],[0,1,0],[0,0,1]],
                                         "indices": [0,2,1, 0,1,3]})");
  auto mesh = load_mesh_json(good, "wedge");
  ASSERT_TRUE(mesh);
  EXPECT_EQ(mesh->name, "wedge");
  EXPECT_EQ(mesh->vertex_count(), 4u);
  EXPECT_EQ(mesh->triangle_count(), 2u);
  EXPECT_EQ(mesh->normals.size(), 4u);
  // Vertex 2 belongs only to triangle 0, 2, 1, so nothing is averaged in: (0, 1, 0) cross (1, 0,
  // 0) is (0, 0, -1).
  EXPECT_NEAR(mesh->normals[2].z, -1, 1e-5) << "computed from the winding";

  // Each text is paired with words its error must contain. Five numbers are not whole positions,
  // index 3 is one past the last of three vertices, and four uv numbers make two pairs for a
  // single vertex.
  const std::pair<const char*, const char*> broken[] = {
      {R"({"positions": [0,0,0, 1,0], "indices": []})", "threes"},
      {R"({"positions": [0,0,0, 1,0,0, 0,1,0], "indices": [0,1,3]})", "below 3"},
      {R"({"positions": [0,0,0, 1,0,0, 0,1,0], "indices": [0,1]})", "threes"},
      {R"({"positions": [0,0,0], "indices": [], "colour": 1})", "unknown field"},
      {R"({"positions": [0,0,0], "indices": [], "uvs": [0,0,1,1]})", "uvs"},
      {R"(not json)", "not JSON"},
  };
  for (const auto& [text, why] : broken) {
    std::string error;
    // Every round writes to the same path. Opening the stream empties the file first, so nothing
    // of the previous text remains.
    EXPECT_EQ(load_mesh_json(temp_file("bad.json", text), "bad", &error), nullptr) << text;
    EXPECT_NE(error.find(why), std::string::npos) << error;
  }
  std::string error;
  EXPECT_EQ(load_mesh_json(temp_file("absent.json"), "absent", &error), nullptr);
  EXPECT_NE(error.find("no such file"), std::string::npos);
}

TEST(MaterialTest, LoadsColourTextureAndTransparency) {
  auto wood = std::make_shared<Sprite>();
  // Stands in for the asset library: it knows one name and answers null for others, which is what
  // makes the "stone" material below fail.
  const SpriteLookup lookup = [&](const std::string& n) { return n == "wood" ? wood : nullptr; };
  auto m = load_material_json(
      temp_file("glass.json", R"({"color": "#ff800040", "texture": "wood", "transparent": true})"),
      "glass", lookup);
  ASSERT_TRUE(m);
  // The hex digits are red, green, blue and alpha: 80 is 128 and 40 is 64, each divided by 255.
  // The value is kept as written, without conversion to linear light.
  EXPECT_EQ(m->color, (Color{1, 128 / 255.0f, 0, 64 / 255.0f}));
  EXPECT_EQ(m->texture, wood);
  EXPECT_TRUE(m->transparent);
  auto plain =
      load_material_json(temp_file("plain.json", R"({"color": [0.5, 0.25, 1]})"), "p", lookup);
  ASSERT_TRUE(plain);
  // Three numbers are a full colour, and alpha then becomes 1. The checks after it pin the values
  // that fields left out of the file must get.
  EXPECT_EQ(plain->color, (Color{0.5f, 0.25f, 1, 1}));
  EXPECT_FALSE(plain->texture);
  EXPECT_EQ(plain->emission, Color::black());
  EXPECT_EQ(plain->tiling, glm::vec2(1.0f));
  auto lit = load_material_json(
      temp_file("lit.json",
                R"({"emission": "#ffffff", "specular": 0.5, "gloss": 1, "tiling": [4, 0.5]})"),
      "lit", lookup);
  ASSERT_TRUE(lit);
  EXPECT_EQ(lit->emission, Color::white());
  EXPECT_FLOAT_EQ(lit->specular, 0.5f);
  EXPECT_FLOAT_EQ(lit->gloss, 1.0f);
  EXPECT_EQ(lit->tiling, glm::vec2(4, 0.5f));

  // Each text breaks one rule, and a material with any bad field is refused whole. Read with the
  // file above, they mark the edges: gloss 1 is accepted and -0.1 is not, tiling 0.5 is accepted
  // and 0 is not.
  for (const char* text :
       {R"({"texture": "stone"})", R"({"color": [1, 2]})", R"({"color": "#12"})",
        R"({"shiny": true})", R"({"specular": 1.5})", R"({"gloss": -0.1})", R"({"tiling": [0, 1]})",
        R"({"tiling": [2]})", R"({"tiling": [1e9, 1]})", R"({"emission": 1})"}) {
    std::string error;
    EXPECT_EQ(load_material_json(temp_file("bad_mat.json", text), "bad", lookup, &error), nullptr)
        << text;
    EXPECT_FALSE(error.empty());
  }
}

TEST(SpriteTest, PngRoundTripAndScreenCapture) {
  std::vector<std::uint8_t> rgba;
  // Gives the pixels different values so that swapped axes, rows or channels would show: the last
  // one, x 4 and y 2, is 200, 200, 7, 251. Alpha below 255 would also expose colours multiplied by
  // alpha on the way.
  for (int y = 0; y < 3; ++y)
    for (int x = 0; x < 5; ++x)
      rgba.insert(rgba.end(),
                  {std::uint8_t(x * 50), std::uint8_t(y * 100), 7, std::uint8_t(255 - x)});
  const std::string path = temp_file("round.png");
  ASSERT_TRUE(write_png(path, 5, 3, rgba));
  auto sprite = load_sprite_png(path, "round");
  ASSERT_TRUE(sprite);
  EXPECT_EQ(sprite->name, "round");
  EXPECT_EQ(sprite->width, 5);
  EXPECT_EQ(sprite->height, 3);
  EXPECT_EQ(sprite->pixels(), rgba);

  // 5 by 4 pixels need 80 bytes and the buffer has 60.
  EXPECT_FALSE(write_png(path, 5, 4, rgba)) << "buffer of the wrong size";
  EXPECT_EQ(load_sprite_png(temp_file("missing.png"), "missing"), nullptr);

  const std::vector<std::uint8_t> png = encode_png(*sprite);
  const std::string copy = temp_file("copy.png");
  // Binary mode keeps the bytes as they are. The unnamed stream closes at the end of the
  // statement, so the file is complete before it is loaded.
  std::ofstream(copy, std::ios::binary)
      .write(reinterpret_cast<const char*>(png.data()), static_cast<std::streamsize>(png.size()));
  ASSERT_TRUE(load_sprite_png(copy, "copy"));
  EXPECT_EQ(load_sprite_png(copy, "copy")->pixels(), rgba) << "encoded in memory, the same picture";
  // Changes a copy, whose 60 bytes no longer fit 5 by 4. The encoder must answer with an empty
  // result instead of reading past the pixels.
  Sprite bad = *sprite;
  bad.height = 4;
  EXPECT_TRUE(encode_png(bad).empty());
}

TEST(SpriteTest, ScreenPixelsComeFromTheReaderAndAPartIsCut) {
  const std::string shot = temp_file("shot.png");
  // A process of an earlier run may have had this number and left its picture behind.
  std::filesystem::remove(shot);
  Screen::set_reader({});
  // Both readers have to be cleared, since either one could supply a picture.
  Screen::set_software_reader({});
  EXPECT_FALSE(Screen::capture(shot)) << "no reader: no picture, and no fake file";
  EXPECT_FALSE(std::filesystem::exists(shot));

  // A 4 × 2 screen whose red channel numbers the pixels in rows from the top.
  Screen::set_size(4, 2);
  Screen::set_software_reader([] {
    auto s = std::make_shared<Sprite>();
    s->width = 4;
    s->height = 2;
    // The top row gets reds 0 to 3 and the bottom row 4 to 7, so a red value tells where a pixel
    // came from.
    for (int i = 0; i < 8; ++i) s->pixels().insert(s->pixels().end(), {std::uint8_t(i), 0, 0, 255});
    return s;
  });
  ASSERT_TRUE(Screen::capture(shot));
  EXPECT_EQ(load_sprite_png(shot, "shot")->width, 4);
  // The bottom row's middle two pixels, counted from the bottom-left.
  auto part = Screen::read_pixels(1, 0, 2, 1);
  ASSERT_TRUE(part);
  // Rows are stored from the top but y counts from the bottom, so y 0 is the second stored row.
  // Its x 1 and 2 hold 5 and 6.
  EXPECT_EQ(part->pixels(), (std::vector<std::uint8_t>{5, 0, 0, 255, 6, 0, 0, 255}));
  // Outside the screen is transparent black.
  part = Screen::read_pixels(3, 1, 2, 1);
  // y 1 is the top row, where x 3 holds 3. x 4 lies past the right edge, and its pixel is filled
  // in so that the part keeps the size asked for.
  EXPECT_EQ(part->pixels(), (std::vector<std::uint8_t>{3, 0, 0, 255, 0, 0, 0, 0}));
  EXPECT_EQ(Screen::read_pixels(0, 0, 0, 1), nullptr);
  // A backend's reader is preferred.
  Screen::set_reader([] { return std::shared_ptr<Sprite>(); });
  // The software reader is still set here, but a backend's reader that returns null means no
  // picture: there is no falling back.
  EXPECT_FALSE(Screen::capture(shot));
  Screen::set_reader({});
  Screen::set_software_reader({});
  Screen::set_size(1280, 720);
}

TEST(SpriteTest, TheGamesCaptureIsWrittenWholeIntoTheDataFolderOnceTheFrameIsDrawn) {
  const test::TempFolder temp("capture");
  Files::set_data_dir(temp.path());
  {
    // The engine lives in its own block so that it is gone before the readers, the screen size and
    // the folders are put back. The temporary folder was made earlier and outlives it.
    Engine engine;
    install_render(engine);
    Screen::set_size(4, 2);
    Screen::set_software_reader([] {
      auto s = std::make_shared<Sprite>();
      s->width = 4;
      s->height = 2;
      // 4 by 2 pixels of 4 bytes make 32.
      s->pixels().assign(32, 200);
      return s;
    });
    Screen::capture_to_data_folder("shot.png");
    // Only a plain file name is accepted. One that climbs out of the data folder and one that
    // names a subfolder must both leave nothing on disk, not even the subfolder, which is checked
    // after the frame.
    Screen::capture_to_data_folder("../outside.png");
    Screen::capture_to_data_folder("sub/inside.png");
    Screen::capture_to_data_folder("");
    EXPECT_FALSE(std::filesystem::exists(temp / "shot.png")) << "not before the frame is drawn";
    engine.frame(Engine::kHeadlessFrame);
    auto shot = load_sprite_png((temp / "shot.png").string(), "shot");
    ASSERT_TRUE(shot);
    EXPECT_EQ(shot->width, 4);
    EXPECT_FALSE(std::filesystem::exists(temp.path().parent_path() / "outside.png"));
    EXPECT_FALSE(std::filesystem::exists(temp / "sub"));
    int files = 0;
    for (const auto& entry : std::filesystem::directory_iterator(temp.path())) {
      EXPECT_EQ(entry.path().filename(), "shot.png") << "no part file is left behind";
      ++files;
    }
    EXPECT_EQ(files, 1);
  }
  Screen::set_software_reader({});
  Screen::set_size(1280, 720);
  Files::use_default_folders();
}

TEST(AssetsTest, LibraryReadsEveryKindFromItsFolder) {
  namespace fs = std::filesystem;
  const fs::path root = fs::path(::testing::TempDir()) / ("vx_assets_" + std::to_string(getpid()));
  for (const char* dir : {"sprites", "materials", "meshes", "sounds"})
    fs::create_directories(root / dir);
  ASSERT_TRUE(write_png((root / "sprites/Wood.png").string(), 1, 1, {1, 2, 3, 4}));
  std::ofstream(root / "materials/Table.json") << R"({"color": [1, 0, 0], "texture": "Wood"})";
  // Well-formed, but it names a sprite for which there is no file, so the failure comes from
  // looking the texture up and not from parsing.
  std::ofstream(root / "materials/Broken.json") << R"({"texture": "Nothing"})";
  std::ofstream(root / "meshes/Tri.json")
      << R"({"positions": [0,0,0, 1,0,0, 0,1,0], "indices": [0,2,1]})";
  // Only the first four bytes of a WAV header, so the clip must be refused.
  std::ofstream(root / "sounds/Hum.wav") << "RIFF";

  AssetLibrary library(root);
  // Has to come before the first get, as this is where the library learns the engine's asset
  // kinds.
  register_engine_assets(library);
  auto wood = library.get<Sprite>("Wood");
  ASSERT_TRUE(wood);
  EXPECT_EQ(wood->pixels(), (std::vector<std::uint8_t>{1, 2, 3, 4}));
  auto table = library.get<Material>("Table");
  ASSERT_TRUE(table);
  // Comparing pointers shows that the material did not load a second copy of the picture.
  EXPECT_EQ(table->texture, wood) << "the material's texture comes from the same library";
  EXPECT_EQ(library.get<Mesh>("Tri")->triangle_count(), 1u);
  // No file of this name was written, so the library must hand out the shared built-in mesh.
  EXPECT_EQ(library.get<Mesh>("Capsule"), builtin_mesh("Capsule"));

  std::string error;
  EXPECT_FALSE(library.get<Material>("Broken", &error));
  EXPECT_NE(error.find("no sprite named \"Nothing\""), std::string::npos) << error;
  EXPECT_FALSE(library.get<SoundClip>("Hum", &error));
  EXPECT_NE(error.find("not a WAV file"), std::string::npos) << error;

  // The root is shared by the process, so it is saved, and put back straight after the load,
  // before an assertion could leave the test. The path given to load_sprite is relative to the
  // root and has no extension.
  const fs::path resources = SpriteResources::root();
  SpriteResources::set_root(root);
  auto by_path = SpriteResources::load_sprite("sprites/Wood");
  SpriteResources::set_root(resources);
  ASSERT_TRUE(by_path);
  EXPECT_EQ(by_path->width, 1);
  fs::remove_all(root);
}

TEST(MeshRendererTest, DrawListHasEnabledRenderersOpaqueFirst) {
  Engine engine;
  auto glass = std::make_shared<Material>();
  glass->transparent = true;
  auto add = [&](const char* name, std::shared_ptr<Material> mat, bool with_mesh = true) {
    SceneObject& o = engine.world().create_object(name);
    auto& renderer = o.add_component<MeshRenderer>();
    if (with_mesh) renderer.mesh = builtin_mesh("Cube");
    renderer.material = std::move(mat);
    return &o;
  };
  // The transparent object is made first, so an opaque-first list cannot come from creation order
  // alone.
  SceneObject* window = add("window", glass);
  SceneObject* box = add("box", nullptr);
  box->transform().set_position({1, 2, 3});
  // These three must stay out of the list, each for its own reason: no mesh, an inactive object, a
  // disabled component.
  add("empty", nullptr, false);
  add("hidden", nullptr)->set_active(false);
  add("off", nullptr)->component<MeshRenderer>()->set_enabled(false);

  const auto list = build_mesh_draw_list(engine.world());
  ASSERT_EQ(list.size(), 2u);
  // A renderer without a material is still drawn and counts as opaque.
  EXPECT_EQ(list[0].material, nullptr);
  // glm stores matrices by column, so index 3 is the translation.
  EXPECT_EQ(list[0].local_to_world[3], glm::vec4(1, 2, 3, 1));
  EXPECT_EQ(list[1].material, glass.get());
  // Scene files set asset fields through the class description, refusing the wrong kind.
  auto& renderer = *box->component<MeshRenderer>();
  const FieldDesc* field = MeshRenderer::class_desc().find_field("mesh");
  ASSERT_TRUE(field);
  EXPECT_EQ(field->type->name, "Mesh");
  // The slot is an untyped pointer to the field, so the compiler cannot catch a wrong asset. The
  // check inside asset_set has to, and a refused asset must leave the old one in place.
  void* slot = field->get(static_cast<Component*>(&renderer));
  EXPECT_TRUE(field->type->asset_set(slot, builtin_mesh("Sphere")));
  EXPECT_EQ(renderer.mesh, builtin_mesh("Sphere"));
  EXPECT_EQ(field->type->asset_get(slot), builtin_mesh("Sphere"));
  EXPECT_FALSE(field->type->asset_set(slot, glass));
  EXPECT_EQ(renderer.mesh, builtin_mesh("Sphere"));

  auto& collider = window->add_component<MeshCollider>();
  // The collider was given no mesh, so it takes the one of the renderer on the same object: the
  // cube, with its 12 triangles.
  EXPECT_EQ(collider.mesh(), window->component<MeshRenderer>()->collision_mesh());
  ASSERT_TRUE(collider.mesh());
  EXPECT_EQ(collider.mesh()->triangle_count(), 12u);
}

// The shadow is the lamp one stands under, else the brightest directional light casting one.
TEST(LightTest, ListHasLiveLightsLinearColoursAndTheShadowOfTheView) {
  Engine engine;
  auto add = [&](const char* name, LightKind kind, glm::vec3 at, float range, bool shadow,
                 float intensity = 1) {
    SceneObject& o = engine.world().create_object(name);
    o.transform().set_position(at);
    auto& l = o.add_component<Light>();
    l.kind = kind;
    l.range = range;
    l.casts_shadow = shadow;
    l.intensity = intensity;
    l.color = {0.5f, 1, 0, 1};
    return &o;
  };
  // The order matters, because the shadow is reported as an index into the list: sun 0, window 1,
  // bulb 2, lamp 3, far lamp 4. The disabled light takes no place.
  add("sun", LightKind::Directional, {0, 10, 0}, 1, true, 0.5f);
  SceneObject* window = add("window", LightKind::Directional, {0, 10, 0}, 1, true, 2);
  window->transform().set_euler({90, 0, 0});
  add("bulb", LightKind::Point, {0, 2, 0}, 5, false);
  add("lamp", LightKind::Spot, {3, 1, 0}, 1.5f, true);
  add("far lamp", LightKind::Spot, {3.5f, 1, 0}, 1.5f, true);
  add("off", LightKind::Point, {0, 0, 0}, 5, true)->component<Light>()->set_enabled(false);

  LightList walking = build_light_list(engine.world(), {0, 1.6f, 0});
  ASSERT_EQ(walking.lights.size(), 5u);
  // The viewer is about 3.06 from the nearer lamp, beyond its range of 1.5, so the choice falls to
  // the directional lights, where the window's 2 beats the sun's 0.5.
  EXPECT_EQ(walking.shadow, 1);
  EXPECT_NEAR(walking.lights[1].color.x, 2 * 0.2140f, 1e-3f);  // sRGB 0.5 is 0.214 linear
  EXPECT_NEAR(walking.lights[1].direction.y, -1, 1e-5f);       // pitched down: shining down
  EXPECT_FALSE(walking.any_ambient);
  // Both lamps reach this point, at about 0.51 and 0.78, and the nearer wins. At the next point
  // the distances are 0.6 and 0.1, so the choice changes to the far lamp.
  EXPECT_EQ(build_light_list(engine.world(), {2.9f, 1, 0.5f}).shadow, 3);
  EXPECT_EQ(build_light_list(engine.world(), {3.6f, 1, 0}).shadow, 4);

  SceneObject& sky = engine.world().create_object("sky");
  auto& ambient = sky.add_component<AmbientLight>();
  ambient.sky_color = Color::white();
  ambient.intensity = 0.5f;
  LightList lit = build_light_list(engine.world(), {0, 0, 0});
  EXPECT_TRUE(lit.any_ambient);
  // White times the intensity of 0.5.
  EXPECT_NEAR(lit.sky.y, 0.5f, 1e-5f);
}

}  // namespace
}  // namespace vx
