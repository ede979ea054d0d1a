/*
 * Reads the demands of an engine build from JSON into a variant, writes them back, and tests them
 * against a computer. Requirement::deserialize picks the alternative from the kind text and then
 * pulls the fields that kind needs; is_met later visits that alternative. Version texts stay plain
 * strings until is_met compares them, so a malformed version affects the verdict there and is no
 * read error. Unfamiliar kinds and backend names become Unknown instead of failing the read.
 */
#include "provision/requirement.h"

#include <fmt/format.h>

#include <algorithm>
#include <array>
#include <charconv>

#include "base/overloaded.h"
#include "base/text.h"
#include "provision/record_reader.h"

namespace tavro::provision {
namespace {

// Indexed by the numeric value of Backend, so the order must match the enumerators, with "unknown"
// last. A new backend needs its name at the same position in both.
constexpr std::array<std::string_view, 9> BACKEND_NAMES = {
    "cuda", "tensorrt", "rocm", "opencl", "directml", "metal", "eigen", "eigenavx2", "unknown"};

void newline(std::string& out, int level) {
  out.push_back('\n');
  out.append(static_cast<std::size_t>(level) * 2, ' ');
}

std::expected<std::vector<std::string>, ReadError> string_list(const base::json::Value& v,
                                                               std::string_view what) {
  if (v.kind != base::json::Value::Kind::Array)
    return std::unexpected(read_error(ReadError::Kind::WrongType,
                                      fmt::format("invalid type: {}, expected a sequence for `{}`",
                                                  base::json::kind_name(v.kind), what)));
  std::vector<std::string> out;
  for (const auto& item : v.items) {
    auto s = worded(base::json::as_string(item, what));
    if (!s) return std::unexpected(s.error());
    out.push_back(std::move(*s));
  }
  return out;
}

}  // namespace

std::string_view backend_name(Backend b) { return BACKEND_NAMES[static_cast<std::size_t>(b)]; }

Backend parse_backend_name(std::string_view name) {
  // The last entry is left out because "unknown" reaches the same value through the return below.
  // The index found is the enumerator's value: "rocm" stands at 2, which is Backend::Rocm.
  for (std::size_t i = 0; i + 1 < BACKEND_NAMES.size(); ++i)
    if (BACKEND_NAMES[i] == name) return static_cast<Backend>(i);
  return Backend::Unknown;
}

std::expected<Backend, ReadError> deserialize_backend(const base::json::Value& v) {
  if (v.kind == base::json::Value::Kind::String) return parse_backend_name(v.text);
  // An object with no members, with two, or with a value other than null falls through to the
  // error. An unfamiliar name does not: {"other": null} reads as Unknown.
  if (v.kind == base::json::Value::Kind::Object && v.members.size() == 1 &&
      v.members[0].second.kind == base::json::Value::Kind::Null)
    return parse_backend_name(v.members[0].first);
  return std::unexpected(read_error(
      ReadError::Kind::WrongType,
      fmt::format("invalid type: {}, expected enum Backend", base::json::kind_name(v.kind))));
}

std::string_view Requirement::kind_name() const {
  return std::visit(base::overloaded{
                        [](const Avx2&) { return std::string_view("avx2"); },
                        [](const Nvidia&) { return std::string_view("nvidia"); },
                        [](const AmdGpu&) { return std::string_view("amd_gpu"); },
                        [](const Direct3d12&) { return std::string_view("direct3d12"); },
                        [](const OsVersion&) { return std::string_view("os_version"); },
                        [](const Unknown&) { return std::string_view("unknown"); },
                    },
                    v);
}

// Two shapes are accepted: an object with named fields, or an array that starts with the kind and
// lists the other fields in order. Both {"kind": "os_version", "min_version": "10.0"} and
// ["os_version", "10.0"] give an OsVersion.
std::expected<Requirement, ReadError> Requirement::deserialize(const base::json::Value& value) {
  // The kind first decides which fields the record has.
  const base::json::Value* kind_value = nullptr;
  if (value.kind == base::json::Value::Kind::Array) {
    if (value.items.empty())
      return std::unexpected(
          read_error(ReadError::Kind::WrongLength,
                     std::string("invalid length 0, expected enum Requirement")));
    kind_value = &value.items[0];
  } else if (value.kind == base::json::Value::Kind::Object) {
    // The scan goes on after a match, so that a second `kind` is refused rather than one of the
    // two silently winning.
    for (const auto& [name, member] : value.members) {
      if (name != "kind") continue;
      if (kind_value != nullptr)
        return std::unexpected(
            read_error(ReadError::Kind::Duplicate, std::string("duplicate field `kind`")));
      kind_value = &member;
    }
    if (kind_value == nullptr) return std::unexpected(missing_field("kind"));
  } else {
    return std::unexpected(read_error(ReadError::Kind::WrongType,
                                      fmt::format("invalid type: {}, expected enum Requirement",
                                                  base::json::kind_name(value.kind))));
  }
  auto kind = worded(base::json::as_string(*kind_value, "kind"));
  if (!kind) return std::unexpected(kind.error());

  // Serves both shapes for the kinds that carry fields. The names must begin with "kind", which is
  // element 0 of the array form. An array that is too short is refused here: ["nvidia", "8.6"] has
  // 2 elements where 3 are needed.
  auto fields_of =
      [&](std::initializer_list<std::string_view> names) -> std::expected<Fields, ReadError> {
    if (value.kind == base::json::Value::Kind::Array) {
      if (value.items.size() < names.size())
        return std::unexpected(read_error(ReadError::Kind::WrongLength,
                                          fmt::format("invalid length {}, expected {} elements",
                                                      value.items.size(), names.size())));
      return Fields::pick(value, "Requirement", names, true, names.size());
    }
    return Fields::pick(value, "Requirement", names);
  };
  auto read_string = [](const Fields& f,
                        std::string_view name) -> std::expected<std::string, ReadError> {
    auto v = f.need(name);
    if (!v) return std::unexpected(v.error());
    return worded(base::json::as_string(**v, name));
  };

  if (*kind == "avx2") return Requirement{Avx2{}};
  if (*kind == "direct3d12") return Requirement{Direct3d12{}};
  if (*kind == "nvidia") {
    auto f = fields_of({"kind", "min_compute_capability", "min_driver"});
    if (!f) return std::unexpected(f.error());
    auto cap = read_string(*f, "min_compute_capability");
    if (!cap) return std::unexpected(cap.error());
    auto drv = read_string(*f, "min_driver");
    if (!drv) return std::unexpected(drv.error());
    return Requirement{Nvidia{std::move(*cap), std::move(*drv)}};
  }
  if (*kind == "amd_gpu") {
    auto f = fields_of({"kind", "gfx_targets"});
    if (!f) return std::unexpected(f.error());
    auto v = f->need("gfx_targets");
    if (!v) return std::unexpected(v.error());
    auto list = string_list(**v, "gfx_targets");
    if (!list) return std::unexpected(list.error());
    return Requirement{AmdGpu{std::move(*list)}};
  }
  if (*kind == "os_version") {
    auto f = fields_of({"kind", "min_version"});
    if (!f) return std::unexpected(f.error());
    auto ver = read_string(*f, "min_version");
    if (!ver) return std::unexpected(ver.error());
    return Requirement{OsVersion{std::move(*ver)}};
  }
  // A kind text that no branch above took still reads successfully, and is_met then answers false
  // for it.
  return Requirement{Unknown{}};
}

// The opening brace goes where the text currently ends, so the caller positions it. With indent 1
// the fields get four spaces and the closing brace two, and no line feed follows that brace.
void Requirement::serialize(std::string& out, int indent) const {
  out += '{';
  newline(out, indent + 1);
  out += "\"kind\": ";
  base::json::append_quoted(out, kind_name());
  auto field = [&](std::string_view name, std::string_view text) {
    out += ',';
    newline(out, indent + 1);
    base::json::append_quoted(out, name);
    out += ": ";
    base::json::append_quoted(out, text);
  };
  // Alternatives without fields fall to the generic handler and add nothing after `kind`. A new
  // alternative with fields would land there too and lose them without a compile error, so it
  // needs its own handler.
  std::visit(base::overloaded{
                 [&](const Nvidia& n) {
                   field("min_compute_capability", n.min_compute_capability);
                   field("min_driver", n.min_driver);
                 },
                 [&](const AmdGpu& a) {
                   out += ',';
                   newline(out, indent + 1);
                   out += "\"gfx_targets\": ";
                   if (a.gfx_targets.empty()) {
                     out += "[]";
                   } else {
                     out += "[";
                     for (std::size_t i = 0; i < a.gfx_targets.size(); ++i) {
                       if (i > 0) out += ',';
                       newline(out, indent + 2);
                       base::json::append_quoted(out, a.gfx_targets[i]);
                     }
                     newline(out, indent + 1);
                     out += ']';
                   }
                 },
                 [&](const OsVersion& o) { field("min_version", o.min_version); },
                 [](const auto&) {},
             },
             v);
  newline(out, indent);
  out += '}';
}

// Each round takes the piece before the next dot: "535.104" gives {535, 104}. Empty pieces are
// refused, so "", "1..2" and "1." all give none.
std::optional<std::vector<std::uint32_t>> parse_version(std::string_view text) {
  text = tavro::base::text::trim(text);
  std::vector<std::uint32_t> out;
  while (true) {
    auto dot = text.find('.');
    std::string_view piece = text.substr(0, dot);
    if (piece.empty() ||
        !std::all_of(piece.begin(), piece.end(), [](char c) { return c >= '0' && c <= '9'; }))
      return std::nullopt;
    std::uint32_t n = 0;
    // Digits alone do not guarantee a fit: 4294967296 is one above the 32-bit limit, from_chars
    // reports it as out of range, and the whole text is refused.
    auto [p, ec] = std::from_chars(piece.data(), piece.data() + piece.size(), n);
    if (ec != std::errc{} || p != piece.data() + piece.size()) return std::nullopt;
    out.push_back(n);
    if (dot == std::string_view::npos) break;
    text.remove_prefix(dot + 1);
  }
  return out;
}

// Versions compare as number lists from the left: 10.0 ranks above 9.5, and a list that is the
// start of a longer one ranks below it, as 10.0 does below 10.0.1. There is no generic handler, so
// a new alternative does not compile until it gets a rule.
bool is_met(const Requirement& r, const Machine& m) {
  return std::visit(base::overloaded{
                        [&](const Requirement::Avx2&) { return m.avx2; },
                        [&](const Requirement::Direct3d12&) { return m.gpus.direct3d12; },
                        [](const Requirement::Unknown&) { return false; },
                        [&](const Requirement::AmdGpu& a) {
                          // One shared target is enough, matched as exact text; an empty list on
                          // either side gives false.
                          for (const auto& have : m.gpus.amd_gfx_targets)
                            if (std::find(a.gfx_targets.begin(), a.gfx_targets.end(), have) !=
                                a.gfx_targets.end())
                              return true;
                          return false;
                        },
                        [&](const Requirement::OsVersion& o) {
                          auto want = parse_version(o.min_version);
                          // A demanded version that cannot be parsed, or a system version that is
                          // absent or unreadable, counts as met. The Nvidia rule below decides the
                          // other way.
                          if (!want || !m.os_version) return true;
                          auto have = parse_version(*m.os_version);
                          if (!have) return true;
                          return !(*have < *want);
                        },
                        [&](const Requirement::Nvidia& n) {
                          auto cap = parse_version(n.min_compute_capability);
                          auto drv = parse_version(n.min_driver);
                          if (!cap || !drv || !m.gpus.nvidia) return false;
                          auto have_drv = parse_version(m.gpus.nvidia->driver);
                          if (!have_drv || *have_drv < *drv) return false;
                          // One card that reaches the demand is enough. For "7.5", a card {6, 1}
                          // is passed over and {8, 6} gives true; with no cards the answer is
                          // false.
                          for (auto [major, minor] : m.gpus.nvidia->compute_capabilities) {
                            std::vector<std::uint32_t> have{major, minor};
                            if (!(have < *cap)) return true;
                          }
                          return false;
                        },
                    },
                    r.v);
}

}  // namespace tavro::provision
