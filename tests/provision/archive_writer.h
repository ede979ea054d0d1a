/*
 * Builds an archive one entry at a time through a single libarchive handle. The constructor fixes
 * the format and opens the output, the public entry methods all go through add, and close finishes
 * the archive and frees the handle. Entries must be added before close, and the file is complete
 * only after close or destruction.
 */
#pragma once
// Writes zip and xz-compressed tar archives with libarchive for tests.
#include <archive.h>
#include <archive_entry.h>

#include <filesystem>
#include <string>

namespace tavro::provision::testing {

namespace fs = std::filesystem;

// Writes a zip or an xz-compressed tar with libarchive.
class ArchiveWriter {
 public:
  ArchiveWriter(const fs::path& path, bool is_zip) : a_(archive_write_new()) {
    if (is_zip) {
      archive_write_set_format_zip(a_);
    } else {
      archive_write_set_format_pax_restricted(a_);
      archive_write_add_filter_xz(a_);
    }
    archive_write_open_filename(a_, path.c_str());
  }
  ~ArchiveWriter() { close(); }
  void file(const std::string& name, const std::string& data, unsigned mode = 0644) {
    add(name, AE_IFREG, mode, data, nullptr);
  }
  void dir(const std::string& name) { add(name, AE_IFDIR, 0755, "", nullptr); }
  void symlink(const std::string& name, const char* target) {
    add(name, AE_IFLNK, 0777, "", target);
  }
  void close() {
    // A null handle marks a closed archive, so the destructor does nothing after an explicit
    // close.
    if (a_ == nullptr) return;
    archive_write_close(a_);
    archive_write_free(a_);
    a_ = nullptr;
  }

 private:
  void add(const std::string& name, unsigned type, unsigned mode, const std::string& data,
           const char* link) {
    archive_entry* e = archive_entry_new();
    archive_entry_set_pathname(e, name.c_str());
    archive_entry_set_filetype(e, type);
    archive_entry_set_perm(e, mode);
    // The size goes out in the header, ahead of the data, so it must be set first.
    archive_entry_set_size(e, static_cast<la_int64_t>(data.size()));
    if (link != nullptr) archive_entry_set_symlink(e, link);
    archive_write_header(a_, e);
    if (!data.empty()) archive_write_data(a_, data.data(), data.size());
    archive_entry_free(e);
  }
  archive* a_;
};

}  // namespace tavro::provision::testing
