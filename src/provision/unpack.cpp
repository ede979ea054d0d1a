/*
 * Unpacks archives through libarchive: chosen component files from a zip or an xz-compressed tar,
 * and a whole engine build from a zip. Both paths share one writer, which fills a temporary
 * sibling, hashes it and renames it into place, so a target name never shows a half-written file.
 * Component files are then hard-linked or copied into an engine folder. A component folder counts
 * as installed once its component.json matches; nothing here writes that record, so it is for the
 * caller to add after a successful install.
 */
#include "provision/unpack.h"

#include <archive.h>
#include <archive_entry.h>
#include <fcntl.h>
#include <fmt/format.h>
#include <openssl/evp.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <iterator>
#include <memory>
#include <optional>

#include "base/file_read.h"

namespace tavro::provision::component {
namespace {

namespace fs = std::filesystem;

constexpr std::size_t BLOCK = 1 << 20;

InstallError io(IoError e) { return InstallError{InstallError::Io{std::move(e)}}; }
InstallError io_errno(int err, const fs::path& what) {
  return io(IoError::from_errno(err, what.string()));
}
InstallError zip(std::string m) { return InstallError{InstallError::Zip{std::move(m)}}; }
InstallError unsafe(std::string_view n) {
  return InstallError{InstallError::UnsafeName{std::string(n)}};
}

// Freeing the reader also closes the archive file, so early returns need no clean-up of their own.
struct ArchiveFree {
  void operator()(archive* a) const { archive_read_free(a); }
};
using Reader = std::unique_ptr<archive, ArchiveFree>;

// Lets an expected digest be spelled in capitals, since hex() below produces lower case. Only
// ASCII letters change, whatever the locale.
std::string lower(std::string s) {
  for (auto& c : s)
    if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
  return s;
}

std::string hex(const unsigned char* md, unsigned len) {
  static const char* digits = "0123456789abcdef";
  std::string out;
  for (unsigned i = 0; i < len; ++i) {
    out += digits[md[i] >> 4];
    out += digits[md[i] & 15];
  }
  return out;
}

// Names that neither a top-level archive member nor the executable may take. The match is exact,
// including case.
bool is_reserved(std::string_view name) {
  return name == "install.json" || name == "install.json.tmp" || name == "download.zip";
}

// Writes the current entry's data to a fresh temporary sibling of `target` and renames it into
// place. With `expected`, the digest must match (otherwise the temporary file is deleted).
std::expected<void, InstallError> write_member(archive* a, const fs::path& target,
                                               const std::optional<std::string>& expected,
                                               std::optional<unsigned> mode) {
  // A sibling stays on the target's file system, which rename needs in order to replace the target
  // in one step.
  fs::path tmp = target;
  tmp += ".tmp";
  ::unlink(tmp.c_str());  // a leftover, never followed if it is a link
  // O_EXCL makes the open fail if anything stands at the name again after the unlink. The umask
  // reduces 0666, and the result is the file's final mode unless `mode` is given.
  int fd = ::open(tmp.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0666);
  if (fd < 0) return std::unexpected(io_errno(errno, tmp));
  std::unique_ptr<EVP_MD_CTX, decltype(&EVP_MD_CTX_free)> sha(EVP_MD_CTX_new(), &EVP_MD_CTX_free);
  EVP_DigestInit_ex(sha.get(), EVP_sha256(), nullptr);
  std::vector<char> buf(BLOCK);
  while (true) {
    la_ssize_t n = archive_read_data(a, buf.data(), buf.size());
    if (n < 0) {
      ::close(fd);
      return std::unexpected(
          io(io_error(archive_error_string(a) ? archive_error_string(a) : "read failed")));
    }
    if (n == 0) break;
    EVP_DigestUpdate(sha.get(), buf.data(), static_cast<std::size_t>(n));
    const char* p = buf.data();
    std::size_t left = static_cast<std::size_t>(n);
    // write may take fewer bytes than offered, so the loop goes on from where it stopped and
    // repeats a call interrupted by a signal. A return of 0 sets no errno, hence the EIO in its
    // place.
    while (left > 0) {
      ssize_t w = ::write(fd, p, left);
      if (w < 0 && errno == EINTR) continue;
      if (w <= 0) {
        int e = w < 0 ? errno : EIO;
        ::close(fd);
        return std::unexpected(io_errno(e, tmp));
      }
      p += w;
      left -= static_cast<std::size_t>(w);
    }
  }
  // fchmod ignores the umask, so the mode is applied exactly. Doing it before the rename means the
  // file never appears under its final name with other permissions.
  if (mode && ::fchmod(fd, *mode) != 0) {
    int e = errno;
    ::close(fd);
    return std::unexpected(io_errno(e, tmp));
  }
  // close can report a write error that was held back, so it has to succeed before the file is put
  // in place.
  if (::close(fd) != 0) return std::unexpected(io_errno(errno, tmp));
  unsigned char md[EVP_MAX_MD_SIZE];
  unsigned len = 0;
  EVP_DigestFinal_ex(sha.get(), md, &len);
  std::string got = hex(md, len);
  // The digest covers the unpacked content, not the compressed bytes. Comparing before the rename
  // leaves an older target untouched on a mismatch.
  if (expected && lower(*expected) != got) {
    ::unlink(tmp.c_str());
    return std::unexpected(InstallError{
        InstallError::Download{DownloadError{DownloadError::Checksum{*expected, got}}}});
  }
  // rename replaces a link standing at `target` itself and does not write to the file it points
  // to.
  if (::rename(tmp.c_str(), target.c_str()) != 0) return std::unexpected(io_errno(errno, target));
  return {};
}

std::expected<Reader, InstallError> open_archive(const fs::path& path, bool is_zip) {
  // Opening the file once beforehand gives a real errno for a missing or unreadable archive, where
  // libarchive's failure is passed on below only as text. O_NONBLOCK keeps the open from waiting
  // on a named pipe.
  int probe = ::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK);
  if (probe < 0) return std::unexpected(io_errno(errno, path));
  ::close(probe);
  Reader a(archive_read_new());
  if (is_zip) {
    // The seekable reader works from the central directory at the end of a zip, so it needs a file
    // it can seek in.
    archive_read_support_format_zip_seekable(a.get());
  } else {
    archive_read_support_filter_xz(a.get());
    archive_read_support_format_tar(a.get());
  }
  if (archive_read_open_filename(a.get(), path.c_str(), is_zip ? 1 << 16 : 8192) != ARCHIVE_OK) {
    std::string m =
        archive_error_string(a.get()) ? archive_error_string(a.get()) : "cannot read the archive";
    if (is_zip) return std::unexpected(zip(m));
    return std::unexpected(io(io_error(m)));
  }
  return a;
}

// The type alone is not enough: a hard link is known by its link target, and a folder in a zip may
// show only by the separator that ends its name.
bool is_link_or_dir(archive_entry* e, std::string_view name) {
  auto type = archive_entry_filetype(e);
  return type == AE_IFLNK || type == AE_IFDIR || archive_entry_hardlink(e) != nullptr ||
         name.ends_with('/') || name.ends_with('\\');
}

}  // namespace

// Keeps at most rwxr-xr-x and always lets the owner read and write: 0777 becomes 0755, 0444
// becomes 0644, and the set-user-ID bit of 04755 is dropped.
unsigned member_permissions(unsigned mode) { return (mode & 0755u) | 0600u; }

// An unreadable record, one that differs from the wanted component or a missing file all give
// false, which makes pending_components list the component again. The files are only looked for,
// not hashed.
bool read_meta(const fs::path& folder, const Component& component) {
  std::error_code ec;
  auto p = folder / "component.json";
  auto bytes = base::fileio::read_file(p, 1u << 20);
  if (!bytes) return false;
  auto rec = Component::parse(*bytes);
  if (!rec || *rec != component) return false;
  for (const auto& f : component.files)
    if (!fs::exists(folder / f.install_as, ec)) return false;
  return true;
}

// The pointers refer to elements of `components`, so that vector must outlive the result and stay
// unchanged while it is in use.
std::vector<const Component*> pending_components(const std::vector<Component>& components,
                                                 const DataDirs& dirs) {
  std::vector<const Component*> out;
  for (const auto& c : components)
    if (!read_meta(dirs.components() / c.id, c)) out.push_back(&c);
  return out;
}

// Writes only the listed files, under their `install_as` names; the folders they go into must
// already exist. A zip is read to its end with a flag per list item, while a tar stops as soon as
// nothing is pending, which spares decompressing the rest. One archive entry serves one list item,
// so a path listed twice needs two entries. After an error the files already placed stay in
// `destination`.
std::expected<void, InstallError> install_component(bool is_zip, const fs::path& archive_path,
                                                    std::vector<ComponentFile> files,
                                                    const fs::path& destination) {
  auto opened = open_archive(archive_path, is_zip);
  if (!opened) return std::unexpected(opened.error());
  archive* a = opened->get();
  std::vector<ComponentFile> pending = std::move(files);
  std::vector<bool> placed(pending.size(), false);  // zip: by list position
  archive_entry* entry = nullptr;
  while (!pending.empty() || is_zip) {
    int r = archive_read_next_header(a, &entry);
    if (r == ARCHIVE_EOF) break;
    // ARCHIVE_WARN still delivers a usable entry, so it does not end the run.
    if (r != ARCHIVE_OK && r != ARCHIVE_WARN) {
      std::string m =
          archive_error_string(a) ? archive_error_string(a) : "cannot read the next entry";
      return std::unexpected(is_zip ? zip(m) : io(io_error(m)));
    }
    const char* raw = archive_entry_pathname(entry);
    if (raw == nullptr) return std::unexpected(io(io_error("an entry has no readable path")));
    std::string name = raw;
    // Tar paths are compared with '/' as separator, zip paths exactly as stored.
    if (!is_zip) std::replace(name.begin(), name.end(), '\\', '/');
    if (is_zip) {
      // The first listed entry with this path that is not placed yet.
      for (std::size_t i = 0; i < pending.size(); ++i) {
        if (placed[i] || pending[i].path != name) continue;
        // The item stays unplaced, so the final check reports it as not in the archive unless a
        // later entry of the same path fills it.
        if (archive_entry_is_encrypted(entry)) break;  // counts as missing
        if (is_link_or_dir(entry, name)) return std::unexpected(unsafe(pending[i].path));
        auto w =
            write_member(a, destination / pending[i].install_as, pending[i].sha256, std::nullopt);
        if (!w) return w;
        placed[i] = true;
        break;
      }
      continue;
    }
    auto it = std::find_if(pending.begin(), pending.end(),
                           [&](const ComponentFile& f) { return f.path == name; });
    if (it == pending.end()) continue;
    if (archive_entry_filetype(entry) != AE_IFREG || archive_entry_hardlink(entry) != nullptr)
      return std::unexpected(unsafe(name));
    auto w = write_member(a, destination / it->install_as, it->sha256, std::nullopt);
    if (!w) return w;
    *it = std::move(pending.back());
    // The last item has taken the place of the one just written, so list order is lost; the search
    // goes by path and does not need it.
    pending.pop_back();
    if (pending.empty()) return {};
  }
  if (is_zip) {
    for (std::size_t i = 0; i < pending.size(); ++i)
      if (!placed[i])
        return std::unexpected(zip(fmt::format("{} is not in the archive", pending[i].path)));
    return {};
  }
  // The item named need not be the first missing one in the caller's list: of a, b and c, writing
  // a leaves c, b, and the message names c.
  if (!pending.empty())
    return std::unexpected(zip(fmt::format("{} is not in the archive", pending.front().path)));
  return {};
}

// Unpacks every member below `engine_folder` and requires a top-level one to be the executable,
// with or without ".exe"; either is stored under the bare name. A refused member ends the run with
// earlier ones already on disk, so the folder is complete only on success. Members have no digest
// to compare here.
std::expected<void, InstallError> extract_executable(const fs::path& archive_path,
                                                     const fs::path& engine_folder,
                                                     std::string_view executable) {
  auto opened = open_archive(archive_path, true);
  if (!opened) return std::unexpected(opened.error());
  archive* a = opened->get();
  std::string alternative = std::string(executable) + ".exe";
  bool found = false;
  archive_entry* entry = nullptr;
  while (true) {
    int r = archive_read_next_header(a, &entry);
    if (r == ARCHIVE_EOF) break;
    if (r != ARCHIVE_OK && r != ARCHIVE_WARN)
      return std::unexpected(
          zip(archive_error_string(a) ? archive_error_string(a) : "cannot open a member"));
    const char* raw = archive_entry_pathname(entry);
    if (raw == nullptr) return std::unexpected(zip("a member has no readable name"));
    std::string full = raw;
    std::string_view rest = full;
    // The separator that ends a folder name is taken off first, or "lib/" would fail below on an
    // empty last part. "lib//" still fails.
    bool folder = !rest.empty() && (rest.back() == '/' || rest.back() == '\\');
    if (folder) rest.remove_suffix(1);
    std::vector<std::string> parts;
    bool ok = !rest.empty();
    // Judging each part keeps the joined path inside the engine folder: ".." is refused wherever
    // it stands, "/x" fails on its empty first part, and ':' rules out drive prefixes such as
    // "C:". Both separators split, so "..\\x" is caught as well.
    while (ok) {
      auto cut = rest.find_first_of("/\\");
      std::string_view part = rest.substr(0, cut);
      if (part.empty() || part == "." || part == ".." ||
          part.find('\0') != std::string_view::npos || part.find(':') != std::string_view::npos)
        ok = false;
      else
        parts.emplace_back(part);
      if (cut == std::string_view::npos) break;
      rest.remove_prefix(cut + 1);
    }
    if (!ok || full.find('\0') != std::string::npos) return std::unexpected(unsafe(full));
    auto type = archive_entry_filetype(entry);
    if (type == AE_IFLNK || archive_entry_hardlink(entry) != nullptr)
      return std::unexpected(unsafe(full));
    fs::path rel;
    for (const auto& p : parts) rel /= p;
    std::error_code ec;
    if (folder || type == AE_IFDIR) {
      fs::create_directories(engine_folder / rel, ec);
      if (ec) return std::unexpected(io_errno(ec.value(), engine_folder / rel));
      continue;
    }
    // Type 0 means the entry states no file type; it is treated as a regular file.
    if (type != AE_IFREG && type != 0) return std::unexpected(unsafe(full));
    fs::path target;
    // Reserved names and the executable matter only at the top level. With `executable` "tool", a
    // member "bin/tool" is an ordinary file and does not set `found`.
    if (parts.size() == 1) {
      if (is_reserved(parts[0])) return std::unexpected(unsafe(full));
      if (parts[0] == executable || parts[0] == alternative) {
        target = engine_folder / std::string(executable);
        found = true;
      } else {
        target = engine_folder / parts[0];
      }
    } else {
      target = engine_folder / rel;
    }
    fs::create_directories(target.parent_path(), ec);
    if (ec) return std::unexpected(io_errno(ec.value(), target.parent_path()));
    // A folder already standing where a file goes (or a link there) is not written through.
    if (fs::is_directory(fs::symlink_status(target, ec))) return std::unexpected(unsafe(full));
    std::optional<unsigned> mode;
    // Permission bits of 0 are taken as not recorded, so the mode stays unset and the umask
    // default applies.
    if (archive_entry_perm(entry) != 0) mode = member_permissions(archive_entry_perm(entry));
    auto w = write_member(a, target, std::nullopt, mode);
    if (!w) return w;
  }
  if (!found)
    return std::unexpected(InstallError{InstallError::NoExecutable{std::string(executable)}});
  return {};
}

// A hard link shares content and mode with the component's file, so writing to either in place
// changes both, while replacing one by rename does not. Where linking fails, for example across
// file systems, the file is copied with its permissions. The first error ends the loop and leaves
// earlier files in place.
std::expected<void, IoError> link_into_engine(const fs::path& component_folder,
                                              const std::vector<ComponentFile>& files,
                                              const fs::path& engine_folder) {
  for (const auto& f : files) {
    fs::path source = component_folder / f.install_as;
    fs::path dest = engine_folder / f.install_as;
    std::error_code ec;
    // symlink_status also sees a link whose target is gone; a check that followed it would find
    // nothing, and link() would then fail on the existing name.
    auto st = fs::symlink_status(dest, ec);
    if (!ec && fs::exists(st)) {
      // The entry itself is removed, a link never followed.
      if (::unlink(dest.c_str()) != 0)
        return std::unexpected(IoError::from_errno(errno, dest.string()));
    }
    if (::link(source.c_str(), dest.c_str()) == 0) continue;
    fs::copy_file(source, dest, fs::copy_options::overwrite_existing, ec);
    if (ec) return std::unexpected(IoError::from_errno(ec.value(), dest.string()));
    fs::permissions(dest, fs::status(source).permissions(), ec);
    if (ec) return std::unexpected(IoError::from_errno(ec.value(), dest.string()));
  }
  return {};
}

// Reserved names have to be refused here as well. With an executable called "install.json", the
// member "install.json.exe" would pass the reserved check in extract_executable and be stored as
// install.json.
std::expected<std::string, InstallError> check_executable_name(std::string_view name) {
  auto ok = install::check_safe_name(name);
  if (!ok) return ok;
  if (is_reserved(name)) return std::unexpected(unsafe(name));
  return ok;
}

}  // namespace tavro::provision::component
