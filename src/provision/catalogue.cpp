/*
 * Builds the engine and model manifests from JSON text. read_manifest parses the document and
 * passes each list item to the asset type's deserialize, which first checks that the required
 * members are there and then reads the known ones through typed readers. The readers return
 * std::expected; take turns that into a bool plus a shared ReadError, so a chain of reads stops at
 * the first failure. The error then travels up to the caller, and no partly filled manifest is
 * returned.
 */
#include "provision/catalogue.h"

#include <fmt/format.h>

#include "provision/record_reader.h"

namespace tavro::provision {
namespace {

using base::json::Value;

// Bridges std::expected to bool so that reads can be joined with &&. On failure `out` keeps its
// old value and `error` holds the reason.
template <class T>
bool take(ReadError& error, std::expected<T, ReadError> r, T& out) {
  if (!r) {
    error = std::move(r.error());
    return false;
  }
  out = std::move(*r);
  return true;
}

// Reads `name` when present with `read`; a null counts as present (and so refuses through the
// typed read) unless `optional` says null means absent.
template <class T, class Read>
bool member(ReadError& error, const Fields& f, std::string_view name, T& out, Read read) {
  const Value* v = f.get(name);
  // Absence counts as success and leaves the field's default, so a missing "priority" stays 0.
  // Members that must exist are caught earlier by require_all.
  if (v == nullptr) return true;
  return take(error, read(*v, name), out);
}

// For members where null is a legal way to say "no value": both a missing "elo" and "elo": null
// leave the optional empty. A value of the wrong type is still an error.
template <class T, class Read>
bool optional_member(ReadError& error, const Fields& f, std::string_view name,
                     std::optional<T>& out, Read read) {
  const Value* v = f.get(name);
  if (v == nullptr || v->kind == Value::Kind::Null) return true;
  // The typed readers produce a plain T, so the value is read aside and the optional is set only
  // once the read has succeeded.
  T value{};
  if (!take(error, read(*v, name), value)) return false;
  out = std::move(value);
  return true;
}

// The string in a successful result carries nothing; callers test only for the error, which
// belongs to the first absent name in the order given.
std::expected<std::string, ReadError> require_all(const Fields& f,
                                                  std::initializer_list<std::string_view> names) {
  for (auto n : names)
    if (auto r = f.need(n); !r) return std::unexpected(r.error());
  return std::string();
}

// T must provide a static deserialize taking a Value. The first bad item fails the whole list,
// while an empty array gives an empty vector. `what` is used only in the message for a value that
// is not an array.
template <class T>
std::expected<std::vector<T>, ReadError> list_of(const Value& v, std::string_view what) {
  if (v.kind != Value::Kind::Array)
    return std::unexpected(read_error(ReadError::Kind::WrongType,
                                      fmt::format("invalid type: {}, expected a sequence for `{}`",
                                                  base::json::kind_name(v.kind), what)));
  std::vector<T> out;
  out.reserve(v.items.size());
  for (const auto& item : v.items) {
    auto r = T::deserialize(item);
    if (!r) return std::unexpected(r.error());
    out.push_back(std::move(*r));
  }
  return out;
}

// These adapters give the readers one call shape, (value, name), which member and optional_member
// rely on. worded brings the JSON helpers' results to the ReadError form that take accepts.
auto str = [](const Value& v, std::string_view n) { return worded(base::json::as_string(v, n)); };
auto boolean = [](const Value& v, std::string_view n) { return worded(base::json::as_bool(v, n)); };
auto u32 = [](const Value& v, std::string_view n) { return worded(base::json::as_u32(v, n)); };
auto u64 = [](const Value& v, std::string_view n) { return worded(base::json::as_u64(v, n)); };
auto i32 = [](const Value& v, std::string_view n) { return worded(base::json::as_i32(v, n)); };
auto f64 = [](const Value& v, std::string_view n) { return worded(base::json::as_f64(v, n)); };
auto text_map = [](const Value& v, std::string_view n) { return read_text_map(v, n); };
// The name is accepted only to fit the common call shape; deserialize_backend works from the value
// alone.
auto read_backend = [](const Value& v, std::string_view) { return deserialize_backend(v); };
auto requirements = [](const Value& v, std::string_view n) { return list_of<Requirement>(v, n); };
auto read_components = [](const Value& v, std::string_view n) { return list_of<Component>(v, n); };

// The pointer to member `list` says which vector to fill, which lets both manifest types share
// this code: with &ModelManifest::models, m.*list is m.models.
template <class Manifest, class Asset>
std::expected<Manifest, ReadError> read_manifest(std::string_view bytes, std::string_view record,
                                                 std::string_view list_name,
                                                 std::vector<Asset> Manifest::*list) {
  auto doc = base::json::parse(bytes);
  if (!doc)
    return std::unexpected(
        read_error(ReadError::Kind::NotJson, base::json::to_string(doc.error())));
  auto f = Fields::pick(*doc, record, {"manifest_version", list_name});
  if (!f) return std::unexpected(f.error());
  if (auto r = require_all(*f, {"manifest_version", list_name}); !r)
    return std::unexpected(r.error());
  Manifest m;
  ReadError error;
  // Any number that fits in 32 bits is accepted; no particular version is demanded here.
  if (!member(error, *f, "manifest_version", m.manifest_version, u32))
    return std::unexpected(error);
  // get can return null, but the require_all call above has already refused a document without
  // this list. Keep that check ahead of the dereference.
  auto items = list_of<Asset>(*f->get(list_name), list_name);
  if (!items) return std::unexpected(items.error());
  m.*list = std::move(*items);
  return m;
}

}  // namespace

std::expected<std::map<std::string, std::string>, ReadError> read_text_map(const Value& v,
                                                                           std::string_view what) {
  if (v.kind != Value::Kind::Object)
    return std::unexpected(read_error(ReadError::Kind::WrongType,
                                      fmt::format("invalid type: {}, expected a map for `{}`",
                                                  base::json::kind_name(v.kind), what)));
  std::map<std::string, std::string> out;
  for (const auto& [k, value] : v.members) {
    // The entry's own key, not `what`, is passed as the name, so the read is tied to the single
    // entry.
    auto s = worded(base::json::as_string(value, k));
    if (!s) return std::unexpected(s.error());
    // Assigning through operator[] rather than insert is what lets a later duplicate win: "a" seen
    // with "1" and then "2" ends as "2".
    out[k] = std::move(*s);
  }
  return out;
}

// Members named in pick but not in require_all may be left out and then keep the struct's
// defaults. An explicit null for one of them is not the same as leaving it out: it goes to the
// typed reader.
std::expected<EngineAsset, ReadError> EngineAsset::deserialize(const Value& v) {
  auto f = Fields::pick(
      v, "struct EngineAsset",
      {"id", "version", "build", "backend", "os", "arch", "url", "sha256", "size", "executable",
       "recommended", "notes", "requires", "priority", "config", "env", "components"});
  if (!f) return std::unexpected(f.error());
  if (auto r = require_all(
          *f, {"id", "version", "backend", "os", "arch", "url", "sha256", "size", "executable"});
      !r)
    return std::unexpected(r.error());
  EngineAsset a;
  ReadError e;
  // && runs left to right and stops at the first failure, so `e` describes the earliest bad member
  // in this order, not in the document's order.
  bool ok = member(e, *f, "id", a.id, str) && member(e, *f, "version", a.version, str) &&
            member(e, *f, "build", a.build, u32) &&
            member(e, *f, "backend", a.backend, read_backend) && member(e, *f, "os", a.os, str) &&
            member(e, *f, "arch", a.arch, str) && member(e, *f, "url", a.url, str) &&
            member(e, *f, "sha256", a.sha256, str) && member(e, *f, "size", a.size, u64) &&
            member(e, *f, "executable", a.executable, str) &&
            member(e, *f, "recommended", a.recommended, boolean) &&
            member(e, *f, "notes", a.notes, str) &&
            member(e, *f, "requires", a.requires_, requirements) &&
            member(e, *f, "priority", a.priority, i32) &&
            member(e, *f, "config", a.config, text_map) && member(e, *f, "env", a.env, text_map) &&
            member(e, *f, "components", a.components, read_components);
  if (!ok) return std::unexpected(e);
  return a;
}

// Works like EngineAsset::deserialize, except that min_engine_version, elo and elo_margin go
// through optional_member, so null is accepted for them but still reaches the typed reader for
// "notes" or "recommended".
std::expected<ModelAsset, ReadError> ModelAsset::deserialize(const Value& v) {
  auto f = Fields::pick(v, "struct ModelAsset",
                        {"id", "upload_time", "recommended", "url", "sha256", "size",
                         "min_engine_version", "notes", "elo", "elo_margin"});
  if (!f) return std::unexpected(f.error());
  if (auto r = require_all(*f, {"id", "upload_time", "url", "sha256", "size"}); !r)
    return std::unexpected(r.error());
  ModelAsset a;
  ReadError e;
  bool ok = member(e, *f, "id", a.id, str) && member(e, *f, "upload_time", a.upload_time, str) &&
            member(e, *f, "recommended", a.recommended, boolean) &&
            member(e, *f, "url", a.url, str) && member(e, *f, "sha256", a.sha256, str) &&
            member(e, *f, "size", a.size, u64) &&
            optional_member(e, *f, "min_engine_version", a.min_engine_version, str) &&
            member(e, *f, "notes", a.notes, str) && optional_member(e, *f, "elo", a.elo, f64) &&
            optional_member(e, *f, "elo_margin", a.elo_margin, f64);
  if (!ok) return std::unexpected(e);
  return a;
}

std::expected<EngineManifest, ReadError> EngineManifest::deserialize(std::string_view bytes) {
  return read_manifest<EngineManifest, EngineAsset>(bytes, "struct EngineManifest", "engines",
                                                    &EngineManifest::engines);
}

std::expected<ModelManifest, ReadError> ModelManifest::deserialize(std::string_view bytes) {
  return read_manifest<ModelManifest, ModelAsset>(bytes, "struct ModelManifest", "models",
                                                  &ModelManifest::models);
}

// The pointer refers into `models`, so it is valid only while the manifest lives and the vector is
// not changed.
const ModelAsset* ModelManifest::recommended() const {
  for (const auto& m : models)
    if (m.recommended) return &m;
  return models.empty() ? nullptr : &models.front();
}

// Matches exactly, including case, and returns the first entry if an id is repeated.
// load_manifests takes nullptr to mean that the model is not in the signed manifest. The pointer
// has the same lifetime as the one from recommended.
const ModelAsset* ModelManifest::find(std::string_view id) const {
  for (const auto& m : models)
    if (m.id == id) return &m;
  return nullptr;
}

}  // namespace tavro::provision
