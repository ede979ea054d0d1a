#pragma once
// provision/component.h: an extra component of an engine build (a vendor library), as the engine
// catalogue lists it and as `component.json` keeps it in the component's folder.
#include <cstdint>
#include <expected>
#include <string>
#include <vector>

#include "base/json.h"
#include "provision/read_error.h"

namespace tavro::provision {

struct License {
  std::string name;
  std::string url;
  bool operator==(const License&) const = default;
  static std::expected<License, ReadError> deserialize(const base::json::Value& v);
};

struct ComponentFile {
  std::string path;        // the member's name inside the archive
  std::string install_as;  // plain file name in the component and engine folders
  std::string sha256;      // of the unpacked member; compared ignoring ASCII case
  bool operator==(const ComponentFile&) const = default;
  static std::expected<ComponentFile, ReadError> deserialize(const base::json::Value& v);
};

struct Component {
  std::string id;
  std::string name;
  std::string url;
  std::string sha256;
  std::uint64_t size = 0;
  License license;
  std::vector<ComponentFile> files;
  bool operator==(const Component&) const = default;

  static std::expected<Component, ReadError> deserialize(const base::json::Value& v);
  // Reads the text of a `component.json`.
  static std::expected<Component, ReadError> parse(std::string_view bytes);
  // The `component.json` text: two-space pretty JSON without a final line feed.
  std::string serialize() const;
  void serialize_into(std::string& out, int indent) const;
};

}  // namespace tavro::provision
