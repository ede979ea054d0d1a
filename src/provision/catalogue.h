#pragma once
// provision/catalogue.h: the engine and model catalogues and their records. The readers are
// strict: one malformed record refuses the whole document, unknown members are skipped.
#include <cstdint>
#include <expected>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "base/json.h"
#include "provision/component.h"
#include "provision/requirement.h"

namespace tavro::provision {

struct EngineAsset {
  std::string id;
  std::string version;
  std::uint32_t build = 0;
  Backend backend = Backend::Unknown;
  std::string os;
  std::string arch;
  std::string url;
  std::string sha256;
  std::uint64_t size = 0;
  std::string executable;
  bool recommended = false;
  std::string notes;
  std::vector<Requirement> requires_;  // JSON member `requires`
  std::int32_t priority = 0;
  std::map<std::string, std::string> config;
  std::map<std::string, std::string> env;
  std::vector<Component> components;
  bool operator==(const EngineAsset&) const = default;

  static std::expected<EngineAsset, ReadError> deserialize(const base::json::Value& v);
};

struct ModelAsset {
  std::string id;
  std::string upload_time;
  bool recommended = false;
  std::string url;
  std::string sha256;
  std::uint64_t size = 0;
  std::optional<std::string> min_engine_version;
  std::string notes;
  std::optional<double> elo;
  std::optional<double> elo_margin;
  bool operator==(const ModelAsset&) const = default;

  static std::expected<ModelAsset, ReadError> deserialize(const base::json::Value& v);
};

struct EngineManifest {
  std::uint32_t manifest_version = 0;
  std::vector<EngineAsset> engines;

  static std::expected<EngineManifest, ReadError> deserialize(std::string_view bytes);
};

struct ModelManifest {
  std::uint32_t manifest_version = 0;
  std::vector<ModelAsset> models;

  static std::expected<ModelManifest, ReadError> deserialize(std::string_view bytes);
  // The first model flagged recommended, else the first model; none when empty.
  const ModelAsset* recommended() const;
  const ModelAsset* find(std::string_view id) const;
};

// A map of text values, ordered by key; a repeated key keeps the later value.
std::expected<std::map<std::string, std::string>, ReadError> read_text_map(
    const base::json::Value& v, std::string_view what);

}  // namespace tavro::provision
