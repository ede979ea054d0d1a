#pragma once
// provision/choose.h: which installed program and model the engine starts with, pruning of the
// builds a verified one supersedes and of unneeded components, and removal of a build or model.
#include <expected>
#include <filesystem>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "provision/errors.h"
#include "provision/records.h"

namespace tavro::provision {

namespace install {

// The program of the best finished install (verified first, then the latest); failing that, a
// `katago` file in a build folder whose record reads (a data folder moved elsewhere). A folder
// without a readable record is an unfinished install and is never chosen.
std::optional<std::filesystem::path> installed_engine_program(const DataDirs& dirs);

// Valid model records whose file exists, newest first.
std::vector<InstalledModel> installed_models(const DataDirs& dirs);
// The newest ".bin.gz" or ".txt.gz" regular file directly in the models folder.
std::optional<std::filesystem::path> newest_model_file(const DataDirs& dirs);

// Deletes the builds of `backend` that the newest usable one supersedes. Builds named in
// `protected_ids` (the one in use, the one the settings name) are never deleted.
std::expected<std::vector<std::string>, IoError> prune_superseded(
    const DataDirs& dirs, Backend backend, const std::set<std::string>& protected_ids = {});
// The log line of the builds a prune removed ("removed superseded engines: a, b").
std::string pruned_log_text(const std::vector<std::string>& removed);
// Deletes component folders no installed build names; links and plain files are left alone.
std::expected<void, IoError> prune_components(const DataDirs& dirs);

std::expected<void, IoError> remove_engine(const DataDirs& dirs, std::string_view id);
std::expected<void, IoError> remove_model(const DataDirs& dirs, std::string_view id);

}  // namespace install

namespace manifest {
std::optional<std::filesystem::path> choose_model_file(
    const std::optional<std::filesystem::path>& configured, const DataDirs& dirs);
}  // namespace manifest

}  // namespace tavro::provision
