/*
 * Follows a game's provenance from arrival through storage to the titles shown for it. A document
 * is described by its origin if it has one, else by its file path, else as untitled, and storing
 * and naming both use that order. The stored form goes to JSON and back through one variant type,
 * with failures returned as Error values, and a restored source becomes a new document marked as
 * edited. Titles and messages are built from the document's current state through the localizer on
 * each call. The process-wide id counter and the last title sent are the state kept between calls.
 */
#include "app/files/document.h"

#include <atomic>
#include <map>
#include <nlohmann/json.hpp>

#include "base/overloaded.h"
#include "i18n/localizer.h"

namespace tavro::app::files {

namespace {
// Atomic, so documents made on different threads get different ids. It is incremented before use,
// so the first id is 1 and 0 remains the value of a Document not made by fresh().
std::atomic<std::uint64_t> g_document_counter{0};

// Folds only A to Z, whatever the locale; the bytes of multi-byte UTF-8 characters pass unchanged.
char ascii_lower(char c) { return (c >= 'A' && c <= 'Z') ? static_cast<char>(c - 'A' + 'a') : c; }

}  // namespace

std::uint64_t next_document_id() { return ++g_document_counter; }

Document Document::fresh() {
  Document d;
  d.id = next_document_id();
  return d;
}

Document Document::for_server_game(std::string server, std::string black, std::string white,
                                   std::vector<std::string> warnings) {
  Document d = fresh();
  // The path stays unset, but an origin is enough to make untitled() false, so analysis of a
  // server game counts as unsaved even before any edit.
  d.origin = origin::Server{std::move(server), std::move(black), std::move(white)};
  d.warnings = std::move(warnings);
  return d;
}

std::string display_path(const std::filesystem::path& path) {
  return replace_invalid_utf8(path.native());
}

std::string file_name_of(const std::filesystem::path& path) {
  auto name = path.filename();
  // A path such as "/games/" ends in an empty name, so the whole path is shown instead of a blank
  // title.
  if (name.empty() || name == "." || name == "..") return display_path(path);
  return replace_invalid_utf8(name.native());
}

namespace {
// path.extension() without building paths: the last name's text from its last dot, none for a
// name that starts with its only dot, "." or "..".
std::string_view extension_view(const std::filesystem::path& path) {
  // The returned view points into the path's own string, so the path must outlive it. As examples,
  // "a.tar.gz" gives ".gz" and ".sgf" gives nothing.
  std::string_view full = path.native();
  const auto slash = full.rfind('/');
  const std::string_view name = slash == std::string_view::npos ? full : full.substr(slash + 1);
  if (name == "." || name == "..") return {};
  const auto dot = name.rfind('.');
  if (dot == std::string_view::npos || dot == 0) return {};
  return name.substr(dot);
}
}  // namespace

bool extension_is_one_of(const std::filesystem::path& path,
                         std::span<const std::string_view> extensions) {
  const std::string_view ext = extension_view(path);
  // Fewer than two bytes means no extension or a lone final dot, as in "game.", and neither can
  // match.
  if (ext.size() < 2 || !valid_utf8(ext)) return false;
  std::string_view e = ext.substr(1);
  for (auto want : extensions) {
    // Equal lengths are required first, which keeps want[i] in range below and stops a prefix from
    // matching.
    if (want.size() != e.size()) continue;
    bool same = true;
    for (std::size_t i = 0; i < e.size(); ++i) {
      if (ascii_lower(e[i]) != ascii_lower(want[i])) {
        same = false;
        break;
      }
    }
    if (same) return true;
  }
  return false;
}

bool is_record_path(const std::filesystem::path& path) {
  return extension_is_one_of(path, RECORD_EXTENSIONS);
}

// Looks at the end of the whole name because extension_view would see only ".gz". A name like
// "net.BIN.GZ" matches, while "net.gz" does not.
bool is_model_file_name(std::string_view name) {
  std::string lower(name);
  for (auto& c : lower) c = ascii_lower(c);
  auto ends = [&](std::string_view tail) {
    // The size test must come first, since the unsigned subtraction would wrap for a name shorter
    // than the tail.
    return lower.size() >= tail.size() &&
           lower.compare(lower.size() - tail.size(), tail.size(), tail) == 0;
  };
  return ends(".bin.gz") || ends(".txt.gz");
}

// ---- DocumentSource -------------------------------------------------------------------------

namespace {
// Used for the wording of the unknown-kind error. The same words are written out in build() and
// serialize(), so a new kind must be added in all three places, and the loop bound in
// unknown_kind() raised with the array.
constexpr std::string_view KIND_NAMES[5] = {"untitled", "file", "imported", "pasted", "server"};
constexpr std::string_view INVALID_PATH = "path contains invalid UTF-8 characters";

// Refuses bad bytes instead of replacing them: a replaced path would name a different file, and
// the JSON library by default throws when it dumps invalid UTF-8.
std::expected<std::string, Error> path_text(const std::filesystem::path& p) {
  if (!valid_utf8(p.native())) return std::unexpected(Error{Error::Kind::InvalidPath, {}});
  return p.native();
}

// The field name and expected type go into the message, for example: invalid type for "path":
// expected a path string.
std::expected<std::string, Error> text_field(const nlohmann::json& v, std::string_view field,
                                             std::string_view expected) {
  if (!v.is_string()) {
    std::string message = "invalid type for \"";
    message.append(field).append("\": expected ").append(expected);
    return std::unexpected(malformed(std::move(message)));
  }
  return v.get<std::string>();
}

std::string unknown_kind(std::string_view kind) {
  std::string s = "unknown variant `";
  s.append(kind).append("`, expected one of ");
  for (std::size_t i = 0; i < 5; ++i) {
    if (i) s.append(", ");
    s.append("`").append(KIND_NAMES[i]).append("`");
  }
  return s;
}

// Builds the variant from its kind and its fields in declaration order.
std::expected<DocumentSource, Error> build(std::string_view kind,
                                           std::span<const nlohmann::json* const> fields) {
  // Gives the message for the first missing field, or nothing when the first n are there. A field
  // is missing when an array was too short or when an object lookup left a null pointer. A JSON
  // null is present, so it passes here and is refused by text_field() as a wrong type.
  auto need = [&](std::size_t n,
                  std::span<const std::string_view> names) -> std::optional<std::string> {
    for (std::size_t i = 0; i < n; ++i) {
      if (i >= fields.size() || fields[i] == nullptr) {
        std::string m = "missing field `";
        m.append(names[i]).append("`");
        return m;
      }
    }
    return std::nullopt;
  };
  // Kinds without data ignore whatever fields came along, including the null path entry that the
  // object form passes for them.
  if (kind == "untitled") return DocumentSource{source::Untitled{}};
  if (kind == "pasted") return DocumentSource{source::Pasted{}};
  if (kind == "file" || kind == "imported") {
    constexpr std::string_view names[1] = {"path"};
    if (auto e = need(1, names)) return std::unexpected(malformed(*e));
    auto p = text_field(*fields[0], "path", "a path string");
    if (!p) return std::unexpected(p.error());
    if (kind == "file") return DocumentSource{source::File{std::filesystem::path(*p)}};
    return DocumentSource{source::Imported{std::filesystem::path(*p)}};
  }
  if (kind == "server") {
    // This order is shared with the array form, with the lookup in deserialize() and with the
    // member order of source::Server. Changing one alone would swap the players or the server name
    // without any error.
    constexpr std::string_view names[3] = {"server", "black", "white"};
    if (auto e = need(3, names)) return std::unexpected(malformed(*e));
    std::string out[3];
    for (std::size_t i = 0; i < 3; ++i) {
      auto t = text_field(*fields[i], names[i], "a string");
      if (!t) return std::unexpected(t.error());
      out[i] = std::move(*t);
    }
    return DocumentSource{source::Server{std::move(out[0]), std::move(out[1]), std::move(out[2])}};
  }
  return std::unexpected(malformed(unknown_kind(kind)));
}
}  // namespace

std::string to_string(const Error& error) {
  // The InvalidPath error made by path_text() carries an empty detail, so its text comes from the
  // constant.
  if (error.kind == Error::Kind::InvalidPath) return std::string(INVALID_PATH);
  return error.detail;
}

std::expected<nlohmann::ordered_json, Error> DocumentSource::serialize() const {
  // An ordered object keeps keys in insertion order, so each branch has to assign "kind" before
  // its other fields for the tag to come first.
  nlohmann::ordered_json j = nlohmann::ordered_json::object();
  return std::visit(
      base::overloaded{
          [&](const source::Untitled&) -> std::expected<nlohmann::ordered_json, Error> {
            j["kind"] = "untitled";
            return j;
          },
          [&](const source::File& f) -> std::expected<nlohmann::ordered_json, Error> {
            auto p = path_text(f.path);
            if (!p) return std::unexpected(p.error());
            j["kind"] = "file";
            j["path"] = *p;
            return j;
          },
          [&](const source::Imported& f) -> std::expected<nlohmann::ordered_json, Error> {
            auto p = path_text(f.path);
            if (!p) return std::unexpected(p.error());
            j["kind"] = "imported";
            j["path"] = *p;
            return j;
          },
          [&](const source::Pasted&) -> std::expected<nlohmann::ordered_json, Error> {
            j["kind"] = "pasted";
            return j;
          },
          [&](const source::Server& s) -> std::expected<nlohmann::ordered_json, Error> {
            j["kind"] = "server";
            j["server"] = s.server;
            j["black"] = s.black;
            j["white"] = s.white;
            return j;
          },
      },
      value);
}

std::expected<DocumentSource, Error> DocumentSource::deserialize(const nlohmann::json& v) {
  if (v.is_array()) {
    if (v.empty()) return std::unexpected(malformed("missing field `kind`"));
    auto kind = text_field(v[0], "kind", "a string");
    if (!kind) return std::unexpected(kind.error());
    std::vector<const nlohmann::json*> fields;
    // Stores pointers into v, which outlives the call to build(). For ["server", "S", "B", "W"]
    // the fields are S, B and W, already in the order build() expects. Extra entries are passed on
    // but not read.
    for (std::size_t i = 1; i < v.size(); ++i) fields.push_back(&v[i]);
    return build(*kind, fields);
  }
  if (!v.is_object())
    return std::unexpected(malformed("invalid type: expected an object or an array"));
  auto k = v.find("kind");
  if (k == v.end()) return std::unexpected(malformed("missing field `kind`"));
  auto kind = text_field(*k, "kind", "a string");
  if (!kind) return std::unexpected(kind.error());
  // An absent key becomes a null pointer rather than an error here, so that build() alone decides
  // which fields a kind needs.
  auto field = [&](const char* name) -> const nlohmann::json* {
    auto it = v.find(name);
    return it == v.end() ? nullptr : &*it;
  };
  if (*kind == "server") {
    const nlohmann::json* f[3] = {field("server"), field("black"), field("white")};
    return build(*kind, f);
  }
  // Passed for every kind but server, even unknown ones: build() reads the path for file and
  // imported, ignores it for untitled and pasted, and rejects any other kind.
  const nlohmann::json* f[1] = {field("path")};
  return build(*kind, f);
}

DocumentSource DocumentSource::of_document(const Document& d) {
  // The origin is tested before the path, so a document holding both is stored by its origin.
  // document_name() must keep the same order, or a restored copy would be named differently.
  if (d.origin) {
    return std::visit(
        base::overloaded{
            [](const origin::Imported& o) { return DocumentSource{source::Imported{o.path}}; },
            [](const origin::Pasted&) { return DocumentSource{source::Pasted{}}; },
            [](const origin::Server& o) {
              return DocumentSource{source::Server{o.server, o.black, o.white}};
            },
        },
        *d.origin);
  }
  if (d.path) return DocumentSource{source::File{*d.path}};
  return DocumentSource{source::Untitled{}};
}

Document document_from_source(const DocumentSource& src, std::vector<std::string> warnings) {
  // Each branch returns a Document with a new id. Only a File source fills path; imported, pasted
  // and server games get an origin and no path. What the source does not carry, such as the
  // analysis revisions, starts as fresh() leaves it.
  Document d = std::visit(base::overloaded{
                              [](const source::Untitled&) { return Document::fresh(); },
                              [](const source::File& f) {
                                Document x = Document::fresh();
                                x.path = f.path;
                                return x;
                              },
                              [](const source::Imported& f) {
                                Document x = Document::fresh();
                                x.origin = origin::Imported{f.path};
                                return x;
                              },
                              [](const source::Pasted&) {
                                Document x = Document::fresh();
                                x.origin = origin::Pasted{};
                                return x;
                              },
                              [](const source::Server& s) {
                                return Document::for_server_game(s.server, s.black, s.white, {});
                              },
                          },
                          src.value);
  d.warnings = std::move(warnings);
  // Set for every kind, so even a restored untitled game reports unsaved edits and has its
  // analysis counted by unsaved_analysis().
  d.modified = true;
  return d;
}

// ---- names and titles ------------------------------------------------------------------------

std::string document_name(const Document& d) {
  std::string kind = "untitled", name, server, black, white;
  if (d.origin) {
    std::visit(base::overloaded{
                   [&](const origin::Imported& o) {
                     kind = "imported";
                     name = file_name_of(o.path);
                   },
                   [&](const origin::Pasted&) { kind = "pasted"; },
                   [&](const origin::Server& o) {
                     kind = "server";
                     server = o.server;
                     black = o.black;
                     white = o.white;
                   },
               },
               *d.origin);
  } else if (d.path) {
    kind = "file";
    name = file_name_of(*d.path);
  }
  // All five arguments are passed whatever the kind; those that do not apply are empty strings.
  return i18n::tr(
      "files-title",
      {{"kind", kind}, {"name", name}, {"server", server}, {"black", black}, {"white", white}});
}

std::string window_title(const Document& d, bool modified) {
  // The edited mark follows the modified argument, not d.modified, so the caller decides which
  // state the title shows.
  auto name = document_name(d);
  return i18n::tr("files-window-title",
                  {{"document", name}, {"modified", modified ? "yes" : "no"}});
}

std::string bar_title(const Document& d, bool modified) {
  auto name = document_name(d);
  return i18n::tr("files-bar-title", {{"document", name}, {"modified", modified ? "yes" : "no"}});
}

std::string unsaved_message(const Document& d) {
  // Asks the document instead of comparing revisions here: an untouched untitled game with
  // revisions 3 and 0 gives false and so ends at the "nothing" message.
  bool analysis = d.unsaved_analysis();
  // The combined case has to come first, as either single test below would also be true for it.
  if (d.modified && analysis) return i18n::tr("files-unsaved-edits-and-analysis");
  if (d.modified) return i18n::tr("files-unsaved-edits");
  if (analysis) return i18n::tr("files-unsaved-analysis");
  return i18n::tr("files-unsaved-nothing");
}

std::string rules_label(const game::RuleSet& rules) {
  using K = game::RuleSetKind;
  switch (rules.kind) {
    case K::Japanese:
      return i18n::tr("files-rules-japanese");
    case K::Chinese:
      return i18n::tr("files-rules-chinese");
    case K::Korean:
      return i18n::tr("files-rules-korean");
    case K::Aga:
      return i18n::tr("files-rules-aga");
    case K::TrompTaylor:
      return i18n::tr("files-rules-tromp-taylor");
    case K::NewZealand:
      return i18n::tr("files-rules-new-zealand");
    case K::StoneScoring:
      return i18n::tr("files-rules-stone-scoring");
    case K::Ing:
      return i18n::tr("files-rules-ing");
    case K::Custom:
      // Custom rules have no translated label and leave the switch to be named by sgf_name(), as
      // does any kind without a case.
      break;
  }
  return game::KataRules::sgf_name(rules);
}

std::optional<std::string> WindowTitle::update(const Document& d) {
  auto title = window_title(d, d.modified);
  // Compares the finished text, so a change of name, edited mark or interface wording is noticed
  // alike. The first call always returns a title because nothing is stored yet.
  if (last_ && *last_ == title) return std::nullopt;
  // Recorded as sent before the caller has sent it, so a caller that drops the result is not
  // offered the same title again until another has replaced it.
  last_ = title;
  return title;
}

}  // namespace tavro::app::files
