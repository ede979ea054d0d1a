// libarchive, opened on first use (library.h): reading the engines' and updates' archives.
// Missing, an archive is never opened (null, ARCHIVE_FATAL) and its error says why.
#include <archive.h>
#include <archive_entry.h>

#include <string>

#include "late_libs/forward.h"

using tavro::late_libs::archive;

namespace {
// Negative, so archive_read_data's fallback can't be mistaken for a byte count or for the 0 that
// marks the end of an entry's data.
constexpr int FAILED = ARCHIVE_FATAL;
}  // namespace

// Each signature must agree with the one in the library's header, or the definition conflicts with
// that declaration. The types are written `struct archive` because the using-declaration above
// makes plain `archive` name the function. For entries the fallbacks are null or 0, and a file
// type of 0 is none of the library's AE_IF types.
TAVRO_LATE(archive(), struct archive*, archive_read_new, nullptr, (void), ())
TAVRO_LATE(archive(), int, archive_read_free, FAILED, (struct archive * a), (a))
TAVRO_LATE(archive(), int, archive_read_support_format_tar, FAILED, (struct archive * a), (a))
TAVRO_LATE(archive(), int, archive_read_support_format_zip_seekable, FAILED, (struct archive * a),
           (a))
TAVRO_LATE(archive(), int, archive_read_support_filter_gzip, FAILED, (struct archive * a), (a))
TAVRO_LATE(archive(), int, archive_read_support_filter_xz, FAILED, (struct archive * a), (a))
TAVRO_LATE(archive(), int, archive_read_open_fd, FAILED,
           (struct archive * a, int fd, size_t block_size), (a, fd, block_size))
TAVRO_LATE(archive(), int, archive_read_open_filename, FAILED,
           (struct archive * a, const char* filename, size_t block_size), (a, filename, block_size))
TAVRO_LATE(archive(), int, archive_read_next_header, FAILED,
           (struct archive * a, struct archive_entry** entry), (a, entry))
TAVRO_LATE(archive(), la_ssize_t, archive_read_data, FAILED,
           (struct archive * a, void* buffer, size_t size), (a, buffer, size))
TAVRO_LATE(archive(), const char*, archive_entry_pathname, nullptr, (struct archive_entry * e), (e))
TAVRO_LATE(archive(), const char*, archive_entry_hardlink, nullptr, (struct archive_entry * e), (e))
TAVRO_LATE(archive(), mode_t, archive_entry_filetype, 0, (struct archive_entry * e), (e))
TAVRO_LATE(archive(), mode_t, archive_entry_perm, 0, (struct archive_entry * e), (e))
TAVRO_LATE(archive(), int, archive_entry_is_encrypted, 0, (struct archive_entry * e), (e))

// The library's own words, or why there is no library to ask.
extern "C" const char* archive_error_string(struct archive* a) {
  // Written out instead of using TAVRO_LATE because its fallback is a text put together at run
  // time.
  static const auto real = TAVRO_LATE_LOOKUP(archive(), archive_error_string);
  if (real != nullptr) return real(a);
  // Static, so the pointer returned stays valid after the call; it is built on the first call and
  // reused. The argument isn't read on this path, so the null from a failed archive_read_new is
  // fine.
  static const std::string missing = std::string(archive().file_name()) + ": " + archive().error();
  return missing.c_str();
}
