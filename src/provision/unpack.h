#pragma once
// provision/unpack.h: installed-component test, unpacking of component archives (zip or xz tar)
// with per-member digests, unpacking of an engine build's zip with path-safety rules, and the
// placing of component files into engine folders. Every member is written to a fresh temporary
// file that is renamed into place, never through an existing file or link.
#include <expected>
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include "provision/component.h"
#include "provision/errors.h"
#include "provision/records.h"

namespace tavro::provision::component {

bool read_meta(const std::filesystem::path& folder, const Component& component);
std::vector<const Component*> pending_components(const std::vector<Component>& components,
                                                 const DataDirs& dirs);

std::expected<void, InstallError> install_component(bool is_zip,
                                                    const std::filesystem::path& archive,
                                                    std::vector<ComponentFile> files,
                                                    const std::filesystem::path& destination);

std::expected<void, InstallError> extract_executable(const std::filesystem::path& archive,
                                                     const std::filesystem::path& engine_folder,
                                                     std::string_view executable);

std::expected<void, IoError> link_into_engine(const std::filesystem::path& component_folder,
                                              const std::vector<ComponentFile>& files,
                                              const std::filesystem::path& engine_folder);

std::expected<std::string, InstallError> check_executable_name(std::string_view name);

// (mode & 0755) | 0600.
unsigned member_permissions(unsigned mode);

}  // namespace tavro::provision::component
