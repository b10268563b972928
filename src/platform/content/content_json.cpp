#include "platform/content/content_json.h"

#include <cmath>
#include <fstream>
#include <limits>
#include <string_view>
#include <unordered_set>
#include <vector>

#include "platform/content/file_kind.h"

namespace vx {
namespace {

using nlohmann::json;

// Builds the document in the one pass over the text, checking depth and sizes as each value
// arrives, so a hostile file is refused before it has cost more than the limits allow; and
// refuses what a plain parse would hide (a key given twice keeps only its last value).
class LimitedBuilder : public nlohmann::json_sax<json> {
 public:
  LimitedBuilder(std::string_view text, const JsonLimits& limits, bool build = true)
      : text_(text), limits_(limits), build_(build) {}
  std::string failure;
  JsonPlace place;
  json document;

  bool null() override { return add(json(nullptr)); }
  bool boolean(bool b) override { return add(json(b)); }
  bool number_integer(number_integer_t n) override { return add(json(n)); }
  bool number_unsigned(number_unsigned_t n) override { return add(json(n)); }
  bool number_float(number_float_t n, const string_t&) override { return add(json(n)); }
  bool string(string_t& text) override {
    // Names seen so far, so that an error can say which scene object and field it is in.
    if (!frames_.empty() && frames_.back().object) {
      Frame& f = frames_.back();
      if (key_of(f) == "name") f.name = text;
      if (key_of(f) == "type") f.type = text;
    }
    return add(json(std::move(text)));
  }
  bool binary(binary_t& b) override { return add(json::binary(std::move(b))); }
  bool start_object(std::size_t) override { return open(true); }
  bool key(string_t& k) override {
    Frame& f = frames_.back();
    bool fresh;
    if (build_) {
      // The object itself tells a key given twice; its slot waits for the value.
      auto [at, inserted] = f.node->get_ref<json::object_t&>().emplace(k, nullptr);
      fresh = inserted;
      f.slot = &at->second;
      f.key_name = &at->first;
    } else {
      fresh = f.keys.insert(k).second;
      f.key = k;
    }
    if (!fresh) {
      if (scene_place(k)) return fail("duplicate key \"" + k + "\"");
      return fail("duplicate key \"" + k + "\" in " +
                  (frames_.size() == 1 ? "the top object" : "the object at " + path()));
    }
    return true;
  }
  bool end_object() override { return close(); }
  bool start_array(std::size_t) override { return open(false); }
  bool end_array() override { return close(); }
  bool parse_error(std::size_t position, const std::string& token,
                   const nlohmann::detail::exception& e) override {
    // The library names no place for a number too large for a double.
    if (e.id == 406) {
      failure = "not JSON: number out of range at " +
                line_and_column(position - std::min(position, token.size())) + ": " + token;
      scene_place(frames_.empty() || !frames_.back().object ? "" : key_of(frames_.back()));
    } else {
      failure = strip(e.what());
    }
    return false;
  }

 private:
  struct Frame {
    bool object;
    json* node;  // null when only checking
    std::size_t count = 0;
    json* slot = nullptr;                   // building: where the open key's value goes
    const std::string* key_name = nullptr;  // building: the open key, inside the object
    std::string key;                        // checking only: the open key
    std::unordered_set<std::string> keys;   // checking only: the keys seen
    std::string name, type;                 // of a scene object, of a component
  };
  static const std::string& key_of(const Frame& f) { return f.key_name ? *f.key_name : f.key; }
  // The key, of the object frames_[i], whose value the open frame i + 1 is.
  bool value_of(std::size_t i, const char* key) const {
    return frames_[i].object && key_of(frames_[i]) == key;
  }
  // In a scene or template file, notes in `place` the scene object ("/Shelf/Radio") and field
  // ("MeshRenderer.mesh", "transform.position") of the innermost open value, `key` being the
  // innermost object's key; false outside scene objects.
  bool scene_place(const std::string& key) {
    std::string object;
    std::size_t deepest = 0;
    for (std::size_t i = 2; i < frames_.size(); ++i) {
      const Frame& f = frames_[i];
      if (!f.object || frames_[i - 1].object) continue;
      if (!value_of(i - 2, "objects") && !value_of(i - 2, "children")) continue;
      const std::string index =
          key_of(frames_[i - 2]) + "[" + std::to_string(frames_[i - 1].count - 1) + "]";
      object += "/" + (f.name.empty() ? index : f.name);
      deepest = i;
    }
    if (object.empty()) return false;
    std::vector<std::string> keys;
    const Frame* component = nullptr;
    for (std::size_t j = deepest; j < frames_.size(); ++j) {
      if (!frames_[j].object) continue;
      keys.push_back(j + 1 == frames_.size() ? key : key_of(frames_[j]));
      if (j > deepest + 1 && value_of(j - 2, "components")) component = &frames_[j];
    }
    std::string field;
    std::size_t from = 0;
    // components, <component>: fields, <field>... reads as Type.field.
    if (component && keys.size() >= 3 && keys[0] == "components" && keys[1] == "fields") {
      field = component->type.empty() ? "components" : component->type;
      from = 2;
    }
    for (std::size_t k = from; k < keys.size(); ++k)
      if (!keys[k].empty()) field += (field.empty() ? "" : ".") + keys[k];
    place = {object, field};
    return true;
  }
  static std::string strip(const std::string& what) {
    // "[json.exception.parse_error.101] parse error at line 1, column 2: ..." reads better
    // without the library's prefix.
    const auto close = what.find("] ");
    std::string s = close == std::string::npos ? what : what.substr(close + 2);
    if (s.rfind("parse error ", 0) == 0) s = s.substr(12);
    return "not JSON: " + s;
  }
  // From 1, as editors count them.
  std::string line_and_column(std::size_t offset) const {
    std::size_t line = 1, column = 1;
    for (std::size_t i = 0; i < offset && i < text_.size(); ++i) {
      if (text_[i] == '\n') {
        ++line;
        column = 1;
      } else {
        ++column;
      }
    }
    return "line " + std::to_string(line) + ", column " + std::to_string(column);
  }
  // Where the innermost open value sits: "objects[0].components[1].fields".
  std::string path() const {
    std::string p;
    for (std::size_t i = 0; i + 1 < frames_.size(); ++i) {
      const Frame& f = frames_[i];
      if (f.object)
        p += (p.empty() ? "" : ".") + key_of(f);
      else
        p += "[" + std::to_string(f.count - 1) + "]";
    }
    return p;
  }
  bool value() {
    if (++values_ > limits_.max_values)
      return fail("more than " + std::to_string(limits_.max_values) + " values");
    if (!frames_.empty() && ++frames_.back().count > limits_.max_container)
      return fail("an array or object with more than " + std::to_string(limits_.max_container) +
                  " entries");
    return true;
  }
  // Where the next value goes: the document, the open array's end or the open object's key.
  json* put(json v) {
    if (frames_.empty()) {
      document = std::move(v);
      return &document;
    }
    Frame& f = frames_.back();
    if (f.object) return &(*f.slot = std::move(v));
    f.node->push_back(std::move(v));
    return &f.node->back();
  }
  bool add(json v) {
    if (!value()) return false;
    if (build_) put(std::move(v));
    return true;
  }
  bool open(bool object) {
    if (!value()) return false;
    if (frames_.size() >= limits_.max_depth)
      return fail("nested deeper than " + std::to_string(limits_.max_depth) + " levels");
    json* node = build_ ? put(object ? json::object() : json::array()) : nullptr;
    frames_.push_back({object, node, 0, nullptr, nullptr, {}, {}, {}, {}});
    return true;
  }
  bool close() {
    frames_.pop_back();
    return true;
  }
  bool fail(std::string why) {
    failure = std::move(why);
    return false;
  }
  std::string_view text_;
  const JsonLimits& limits_;
  bool build_;
  std::vector<Frame> frames_;
  std::size_t values_ = 0;
};

}  // namespace

std::optional<json> parse_json(std::string_view text, const JsonLimits& limits, std::string& error,
                               JsonPlace* place) {
  if (text.size() > limits.max_bytes) {
    error = "larger than " + std::to_string(limits.max_bytes) + " bytes";
    return std::nullopt;
  }
  LimitedBuilder builder(text, limits);
  if (!json::sax_parse(text, &builder)) {
    error = builder.failure.empty() ? "not JSON" : builder.failure;
    if (place) {
      *place = builder.place;
    } else if (!builder.place.object.empty()) {
      error += ", in object " + builder.place.object +
               (builder.place.field.empty() ? "" : ", field " + builder.place.field);
    }
    return std::nullopt;
  }
  return std::move(builder.document);
}

bool json_within_limits(std::string_view text, const JsonLimits& limits, std::string& error) {
  if (text.size() > limits.max_bytes) {
    error = "larger than " + std::to_string(limits.max_bytes) + " bytes";
    return false;
  }
  LimitedBuilder check(text, limits, false);
  if (!json::sax_parse(text, &check)) {
    error = check.failure.empty() ? "not JSON" : check.failure;
    return false;
  }
  return true;
}

std::optional<json> read_json_file(const std::filesystem::path& file, const JsonLimits& limits,
                                   std::string& error, JsonPlace* place) {
  if (std::string problem = file_kind_problem(file); !problem.empty()) {
    error = problem;
    return std::nullopt;
  }
  std::error_code ec;
  const auto size = std::filesystem::file_size(file, ec);
  if (ec || size > limits.max_bytes) {
    error =
        ec ? "cannot read the file" : "larger than " + std::to_string(limits.max_bytes) + " bytes";
    return std::nullopt;
  }
  std::ifstream in(file, std::ios::binary);
  std::string text(size, '\0');
  if (!in.read(text.data(), static_cast<std::streamsize>(size))) {
    error = "cannot read the file";
    return std::nullopt;
  }
  return parse_json(text, limits, error, place);
}

bool json_float(const nlohmann::json& v, float& out) {
  if (!v.is_number()) return false;
  // Compared as a double because casting a value outside float's range is undefined. 1e39 is
  // refused, while 1e-50 passes and becomes 0.
  const double d = v.get<double>();
  if (!std::isfinite(d) || std::abs(d) > std::numeric_limits<float>::max()) return false;
  out = static_cast<float>(d);
  return true;
}

const char* json_kind(const nlohmann::json& v) {
  switch (v.type()) {
    case json::value_t::null:
      return "null";
    case json::value_t::boolean:
      return "bool";
    case json::value_t::number_integer:
    case json::value_t::number_unsigned:
      return "integer";
    case json::value_t::number_float:
      return "number";
    case json::value_t::string:
      return "string";
    case json::value_t::array:
      return "array";
    case json::value_t::object:
      return "object";
    default:
      return "binary";
  }
}

}  // namespace vx
