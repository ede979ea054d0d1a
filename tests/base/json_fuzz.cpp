// libFuzzer target of the JSON document reader: any bytes give a document or a typed error, never
// a crash; a document read agrees with a second reader on being JSON at all, and written back it
// reads again to the same document.
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <nlohmann/json.hpp>
#include <string>
#include <string_view>

#include "base/json.h"

namespace {

using tavro::base::json::Kind;
using tavro::base::json::Value;

void write(std::string& out, const Value& v) {
  switch (v.kind) {
    case Kind::Null:
      out += "null";
      break;
    case Kind::Bool:
      out += v.boolean ? "true" : "false";
      break;
    case Kind::Number:
      out += v.text;
      break;
    case Kind::String:
      tavro::base::json::append_quoted(out, v.text);
      break;
    case Kind::Array:
      out += '[';
      for (std::size_t i = 0; i < v.items.size(); ++i) {
        if (i) out += ',';
        write(out, v.items[i]);
      }
      out += ']';
      break;
    case Kind::Object:
      out += '{';
      for (std::size_t i = 0; i < v.members.size(); ++i) {
        if (i) out += ',';
        tavro::base::json::append_quoted(out, v.members[i].first);
        out += ':';
        write(out, v.members[i].second);
      }
      out += '}';
      break;
  }
}

bool same(const Value& a, const Value& b) {
  if (a.kind != b.kind || a.boolean != b.boolean || a.integral != b.integral || a.text != b.text ||
      a.items.size() != b.items.size() || a.members.size() != b.members.size())
    return false;
  for (std::size_t i = 0; i < a.items.size(); ++i)
    if (!same(a.items[i], b.items[i])) return false;
  for (std::size_t i = 0; i < a.members.size(); ++i)
    if (a.members[i].first != b.members[i].first || !same(a.members[i].second, b.members[i].second))
      return false;
  return true;
}

// nlohmann refuses a number beyond the range of a double; this reader keeps its text.
bool huge_number(const Value& v) {
  if (v.kind == Kind::Number) return std::isinf(tavro::base::json::number(v));
  for (const auto& item : v.items)
    if (huge_number(item)) return true;
  for (const auto& m : v.members)
    if (huge_number(m.second)) return true;
  return false;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view text(reinterpret_cast<const char*>(data), size);
  auto doc = tavro::base::json::parse(text, 16);
  // nlohmann takes a NUL byte for the end of the text; this reader refuses it like any other
  // byte after the value.
  const bool json = text.find('\0') == std::string_view::npos && nlohmann::json::accept(text);
  if (doc) {
    if (!json && !huge_number(*doc)) std::abort();
    std::string out;
    write(out, *doc);
    auto again = tavro::base::json::parse(out, 16);
    if (!again || !same(*again, *doc)) std::abort();
  } else {
    if (doc.error().offset > size) std::abort();
    if (json && doc.error().fault != tavro::base::json::Fault::TooDeep) std::abort();
    (void)tavro::base::json::to_string(doc.error());
  }
  return 0;
}
