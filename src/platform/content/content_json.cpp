#include "platform/content/content_json.h"

#include <fstream>
#include <vector>

namespace vx {
namespace {

using nlohmann::json;

// A first pass that builds nothing: it checks depth and sizes so that the real parse only ever
// sees documents within the limits.
class LimitCheck : public nlohmann::json_sax<json> {
 public:
  explicit LimitCheck(const JsonLimits& limits) : limits_(limits) {}
  std::string failure;

  bool null() override { return value(); }
  bool boolean(bool) override { return value(); }
  bool number_integer(number_integer_t) override { return value(); }
  bool number_unsigned(number_unsigned_t) override { return value(); }
  bool number_float(number_float_t, const string_t&) override { return value(); }
  bool string(string_t&) override { return value(); }
  bool binary(binary_t&) override { return value(); }
  bool start_object(std::size_t) override { return open(); }
  bool key(string_t&) override { return true; }
  bool end_object() override { return close(); }
  bool start_array(std::size_t) override { return open(); }
  bool end_array() override { return close(); }
  bool parse_error(std::size_t, const std::string&, const nlohmann::detail::exception& e) override {
    failure = strip(e.what());
    return false;
  }

 private:
  static std::string strip(const std::string& what) {
    // "[json.exception.parse_error.101] parse error at line 1, column 2: ..." reads better
    // without the library's prefix.
    const auto close = what.find("] ");
    std::string s = close == std::string::npos ? what : what.substr(close + 2);
    if (s.rfind("parse error ", 0) == 0) s = s.substr(12);
    return "not JSON: " + s;
  }
  bool value() {
    if (++values_ > limits_.max_values)
      return fail("more than " + std::to_string(limits_.max_values) + " values");
    if (!counts_.empty() && ++counts_.back() > limits_.max_container)
      return fail("an array or object with more than " + std::to_string(limits_.max_container) +
                  " entries");
    return true;
  }
  bool open() {
    if (!value()) return false;
    if (counts_.size() >= limits_.max_depth)
      return fail("nested deeper than " + std::to_string(limits_.max_depth) + " levels");
    counts_.push_back(0);
    return true;
  }
  bool close() {
    counts_.pop_back();
    return true;
  }
  bool fail(std::string why) {
    failure = std::move(why);
    return false;
  }
  const JsonLimits& limits_;
  std::vector<std::size_t> counts_;
  std::size_t values_ = 0;
};

}  // namespace

std::optional<json> parse_json(std::string_view text, const JsonLimits& limits,
                               std::string& error) {
  if (text.size() > limits.max_bytes) {
    error = "larger than " + std::to_string(limits.max_bytes) + " bytes";
    return std::nullopt;
  }
  LimitCheck check(limits);
  if (!json::sax_parse(text, &check)) {
    error = check.failure.empty() ? "not JSON" : check.failure;
    return std::nullopt;
  }
  json doc = json::parse(text, nullptr, false);
  if (doc.is_discarded()) {
    error = "not JSON";
    return std::nullopt;
  }
  return doc;
}

std::optional<json> read_json_file(const std::filesystem::path& file, const JsonLimits& limits,
                                   std::string& error) {
  std::error_code ec;
  if (!std::filesystem::is_regular_file(file, ec)) {
    error = "no such file";
    return std::nullopt;
  }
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
  return parse_json(text, limits, error);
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
