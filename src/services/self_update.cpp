/*
 * Replaces an installed Linux copy of the program with a downloaded one, either a single AppImage
 * file or a whole unpacked folder. desktop_entry turns the process's surroundings into a Target,
 * flow downloads the release and hands it to stage, and the resulting Staged goes to apply, which
 * swaps by renaming and may start the new program. New and previous versions sit beside the
 * installed one under the names ".update" and ".old", so the same Target leads every step to the
 * same paths. A marker file inside a folder is what permits its later deletion. UpdateLock keeps
 * the start-up cleanup away from another process that holds the lock.
 */
#include "services/self_update.h"

#include <archive.h>
#include <archive_entry.h>
#include <fcntl.h>
#include <fmt/format.h>
#include <spawn.h>
#include <stdio.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <sys/statvfs.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <set>
#include <sstream>

#include "base/log.h"
#include "base/overloaded.h"
#include "base/text.h"
#include "i18n/localizer.h"
#include "provision/download.h"
#include "provision/http.h"
#include "services/localized.h"

// POSIX leaves the declaration of this variable to the program; relaunch passes it on so the new
// process gets the current environment.
extern char** environ;

namespace tavro::services::self_update {
namespace {

constexpr std::string_view LOG = "tavro_app::app::updates";

// A variable that is set but empty comes back as an empty string, not as nullopt, which is why
// desktop_entry tests for both.
std::optional<std::string> env(const char* name) {
  const char* v = std::getenv(name);
  if (v == nullptr) return std::nullopt;
  return std::string(v);
}

// Uses symlink_status, so a link to a regular file counts as false. The deletions and install
// checks below rely on this to act on the named file itself.
bool is_regular_no_follow(const fs::path& p) {
  std::error_code ec;
  auto st = fs::symlink_status(p, ec);
  return !ec && fs::is_regular_file(st);
}

// Compares whole path components after normalising, so "/tmp/ab/x" is not under "/tmp/a" although
// the text begins the same. The comparison is purely lexical: links must be resolved beforehand,
// as install_kind and desktop_entry do.
bool is_under(const fs::path& child, const fs::path& parent) {
  auto c = child.lexically_normal();
  auto p = parent.lexically_normal();
  auto ci = c.begin();
  for (auto pi = p.begin(); pi != p.end(); ++pi, ++ci) {
    if (pi->empty()) continue;  // a trailing separator
    if (ci == c.end() || *ci != *pi) return false;
  }
  return true;
}

std::string errno_text(int err) { return std::strerror(err); }

// Deletes a folder this code created: only when it is a real folder (not a link) holding the
// marker. Never follows links inside (remove_all removes links themselves).
void remove_marked_folder(const fs::path& p) {
  std::error_code ec;
  auto st = fs::symlink_status(p, ec);
  if (ec || !fs::is_directory(st)) return;
  if (!is_regular_no_follow(p / STAGING_MARKER)) {
    base::log::warn(LOG, fmt::format("left {} in place: this program did not make it", p.string()));
    return;
  }
  // Errors are dropped here; a caller that needs the name free finds out when its own create or
  // rename fails.
  fs::remove_all(p, ec);
}

void remove_regular_file(const fs::path& p) {
  if (!is_regular_no_follow(p)) return;
  std::error_code ec;
  fs::remove(p, ec);
}

// Puts the marker in a folder so that remove_marked_folder will agree to delete it later.
bool write_marker(const fs::path& folder) {
  std::ofstream out(folder / STAGING_MARKER, std::ios::binary | std::ios::trunc);
  out << "made by Tavro.AI while updating; deleted with its folder\n";
  return static_cast<bool>(out);
}

// rename(2) that never replaces an existing target.
int rename_no_replace(const fs::path& from, const fs::path& to) {
  // The kernel checks for the target and renames in one step, so nothing can appear at the target
  // between a test and the move. Returns 0 or the errno value, for example EEXIST when the name is
  // taken.
  if (::renameat2(AT_FDCWD, from.c_str(), AT_FDCWD, to.c_str(), RENAME_NOREPLACE) == 0) return 0;
  return errno;
}

StagingError io(StagingStep step, std::string detail) {
  return StagingError{StagingError::Io{step, std::move(detail)}};
}

std::expected<void, StagingError> check_free_space(const fs::path& folder, std::uintmax_t needed) {
  struct statvfs vfs {};
  if (::statvfs(folder.c_str(), &vfs) != 0) return {};  // unknown: let the writes tell
  // f_bavail counts the blocks open to ordinary users, leaving out those reserved for root, in
  // units of f_frsize. The cast widens the product before multiplying.
  const std::uintmax_t free_bytes = static_cast<std::uintmax_t>(vfs.f_bavail) * vfs.f_frsize;
  if (free_bytes < needed) {
    return std::unexpected(io(StagingStep::StagingFolder,
                              fmt::format("not enough free space in {}: {} bytes needed, {} free",
                                          folder.string(), needed, free_bytes)));
  }
  return {};
}

// A path inside the archive that stays inside the folder: relative, no "..", no empty name.
std::optional<fs::path> safe_relative(std::string_view name) {
  if (name.empty() || name.front() == '/') return std::nullopt;
  fs::path p(name);
  fs::path out;
  // Rebuilds the path from its parts: "app/./lib/" becomes "app/lib", "app/../x" is refused even
  // though it would stay inside, and "./" leaves nothing and gives nullopt, so the caller skips
  // that entry.
  for (const auto& part : p) {
    auto s = part.string();
    if (s.empty() || s == ".") continue;
    if (s == "..") return std::nullopt;
    out /= part;
  }
  if (out.empty()) return std::nullopt;
  return out;
}

std::expected<void, StagingError> unpack_tar_gz(const fs::path& archive_path,
                                                const fs::path& into) {
  int fd = ::open(archive_path.c_str(), O_RDONLY | O_CLOEXEC);
  if (fd < 0) return std::unexpected(io(StagingStep::OpeningDownload, errno_text(errno)));
  archive* a = archive_read_new();
  archive_read_support_filter_gzip(a);
  archive_read_support_format_tar(a);
  // libarchive does not close a descriptor passed this way, so every way out after this point must
  // both free the reader and close fd.
  if (archive_read_open_fd(a, fd, 1 << 16) != ARCHIVE_OK) {
    std::string why = archive_error_string(a) != nullptr ? archive_error_string(a) : "unknown";
    archive_read_free(a);
    ::close(fd);
    return std::unexpected(io(StagingStep::ReadingArchive, why));
  }
  std::expected<void, StagingError> result;
  std::vector<char> buffer(1 << 16);
  while (true) {
    archive_entry* entry = nullptr;
    int rc = archive_read_next_header(a, &entry);
    if (rc == ARCHIVE_EOF) break;
    // A warning still yields a usable entry, so only the other codes stop the unpacking. On an
    // error the entries already written stay on disk; they lie in the marked staging folder, which
    // can be removed as a whole.
    if (rc != ARCHIVE_OK && rc != ARCHIVE_WARN) {
      result = std::unexpected(io(StagingStep::ReadingEntry, archive_error_string(a) != nullptr
                                                                 ? archive_error_string(a)
                                                                 : "unknown"));
      break;
    }
    const char* raw = archive_entry_pathname(entry);
    auto rel = safe_relative(raw != nullptr ? raw : "");
    if (!rel) {
      base::log::warn(LOG, fmt::format("update archive: skipped {}, it leads outside the folder",
                                       raw != nullptr ? raw : "(no name)"));
      continue;
    }
    const auto type = archive_entry_filetype(entry);
    const fs::path dest = into / *rel;
    std::error_code ec;
    if (type == AE_IFDIR) {
      fs::create_directories(dest, ec);
      if (ec) {
        result = std::unexpected(io(StagingStep::Unpacking, ec.message()));
        break;
      }
      continue;
    }
    // A hard link can be reported with the type of a regular file, so it needs its own test.
    // Leaving out links of both kinds is what keeps the later writes inside the folder.
    if (type != AE_IFREG || archive_entry_hardlink(entry) != nullptr) {
      base::log::warn(LOG,
                      fmt::format("update archive: skipped {}, only files and folders are unpacked",
                                  rel->string()));
      continue;
    }
    // An archive need not list a folder before the files in it, so the parents are made here on
    // demand.
    fs::create_directories(dest.parent_path(), ec);
    if (ec) {
      result = std::unexpected(io(StagingStep::Unpacking, ec.message()));
      break;
    }
    // Parents are folders this loop made (links are never made), so nothing leads outside.
    const mode_t mode = static_cast<mode_t>(archive_entry_perm(entry)) & 0777;
    // O_EXCL makes a second entry of the same name fail the whole unpacking instead of overwriting
    // the first. The extra 0600 only affects creation; once the data is written, fchmod sets the
    // archive's own permission bits exactly, whatever the umask took away.
    int out =
        ::open(dest.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, mode | 0600);
    if (out < 0) {
      result = std::unexpected(
          io(StagingStep::Unpacking, fmt::format("{}: {}", rel->string(), errno_text(errno))));
      break;
    }
    bool failed = false;
    while (true) {
      la_ssize_t n = archive_read_data(a, buffer.data(), buffer.size());
      if (n == 0) break;
      if (n < 0) {
        result = std::unexpected(io(StagingStep::ReadingEntry, archive_error_string(a) != nullptr
                                                                   ? archive_error_string(a)
                                                                   : "unknown"));
        failed = true;
        break;
      }
      const char* p = buffer.data();
      la_ssize_t left = n;
      // write may take fewer bytes than asked: with 65536 read and 40000 written, the next round
      // writes the remaining 25536. An interrupted call is simply repeated.
      while (left > 0) {
        ssize_t w = ::write(out, p, static_cast<std::size_t>(left));
        if (w < 0) {
          if (errno == EINTR) continue;
          result = std::unexpected(io(StagingStep::Unpacking, errno_text(errno)));
          failed = true;
          break;
        }
        p += w;
        left -= w;
      }
      if (failed) break;
    }
    ::fchmod(out, mode);
    ::close(out);
    // The inner breaks only leave their own loops; the flag carries the failure out here after the
    // output file has been closed.
    if (failed) break;
  }
  archive_read_free(a);
  ::close(fd);
  return result;
}

std::unexpected<SwapError> swap_failed(SwapError::Kind kind, fs::path path, std::string reason) {
  return std::unexpected(SwapError{kind, std::move(path), std::move(reason)});
}

// Walks the installed tree and copies into the staged one whatever the old release did not bring.
// `rel` is the position below both roots and is empty on the first call. The installed tree is
// only read, so a failure halfway leaves it as it was.
std::expected<void, SwapError> copy_user_files(const fs::path& installed, const fs::path& staged,
                                               const fs::path& rel,
                                               const std::set<std::string>& manifest) {
  using K = SwapError::Kind;
  std::error_code ec;
  fs::directory_iterator it(installed / rel, ec);
  if (ec) return swap_failed(K::Copy, installed / rel, ec.message());
  for (const auto& entry : it) {
    const fs::path entry_rel = rel / entry.path().filename();
    auto st = entry.symlink_status(ec);
    if (ec) return swap_failed(K::Copy, entry.path(), ec.message());
    // st describes the entry itself, so a link to a folder is not entered but copied as a link
    // further down. Folders get no copy of their own: they appear in the staged tree only when a
    // file below them is kept, so empty ones are dropped.
    if (fs::is_directory(st)) {
      auto r = copy_user_files(installed, staged, entry_rel, manifest);
      if (!r) return r;
      continue;
    }
    // A file the old release listed is not carried over, even if the new release no longer has it;
    // that is how dropped files disappear.
    if (manifest.contains(entry_rel.generic_string())) continue;
    const fs::path dest = staged / entry_rel;
    auto dst = fs::symlink_status(dest, ec);
    // Where the new release has something at the same path, the new release wins.
    if (!ec && fs::exists(dst)) continue;
    // A path that does not exist can also be reported through ec, and here that is the expected
    // case, so it must not be taken for a failure below.
    ec.clear();
    // Sockets, pipes and devices are passed over without an error.
    if (!fs::is_regular_file(st) && !fs::is_symlink(st)) continue;
    fs::create_directories(dest.parent_path(), ec);
    if (ec) return swap_failed(K::Copy, dest.parent_path(), ec.message());
    if (fs::is_regular_file(st)) {
      fs::copy_file(entry.path(), dest, fs::copy_options::none, ec);
    } else {
      // The link's text is copied unchanged, so a relative link points to the same place within
      // the new tree once that has taken the old folder's name.
      auto to = fs::read_symlink(entry.path(), ec);
      if (!ec) fs::create_symlink(to, dest, ec);
    }
    if (ec) return swap_failed(K::Copy, entry_rel, ec.message());
  }
  return {};
}

}  // namespace

// Collects what desktop_entry judges. The executable path is resolved through links, and stays
// unset when that fails, in which case no update target is found.
InstallEnv install_kind() {
  InstallEnv e;
  std::error_code ec;
  auto exe = fs::canonical("/proc/self/exe", ec);
  if (!ec) e.executable = exe;
  e.appimage = env("APPIMAGE");
  e.appdir = env("APPDIR");
  return e;
}

updates::InstallKind install_kind_of(const Target& t) {
  return std::holds_alternative<target::AppImage>(t) ? updates::InstallKind::AppImage
                                                     : updates::InstallKind::Tarball;
}

// For a folder install this is the program file, not the folder; stage and apply derive the folder
// from it.
fs::path location_of(const Target& t) {
  return std::visit(base::overloaded{[](const target::AppImage& a) { return a.file; },
                                     [](const target::Tarball& b) { return b.executable; }},
                    t);
}

// Decides whether this copy can replace itself; nullopt means it cannot. Once APPIMAGE is set, a
// failed check ends in nullopt and the folder layout is not tried.
std::optional<Target> desktop_entry(const InstallEnv& env) {
  if (env.os != "linux" || !env.executable) return std::nullopt;
  if (env.appimage) {
    // Only the AppImage this program runs from: its runtime sets APPDIR to the mounted image,
    // which holds the executable. An APPIMAGE inherited from another program does not count.
    if (!env.appdir || env.appdir->empty() || env.appimage->empty()) return std::nullopt;
    std::error_code ec;
    auto appdir = fs::weakly_canonical(*env.appdir, ec);
    if (ec || !is_under(*env.executable, appdir)) return std::nullopt;
    if (!is_regular_no_follow(*env.appimage)) return std::nullopt;
    return target::AppImage{fs::path(*env.appimage)};
  }
  // A folder install is recognised by its layout: the program under its expected name with the
  // desktop file next to it.
  if (env.executable->filename() != "tavro") return std::nullopt;
  if (!is_regular_no_follow(env.executable->parent_path() / "tavro.desktop")) return std::nullopt;
  return target::Tarball{*env.executable};
}

// Swapping renames entries in the containing folder, so that folder must be writable. For a folder
// install that is one level higher: with /opt/tavro/tavro the folder /opt/tavro is renamed, so
// /opt is tested.
bool install_dir_writable(const Target& t) {
  fs::path folder = std::visit(
      base::overloaded{
          [](const target::AppImage& a) { return a.file.parent_path(); },
          [](const target::Tarball& b) { return b.executable.parent_path().parent_path(); }},
      t);
  if (folder.empty()) return false;
  std::error_code ec;
  if (!fs::is_directory(folder, ec)) return false;
  return ::access(folder.c_str(), W_OK) == 0;
}

std::string_view step_word(StagingStep step) {
  switch (step) {
    case StagingStep::Copying:
      return "copying";
    case StagingStep::OpeningDownload:
      return "opening-download";
    case StagingStep::ReadingArchive:
      return "reading-archive";
    case StagingStep::ReadingEntry:
      return "reading-entry";
    case StagingStep::Unpacking:
      return "unpacking";
    case StagingStep::KeepingFiles:
      return "keeping-files";
    case StagingStep::Executable:
      return "executable";
    case StagingStep::StagingFolder:
      return "staging-folder";
    case StagingStep::UnpackedFolder:
      return "unpacked-folder";
  }
  // Reached only by a value outside the enumerators, since each case above returns.
  return "unpacked-folder";
}

std::string to_string(const SwapError& e) {
  if (e.kind == SwapError::Kind::Start)
    return fmt::format("starting {}: {}", e.path.string(), e.reason);
  return fmt::format("{}: {}", e.path.string(), e.reason);
}

std::string to_string(const StagingError& e) {
  return std::visit(base::overloaded{
                        [](const StagingError::NoPlace&) {
                          return std::string("this install has no place to stage an update");
                        },
                        [](const StagingError::Io& x) {
                          return fmt::format("{}: {}", step_word(x.step), x.detail);
                        },
                        [](const StagingError::NoBinary&) {
                          return std::string("the update contains no Tavro.AI program");
                        },
                    },
                    e.v);
}

std::string download_file_name(std::string_view url) {
  auto slash = url.rfind('/');
  std::string_view last = slash == std::string_view::npos ? url : url.substr(slash + 1);
  const bool plain = std::all_of(last.begin(), last.end(), [](unsigned char c) {
    return std::isalnum(c) != 0 || c == '.' || c == '_' || c == '+' || c == '-';
  });
  if (last.empty() || last == "." || last == ".." || !plain) return "tavro-update";
  return std::string(last);
}

// Names a sibling of `p`: both "/opt/tavro" and "/opt/tavro/" with ".old" give "/opt/tavro.old".
// The trailing slash has to go first, or the suffix would name something inside the folder.
// Staying in the same parent folder lets the swap be a plain rename, which cannot cross file
// systems.
fs::path with_suffix(const fs::path& p, std::string_view suffix) {
  fs::path clean = p;
  if (!clean.has_filename()) clean = clean.parent_path();
  return clean.parent_path() / (clean.filename().string() + std::string(suffix));
}

std::vector<std::string> manifest_entries(std::string_view text) {
  std::vector<std::string> out;
  std::istringstream in{std::string(text)};
  std::string line;
  while (std::getline(in, line)) {
    // Trimming also removes the carriage return of files with Windows line ends, which would
    // otherwise keep an entry from matching.
    const std::string_view entry = tavro::base::text::trim(line, " \t\r\n");
    if (entry.empty()) continue;
    out.emplace_back(entry);
  }
  return out;
}

std::expected<void, StagingError> make_executable(const fs::path& p) {
  if (::chmod(p.c_str(), 0755) != 0)
    return std::unexpected(io(StagingStep::Executable, errno_text(errno)));
  return {};
}

// Looks one level down for a real folder holding the program. Sorting makes the choice the same on
// every machine if several fit, as directory order is not fixed. A folder that cannot be read
// looks like an empty one here.
std::optional<fs::path> find_unpacked_program(const fs::path& folder) {
  std::error_code ec;
  std::vector<fs::path> entries;
  for (const auto& e : fs::directory_iterator(folder, ec)) entries.push_back(e.path());
  std::sort(entries.begin(), entries.end());
  for (const auto& e : entries) {
    auto st = fs::symlink_status(e, ec);
    if (ec || !fs::is_directory(st)) continue;
    if (is_regular_no_follow(e / "tavro")) return e;
  }
  return std::nullopt;
}

// With no MANIFEST in the installed folder the set holds just that name, so everything the new
// release lacks is kept. One that exists but cannot be read is an error, because the old release's
// files could then not be told from the user's. Entries are normalised so that "./lib/a" matches
// the "lib/a" built by copy_user_files.
std::expected<void, SwapError> keep_user_files(const fs::path& installed, const fs::path& staged) {
  std::set<std::string> manifest;
  std::ifstream in(installed / "MANIFEST", std::ios::binary);
  if (in) {
    std::stringstream text;
    text << in.rdbuf();
    if (in.bad())
      return swap_failed(SwapError::Kind::Copy, installed / "MANIFEST", "could not be read");
    for (auto& m : manifest_entries(text.str()))
      manifest.insert(fs::path(m).lexically_normal().generic_string());
  } else {
    std::error_code ec;
    if (fs::exists(fs::symlink_status(installed / "MANIFEST", ec))) {
      return swap_failed(SwapError::Kind::Copy, installed / "MANIFEST", errno_text(errno));
    }
  }
  // The release's own files are listed; the manifest itself is always the new release's.
  manifest.insert("MANIFEST");
  return copy_user_files(installed, staged, fs::path(), manifest);
}

// Prepares the new version next to the installed one without changing the latter; apply does the
// swap. A failure may leave a partial ".update" behind, which the next stage or clean_up_at_start
// deletes.
std::expected<Staged, StagingError> stage(const Target& t, const fs::path& downloaded,
                                          const fs::path& download_folder) {
  (void)download_folder;
  std::error_code ec;
  const auto size = fs::file_size(downloaded, ec);
  if (const auto* a = std::get_if<target::AppImage>(&t)) {
    const fs::path staged = with_suffix(a->file, ".update");
    // If the size of the download is unknown, 0 bytes are asked for and the check passes, leaving
    // a full disk to show up in the copy.
    if (auto space = check_free_space(staged.parent_path(), ec ? 0 : size); !space)
      return std::unexpected(space.error());
    remove_regular_file(staged);
    fs::copy_file(downloaded, staged, fs::copy_options::overwrite_existing, ec);
    if (ec) return std::unexpected(io(StagingStep::Copying, ec.message()));
    if (auto r = make_executable(staged); !r) return std::unexpected(r.error());
    return Staged{t, staged};
  }
  const auto& tb = std::get<target::Tarball>(t);
  const fs::path d = tb.executable.parent_path();
  // The staging folder needs a parent to be made in: a bare "tavro" or a relative "app/tavro" has
  // none and is refused.
  if (d.empty() || !d.has_parent_path())
    return std::unexpected(StagingError{StagingError::NoPlace{}});
  const fs::path staging = with_suffix(d, ".update");
  // The unpacked tree is usually two to three times the archive.
  if (auto space = check_free_space(d.parent_path(), ec ? 0 : size * 3); !space)
    return std::unexpected(space.error());
  remove_marked_folder(staging);
  // A false result with no error code means the name still exists, for instance a folder without
  // the marker that remove_marked_folder left alone.
  if (!fs::create_directory(staging, ec) || ec) {
    return std::unexpected(
        io(StagingStep::StagingFolder,
           ec ? ec.message() : fmt::format("{} is in the way", staging.string())));
  }
  // Marked before anything is unpacked, so that even a half-filled folder can be deleted later.
  if (!write_marker(staging))
    return std::unexpected(io(StagingStep::StagingFolder, "the folder could not be marked"));
  if (auto r = unpack_tar_gz(downloaded, staging); !r) return std::unexpected(r.error());
  // Opened just to report an unreadable folder as such; find_unpacked_program would make it look
  // like an archive without a program.
  fs::directory_iterator probe(staging, ec);
  if (ec) return std::unexpected(io(StagingStep::UnpackedFolder, ec.message()));
  auto top = find_unpacked_program(staging);
  if (!top) return std::unexpected(StagingError{StagingError::NoBinary{}});
  if (auto r = make_executable(*top / "tavro"); !r) return std::unexpected(r.error());
  // The files go into the unpacked program folder, not the staging folder around it, because only
  // the inner one is moved into place.
  if (auto r = keep_user_files(d, *top); !r)
    return std::unexpected(io(StagingStep::KeepingFiles, to_string(r.error())));
  return Staged{t, *top};
}

std::expected<void, SwapError> relaunch(bool wanted, std::span<const std::string> arguments,
                                        const fs::path& program) {
  if (!wanted) return {};
  std::vector<std::string> argv_store;
  // The strings must all be in place before their pointers are taken, since a later insertion
  // could move them. The program's own path comes first, as argv[0], and the list ends in a null
  // pointer.
  argv_store.push_back(program.string());
  argv_store.insert(argv_store.end(), arguments.begin(), arguments.end());
  std::vector<char*> argv;
  for (auto& a : argv_store) argv.push_back(a.data());
  argv.push_back(nullptr);
  pid_t pid = 0;
  // posix_spawn returns the error number instead of setting errno, and takes the path as given
  // without searching PATH.
  int rc = ::posix_spawn(&pid, program.c_str(), nullptr, nullptr, argv.data(), environ);
  if (rc != 0) return swap_failed(SwapError::Kind::Start, program, errno_text(rc));
  return {};
}

// Swaps in what stage prepared: the installed version moves to ".old", then the new one takes its
// name. A Move error on the first rename means nothing was replaced; after a failure of the
// second, the old version is moved back. A Start error comes from relaunch, when the new version
// is already in place.
std::expected<void, SwapError> apply(const Staged& staged, bool relaunch_after,
                                     std::span<const std::string> arguments) {
  using K = SwapError::Kind;
  if (const auto* a = std::get_if<target::AppImage>(&staged.target)) {
    const fs::path& p = a->file;
    const fs::path old = with_suffix(p, ".old");
    remove_regular_file(old);
    // Refusing to replace protects whatever remove_regular_file left at the ".old" name, such as a
    // folder or a link.
    if (int err = rename_no_replace(p, old); err != 0)
      return swap_failed(K::Move, p, errno_text(err));
    if (::rename(staged.staged.c_str(), p.c_str()) != 0) {
      int err = errno;
      ::rename(old.c_str(), p.c_str());
      return swap_failed(K::Move, p, errno_text(err));
    }
    return relaunch(relaunch_after, arguments, p);
  }
  const auto& tb = std::get<target::Tarball>(staged.target);
  const fs::path& e = tb.executable;
  if (!e.has_parent_path()) return swap_failed(K::NotInAFolder, e, "not in a directory");
  const fs::path d = e.parent_path();
  const fs::path old = with_suffix(d, ".old");
  remove_marked_folder(old);
  if (int err = rename_no_replace(d, old); err != 0)
    return swap_failed(K::Move, d, errno_text(err));
  // Marked only after the move, so the folder carries the marker under its ".old" name and later
  // cleanup may delete it. If the marker cannot be written the swap still goes on, and that folder
  // is then left in place.
  write_marker(old);
  if (int err = rename_no_replace(staged.staged, d); err != 0) {
    ::rename(old.c_str(), d.c_str());
    std::error_code ec;
    // Back under its real name, the installed folder must lose the marker again, as the marker
    // declares a folder deletable.
    fs::remove(d / STAGING_MARKER, ec);
    return swap_failed(K::Move, d, errno_text(err));
  }
  return relaunch(relaunch_after, arguments, e);
}

// Deletes the ".old" and ".update" leftovers of a target. Running it between stage and apply would
// remove the version waiting to be swapped in.
void staged_names(const Target& t) {
  if (const auto* a = std::get_if<target::AppImage>(&t)) {
    remove_regular_file(with_suffix(a->file, ".old"));
    remove_regular_file(with_suffix(a->file, ".update"));
    return;
  }
  const fs::path d = std::get<target::Tarball>(t).executable.parent_path();
  remove_marked_folder(with_suffix(d, ".old"));
  remove_marked_folder(with_suffix(d, ".update"));
}

// The moved-from lock is set to -1, so the descriptor is closed once and the lock ends with its
// last owner.
UpdateLock::UpdateLock(UpdateLock&& other) noexcept : fd_(other.fd_) { other.fd_ = -1; }
UpdateLock& UpdateLock::operator=(UpdateLock&& other) noexcept {
  if (this != &other) {
    if (fd_ >= 0) ::close(fd_);
    fd_ = other.fd_;
    other.fd_ = -1;
  }
  return *this;
}
UpdateLock::~UpdateLock() {
  if (fd_ >= 0) ::close(fd_);
}

std::optional<UpdateLock> UpdateLock::try_acquire(const fs::path& data_dir) {
  std::error_code ec;
  fs::create_directories(data_dir, ec);
  int fd =
      ::open((data_dir / "updates.lock").c_str(), O_RDWR | O_CREAT | O_CLOEXEC | O_NOFOLLOW, 0600);
  if (fd < 0) return std::nullopt;
  if (::flock(fd, LOCK_EX | LOCK_NB) != 0) {
    ::close(fd);
    return std::nullopt;
  }
  UpdateLock lock;
  lock.fd_ = fd;
  return lock;
}

// The lock is held until the function returns, covering both the leftovers beside the install and
// the downloads folder.
void clean_up_at_start(const fs::path& data_dir, const InstallEnv& env) {
  auto lock = UpdateLock::try_acquire(data_dir);
  if (!lock) {
    base::log::info(LOG,
                    "another copy of the program is updating; its update files are left alone");
    return;
  }
  if (auto t = desktop_entry(env)) staged_names(*t);
  std::error_code ec;
  const fs::path updates = data_dir / "updates";
  // The link itself is examined: a real folder is emptied and removed, while for a link only the
  // link goes and its target stays.
  auto st = fs::symlink_status(updates, ec);
  if (!ec && fs::is_directory(st))
    fs::remove_all(updates, ec);
  else if (!ec && fs::is_symlink(st))
    fs::remove(updates, ec);
}

std::string to_string(const FlowError& e) {
  return std::visit(base::overloaded{
                        [](const FlowError::Folder& f) {
                          return fmt::format("the downloads folder could not be made: {}",
                                             f.detail);
                        },
                        [](const provision::DownloadError& d) { return provision::to_string(d); },
                        [](const StagingError& s) { return to_string(s); },
                        [](const FlowError::Task& t) {
                          return fmt::format("the update task failed: {}", t.detail);
                        },
                    },
                    e.v);
}

// Downloads, checks and stages, but does not swap. Each path that returns reports once through
// sink.done, with either a Staged for apply or the error. It takes no UpdateLock itself, and
// clean_up_at_start deletes the same folder, so the caller must hold the lock.
void flow(const Target& t, const fs::path& data_dir, const std::string& url,
          const std::string& sha256, const FlowSink& sink, const FlowOptions& options) {
  const fs::path folder = data_dir / "updates";
  const fs::path path = folder / download_file_name(url);
  auto finish = [&](std::expected<Staged, FlowError> r) {
    if (sink.done) sink.done(std::move(r));
  };
  std::error_code ec;
  fs::create_directories(folder, ec);
  if (ec) {
    finish(std::unexpected(FlowError{FlowError::Folder{ec.message()}}));
    return;
  }
  provision::HttpClient client;
  client.ca_file = options.ca_file;
  provision::download::Request request;
  request.address = url;
  request.destination = path;
  request.expected_sha256 = sha256;
  request.cancel = options.cancel;
  if (sink.progress) {
    request.progress = [&](const provision::download::DownloadProgress& p) {
      sink.progress(Progress{p.total, p.received});
    };
  }
  std::expected<void, provision::DownloadError> got =
      std::unexpected(provision::DownloadError{provision::DownloadError::Canceled{}});
  // At least one attempt is made, even with attempts at 0 or below, so the initial Canceled value
  // is always overwritten.
  for (int attempt = 0; attempt < std::max(1, options.attempts); ++attempt) {
    got = provision::download::download_file(client, request);
    if (got) break;
    // Checked before the retry test, so a cancelled download does not start again.
    if (options.cancel && options.cancel->load()) break;
    // A damaged file is not worth another try; nor is a local failure.
    if (!std::holds_alternative<provision::DownloadError::Http>(got.error().v)) break;
    base::log::info(LOG, fmt::format("update download failed, trying again: {}",
                                     provision::to_string(got.error())));
  }
  if (!got) {
    finish(std::unexpected(FlowError{got.error()}));
    return;
  }
  std::expected<Staged, StagingError> staged =
      std::unexpected(StagingError{StagingError::NoPlace{}});
  // Some file system calls in stage, such as stepping through a folder, can throw; this turns that
  // into an ordinary error for sink.done.
  try {
    staged = stage(t, path, folder);
  } catch (const std::exception& ex) {
    finish(std::unexpected(FlowError{FlowError::Task{ex.what()}}));
    return;
  }
  if (!staged) {
    finish(std::unexpected(FlowError{staged.error()}));
    return;
  }
  finish(std::move(*staged));
}

}  // namespace tavro::services::self_update
