/*
 * Builds a Material from a JSON file, checking each key's value as it is met. The first unknown
 * key or bad value ends the load through fail, so the caller gets a complete material or null.
 * Keys left out keep the defaults set in Material. Some parse helpers write their output before
 * they refuse it, which is why they may only fill a material that is dropped on failure.
 */
#include "platform/render/material.h"

#include "platform/content/content_json.h"
#include "platform/core/log.h"

namespace vx {
namespace {

// Returns a null pointer of the loader's own type, so that each check can report and leave in a
// single return statement. A null error means the reason is only logged.
std::shared_ptr<Material> fail(const std::string& name, const std::string& why,
                               std::string* error) {
  const std::string text = "material " + name + ": " + why;
  log::error(text);
  if (error) *error = text;
  return nullptr;
}

int hex_digit(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  return -1;
}

bool parse_color(const nlohmann::json& j, Color& out) {
  if (j.is_array() && (j.size() == 3 || j.size() == 4)) {
    // Alpha starts at 1, so a colour given with three components is opaque.
    float c[4] = {1, 1, 1, 1};
    for (std::size_t i = 0; i < j.size(); ++i)
      if (!json_float(j[i], c[i])) return false;
    out = {c[0], c[1], c[2], c[3]};
    return true;
  }
  if (!j.is_string()) return false;
  const std::string s = j.get<std::string>();
  if (s.empty() || s[0] != '#' || (s.size() != 7 && s.size() != 9)) return false;
  float c[4] = {1, 1, 1, 1};
  // Runs three times for 7 characters and four times for 9, taking the pair after the '#' first:
  // "#ff8000" gives 255, 128 and 0, stored as 1, about 0.502 and 0.
  for (std::size_t i = 0; i * 2 + 1 < s.size(); ++i) {
    const int hi = hex_digit(s[1 + 2 * i]), lo = hex_digit(s[2 + 2 * i]);
    if (hi < 0 || lo < 0) return false;
    c[i] = static_cast<float>(hi * 16 + lo) / 255.0f;
  }
  out = {c[0], c[1], c[2], c[3]};
  return true;
}

bool parse_unit(const nlohmann::json& j, float& out) {
  return json_float(j, out) && out >= 0 && out <= 1;
}

bool parse_tiling(const nlohmann::json& j, glm::vec2& out) {
  if (!j.is_array() || j.size() != 2) return false;
  // Testing !(x > 0) instead of x <= 0 turns down NaN as well, since every comparison with NaN is
  // false. Exactly 1000 still passes.
  for (std::size_t i = 0; i < 2; ++i)
    if (!json_float(j[i], out[static_cast<int>(i)]) || !(out[static_cast<int>(i)] > 0) ||
        out[static_cast<int>(i)] > 1000)
      return false;
  return true;
}

}  // namespace

std::shared_ptr<Material> load_material_json(const std::string& path, const std::string& name,
                                             const SpriteLookup& sprite_lookup,
                                             std::string* error) {
  std::string why;
  const std::optional<nlohmann::json> doc = read_json_file(path, JsonLimits{}, why);
  if (!doc) return fail(name, path + ": " + why, error);
  const nlohmann::json& j = *doc;
  // items() also walks arrays, so without this test an empty array would load as a material made
  // of defaults.
  if (!j.is_object()) return fail(name, path + " is not a JSON object", error);
  auto m = std::make_shared<Material>();
  m->name = name;
  for (const auto& [key, value] : j.items()) {
    if (key == "color") {
      if (!parse_color(value, m->color))
        return fail(name, path + ": \"color\" must be [r, g, b(, a)] or \"#rrggbb(aa)\"", error);
    } else if (key == "transparent") {
      if (!value.is_boolean())
        return fail(name, path + ": \"transparent\" must be true or false", error);
      m->transparent = value.get<bool>();
    } else if (key == "in_front") {
      if (!value.is_boolean())
        return fail(name, path + ": \"in_front\" must be true or false", error);
      m->in_front = value.get<bool>();
    } else if (key == "texture") {
      if (!value.is_string())
        return fail(name, path + ": \"texture\" must be a sprite name", error);
      const std::string sprite = value.get<std::string>();
      // An empty sprite_lookup cannot be called, so it counts as finding nothing, and a file that
      // names a texture then fails to load.
      m->texture = sprite_lookup ? sprite_lookup(sprite) : nullptr;
      if (!m->texture) return fail(name, path + ": no sprite named \"" + sprite + "\"", error);
    } else if (key == "emission") {
      if (!parse_color(value, m->emission))
        return fail(name, path + ": \"emission\" must be [r, g, b(, a)] or \"#rrggbb(aa)\"", error);
    } else if (key == "specular" || key == "gloss") {
      if (!parse_unit(value, key == "specular" ? m->specular : m->gloss))
        return fail(name, path + ": \"" + key + "\" must be a number from 0 to 1", error);
    } else if (key == "tiling") {
      if (!parse_tiling(value, m->tiling))
        return fail(name, path + ": \"tiling\" must be [u, v], each above 0 and at most 1000",
                    error);
    } else {
      // Refusing unknown keys makes a misspelling such as "colour" show up as an error rather than
      // as a material that quietly keeps its default.
      return fail(name, path + ": unknown field \"" + key + "\"", error);
    }
  }
  return m;
}

}  // namespace vx
