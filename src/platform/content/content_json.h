#pragma once

#include <cstddef>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

#include <nlohmann/json.hpp>

namespace vx {

// Content files come from authors and, through --content, from anywhere: a hostile file must not
// exhaust the stack or memory, so every read is bounded before a document is built.
struct JsonLimits {
  std::size_t max_bytes = 8u << 20;
  std::size_t max_depth = 64;
  std::size_t max_container = 1u << 16;  // entries of one array or object
  std::size_t max_values = 1u << 20;     // values in the whole document
};

// Where in a scene or template file a failure stands: the scene object's path and the field.
struct JsonPlace {
  std::string object;  // "/Shelf/Radio"
  std::string field;   // "MeshRenderer.mesh", "transform.position"
};

// Parses text within the limits; on failure, nullopt and the reason in `error`. A byte-order
// mark at the start is skipped; a key given twice in one object is an error naming both. A
// duplicate key or a number out of range inside a scene object is placed in `place` when given
// (the reason then leaves the place out); elsewhere the reason names the place.
std::optional<nlohmann::json> parse_json(std::string_view text, const JsonLimits& limits,
                                         std::string& error, JsonPlace* place = nullptr);
// The same checks without building the document, for text another library reads (the JSON of a
// binary glTF model).
bool json_within_limits(std::string_view text, const JsonLimits& limits, std::string& error);
std::optional<nlohmann::json> read_json_file(const std::filesystem::path& file,
                                             const JsonLimits& limits, std::string& error,
                                             JsonPlace* place = nullptr);

// A number that fits a float; larger ones are refused rather than turned into infinities.
bool json_float(const nlohmann::json& value, float& out);

// "string", "array", ... as an author reads them in an error line.
const char* json_kind(const nlohmann::json& value);

}  // namespace vx
