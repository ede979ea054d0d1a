/*
 * Maps artifact kinds to their JSON names and back through one table, so both directions agree; an
 * unknown name reads as Other, and only a wrong JSON shape is an error.
 */
#include "provision/artifact.h"

#include <array>

namespace tavro::provision {
namespace {
// The order must follow the ArtifactKind enumerators, because indexes are cast both ways: "msi"
// sits at 3, the value of Msi. Other has no entry and equals the array size, 6.
constexpr std::array<std::string_view, 6> NAMES = {"dmg", "app_zip",  "setup",
                                                   "msi", "appimage", "tarball"};

ArtifactKind by_name(std::string_view name) {
  for (std::size_t i = 0; i < NAMES.size(); ++i)
    if (NAMES[i] == name) return static_cast<ArtifactKind>(i);
  return ArtifactKind::Other;
}
}  // namespace

std::string_view artifact_kind_name(ArtifactKind k) {
  auto i = static_cast<std::size_t>(k);
  return i < NAMES.size() ? NAMES[i] : std::string_view("other");
}

std::expected<ArtifactKind, ReadError> deserialize_artifact_kind(const base::json::Value& v) {
  if (v.kind == base::json::Value::Kind::String) return by_name(v.text);
  if (v.kind == base::json::Value::Kind::Object && v.members.size() == 1 &&
      v.members[0].second.kind == base::json::Value::Kind::Null)
    return by_name(v.members[0].first);
  return std::unexpected(
      read_error(ReadError::Kind::WrongType, std::string("invalid type: ") +
                                                 std::string(base::json::kind_name(v.kind)) +
                                                 ", expected enum ArtifactKind"));
}

}  // namespace tavro::provision
