/*
 * Lists the models folder once, when the reader is made, and then hands out one sound record per
 * call. Files added later are not seen, and a folder that cannot be listed gives no records.
 */
#include "app/files/models.h"

#include <sys/stat.h>

#include "app/files/document.h"
#include "app/files/record.h"

namespace tavro::app::files {

namespace {
// Compares whole path components, so "/data/models2/x" is not inside "/data/models". A trailing
// slash on the folder yields an empty part, which is skipped.
bool inside(const std::filesystem::path& file, const std::filesystem::path& folder) {
  auto f = file.begin();
  for (const auto& part : folder) {
    if (part.empty()) continue;
    if (f == file.end() || *f != part) return false;
    ++f;
  }
  // Something must be left over: the folder itself does not count as inside.
  return f != file.end();
}
}  // namespace

ModelRecordReader::ModelRecordReader(const std::filesystem::path& folder) {
  std::error_code ec;
  folder_ = std::filesystem::weakly_canonical(folder, ec);
  std::filesystem::directory_iterator it(folder, ec), end;
  if (ec) return;
  for (; it != end; it.increment(ec)) {
    if (ec) break;
    entries_.push_back(it->path());
  }
}

std::optional<provision::InstalledModel> ModelRecordReader::read_entry() {
  while (next_ < entries_.size()) {
    const auto& path = entries_[next_++];
    if (path.extension().native() != ".json") continue;
    auto bytes = read_record_file(path, 1 << 20);
    if (!bytes) continue;
    auto record = provision::InstalledModel::parse(*bytes);
    if (!record) continue;
    if (!provision::install::check_safe_name(record->id)) continue;
    auto stem = path.stem().native();
    // The file must be named after its id, so a copy of a record under another name does not list
    // the model twice.
    if (!valid_utf8(stem) || stem != record->id) continue;
    struct stat st {};
    if (::stat(record->file.c_str(), &st) != 0) continue;
    // A record may name only a network file inside the models folder.
    std::error_code ec;
    auto file = std::filesystem::weakly_canonical(record->file, ec);
    if (ec || !inside(file, folder_)) continue;
    return std::move(*record);
  }
  return std::nullopt;
}

}  // namespace tavro::app::files
