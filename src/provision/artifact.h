#pragma once
// provision/artifact.h: the kinds of update files the program's release feed lists.
#include <cstdint>
#include <expected>
#include <string>
#include <string_view>

#include "base/json.h"
#include "provision/read_error.h"

namespace tavro::provision {

enum class ArtifactKind : std::uint8_t { Dmg, AppZip, Setup, Msi, Appimage, Tarball, Other };

// The JSON name; "other" for a kind this version does not know.
std::string_view artifact_kind_name(ArtifactKind k);
// A string (exact names; anything else is Other) or a one-member object {"<name>": null}.
std::expected<ArtifactKind, ReadError> deserialize_artifact_kind(const base::json::Value& v);

}  // namespace tavro::provision
