/*
 * Carries a launch from its arguments to the interface. The run function fills one Startup record
 * step by step and finally moves it into run_gui; a helper that returns an exit code ends the
 * launch there, and an empty result lets it go on. The order matters: the data folder must be
 * settled before the settings path is derived from it, and the settings loaded before the
 * crash-report consent is read from them. A screenshots run opens a sample record and skips the
 * offer to a running copy.
 */
#include "app/startup/startup.h"

#include <fcntl.h>
#include <fmt/format.h>
#include <stdlib.h>
#include <unistd.h>

#include <cstdio>
#include <string>

#include "app/screensaver/screensaver.h"
#include "app/startup/scene_record.h"
#include "base/overloaded.h"
#include "base/text.h"
#include "base/utf8.h"
#include "platform/crash_report/client.h"
#include "platform/crash_report/crash_handler.h"
#include "platform/crash_report/hook.h"
#include "platform/single_instance/single_instance.h"
#include "runtime/launch.h"
#include "runtime/relaunch.h"

#ifndef TAVRO_CRASH_REPORT_DSN
#define TAVRO_CRASH_REPORT_DSN ""
#endif

namespace tavro::app::startup {
namespace {

// Ignores the case of ASCII letters, so "WARN" and "Warning" give the same level. Other text gives
// none, which lets the filter's parser skip a bad directive.
std::optional<base::log::Level> level_from(std::string_view text) {
  std::string lower;
  for (char c : text) lower += static_cast<char>(c >= 'A' && c <= 'Z' ? c - 'A' + 'a' : c);
  if (lower == "trace") return base::log::Level::Trace;
  if (lower == "debug") return base::log::Level::Debug;
  if (lower == "info") return base::log::Level::Info;
  if (lower == "warn" || lower == "warning") return base::log::Level::Warn;
  if (lower == "error") return base::log::Level::Error;
  return std::nullopt;
}

// Puts one filter in front of several layers: a refused event reaches none of them. The filter is
// held by value, so later changes to the caller's filter have no effect here.
class FilterLayer : public base::log::Layer {
 public:
  FilterLayer(LogFilter filter, std::vector<std::shared_ptr<base::log::Layer>> inner)
      : filter_(std::move(filter)), inner_(std::move(inner)) {}
  void on_event(const base::log::Event& event) override {
    if (!filter_.allows(event.level, event.target)) return;
    for (const auto& layer : inner_) layer->on_event(event);
  }

 private:
  LogFilter filter_;
  std::vector<std::shared_ptr<base::log::Layer>> inner_;
};

// The lowest level the in-memory ring (the Logs window) keeps whatever TAVRO_LOG says.
constexpr base::log::Level RING_LEVEL = base::log::Level::Info;

// The ring's layer: what the filter lets through and every record from RING_LEVEL up.
class RingLayer : public base::log::Layer {
 public:
  RingLayer(LogFilter filter, base::LogRingHandle ring)
      : filter_(std::move(filter)), inner_(std::move(ring)) {}
  void on_event(const base::log::Event& event) override {
    // An event is dropped only when it is both below Info and refused by the filter. With the
    // filter "error" an Info event is still kept and a Debug one is not; with "debug" both are
    // kept.
    if (static_cast<int>(event.level) < static_cast<int>(RING_LEVEL) &&
        !filter_.allows(event.level, event.target))
      return;
    inner_.on_event(event);
  }

 private:
  LogFilter filter_;
  base::LogRingLayer inner_;
};

std::optional<std::filesystem::path> env_path(const char* name) {
  const char* v = std::getenv(name);
  if (v == nullptr || *v == '\0') return std::nullopt;
  return std::filesystem::path(v);
}

// Compares whole components, so "/data/games" is within "/data" but "/database" is not. A path is
// within itself. The work is on the text alone, so symbolic links are not followed. An outer path
// without components contains everything, which is why launch_folder tests system_root for being
// empty first.
bool is_within(const std::filesystem::path& inner, const std::filesystem::path& outer) {
  auto a = inner.lexically_normal();
  auto b = outer.lexically_normal();
  auto ia = a.begin();
  for (auto ib = b.begin(); ib != b.end(); ++ib) {
    // A trailing separator yields an empty last component; skipping it here and in the inner path
    // makes "/data/" equal to "/data".
    if (ib->empty()) continue;
    while (ia != a.end() && ia->empty()) ++ia;
    if (ia == a.end() || *ia != *ib) return false;
    ++ia;
  }
  return true;
}

std::string path_field(const std::optional<std::filesystem::path>& p) {
  return p ? p->string() : "none";
}

}  // namespace

// Reads the directives from left to right and skips those it cannot read. For "info, net=debug,
// net=loud" the default becomes Info, net gets Debug, and the last item is ignored because "loud"
// is no level. A later bare level replaces an earlier one.
LogFilter LogFilter::parse(std::string_view spec) {
  LogFilter f;
  while (!spec.empty()) {
    auto comma = spec.find(',');
    auto item = base::text::trim(spec.substr(0, comma), " \t");
    spec = comma == std::string_view::npos ? std::string_view() : spec.substr(comma + 1);
    if (item.empty()) continue;
    auto eq = item.find('=');
    if (eq == std::string_view::npos) {
      if (auto level = level_from(item)) f.default_level_ = *level;
      continue;
    }
    auto target = base::text::trim(item.substr(0, eq), " \t");
    auto level = level_from(base::text::trim(item.substr(eq + 1), " \t"));
    if (!target.empty() && level) f.targets_.emplace_back(std::string(target), *level);
  }
  return f;
}

bool LogFilter::allows(base::log::Level level, std::string_view target) const {
  const std::pair<std::string, base::log::Level>* best = nullptr;
  for (const auto& t : targets_) {
    // The match is on plain text, so a directive for "tavro" also covers "tavro_app". The >= lets
    // the later of two equally long targets win: "net=info,net=debug" gives Debug.
    if (target.substr(0, t.first.size()) == t.first &&
        (best == nullptr || t.first.size() >= best->first.size())) {
      best = &t;
    }
  }
  base::log::Level min = best != nullptr ? best->second : default_level_;
  return static_cast<int>(level) >= static_cast<int>(min);
}

base::log::Level LogFilter::lowest() const {
  base::log::Level lowest = default_level_;
  for (const auto& t : targets_) {
    if (static_cast<int>(t.second) < static_cast<int>(lowest)) lowest = t.second;
  }
  return lowest;
}

void install_logging(const LogFilter& filter, base::LogRingHandle ring) {
  // Removing the present layers first makes a repeated call replace the set-up instead of adding a
  // second printer.
  base::log::remove_all_layers();
  const bool lower = static_cast<int>(filter.lowest()) < static_cast<int>(RING_LEVEL);
  // The shared minimum must suit the more permissive of the two layers. With the filter "error" it
  // is Info, so the ring still gets its records and FilterLayer keeps them off the terminal. With
  // "net=trace" it drops to Trace.
  base::log::set_min_level(lower ? filter.lowest() : RING_LEVEL);
  base::log::add_layer(
      std::make_shared<FilterLayer>(filter, std::vector<std::shared_ptr<base::log::Layer>>{
                                                std::make_shared<base::log::TerminalLayer>()}));
  // The Logs window shows every level it offers whatever the terminal prints, and more when the
  // filter lets more through.
  if (ring) base::log::add_layer(std::make_shared<RingLayer>(filter, std::move(ring)));
}

bool same_components(const std::filesystem::path& a, const std::filesystem::path& b) {
  return is_within(a, b) && is_within(b, a);
}

std::optional<std::filesystem::path> launch_folder(
    const std::optional<std::filesystem::path>& cwd,
    const std::optional<std::filesystem::path>& exe,
    const std::optional<std::filesystem::path>& home,
    const std::optional<std::filesystem::path>& system_root) {
  if (!cwd || cwd->empty()) return std::nullopt;
  if (same_components(*cwd, cwd->root_path())) return std::nullopt;
  if (exe && exe->has_parent_path() && same_components(*cwd, exe->parent_path()))
    return std::nullopt;
  if (home && same_components(*cwd, *home)) return std::nullopt;
  // The system folder is ruled out with everything below it, while the home folder above is ruled
  // out only by equality: a "games" folder inside home is still offered.
  if (system_root && !system_root->empty() && is_within(*cwd, *system_root)) return std::nullopt;
  return cwd;
}

namespace screenshots {

std::string sample_record() { return std::string(sample_record_text()); }

std::string shown_path(const std::filesystem::path& path) {
  // The extra 20 spare a slightly long path from being cut: 120 bytes are shown whole, 121 are
  // cut. The head is rounded down and the tail's start up to a character boundary, so the parts
  // kept are at most 40 and 60 bytes.
  constexpr std::size_t HEAD = 40, TAIL = 60;
  const std::string text = path.string();
  if (text.size() <= HEAD + TAIL + 20) return text;
  // Cut at characters, not inside one.
  const std::size_t head = base::text::code_point_floor(text, HEAD);
  const std::size_t tail = base::text::code_point_ceil(text, text.size() - TAIL);
  return fmt::format("{}…{} ({} characters)", text.substr(0, head), text.substr(tail), text.size());
}

std::expected<void, base::IoError> check_output(const std::filesystem::path& folder) {
  const auto shown = shown_path(folder);
  if (folder.empty()) return std::unexpected(base::IoError::from_errno(ENOENT, "(no folder)"));
  std::error_code ec;
  std::filesystem::create_directories(folder, ec);
  if (ec) return std::unexpected(base::IoError::from_errno(ec.value(), shown));
  if (!std::filesystem::is_directory(folder, ec))
    return std::unexpected(base::IoError::from_errno(ENOTDIR, shown));
  // A file of the longest picture's name length, made and removed: a folder that takes it takes
  // every picture.
  const auto probe = folder / fmt::format(".tavro-probe-{:0>10}.png", ::getpid());
  // O_EXCL makes the open fail rather than touch an existing file, and the process number in the
  // name keeps two running copies apart. It is padded to ten digits, so 123 becomes 0000000123 and
  // the name's length stays the same.
  const int fd = ::open(probe.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC | O_NOFOLLOW, 0600);
  if (fd < 0) return std::unexpected(base::IoError::from_errno(errno, shown));
  ::close(fd);
  ::unlink(probe.c_str());
  return {};
}

std::expected<void, base::IoError> prepare(Startup& s) {
  if (!s.data_dir || s.data_dir->empty()) {
    std::error_code ec;
    auto tmp = std::filesystem::temp_directory_path(ec);
    if (ec) tmp = "/tmp";
    std::string tmpl = (tmp / "tavro-screenshots-XXXXXX").string();
    // The call replaces the X's inside tmpl with the name it chose, so the data folder may be read
    // from tmpl only after it succeeds.
    if (::mkdtemp(tmpl.data()) == nullptr)
      return std::unexpected(base::IoError::from_errno(errno, tmpl));
    s.data_dir = std::filesystem::path(tmpl);
  }
  std::error_code ec;
  std::filesystem::create_directories(*s.data_dir, ec);
  if (ec) return std::unexpected(base::IoError::from_errno(ec.value(), s.data_dir->string()));
  auto record = *s.data_dir / "reviewed.sgf";
  auto written = base::write_atomically(record, sample_record());
  if (!written) return std::unexpected(written.error());
  s.sgf = record;
  // The sample replaces whatever the command line named, so a link must not stay beside it.
  s.link.reset();
  return {};
}

}  // namespace screenshots

const std::string_view BUILD_CRASH_REPORT_DSN = TAVRO_CRASH_REPORT_DSN;

namespace {

// 4 and 5. Environment, then the option loop. An exit code when the run ends here (help, the
// version, an unknown option).
std::optional<int> read_arguments(const std::vector<std::string>& args, Startup& s) {
  auto parsed = parse_args(
      args, args_from_environment(std::getenv("TAVRO_DATA_DIR"), std::getenv("TAVRO_LOCALE")));
  StartupArgs a;
  if (std::holds_alternative<parsed::Help>(parsed)) {
    std::fwrite(USAGE.data(), 1, USAGE.size(), stdout);
    return 0;
  }
  if (std::holds_alternative<parsed::Version>(parsed)) {
    // A string_view need not end in a zero byte, so the length is passed as the precision.
    std::fprintf(stdout, "%.*s\n", static_cast<int>(VERSION_TEXT.size()), VERSION_TEXT.data());
    return 0;
  }
  if (const auto* bad = std::get_if<parsed::UnknownOption>(&parsed)) {
    std::fputs(unknown_option_text(bad->argument).c_str(), stderr);
    // Status 2 tells a wrong command line from a failed screenshots preparation, which gives 1.
    return 2;
  }
  a = std::get<parsed::Run>(std::move(parsed)).args;
  s.sgf = a.sgf;
  s.link = a.link;
  s.locale = a.locale;
  s.data_dir = a.data_dir;
  s.screenshots = a.screenshots;
  s.move = a.move;
  s.flags = a.flags;
  return std::nullopt;
}

// 7 and 8. The documented scenes, or the offer to a running copy. An exit code when the run ends
// here (the scenes' record could not be written, a running copy took the launch).
std::optional<int> scenes_or_running_copy(Startup& s,
                                          const std::optional<std::filesystem::path>& exe) {
  if (s.screenshots) {
    // Checked before prepare, so an unusable pictures' folder ends the run before a data folder or
    // sample record is made.
    if (auto checked = screenshots::check_output(*s.screenshots); !checked) {
      std::fprintf(stderr, "--screenshots: cannot write the pictures: %s\n",
                   checked.error().text.c_str());
      return 1;
    }
    if (auto prepared = screenshots::prepare(s); !prepared) {
      std::fprintf(stderr, "--screenshots: could not write the record to open: %s\n",
                   prepared.error().text.c_str());
      return 1;
    }
    return std::nullopt;
  }
  std::error_code ec;
  auto cwd = std::filesystem::current_path(ec);
  // When the current folder cannot be read, no launch folder is set and the start goes on.
  s.launch_folder = launch_folder(ec ? std::nullopt : std::optional(cwd), exe, env_path("HOME"),
                                  env_path("SystemRoot"));
  // Without a settings path no offer is made, and this copy simply starts.
  if (auto sp = settings::path(s.data_dir)) {
    auto launch = runtime::Launch::from_args(s.sgf, s.link);
    // False means a running copy has taken the launch, so this process ends with success.
    if (!platform::single_instance::offer_launch(*sp, launch, s.flags.new_instance)) {
      auto took = std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() -
                                                            s.process_start);
      base::log::debug("tavro", "the running copy took the launch",
                       {base::log::field("since_start_ms", took.count())});
      return 0;
    }
  }
  return std::nullopt;
}

// 9 to 11. The settings: path, clearing, loading.
void load_settings(Startup& s) {
  s.settings_path = settings::path(s.data_dir);
  // Without a path the settings stay at their defaults, nothing is cleared or loaded, and the user
  // gets a warning instead of an exit.
  if (!s.settings_path) {
    s.warnings.emplace_back(settings::warning::NoDirectory{});
    return;
  }
  if (s.flags.clear_settings) {
    // Clearing comes before loading so that the load sees its result. A failure here only adds a
    // warning, placed ahead of those from loading.
    if (auto w = settings::clear_file(*s.settings_path)) s.warnings.push_back(std::move(*w));
  }
  auto loaded = settings::load(*s.settings_path);
  s.settings = std::move(loaded.settings);
  for (auto& w : loaded.warnings) s.warnings.push_back(std::move(w));
  s.persist_withheld = loaded.persist_withheld;
}

// 12. Crash-report consent, and the reports a crash left behind.
void start_crash_reports(const Startup& s) {
  // Consent that was never given counts as refused. Consent and channel are both set before
  // pending reports are sent, so that these already go by them.
  platform::crash_report::set_crash_reports_allowed(
      s.settings.privacy.crash_reports.value_or(false));
  platform::crash_report::report_scope::set_beta_channel(s.settings.engine.channel ==
                                                         settings::Channel::Beta);
  if (s.settings_path) {
    auto crashes = s.settings_path->parent_path() / "crashes";
    platform::crash_report::send_pending_crashes(crashes);
    platform::crash_report::install_signal_handlers(crashes);
  }
}

}  // namespace

int run(const std::vector<std::string>& args, const std::optional<std::filesystem::path>& exe,
        const RunGui& run_gui) {
  Startup s;

  // 1. Crash reporter: the build's address, or one given for this run.
  std::string dsn(BUILD_CRASH_REPORT_DSN);
  // A variable that is set but empty also counts, and so removes the build's address for this run.
  if (const char* over = std::getenv("TAVRO_CRASH_REPORT_DSN")) dsn = over;
  // Held in a named local so that it lives until run_gui has returned; an unnamed result would be
  // destroyed at once.
  auto guard = platform::crash_report::init({.dsn = dsn, .release = std::string(RELEASE_NAME)});
  platform::crash_report::install_terminate_handler();

  // 2. Logging.
  s.event_ring = std::make_shared<base::LogRing>();
  const char* filter = std::getenv("TAVRO_LOG");
  install_logging(LogFilter::parse(filter != nullptr ? filter : ""), s.event_ring);
  runtime::remember_process_args(args);

  // 3. The screensaver is recognised before anything else.
  if (screensaver::mode_from_command_line(args, exe)) return 0;

  if (auto exit_code = read_arguments(args, s)) return *exit_code;

  // 6. The data folder, made absolute without touching the file system.
  if (s.data_dir && s.data_dir->empty()) s.data_dir.reset();
  if (s.data_dir) {
    std::error_code ec;
    auto abs = std::filesystem::absolute(*s.data_dir, ec);
    // If the path cannot be made absolute, it is kept as given and start-up goes on.
    if (!ec) s.data_dir = abs;
  }

  if (auto exit_code = scenes_or_running_copy(s, exe)) return *exit_code;
  load_settings(s);
  start_crash_reports(s);

  // 13.
  base::log::debug(
      "tavro", "startup arguments parsed",
      {base::log::field("sgf", path_field(s.sgf)),
       base::log::field("link", s.link.value_or("none")),
       base::log::field("data_dir", path_field(s.data_dir)),
       base::log::field("flags", fmt::format("clear_settings={} new_instance={}",
                                             s.flags.clear_settings, s.flags.new_instance))});

  // 14.
  return run_gui(std::move(s));
}

}  // namespace tavro::app::startup
