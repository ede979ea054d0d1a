/*
 * Finds, loads, writes and deletes the settings document on disk, and turns what goes wrong into
 * values the caller can show. load reads the bytes and hands them to from_json_text; a text that
 * is rejected goes to damaged_warning, which tries to rename the file so that its content is kept.
 * A file that exists but cannot be read is left alone and sets persist_withheld. save_file does
 * not know that flag, so whoever saves must look at it first. save_file makes the text before it
 * takes the lock, and then writes under it.
 */
#include "settings/settings_file.h"

#include <fcntl.h>
#include <fmt/format.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <thread>

#include "base/file_read.h"
#include "base/log.h"
#include "base/overloaded.h"
#include "base/system_report.h"

namespace tavro::settings {

namespace {

constexpr std::string_view LOG_TARGET = "tavro_settings::file";

// Uses the same generic category as the error codes stored in the warnings, so text and code
// agree. Unlike std::strerror it returns a string of its own and not a pointer into a shared
// buffer.
std::string system_text(int err) { return std::error_code(err, std::generic_category()).message(); }

struct ReadFailure {
  int err = 0;
};

// Reads the whole file without blocking on a FIFO or device and without following it past
// MAX_FILE_SIZE. The error is the system's: EISDIR for a folder, EINVAL for another kind of file,
// EFBIG when too large.
std::expected<std::string, ReadFailure> read_all(const std::filesystem::path& file) {
  auto bytes = base::fileio::read_file(file, MAX_FILE_SIZE);
  if (!bytes) return std::unexpected(ReadFailure{bytes.error().err});
  return std::move(*bytes);
}

// For settings.json, index 0 gives settings.json.bad, 1 gives settings.json.bad.1 and 999 gives
// settings.json.bad.999. damaged_warning reads the index back out of this name, so the two must
// change together.
std::filesystem::path aside_name(const std::filesystem::path& file, std::size_t index) {
  std::string name = file.native() + ".bad";
  if (index > 0) {
    name += fmt::format(".{}", index);
  }
  return name;
}

std::string display(const std::filesystem::path& p) { return p.string(); }

}  // namespace

std::optional<std::filesystem::path> path(const std::optional<std::filesystem::path>& data_dir) {
  if (data_dir) {
    return *data_dir / FILE_NAME;
  }
  if (const char* xdg = std::getenv("XDG_CONFIG_HOME");
      xdg != nullptr) {  // NOLINT(concurrency-mt-unsafe)
    const std::filesystem::path config(xdg);
    // An empty or relative value fails this test and falls through to the home folder. Accepting
    // it would make the location depend on the working directory.
    if (config.is_absolute()) {
      return config / "tavro" / FILE_NAME;
    }
  }
  const std::string home = base::system_report::home_dir();
  // Without a home folder there is no path at all, which load_at reports as NoDirectory; a path
  // built from an empty string would be relative.
  if (home.empty()) {
    return std::nullopt;
  }
  return std::filesystem::path(home) / ".config" / "tavro" / FILE_NAME;
}

std::optional<std::filesystem::path> directory(
    const std::optional<std::filesystem::path>& data_dir) {
  auto file = path(data_dir);
  if (!file) {
    return std::nullopt;
  }
  return file->parent_path();
}

// Only looks for a name and moves nothing; the rename is done by damaged_warning.
std::optional<std::filesystem::path> move_aside(const std::filesystem::path& file,
                                                std::size_t first) {
  for (std::size_t i = first; i < ASIDE_NAME_COUNT; ++i) {
    auto name = aside_name(file, i);
    struct stat st {};
    // Any failure of stat counts as a free name, and stat follows links, so a dangling link looks
    // free too. The result is a candidate that the rename still has to confirm.
    if (::stat(name.c_str(), &st) != 0) {
      return name;
    }
  }
  return std::nullopt;
}

SettingsWarning damaged_warning(const std::filesystem::path& file, Problem problem) {
  // Starts out as Full, the outcome that stands when move_aside has no name left and the loop ends
  // without a break.
  warning::Damaged w{file, std::move(problem), aside::Full{}};
  std::size_t next = 0;
  while (auto name = move_aside(file, next)) {
    // Never replace an entry that appeared since the check.
    int rc = ::renameat2(AT_FDCWD, file.c_str(), AT_FDCWD, name->c_str(), RENAME_NOREPLACE);
    // ENOSYS means that the kernel lacks renameat2, and EINVAL that the file system does not
    // support the flag. The plain rename sets rc and errno anew, so the tests below judge
    // whichever call came last.
    if (rc != 0 && (errno == EINVAL || errno == ENOSYS)) {
      rc = ::rename(file.c_str(), name->c_str());
    }
    if (rc == 0) {
      w.aside = aside::Kept{*name};
      break;
    }
    if (errno == EEXIST) {
      // Recovers the index from the name and goes on after it: ".bad" gives 1, and for ".bad.12"
      // the five characters of ".bad." are skipped, 12 is read and next becomes 13. Since next
      // grows each time, the loop cannot try a name twice and must end.
      const std::string suffix = name->native().substr(file.native().size());
      next = suffix == ".bad" ? 1 : std::strtoul(suffix.c_str() + 5, nullptr, 10) + 1;
      continue;
    }
    // Other errors, such as a folder without write permission, would meet the next name as well,
    // so there is no second try.
    w.aside = aside::Failed{system_text(errno)};
    break;
  }
  SettingsWarning result = std::move(w);
  base::log::warn(LOG_TARGET, to_string(result));
  return result;
}

LoadedSettings load(const std::filesystem::path& file) {
  LoadedSettings loaded;
  auto bytes = read_all(file);
  if (!bytes) {
    // No file is the normal state of a first run: the defaults are returned without a warning, and
    // saving stays allowed.
    if (bytes.error().err == ENOENT) {
      return loaded;
    }
    // EINVAL is how read_all reports something that is not a regular file. The system's text for
    // it speaks of an invalid argument, so a clearer one is put in its place.
    const int err = bytes.error().err;
    loaded.warnings.push_back(
        warning::Unreadable{file, std::error_code(err, std::generic_category()),
                            err == EINVAL ? std::string("not a regular file") : system_text(err)});
    // The file may hold good settings that merely could not be read this time, and saving the
    // defaults would destroy them.
    loaded.persist_withheld = true;
    base::log::warn(LOG_TARGET, to_string(loaded.warnings.back()));
    return loaded;
  }
  auto settings = from_json_text(*bytes, &loaded.warnings);
  if (settings) {
    loaded.settings = std::move(*settings);
    return loaded;
  }
  // loaded.settings still holds the defaults here, because it is assigned only after a successful
  // read.
  loaded.warnings.push_back(damaged_warning(file, std::move(settings.error())));
  return loaded;
}

LoadedSettings load_at(const std::optional<std::filesystem::path>& file) {
  if (file) {
    return load(*file);
  }
  LoadedSettings loaded;
  loaded.warnings.push_back(warning::NoDirectory{});
  return loaded;
}

std::optional<SettingsWarning> clear_file(const std::filesystem::path& file) {
  if (::unlink(file.c_str()) == 0 || errno == ENOENT) {
    return std::nullopt;
  }
  // errno is saved at once, since building the path and the strings of the warning may change it.
  const int err = errno;
  return warning::NotCleared{file, std::error_code(err, std::generic_category()), system_text(err)};
}

std::expected<void, base::IoError> save_file(const Settings& settings,
                                             const std::filesystem::path& file) {
  const auto parent = file.parent_path();
  // A bare file name has an empty parent, and for a file directly in the root the parent "/" has
  // an empty filename. In both cases there is no folder to create.
  if (!parent.empty() && !parent.filename().empty()) {
    std::error_code ec;
    std::filesystem::create_directories(parent, ec);
    if (ec) {
      return std::unexpected(
          base::IoError::from_errno(ec.value(), "could not create " + display(parent)));
    }
  }
  std::string text;
  // The text is complete before the lock file is opened, so a failure here leaves the existing
  // settings as they were and holds up no other copy. Exceptions become an IoError because callers
  // expect failures in the result.
  try {
    text = to_json_text(settings);
  } catch (const std::exception& e) {
    base::IoError error;
    error.kind = base::IoError::Kind::Other;
    error.text = e.what();
    return std::unexpected(std::move(error));
  }
  // Two copies of the program on one data folder take turns: each write holds the lock file
  // beside the settings, so that no write of one lands in the middle of the other's.
  const auto lock_path = std::filesystem::path(file).concat(".lock");
  // O_CLOEXEC matters for the lock: flock belongs to the open file description, and a child
  // program that inherited it would keep the lock after the close below. The lock file is left in
  // place on purpose of the protocol: if it were deleted, one copy could hold the old file while
  // another locks a new one.
  const int fd = ::open(lock_path.c_str(), O_RDWR | O_CREAT | O_CLOEXEC | O_NOFOLLOW, 0600);
  if (fd < 0) return base::write_atomically(file, text);  // a read-only folder fails below anyway
  // A steady clock keeps the wait at its set length when the system time is changed meanwhile.
  const auto deadline = std::chrono::steady_clock::now() + SETTINGS_LOCK_WAIT;
  // flock has no time limit of its own, so it is asked without blocking and repeated every 5 ms;
  // with a wait of 3000 ms that makes about 600 tries at most.
  while (::flock(fd, LOCK_EX | LOCK_NB) != 0) {
    // EWOULDBLOCK means that someone else holds the lock and EINTR that a signal came in between;
    // both are worth another try until the deadline. Any other error ends the wait at once. errno
    // is tested first, before the clock call could change it.
    if ((errno != EWOULDBLOCK && errno != EINTR) || std::chrono::steady_clock::now() >= deadline) {
      ::close(fd);
      base::IoError error;
      error.kind = base::IoError::Kind::Other;
      error.text = "another copy of the program is writing " + display(file);
      return std::unexpected(std::move(error));
    }
    std::this_thread::sleep_for(std::chrono::milliseconds(5));
  }
  // The result is kept in a variable so that the descriptor is closed, and the lock released,
  // whether or not the write succeeded.
  auto written = base::write_atomically(file, text);
  ::close(fd);  // releases the lock
  return written;
}

std::string_view to_string(const Problem& p) {
  return std::visit(
      base::overloaded{[](const problem::NotObject&) { return std::string_view("object"); },
                       [](const problem::Parse&) { return std::string_view("parse"); },
                       [](const problem::NotSettings&) { return std::string_view("settings"); }},
      p);
}

std::string_view to_string(const Aside& a) {
  return std::visit(
      base::overloaded{[](const aside::Kept&) { return std::string_view("kept"); },
                       [](const aside::Full&) { return std::string_view("full"); },
                       [](const aside::Failed&) { return std::string_view("failed"); }},
      a);
}

std::string_view message_id(const SettingsWarning& w) {
  // Reads the constant from whichever alternative is held. A new warning type without a MESSAGE
  // does not compile here; remove_cvref_t is needed because decltype(v) is a reference type.
  return std::visit([](const auto& v) { return std::remove_cvref_t<decltype(v)>::MESSAGE; }, w);
}

std::string to_string(const SettingsWarning& w) {
  // There is no catch-all handler, so a new kind of warning fails to compile until it has a text.
  return std::visit(
      base::overloaded{
          [](const warning::Unreadable& v) {
            return fmt::format(
                "could not read {}: {}; using the default settings for this "
                "session and leaving the file untouched, so nothing is saved "
                "over it",
                display(v.path), v.error);
          },
          [](const warning::Damaged& v) {
            // The sentence is joined from path, problem and outcome, so each later part brings its
            // own leading space or punctuation. A list kept under the first name reads:
            // settings.json is not a settings object; it has been kept as settings.json.bad and
            // the default settings are in use.
            std::string text = display(v.path);
            text += std::visit(
                base::overloaded{[](const problem::NotObject&) {
                                   return std::string(" is not a settings object");
                                 },
                                 [](const problem::Parse& p) {
                                   return fmt::format(" could not be parsed ({})", p.detail);
                                 },
                                 [](const problem::NotSettings& p) {
                                   return fmt::format(" is not a settings document ({})", p.detail);
                                 }},
                v.problem);
            text += std::visit(
                base::overloaded{[](const aside::Kept& k) {
                                   return fmt::format(
                                       "; it has been kept as {} and the default settings "
                                       "are in use",
                                       display(k.path));
                                 },
                                 [](const aside::Full&) {
                                   return fmt::format(
                                       ", and could not be moved aside ({} earlier copies "
                                       "already exist); the default settings are in use",
                                       ASIDE_NAME_COUNT);
                                 },
                                 [](const aside::Failed& f) {
                                   return fmt::format(
                                       ", and could not be moved aside ({}); the default "
                                       "settings are in use",
                                       f.error);
                                 }},
                v.aside);
            return text;
          },
          [](const warning::NotCleared& v) {
            return fmt::format("could not delete {}: {}", display(v.path), v.error);
          },
          [](const warning::NoDirectory&) {
            return std::string(
                "no configuration directory on this platform; settings will "
                "not be saved");
          },
          [](const warning::UrlRefused& v) {
            return fmt::format(
                "the address {} in {} was refused ({}); the default address is "
                "used",
                v.url, v.key, v.reason);
          }},
      w);
}

}  // namespace tavro::settings
