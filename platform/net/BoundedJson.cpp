/*
 * Parses untrusted JSON or MessagePack in two passes: DepthCheck first walks the input and can
 * refuse it, and only then is the value built. Both public functions share Parse and differ only
 * in the format they pass.
 */
#include "platform/net/BoundedJson.h"

#include <string>

namespace platform::net {

namespace {

using json = nlohmann::json;

// Walks the input without building anything and stops at the first level too deep or at a
// container that claims more elements than there are bytes left.
class DepthCheck final : public nlohmann::json_sax<json> {
 public:
  explicit DepthCheck(std::size_t size) : size_(size) {}

  bool null() override { return true; }
  bool boolean(bool) override { return true; }
  bool number_integer(number_integer_t) override { return true; }
  bool number_unsigned(number_unsigned_t) override { return true; }
  bool number_float(number_float_t, const string_t&) override { return true; }
  bool string(string_t&) override { return true; }
  bool binary(binary_t&) override { return true; }
  bool start_object(std::size_t elements) override { return Enter(elements); }
  bool key(string_t&) override { return true; }
  bool end_object() override { return Leave(); }
  bool start_array(std::size_t elements) override { return Enter(elements); }
  bool end_array() override { return Leave(); }
  bool parse_error(std::size_t, const std::string&, const nlohmann::detail::exception&) override {
    return false;
  }

 private:
  // JSON does not say its sizes: they arrive as the largest size_t.
  bool Enter(std::size_t elements) {
    // An element takes at least one byte, so a count above the whole input's size cannot be true:
    // a 5-byte MessagePack input claiming a million elements stops here.
    if (elements != std::size_t(-1) && elements > size_) return false;
    // Eight nested containers pass; opening a ninth makes depth_ 9 and ends the walk.
    return ++depth_ <= kMaxServerDepth;
  }
  bool Leave() {
    --depth_;
    return true;
  }

  std::size_t size_;
  int depth_ = 0;
};

std::optional<json> Parse(std::string_view input, json::input_format_t format) {
  if (input.size() > kMaxServerBytes) return std::nullopt;
  DepthCheck check(input.size());
  if (!json::sax_parse(input.begin(), input.end(), &check, format)) return std::nullopt;
  // The false arguments turn exceptions off, so a failure comes back as a discarded value. A valid
  // null is not discarded and is returned as a json null, distinct from nullopt.
  json value = format == json::input_format_t::json
                   ? json::parse(input.begin(), input.end(), nullptr, false)
                   : json::from_msgpack(input.begin(), input.end(), true, false);
  if (value.is_discarded()) return std::nullopt;
  return value;
}

}  // namespace

std::optional<json> ParseBoundedJson(std::string_view text) {
  return Parse(text, json::input_format_t::json);
}

std::optional<json> ParseBoundedMessagePack(std::string_view bytes) {
  return Parse(bytes, json::input_format_t::msgpack);
}

}  // namespace platform::net
