#pragma once
// app/files/models.h: the records of installed models in the data directory's "models" folder.
// Every entry that is not a sound record is skipped silently, so one damaged or foreign file never
// hides the other models.
//   files::ModelRecordReader reader(models_dir);
//   while (auto m = reader.read_entry()) use(*m);
#include <filesystem>
#include <optional>
#include <vector>

#include "provision/records.h"

namespace tavro::app::files {

class ModelRecordReader {
 public:
  explicit ModelRecordReader(const std::filesystem::path& folder);
  // The next accepted record; none once the listing is exhausted.
  std::optional<provision::InstalledModel> read_entry();

 private:
  std::vector<std::filesystem::path> entries_;
  std::size_t next_ = 0;
  std::filesystem::path folder_;
};

}  // namespace tavro::app::files
