/*
 * Picks the engine program and model file to use from what is on disk, and deletes installs that
 * are no longer needed. The choosing functions list folders through entries and skip records they
 * cannot use, so they return an empty result instead of an error. The removing functions report an
 * IoError. prune_superseded works out which builds to keep, removes the rest, and only then calls
 * prune_components, because the needed components are derived from the engines still installed.
 */
#include "provision/choose.h"

#include <fmt/format.h>
#include <fmt/ranges.h>

#include <algorithm>
#include <iterator>

#include "base/file_read.h"
#include "provision/signature.h"

namespace tavro::provision {
namespace {

namespace fs = std::filesystem;

// 16u << 20 is 16,777,216 bytes (16 MiB). A missing, unreadable or oversized file gives nullopt
// alike, which callers treat as no record.
std::optional<std::string> read_small(const fs::path& p) {
  auto bytes = base::fileio::read_file(p, 16u << 20);
  if (!bytes) return std::nullopt;
  return std::move(*bytes);
}

// Compares element by element, so "a//b" equals "a/b". The disk is not consulted: links and `..`
// are not resolved, and a trailing slash makes paths differ.
bool same_path(const fs::path& a, const fs::path& b) {
  return std::equal(a.begin(), a.end(), b.begin(), b.end());
}

// A folder that cannot be opened gives an empty list, and an error midway ends the list early. The
// order is unspecified. Collecting the paths first lets callers delete entries while they loop.
std::vector<fs::path> entries(const fs::path& folder) {
  std::vector<fs::path> out;
  std::error_code ec;
  fs::directory_iterator it(folder, ec);
  if (ec) return out;
  for (; it != fs::directory_iterator(); it.increment(ec)) {
    if (ec) break;
    out.push_back(it->path());
  }
  return out;
}

std::expected<void, IoError> unsafe_id(std::string_view id) {
  return std::unexpected(io_error(fmt::format("unsafe engine id {}", debug_quoted(id))));
}

std::expected<void, IoError> remove_tree(const fs::path& p) {
  std::error_code ec;
  // symlink_status looks at `p` itself, so a dangling link still counts as existing. The check is
  // needed because remove_all treats a missing path as success.
  auto st = fs::symlink_status(p, ec);
  if (ec || !fs::exists(st)) return std::unexpected(IoError::from_errno(ENOENT, p.string()));
  // remove_all never follows links inside the tree; a link at `p` itself is removed as a link.
  fs::remove_all(p, ec);
  if (ec) return std::unexpected(IoError::from_errno(ec.value(), p.string()));
  return {};
}

}  // namespace

namespace install {

std::optional<fs::path> installed_engine_program(const DataDirs& dirs) {
  std::optional<fs::path> best;
  std::pair<bool, std::uint64_t> best_key{false, 0};
  std::optional<fs::path> fallback;
  fs::file_time_type fallback_time{};
  for (const auto& entry : entries(dirs.engines())) {
    auto bytes = read_small(entry / "install.json");
    if (!bytes) continue;
    auto rec = InstalledEngine::parse(*bytes);
    if (!rec) continue;
    std::error_code ec;
    // The recorded program must sit directly in this folder. After the data folder has moved, the
    // old path no longer matches and the `katago` fallback below applies.
    if (same_path(rec->executable.parent_path(), entry) &&
        fs::is_regular_file(rec->executable, ec)) {
      // Pairs compare verified first, then time: {true, 100} beats {false, 900}. With >=, the
      // entry visited later wins a tie.
      std::pair<bool, std::uint64_t> key{rec->verified, rec->installed_at};
      if (!best || key >= best_key) {
        best = rec->executable;
        best_key = key;
      }
      continue;
    }
    fs::path katago = entry / "katago";
    if (!fs::is_regular_file(katago, ec)) continue;
    auto t = fs::last_write_time(katago, ec);
    if (ec) continue;
    // Fallbacks are ranked by modification time alone and returned only if no entry passed the
    // record check.
    if (!fallback || t >= fallback_time) {
      fallback = katago;
      fallback_time = t;
    }
  }
  return best ? best : fallback;
}

std::vector<InstalledModel> installed_models(const DataDirs& dirs) {
  std::vector<InstalledModel> out;
  for (const auto& entry : entries(dirs.models())) {
    if (entry.extension() != ".json") continue;
    auto bytes = read_small(entry);
    if (!bytes) continue;
    auto rec = InstalledModel::parse(*bytes);
    std::error_code ec;
    // The id must agree with the file name, so a record with id "b" stored in a.json is skipped.
    // remove_model relies on the same naming to find a record.
    if (!rec || !check_safe_name(rec->id) || entry.filename() != rec->id + ".json" ||
        !fs::is_regular_file(rec->file, ec))
      continue;
    out.push_back(std::move(*rec));
  }
  std::stable_sort(out.begin(), out.end(), [](const InstalledModel& a, const InstalledModel& b) {
    return a.installed_at > b.installed_at;
  });
  return out;
}

std::optional<fs::path> newest_model_file(const DataDirs& dirs) {
  std::optional<fs::path> best;
  fs::file_time_type best_time{};
  for (const auto& entry : entries(dirs.models())) {
    std::string name = entry.filename().string();
    if (name.size() < 7 || !(name.ends_with(".bin.gz") || name.ends_with(".txt.gz"))) continue;
    std::error_code ec;
    if (!fs::is_regular_file(entry, ec)) continue;
    auto t = fs::last_write_time(entry, ec);
    if (ec) continue;
    if (!best || t >= best_time) {
      best = entry;
      best_time = t;
    }
  }
  return best;
}

std::expected<void, IoError> prune_components(const DataDirs& dirs) {
  std::set<std::string> needed;
  // Engines of all backends are counted, with no filter, since a component that one backend no
  // longer needs may still serve another.
  for (const auto& e : installed_engines(dirs))
    needed.insert(e.components.begin(), e.components.end());
  for (const auto& entry : entries(dirs.components())) {
    if (needed.contains(entry.filename().string())) continue;
    std::error_code ec;
    if (!fs::is_directory(fs::symlink_status(entry, ec))) continue;  // links and files stay
    fs::remove_all(entry, ec);
    if (ec) return std::unexpected(IoError::from_errno(ec.value(), entry.string()));
  }
  return {};
}

std::string pruned_log_text(const std::vector<std::string>& removed) {
  return fmt::format("removed superseded engines: {}", fmt::join(removed, ", "));
}

std::expected<std::vector<std::string>, IoError> prune_superseded(
    const DataDirs& dirs, Backend backend, const std::set<std::string>& protected_ids) {
  std::vector<InstalledEngine> usable;
  for (auto& e : usable_engines(dirs))
    if (e.backend == backend) usable.push_back(std::move(e));
  std::vector<std::string> removed;
  // Without a usable build of this backend there is nothing to supersede the others, so no engine
  // is removed; only components are pruned.
  if (usable.empty()) {
    if (auto r = prune_components(dirs); !r) return std::unexpected(r.error());
    return removed;
  }
  std::set<std::string> keep = protected_ids;
  keep.insert(usable[0].id);
  // A verified usable[0] stands alone. Otherwise the next build and the first verified one stay as
  // fallbacks: with a and b unverified and c and d verified, in that order, a, b and c are kept,
  // and d may go.
  if (!usable[0].verified) {
    if (usable.size() > 1) keep.insert(usable[1].id);
    for (const auto& e : usable)
      if (e.verified) {
        keep.insert(e.id);
        break;
      }
  }
  std::vector<InstalledEngine> all;
  // Candidates come from installed_engines rather than usable_engines, so builds that are not
  // usable can be removed too.
  for (auto& e : installed_engines(dirs))
    if (e.backend == backend) all.push_back(std::move(e));
  std::uint64_t newest = 0;
  for (const auto& e : all) newest = std::max(newest, e.installed_at);
  for (const auto& e : all) {
    // The latest install time protects a build even if it is not usable, and builds that share
    // that time all stay.
    if (keep.contains(e.id) || e.installed_at == newest) continue;
    if (auto r = remove_engine(dirs, e.id); !r) return std::unexpected(r.error());
    removed.push_back(e.id);
  }
  if (auto r = prune_components(dirs); !r) return std::unexpected(r.error());
  return removed;
}

std::expected<void, IoError> remove_engine(const DataDirs& dirs, std::string_view id) {
  // The id becomes part of a path that is deleted recursively, so this check must come before the
  // join.
  if (!check_safe_name(id)) return unsafe_id(id);
  return remove_tree(dirs.engines() / std::string(id));
}

std::expected<void, IoError> remove_model(const DataDirs& dirs, std::string_view id) {
  if (!check_safe_name(id)) return unsafe_id(id);
  fs::path record = dirs.models() / (std::string(id) + ".json");
  // The model file is deleted before its record, because the record is what tells where the file
  // is. If the record cannot be read, only the record is removed.
  if (auto bytes = read_small(record)) {
    if (auto rec = InstalledModel::parse(*bytes)) {
      auto name = rec->file.filename().string();
      // Only a file directly inside the models folder is deleted; a model recorded elsewhere stays
      // on disk.
      if (same_path(rec->file.parent_path(), dirs.models()) && check_safe_name(name)) {
        std::error_code ignored;
        fs::remove(rec->file, ignored);
      }
    }
  }
  std::error_code ec;
  // fs::remove returns false without setting an error when the file is absent, so ENOENT is
  // supplied for that case.
  if (!fs::remove(record, ec))
    return std::unexpected(IoError::from_errno(ec ? ec.value() : ENOENT, record.string()));
  return {};
}

}  // namespace install

namespace manifest {

// Tries the configured file, then the catalogue's recommended model if it is installed, then the
// newest model file. A step that yields nothing falls through to the next, so a configured path
// that no longer exists is passed over silently.
std::optional<fs::path> choose_model_file(const std::optional<fs::path>& configured,
                                          const DataDirs& dirs) {
  std::error_code ec;
  if (configured && fs::is_regular_file(*configured, ec)) return configured;
  if (auto bytes = read_small(dirs.model_catalogue())) {
    if (auto catalogue = parse_model_manifest(*bytes)) {
      if (const ModelAsset* rec = catalogue->recommended()) {
        for (const auto& m : install::installed_models(dirs))
          if (m.id == rec->id) return m.file;
      }
    }
  }
  return install::newest_model_file(dirs);
}

}  // namespace manifest

}  // namespace tavro::provision
