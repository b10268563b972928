/*
 * Boils everything a frame would draw down to one number, by feeding the gathered lists field by
 * field into a running hash. The order of the fields matters, and each list puts its length first,
 * so that entries cannot pass from one list to the next unnoticed. Resources count by address,
 * together with those of their values that can change while the address stays.
 */
#include "desktop/frame_signature.h"

#include "desktop/render_math.h"
#include "platform/render/camera.h"
#include "platform/render/material.h"
#include "platform/render/mesh.h"
#include "platform/ui/image.h"
#include "platform/ui/label.h"

namespace vx::desktop {

void PictureHash::add_bytes(const void* data, std::size_t n) {
  const auto* b = static_cast<const unsigned char*>(data);
  std::uint64_t word = 0;
  for (; n >= sizeof word; n -= sizeof word, b += sizeof word) {
    std::memcpy(&word, b, sizeof word);
    mix(word);
  }
  if (n == 0) return;
  // At most 7 bytes are left, so the count and the tail fit one word: on a little-endian machine
  // "abc" becomes the bytes 3, a, b, c and four zeros.
  word = n;  // the tail's length keeps "a" and "a\0" apart
  std::memcpy(reinterpret_cast<unsigned char*>(&word) + 1, b, n);
  mix(word);
}

std::uint64_t PictureHash::value() const {
  // The last scrambling works on a copy, so reading the value does not disturb the running hash.
  std::uint64_t h = h_;
  h ^= h >> 33;
  h *= 0xFF51AFD7ED558CCDull;
  h ^= h >> 33;
  return h;
}

namespace {

void add(PictureHash& h, const Color& c) { h.add(glm::vec4(c.r, c.g, c.b, c.a)); }

void add(PictureHash& h, const ScreenRect& r) { h.add(glm::vec4(r.min, r.max)); }

void add_camera(PictureHash& h, const Camera* camera) {
  h.add(camera != nullptr);
  if (!camera) return;
  h.add(camera->projection());
  h.add(camera->world_to_view());
}

void add_material(PictureHash& h, const Material* m) {
  h.add(m);
  if (!m) return;
  // The same material can be given new values in place, which its address alone would not show.
  add(h, m->color);
  add(h, m->emission);
  h.add(glm::vec4(m->specular, m->gloss, m->tiling));
  h.add(m->texture.get());
  h.add(m->transparent);
}

void add_draws(PictureHash& h, const std::vector<MeshDraw>& draws, double seconds) {
  h.add(draws.size());
  for (const MeshDraw& d : draws) {
    h.add(d.mesh);
    // A mesh rebuilt at the same address shows here when its counts differ.
    if (d.mesh) h.add(glm::uvec2(d.mesh->positions.size(), d.mesh->indices.size()));
    add_material(h, d.material);
    h.add(d.local_to_world);
    // The glow is hashed and not the clock, which would make each frame look new even with nothing
    // highlighted.
    h.add(highlight_glow(d.highlight, seconds));
    h.add(d.casts_shadow);
  }
}

void add_lights(PictureHash& h, const LightList& list) {
  h.add(list.lights.size());
  for (const LightDraw& l : list.lights) {
    h.add(l.kind);
    h.add(l.color);
    h.add(l.position);
    h.add(l.direction);
    h.add(glm::vec2(l.range, l.cos_half_angle));
    h.add(l.casts_shadow);
  }
  h.add(list.shadow);
  h.add(list.sky);
  h.add(list.ground);
  h.add(list.any_ambient);
}

void add_interface(PictureHash& h, const std::vector<UiDrawItem>& items, const Image* pressed) {
  h.add(items.size());
  for (const UiDrawItem& item : items) {
    h.add(item.kind);
    add(h, item.rect);
    add(h, item.color);
    h.add(item.font_px);
    if (const Image* im = item.image) {
      h.add(im->sprite.get());
      h.add(im->type);
      h.add(im->fill_method);
      h.add(im->shown_fill());
      // Only whether this image is the held one matters, since that is what changes its colour.
      h.add(im == pressed);
    }
    if (const Label* l = item.label) {
      h.add(std::string_view(l->text));
      h.add(l->alignment);
    }
  }
}

}  // namespace

std::uint64_t frame_signature(const FrameLists& frame, const FrameInputs& in) {
  PictureHash h;
  h.add(in.drawable);
  add_camera(h, frame.camera);
  // Without a camera no world is drawn, so its lists are left out.
  if (frame.camera) {
    add_draws(h, frame.in_view, frame.seconds);
    add_lights(h, frame.lights);
  }
  add_interface(h, frame.interface, frame.pressed);
  h.add(in.panels);
  return h.value();
}

}  // namespace vx::desktop
