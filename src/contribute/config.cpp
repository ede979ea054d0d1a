/*
 * Prepares a run of the engine's contribute mode, from the stored account to a command line and a
 * configuration file. prepare_run drives the steps: it reads the account and password, has
 * RunTools build the command and prune old run files, then writes the configuration through the
 * check, quote and render functions. The same configuration path goes into the command and to the
 * writer, which ties the two together. Missing login, missing engine and input or output trouble
 * stay separate errors up to the caller. clean_stale_run_files stands apart and clears what an
 * earlier run left behind.
 */
#include "contribute/config.h"

#include <fcntl.h>
#include <fmt/format.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <fstream>

#include "base/log.h"
#include "base/overloaded.h"
#include "base/utf8.h"
#include "contribute/account_file.h"
#include "engine/child.h"
#include "engine/overrides.h"
#include "provision/choose.h"
#include "provision/records.h"

namespace tavro::contribute {

namespace {

constexpr std::string_view LOG_TARGET = "tavro_app::app::training";

// For values refused before any system call, where there is no errno to report.
ConfigError invalid(std::string message) {
  return ConfigError{std::make_error_code(std::errc::invalid_argument), std::move(message)};
}

ConfigError from_errno(int err, std::string message) {
  return ConfigError{std::error_code(err, std::generic_category()),
                     fmt::format("{}: {}", message, std::strerror(err))};
}

bool is_utf8(std::string_view s) { return base::text::is_valid_utf8(s); }

}  // namespace

std::string to_string(const StartError& e) {
  return std::visit(base::overloaded{
                        [](const start_error::NoLogin&) { return std::string("NoLogin"); },
                        [](const start_error::NoEngine&) { return std::string("NoEngine"); },
                        [](const start_error::Io& io) { return fmt::format("Io({})", io.message); },
                    },
                    e);
}

// Only the quote and the backslash are escaped: a"b\c becomes "a\"b\\c". Line breaks pass through
// unchanged, so config_value_check has to refuse them beforehand.
std::string quote_config_value(std::string_view value) {
  std::string out;
  out.reserve(value.size() + 2);
  out.push_back('"');
  for (char c : value) {
    if (c == '"' || c == '\\') out.push_back('\\');
    out.push_back(c);
  }
  out.push_back('"');
  return out;
}

std::expected<void, ConfigError> config_value_check(std::string_view key, std::string_view value) {
  if (value.find_first_of("\r\n") != std::string_view::npos)
    return std::unexpected(invalid(fmt::format("{} cannot be written to a KataGo config", key)));
  // Only these two keys must be filled; an empty value under another key passes.
  if (value.empty() && (key == "username" || key == "password"))
    return std::unexpected(invalid(fmt::format("{} cannot be empty in a KataGo config", key)));
  return {};
}

std::expected<std::string, ConfigError> render_contribute_cfg(const ContributeCfg& cfg) {
  // Each setting takes one line of the file, so a line break inside a value could start a setting
  // of its own. All three values are checked before any text is built, and the first refusal is
  // returned.
  for (auto [key, value] :
       {std::pair<std::string_view, std::string_view>{"serverUrl", cfg.server_url},
        {"username", cfg.username},
        {"password", cfg.password}}) {
    if (auto ok = config_value_check(key, value); !ok) return std::unexpected(ok.error());
  }
  const std::string home = cfg.home_data_dir.string();
  if (!is_utf8(home)) return std::unexpected(invalid("the data folder's path is not valid UTF-8"));
  if (auto ok = config_value_check("homeDataDir", home); !ok) return std::unexpected(ok.error());
  return fmt::format(
      "# Written by tavro for each run of katago contribute.\n"
      "serverUrl = {}\n"
      "username = {}\n"
      "password = {}\n"
      "maxSimultaneousGames = {}\n"
      "logGamesAsJson = true\n"
      "homeDataDir = {}\n",
      quote_config_value(cfg.server_url), quote_config_value(cfg.username),
      quote_config_value(cfg.password), cfg.max_simultaneous_games, quote_config_value(home));
}

std::expected<void, ConfigError> write_contribute_cfg(const std::filesystem::path& path,
                                                      const ContributeCfg& cfg) {
  // Rendering comes first, so a refused value returns before the old file is touched.
  auto text = render_contribute_cfg(cfg);
  if (!text) return std::unexpected(text.error());
  std::error_code ec;
  // A bare file name has no parent, and there is then no folder to create.
  if (path.has_parent_path()) {
    std::filesystem::create_directories(path.parent_path(), ec);
    if (ec)
      return std::unexpected(ConfigError{
          ec, fmt::format("creating {}: {}", path.parent_path().string(), ec.message())});
  }
  // Removing the old file lets O_EXCL succeed and gives the new one fresh 0600 bits, whatever
  // permissions the old one had.
  if (::unlink(path.c_str()) != 0 && errno != ENOENT)
    return std::unexpected(from_errno(errno, "removing " + path.string()));
  int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0600);
  if (fd < 0) return std::unexpected(from_errno(errno, "creating " + path.string()));
  std::string_view rest = *text;
  // A short write only shortens the rest: after 100 of 250 bytes, the loop goes on with the
  // remaining 150.
  while (!rest.empty()) {
    auto n = ::write(fd, rest.data(), rest.size());
    if (n < 0 && errno == EINTR) continue;
    if (n < 0) {
      int err = errno;
      ::close(fd);
      return std::unexpected(from_errno(err, "writing " + path.string()));
    }
    rest.remove_prefix(static_cast<std::size_t>(n));
  }
  // Flushing and closing are both checked, because a write error may surface only there.
  if (::fsync(fd) != 0) {
    int err = errno;
    ::close(fd);
    return std::unexpected(from_errno(err, "writing " + path.string()));
  }
  if (::close(fd) != 0) return std::unexpected(from_errno(errno, "writing " + path.string()));
  return {};
}

std::expected<engine::LaunchSpec, PathsError> default_contribute_paths(
    const std::optional<std::filesystem::path>& custom_katago,
    const std::filesystem::path& data_dir, const std::filesystem::path& cfg) {
  namespace fs = std::filesystem;
  provision::DataDirs dirs{data_dir};
  if (auto made = dirs.resolve(); !made) return std::unexpected(paths_error::Io{made.error().text});
  std::error_code ec;
  std::optional<fs::path> program;
  // A custom path that is not a regular file, or cannot be examined, is passed over without an
  // error, and the search goes on.
  if (custom_katago && fs::is_regular_file(*custom_katago, ec)) program = *custom_katago;
  if (!program) program = provision::install::installed_engine_program(dirs);
  if (!program) {
    auto found = engine::resolve_program("katago");
    if (!found) return std::unexpected(paths_error::NoKatago{});
    program = *found;
  }
  engine::LaunchSpec spec;
  spec.program = *program;
  spec.args = {"contribute", "-config", cfg.string(), "-base-dir", dirs.contribute().string()};
  // Taken from whichever program was chosen, so the certificate file and install record beside a
  // custom program or one found on PATH count as well.
  const auto folder = program->parent_path();
  if (fs::is_regular_file(folder / "cacert.pem", ec)) {
    spec.args.push_back("-cacerts");
    spec.args.push_back((folder / "cacert.pem").string());
  }
  // The record is optional: if it cannot be opened or parsed, the command stays as built so far,
  // without overrides or extra environment.
  std::ifstream in(folder / "install.json", std::ios::binary);
  if (in) {
    std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    if (auto record = provision::InstalledEngine::parse(bytes)) {
      std::vector<std::pair<std::string, std::string>> pairs(record->config.begin(),
                                                             record->config.end());
      spec = engine::launch_spec_with_overrides(std::move(spec), pairs);
      for (const auto& [k, v] : record->env) spec.env.emplace_back(k, v);
    }
  }
  return spec;
}

std::expected<std::size_t, std::string> prune_run_files(const std::filesystem::path& contribute_dir,
                                                        std::chrono::system_clock::time_point now) {
  namespace fs = std::filesystem;
  std::error_code ec;
  fs::directory_iterator runs(contribute_dir, ec);
  if (ec) {
    // No folder simply means no run has left files yet; other errors opening it are returned.
    if (ec == std::errc::no_such_file_or_directory) return std::size_t{0};
    return std::unexpected(ec.message());
  }
  // Whole seconds, to match the file times compared below.
  const auto now_s =
      std::chrono::duration_cast<std::chrono::seconds>(now.time_since_epoch()).count();
  std::size_t deleted = 0;
  for (const auto& run : runs) {
    std::error_code e;
    // is_directory follows links, so a link to a folder would pass it; the second test drops such
    // links.
    if (!run.is_directory(e) || run.is_symlink(e)) continue;
    // Ages are in seconds: 86,400 is one day and 2,592,000 is 30 days.
    for (auto [sub, max_age] : {std::pair<std::string_view, long long>{"tdata", 86'400},
                                {"sgfs", 2'592'000},
                                {"logs", 2'592'000}}) {
      const auto top = run.path() / sub;
      // symlink_status does not follow links, so a linked or absent subfolder is skipped.
      if (fs::is_symlink(fs::symlink_status(top, e)) ||
          !fs::is_directory(fs::symlink_status(top, e)))
        continue;
      // Links are never followed: a link inside is skipped as any other non-regular entry.
      fs::recursive_directory_iterator it(top, fs::directory_options::skip_permission_denied, e);
      // An error ends the walk of this subfolder only; the next subfolder and the next run are
      // still visited.
      for (; !e && it != fs::recursive_directory_iterator(); it.increment(e)) {
        struct stat st {};
        if (::lstat(it->path().c_str(), &st) != 0 || !S_ISREG(st.st_mode)) continue;
        const long long age =
            static_cast<long long>(now_s) - static_cast<long long>(st.st_mtim.tv_sec);
        // The limit is exclusive: under tdata a file aged 86,400 seconds stays and one aged 86,401
        // goes. A time in the future gives a negative age and is kept. Failed deletions are not
        // counted, and emptied folders remain.
        if (age > max_age && ::unlink(it->path().c_str()) == 0) ++deleted;
      }
    }
  }
  return deleted;
}

RunTools default_run_tools(std::optional<std::filesystem::path> custom_katago) {
  RunTools tools;
  // The lambda owns its copy of the path, so the tools can outlive this call. `now` stays empty,
  // which makes prepare_run use the system clock.
  tools.contribute_paths = [custom = std::move(custom_katago)](
                               const std::filesystem::path& data_dir,
                               const std::filesystem::path& cfg) {
    return default_contribute_paths(custom, data_dir, cfg);
  };
  tools.contribute_dirs = prune_run_files;
  return tools;
}

std::expected<PreparedRun, StartError> prepare_run(const std::filesystem::path& data_dir,
                                                   const RunTools& tools, std::uint32_t games,
                                                   settings::SecretStore& secrets) {
  const auto folder = data_dir / "contribute";
  auto account = read_account(folder);
  if (!account) return std::unexpected(start_error::Io{account.error()});
  // No account file and an empty name are treated alike: there is no login to run with.
  if (!*account || (*account)->name.empty()) return std::unexpected(start_error::NoLogin{});
  auto password = account_password(folder, **account, secrets);
  if (!password) return std::unexpected(start_error::Io{password.error()});
  // The lookup worked but neither the keyring nor the file had a password, which is a missing
  // login and not an Io error.
  if (!*password) return std::unexpected(start_error::NoLogin{});
  const auto cfg_path = folder / CONFIG_FILE_NAME;
  // Calling an empty std::function would throw, so a missing builder is reported as a missing
  // engine.
  if (!tools.contribute_paths) return std::unexpected(start_error::NoEngine{});
  auto spec = tools.contribute_paths(data_dir, cfg_path);
  if (!spec) {
    return std::unexpected(std::visit(
        base::overloaded{
            [](const paths_error::NoKatago&) -> StartError { return start_error::NoEngine{}; },
            [](const paths_error::Io& io) -> StartError { return start_error::Io{io.message}; },
        },
        spec.error()));
  }
  // Done before the configuration is written, because that file holds the password in the clear
  // and write_contribute_cfg does not set the folder's permissions.
  if (auto made = make_private_dir(folder); !made)
    return std::unexpected(start_error::Io{made.error()});
  if (tools.contribute_dirs) {
    auto now = tools.now ? tools.now() : std::chrono::system_clock::now();
    // Pruning is housekeeping: a failure is logged and the run goes on.
    if (auto pruned = tools.contribute_dirs(folder, now); !pruned)
      base::log::warn(LOG_TARGET, fmt::format("pruning {}: {}", folder.string(), pruned.error()));
  }
  ContributeCfg cfg{std::string(TRAINING_SERVER_URL), (*account)->name, **password,
                    data_dir / "katago-home", games};
  // Written last, so a failure in an earlier step leaves no new file with the password behind.
  if (auto written = write_contribute_cfg(cfg_path, cfg); !written)
    return std::unexpected(start_error::Io{written.error().message});
  return PreparedRun{std::move(*spec), cfg_path};
}

void clean_stale_run_files(const std::filesystem::path& contribute_dir) {
  // Each name is handled on its own, so failing to delete one does not keep the other. Files that
  // are already gone are passed over silently.
  for (auto name : {CONFIG_FILE_NAME, PID_FILE_NAME}) {
    const auto path = contribute_dir / name;
    if (::unlink(path.c_str()) != 0 && errno != ENOENT)
      base::log::warn(LOG_TARGET,
                      fmt::format("\tdeleting {}: {}", path.string(), std::strerror(errno)));
  }
  std::error_code ec;
  // Tested first because make_private_dir would create a missing folder, and start-up should only
  // tighten one that exists.
  if (std::filesystem::is_directory(contribute_dir, ec)) (void)make_private_dir(contribute_dir);
}

}  // namespace tavro::contribute
