/*
 * Keeps the installation records as JSON files, creates the data folders and finds which engines
 * and models are installed. Reading goes from `read_small_file` through the JSON parser and
 * `Fields::pick`, then the null and required-member checks, to typed reads into a struct; writing
 * goes from `serialize` through `ObjectWriter`. The folder lookups treat a record that cannot be
 * read or does not match as not installed, while `mark_verified` reports it as an error. Nothing
 * is cached between calls, so each lookup reads the disk again.
 */
#include "provision/records.h"

#include <fmt/format.h>

#include <algorithm>
#include <charconv>
#include <chrono>
#include <iterator>

#include "base/atomic_write.h"
#include "base/file_read.h"
#include "base/utf8.h"
#include "provision/record_reader.h"

namespace tavro::provision {
namespace {

using base::json::Value;

// The size limit `read_small_file` passes on for a record: 1,048,576 bytes.
constexpr std::uintmax_t MAX_RECORD = 1u << 20;

// Two blanks per level: level 2 gives a line break and four blanks.
void newline(std::string& out, int level) {
  out.push_back('\n');
  out.append(static_cast<std::size_t>(level) * 2, ' ');
}

// Writes the members of one object; each call adds "name": and leaves the value to the caller.
struct ObjectWriter {
  std::string& out;
  // Depth of the object itself: its members are indented at `level + 1`, the entries of a nested
  // map or list at `level + 2`, and the closing brace at `level`.
  int level;
  bool first = true;
  ObjectWriter(std::string& o, int l) : out(o), level(l) { out.push_back('{'); }
  void key(std::string_view name) {
    // The comma goes in front of each member but the first, so `close` never has a trailing one to
    // remove.
    if (!first) out.push_back(',');
    first = false;
    newline(out, level + 1);
    base::json::append_quoted(out, name);
    out += ": ";
  }
  void text(std::string_view name, std::string_view value) {
    key(name);
    base::json::append_quoted(out, value);
  }
  // The digits go out unquoted and unchecked, so the caller must pass a valid JSON literal;
  // `InstalledEngine::serialize` also uses this for `true` and `false`.
  void number(std::string_view name, std::string_view digits) {
    key(name);
    out += digits;
  }
  void map(std::string_view name, const std::map<std::string, std::string>& m) {
    key(name);
    // An empty map stays on one line as `{}`; the general path below would put a line break
    // between the braces.
    if (m.empty()) {
      out += "{}";
      return;
    }
    out.push_back('{');
    bool f = true;
    for (const auto& [k, v] : m) {
      if (!f) out.push_back(',');
      f = false;
      newline(out, level + 2);
      base::json::append_quoted(out, k);
      out += ": ";
      base::json::append_quoted(out, v);
    }
    newline(out, level + 1);
    out.push_back('}');
  }
  void strings(std::string_view name, const std::vector<std::string>& items) {
    key(name);
    if (items.empty()) {
      out += "[]";
      return;
    }
    out.push_back('[');
    for (std::size_t i = 0; i < items.size(); ++i) {
      if (i > 0) out.push_back(',');
      newline(out, level + 2);
      base::json::append_quoted(out, items[i]);
    }
    newline(out, level + 1);
    out.push_back(']');
  }
  // Must be called once, after the last member; no destructor writes the closing brace.
  void close() {
    newline(out, level);
    out.push_back('}');
  }
};

// Moves a result into `out` or its error into `error`. On failure `out` keeps its earlier value,
// and the false return ends the caller's `&&` chain.
template <class T>
bool take(ReadError& error, std::expected<T, ReadError> r, T& out) {
  if (!r) {
    error = std::move(r.error());
    return false;
  }
  out = std::move(*r);
  return true;
}

// Reads one member if it is there. An absent one counts as success and leaves `out` at its
// default, so required members have to be checked by `need_all` beforehand.
template <class T, class Read>
bool member(ReadError& error, const Fields& f, std::string_view name, T& out, Read read) {
  const Value* v = f.get(name);
  if (v == nullptr) return true;
  return take(error, read(*v, name), out);
}

// These readers share the signature (value, member name) so that `member` can take any of them;
// the name serves the error text.
auto str = [](const Value& v, std::string_view n) { return worded(base::json::as_string(v, n)); };
auto boolean = [](const Value& v, std::string_view n) { return worded(base::json::as_bool(v, n)); };
auto u32 = [](const Value& v, std::string_view n) { return worded(base::json::as_u32(v, n)); };
auto u64 = [](const Value& v, std::string_view n) { return worded(base::json::as_u64(v, n)); };
auto i32 = [](const Value& v, std::string_view n) { return worded(base::json::as_i32(v, n)); };
auto text_map = [](const Value& v, std::string_view n) { return read_text_map(v, n); };
auto path_of = [](const Value& v,
                  std::string_view n) -> std::expected<std::filesystem::path, ReadError> {
  auto s = worded(base::json::as_string(v, n));
  if (!s) return std::unexpected(s.error());
  return std::filesystem::path(*s);
};
// The member name is dropped here, as `deserialize_backend` takes only the value.
auto read_backend = [](const Value& v, std::string_view) { return deserialize_backend(v); };
// One bad item fails the whole list, so a record is never read with some of its requirements left
// out.
auto requirement_list =
    [](const Value& v, std::string_view n) -> std::expected<std::vector<Requirement>, ReadError> {
  if (v.kind != Value::Kind::Array)
    return std::unexpected(read_error(ReadError::Kind::WrongType,
                                      fmt::format("invalid type: {}, expected a sequence for `{}`",
                                                  base::json::kind_name(v.kind), n)));
  std::vector<Requirement> out;
  for (const auto& item : v.items) {
    auto r = Requirement::deserialize(item);
    if (!r) return std::unexpected(r.error());
    out.push_back(std::move(*r));
  }
  return out;
};
auto string_list = [](const Value& v,
                      std::string_view n) -> std::expected<std::vector<std::string>, ReadError> {
  if (v.kind != Value::Kind::Array)
    return std::unexpected(read_error(ReadError::Kind::WrongType,
                                      fmt::format("invalid type: {}, expected a sequence for `{}`",
                                                  base::json::kind_name(v.kind), n)));
  std::vector<std::string> out;
  for (const auto& item : v.items) {
    auto s = worded(base::json::as_string(item, n));
    if (!s) return std::unexpected(s.error());
    out.push_back(std::move(*s));
  }
  return out;
};

// Reports the first absent name in list order. The string returned on success is empty and carries
// nothing; callers look only at whether there is an error.
std::expected<std::string, ReadError> need_all(const Fields& f,
                                               std::initializer_list<std::string_view> names) {
  for (auto n : names)
    if (auto r = f.need(n); !r) return std::unexpected(r.error());
  return std::string();
}

// Records refuse null for every member.
std::expected<void, ReadError> no_nulls(const Value& v) {
  // `Fields::pick` has already refused anything but an object in the callers here. The loop covers
  // the record's own members, unknown ones included, but not values nested inside them.
  if (v.kind != Value::Kind::Object) return {};
  for (const auto& [name, value] : v.members)
    if (value.kind == Value::Kind::Null)
      return std::unexpected(
          read_error(ReadError::Kind::WrongType, fmt::format("invalid type: null for `{}`", name)));
  return {};
}

// Folds every read failure into "no value", so callers cannot tell an absent file from an
// unreadable one.
std::optional<std::string> read_small_file(const std::filesystem::path& p) {
  auto bytes = base::fileio::read_file(p, MAX_RECORD);
  if (!bytes) return std::nullopt;
  return std::move(*bytes);
}

// `pre` is kept as separate identifiers ready for comparing, while `build` stays whole and is
// split in `compare_versions`.
struct SemVer {
  std::uint64_t major = 0, minor = 0, patch = 0;
  std::vector<std::string> pre;
  std::string build;
};

bool numeric(std::string_view s) {
  return !s.empty() && std::all_of(s.begin(), s.end(), [](char c) { return c >= '0' && c <= '9'; });
}
bool ident_ok(std::string_view s) {
  return !s.empty() && std::all_of(s.begin(), s.end(), [](char c) {
    return std::isalnum(static_cast<unsigned char>(c)) || c == '-';
  });
}
// Always gives at least one piece: empty text gives one empty piece, and "a..b" gives "a", "" and
// "b". `parse_semver` relies on this to refuse empty identifiers through `ident_ok`.
std::vector<std::string_view> split(std::string_view s, char sep) {
  std::vector<std::string_view> out;
  while (true) {
    auto p = s.find(sep);
    out.push_back(s.substr(0, p));
    if (p == std::string_view::npos) return out;
    s.remove_prefix(p + 1);
  }
}

// Takes a version apart from the right. "1.10.0-rc.2+cpu" first loses the build "cpu", then the
// pre-release identifiers "rc" and "2", which leaves the core "1.10.0". A core without exactly
// three numbers, such as "1.10", gives none.
std::optional<SemVer> parse_semver(std::string_view s) {
  SemVer v;
  // The build has to be cut off before the search for '-', because it may hold one itself: in
  // "1.2.3+a-b" the dash starts no pre-release.
  auto plus = s.find('+');
  if (plus != std::string_view::npos) {
    v.build = std::string(s.substr(plus + 1));
    for (auto id : split(v.build, '.'))
      if (!ident_ok(id)) return std::nullopt;
    s = s.substr(0, plus);
  }
  auto dash = s.find('-');
  if (dash != std::string_view::npos) {
    for (auto id : split(s.substr(dash + 1), '.')) {
      // A numeric pre-release identifier may not start with a zero unless it is just "0";
      // `cmp_ident` depends on that when it compares by length. "01" is refused, "0a" passes.
      if (!ident_ok(id) || (numeric(id) && id.size() > 1 && id[0] == '0')) return std::nullopt;
      v.pre.emplace_back(id);
    }
    s = s.substr(0, dash);
  }
  auto core = split(s, '.');
  if (core.size() != 3) return std::nullopt;
  std::uint64_t* parts[3] = {&v.major, &v.minor, &v.patch};
  for (int i = 0; i < 3; ++i) {
    auto c = core[static_cast<std::size_t>(i)];
    if (!numeric(c) || (c.size() > 1 && c[0] == '0')) return std::nullopt;
    auto [p, ec] = std::from_chars(c.data(), c.data() + c.size(), *parts[i]);
    // The characters are known to be digits by now, so this catches a number too large for 64
    // bits.
    if (ec != std::errc{}) return std::nullopt;
  }
  return v;
}

// Orders two identifiers: numbers by value, a number below a word, and words byte by byte, so "2"
// < "10" < "alpha" < "beta".
int cmp_ident(std::string_view a, std::string_view b) {
  bool na = numeric(a), nb = numeric(b);
  if (na && nb) {
    // Without leading zeros the longer run of digits is the larger number. Comparing text this way
    // avoids a conversion, so identifiers of any length work.
    if (a.size() != b.size()) return a.size() < b.size() ? -1 : 1;
    return a.compare(b) < 0 ? -1 : a.compare(b) > 0 ? 1 : 0;
  }
  if (na != nb) return na ? -1 : 1;
  int c = a.compare(b);
  return c < 0 ? -1 : c > 0 ? 1 : 0;
}

// The first differing identifier decides. When one list is the start of the other, the shorter
// ranks lower: "rc" comes before "rc.1".
int cmp_dotted(const std::vector<std::string>& a, const std::vector<std::string>& b) {
  for (std::size_t i = 0; i < std::min(a.size(), b.size()); ++i)
    if (int c = cmp_ident(a[i], b[i]); c != 0) return c;
  return a.size() == b.size() ? 0 : a.size() < b.size() ? -1 : 1;
}

}  // namespace

// Creates the folders in order and stops at the first failure; those already made stay. Calling it
// again is harmless, since an existing folder is no error to `create_directories`.
std::expected<void, IoError> DataDirs::resolve() const {
  for (const auto& dir : {engines(), models(), configs(), katago_home(), logs()}) {
    std::error_code ec;
    std::filesystem::create_directories(dir, ec);
    if (ec) return std::unexpected(IoError::from_errno(ec.value(), dir.string()));
    // Catches a path that exists but is no folder, and reports it as ENOTDIR.
    if (!std::filesystem::is_directory(dir, ec))
      return std::unexpected(IoError::from_errno(ENOTDIR, dir.string()));
  }
  return {};
}

std::expected<std::filesystem::path, IoError> DataDirs::resolve_servers() const {
  const auto dir = servers();
  std::error_code ec;
  std::filesystem::create_directories(dir, ec);
  if (ec) return std::unexpected(IoError::from_errno(ec.value(), dir.string()));
  if (!std::filesystem::is_directory(dir, ec))
    return std::unexpected(IoError::from_errno(ENOTDIR, dir.string()));
  return dir;
}

// The checks run from the whole to the parts: JSON syntax, object shape and duplicates, nulls,
// required members, then each value's type. `build`, `priority`, `requires`, `config`, `env` and
// `components` may be absent and then keep the struct's defaults. `doc` must stay alive until the
// last read, because `f` points into it.
std::expected<InstalledEngine, ReadError> InstalledEngine::parse(std::string_view bytes) {
  auto doc = base::json::parse(bytes);
  if (!doc)
    return std::unexpected(
        read_error(ReadError::Kind::NotJson, base::json::to_string(doc.error())));
  auto f = Fields::pick(*doc, "struct InstalledEngine",
                        {"id", "version", "build", "priority", "backend", "requires", "executable",
                         "installed_at", "verified", "config", "env", "components"});
  if (!f) return std::unexpected(f.error());
  if (auto n = no_nulls(*doc); !n) return std::unexpected(n.error());
  if (auto r = need_all(*f, {"id", "version", "backend", "executable", "installed_at", "verified"});
      !r)
    return std::unexpected(r.error());
  InstalledEngine e;
  ReadError err;
  // The `&&` chain stops at the first failing member, so `err` describes that one and the later
  // ones are not read.
  bool ok =
      member(err, *f, "id", e.id, str) && member(err, *f, "version", e.version, str) &&
      member(err, *f, "build", e.build, u32) && member(err, *f, "priority", e.priority, i32) &&
      member(err, *f, "backend", e.backend, read_backend) &&
      member(err, *f, "requires", e.requires_, requirement_list) &&
      member(err, *f, "executable", e.executable, path_of) &&
      member(err, *f, "installed_at", e.installed_at, u64) &&
      member(err, *f, "verified", e.verified, boolean) &&
      member(err, *f, "config", e.config, text_map) && member(err, *f, "env", e.env, text_map) &&
      member(err, *f, "components", e.components, string_list);
  if (!ok) return std::unexpected(err);
  return e;
}

// Writes the members in the order `parse` lists them. The path is checked before anything is
// written, since JSON text cannot carry arbitrary path bytes.
std::expected<std::string, ReadError> InstalledEngine::serialize() const {
  if (!base::text::is_valid_utf8(executable.native()))
    return std::unexpected(read_error(ReadError::Kind::NotUtf8,
                                      std::string("path contains invalid UTF-8 characters")));
  std::string out;
  ObjectWriter w(out, 0);
  w.text("id", id);
  w.text("version", version);
  w.number("build", std::to_string(build));
  w.number("priority", std::to_string(priority));
  w.text("backend", backend_name(backend));
  // `key` writes only the name, and the list is then appended straight to `out`, the same string
  // the writer refers to. It is laid out by hand because its items are objects, which `strings`
  // cannot write.
  w.key("requires");
  if (requires_.empty()) {
    out += "[]";
  } else {
    out.push_back('[');
    for (std::size_t i = 0; i < requires_.size(); ++i) {
      if (i > 0) out.push_back(',');
      newline(out, 2);
      requires_[i].serialize(out, 2);
    }
    newline(out, 1);
    out.push_back(']');
  }
  w.text("executable", executable.native());
  w.number("installed_at", std::to_string(installed_at));
  w.number("verified", verified ? "true" : "false");
  w.map("config", config);
  w.map("env", env);
  w.strings("components", components);
  w.close();
  return out;
}

// Follows the same order of checks as the engine record, but all four members are required.
std::expected<InstalledModel, ReadError> InstalledModel::parse(std::string_view bytes) {
  auto doc = base::json::parse(bytes);
  if (!doc)
    return std::unexpected(
        read_error(ReadError::Kind::NotJson, base::json::to_string(doc.error())));
  auto f = Fields::pick(*doc, "struct InstalledModel", {"id", "file", "installed_at", "sha256"});
  if (!f) return std::unexpected(f.error());
  if (auto n = no_nulls(*doc); !n) return std::unexpected(n.error());
  if (auto r = need_all(*f, {"id", "file", "installed_at", "sha256"}); !r)
    return std::unexpected(r.error());
  InstalledModel m;
  ReadError err;
  bool ok = member(err, *f, "id", m.id, str) && member(err, *f, "file", m.file, path_of) &&
            member(err, *f, "installed_at", m.installed_at, u64) &&
            member(err, *f, "sha256", m.sha256, str);
  if (!ok) return std::unexpected(err);
  return m;
}

std::expected<std::string, ReadError> InstalledModel::serialize() const {
  if (!base::text::is_valid_utf8(file.native()))
    return std::unexpected(read_error(ReadError::Kind::NotUtf8,
                                      std::string("path contains invalid UTF-8 characters")));
  std::string out;
  ObjectWriter w(out, 0);
  w.text("id", id);
  w.text("file", file.native());
  w.number("installed_at", std::to_string(installed_at));
  w.text("sha256", sha256);
  w.close();
  return out;
}

std::uint64_t now_seconds() {
  auto s = std::chrono::duration_cast<std::chrono::seconds>(
               std::chrono::system_clock::now().time_since_epoch())
               .count();
  // A clock set before 1970 gives a negative count, which the cast would turn into a huge unsigned
  // time; it becomes 0 instead.
  return s < 0 ? 0 : static_cast<std::uint64_t>(s);
}

// Returns -1, 0 or 1 by semantic version order, with the build as the last tie-break. A version
// that does not parse ranks below one that does, and two such versions are equal, so callers need
// a further key to order them.
int compare_versions(std::string_view a, std::string_view b) {
  auto va = parse_semver(a), vb = parse_semver(b);
  if (!va || !vb) return va ? 1 : vb ? -1 : 0;
  auto t = [](const SemVer& v) { return std::tie(v.major, v.minor, v.patch); };
  if (t(*va) != t(*vb)) return t(*va) < t(*vb) ? -1 : 1;
  // A release outranks its own pre-releases: "1.0.0" is above "1.0.0-rc.1".
  if (va->pre.empty() != vb->pre.empty()) return va->pre.empty() ? 1 : -1;
  if (int c = cmp_dotted(va->pre, vb->pre); c != 0) return c;
  auto split_build = [](const std::string& s) {
    std::vector<std::string> out;
    // `split` would turn an empty build into one empty identifier. Returning no identifiers lets
    // `cmp_dotted` rank a version without a build below the same version with one.
    if (s.empty()) return out;
    for (auto p : split(s, '.')) out.emplace_back(p);
    return out;
  };
  return cmp_dotted(split_build(va->build), split_build(vb->build));
}

namespace install {

// Accepts a name only if it can stand as a single path component: not empty, no slash, backslash
// or NUL, and neither "." nor "..". Callers use it before joining an id to a folder.
std::expected<std::string, InstallError> check_safe_name(std::string_view name) {
  auto refuse = [&] {
    return std::unexpected(InstallError{InstallError::UnsafeName{std::string(name)}});
  };
  // The explicit length 3 keeps the NUL in the set; built from the bare literal, the view would
  // end before it.
  if (name.empty() || name.find_first_of(std::string_view("/\\\0", 3)) != std::string_view::npos)
    return refuse();
  if (name == "." || name == "..") return refuse();
  return std::string(name);
}

std::expected<std::string, InstallError> check_model_file_name(std::string_view name) {
  auto ok = check_safe_name(name);
  if (!ok) return ok;
  // Names ending in ".json" are kept for records: `find_installed_model` reads `<id>.json` in the
  // models folder.
  if (name.ends_with(".json") || name.ends_with(".tmp"))
    return std::unexpected(InstallError{InstallError::UnsafeName{std::string(name)}});
  return ok;
}

// Lists the readable engine records, most recently installed first. A folder that cannot be opened
// gives an empty list, and an entry without a valid record is skipped so that it does not hide the
// others.
std::vector<InstalledEngine> installed_engines(const DataDirs& dirs) {
  std::vector<InstalledEngine> out;
  std::error_code ec;
  std::filesystem::directory_iterator it(dirs.engines(), ec);
  if (ec) return out;
  for (; it != std::filesystem::directory_iterator(); it.increment(ec)) {
    if (ec) break;
    std::string name = it->path().filename().native();
    auto bytes = read_small_file(it->path() / "install.json");
    if (!bytes) continue;
    auto rec = InstalledEngine::parse(*bytes);
    // The id must equal the folder's name, because `mark_verified` finds the record again by using
    // the id as the folder.
    if (!rec || !check_safe_name(rec->id) || !base::text::is_valid_utf8(name) || name != rec->id)
      continue;
    out.push_back(std::move(*rec));
  }
  // Equal install times fall back to the higher version, then to the greater id, so the result
  // does not depend on the order in which the folder is listed.
  std::stable_sort(out.begin(), out.end(), [](const InstalledEngine& a, const InstalledEngine& b) {
    if (a.installed_at != b.installed_at) return a.installed_at > b.installed_at;
    if (int c = compare_versions(a.version, b.version); c != 0) return c > 0;
    return a.id > b.id;
  });
  return out;
}

// Keeps the order of `installed_engines` and drops records whose program is no longer a regular
// file. Links are followed, and permission to execute is not tested.
std::vector<InstalledEngine> usable_engines(const DataDirs& dirs) {
  auto all = installed_engines(dirs);
  std::vector<InstalledEngine> out;
  for (auto& e : all) {
    std::error_code ec;
    if (std::filesystem::is_regular_file(e.executable, ec)) out.push_back(std::move(e));
  }
  return out;
}

std::expected<void, IoError> mark_verified(const DataDirs& dirs, std::string_view id) {
  // Comes before the path is built; an id such as "../x" would otherwise lead out of the engines
  // folder.
  if (!check_safe_name(id))
    return std::unexpected(io_error(fmt::format("unsafe engine id {}", debug_quoted(id))));
  auto path = dirs.engines() / std::string(id) / "install.json";
  auto bytes = read_small_file(path);
  if (!bytes) return std::unexpected(IoError::from_errno(ENOENT, path.string()));
  auto rec = InstalledEngine::parse(*bytes);
  if (!rec) return std::unexpected(io_error(to_string(rec.error())));
  // The whole record is written anew from the struct, so members `parse` does not know are not
  // carried over.
  rec->verified = true;
  auto text = rec->serialize();
  if (!text) return std::unexpected(io_error(to_string(text.error())));
  return component::write_atomic(path, *text);
}

// Gives the record only if its id, file path and digest all match what the caller expects and the
// file still exists. The digest compared is the one stored in the record; the file's contents are
// not hashed here.
std::optional<InstalledModel> find_installed_model(const DataDirs& dirs, const ModelAsset& model,
                                                   const std::filesystem::path& expected_file) {
  if (!check_safe_name(model.id)) return std::nullopt;
  auto bytes = read_small_file(dirs.models() / (model.id + ".json"));
  if (!bytes) return std::nullopt;
  auto rec = InstalledModel::parse(*bytes);
  if (!rec || rec->id != model.id) return std::nullopt;
  // Compares the paths component by component, so "models//a.bin" equals "models/a.bin"; "." and
  // ".." are not resolved.
  if (!std::equal(rec->file.begin(), rec->file.end(), expected_file.begin(), expected_file.end()))
    return std::nullopt;
  std::error_code ec;
  if (!std::filesystem::is_regular_file(rec->file, ec)) return std::nullopt;
  // Hexadecimal digests may differ in case, so "AB12" must match "ab12". Only ASCII letters
  // change, whatever the locale.
  auto lower = [](std::string s) {
    for (auto& c : s)
      if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
    return s;
  };
  if (lower(rec->sha256) != lower(model.sha256)) return std::nullopt;
  return std::move(*rec);
}

}  // namespace install

namespace component {

std::expected<void, IoError> write_atomic(const std::filesystem::path& path,
                                          std::string_view bytes) {
  auto name = path.filename();
  // A path ending in a slash has an empty file name, and "." or ".." names a folder; none of them
  // is a file that can be replaced.
  if (name.empty() || name == "." || name == "..")
    return std::unexpected(io_error(fmt::format("no file name in {}", path.string())));
  return base::write_atomically(path, bytes);
}

}  // namespace component

}  // namespace tavro::provision
