/*
 * Starts the program as a child in a folder and environment of its own, or opens its window inside
 * the test process, and hands tests the pictures, logs and exit status to check. ProgramRun owns
 * the child and its folder; stop and wait_for_log learn of the child's end through wait, which
 * keeps the status it reaps. WindowRun makes one screenshot run at the first request and answers
 * from memory afterwards. LiveWindow::run drives the frame code through Scripted, which calls the
 * test's script after each frame and notes the window commands, while a watchdog thread bounds the
 * run.
 */
#include "window_run.h"

#include <fcntl.h>
#include <png.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <atomic>
#include <condition_variable>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <mutex>
#include <thread>
#include <variant>

#include "files.h"
#include "passed_on.h"
#include "ui/frame/frame.h"
#include "ui/frame/renderer.h"
#include "ui/frame/scenes.h"
#include "ui/shell/app_client.h"
#include "ui/shell/interface_states.h"
#include "ui/toolkit/host.h"

extern char** environ;

namespace tavro::gui_testing {

namespace fs = std::filesystem;
using namespace std::chrono_literals;
using tavro::testing::read_file;

namespace {

// An empty path means the folder could not be made. mkdtemp writes the final name over the X's in
// place, so tmpl holds the real path afterwards.
fs::path make_temp(const std::string& name) {
  std::string tmpl = (fs::temp_directory_path() / ("tavro-" + name + "-XXXXXX")).string();
  if (::mkdtemp(tmpl.data()) == nullptr) return {};
  return tmpl;
}

}  // namespace

// ---- pictures ----

std::array<std::uint8_t, 4> Shot::pixel(int x, int y) const {
  // A point outside the picture reads as four zeros, so callers may probe past an edge.
  if (x < 0 || y < 0 || std::uint32_t(x) >= width || std::uint32_t(y) >= height) return {};
  // Four bytes a pixel, row by row: in a picture 10 wide, (3, 2) starts at byte (2 * 10 + 3) * 4 =
  // 92.
  const std::size_t at = (std::size_t(y) * width + std::size_t(x)) * 4;
  return {rgba[at], rgba[at + 1], rgba[at + 2], rgba[at + 3]};
}

// Mean of each channel, 0 to 255, over the whole pixels of `r`, held to the picture. Edges are cut
// to integers and the far one is left out: x from 2.7 to 5.9 covers columns 2, 3 and 4. A
// rectangle with no pixels gives zeros, which also keeps the division below from dividing by 0.
std::array<double, 4> Shot::region_mean(const ui::toolkit::Rect& r) const {
  const int x0 = std::max(0, static_cast<int>(r.min.x));
  const int y0 = std::max(0, static_cast<int>(r.min.y));
  const int x1 = std::min(static_cast<int>(width), static_cast<int>(r.max.x));
  const int y1 = std::min(static_cast<int>(height), static_cast<int>(r.max.y));
  std::array<double, 4> sum{};
  if (x1 <= x0 || y1 <= y0) return sum;
  for (int y = y0; y < y1; ++y) {
    for (int x = x0; x < x1; ++x) {
      const auto p = pixel(x, y);
      for (int c = 0; c < 4; ++c) sum[c] += p[c];
    }
  }
  const double n = static_cast<double>(x1 - x0) * static_cast<double>(y1 - y0);
  for (auto& s : sum) s /= n;
  return sum;
}

// True when every pixel equals the first, alpha included; a picture with no pixels counts as blank
// too.
bool Shot::blank() const {
  for (std::size_t i = 4; i + 3 < rgba.size(); i += 4) {
    if (rgba[i] != rgba[0] || rgba[i + 1] != rgba[1] || rgba[i + 2] != rgba[2] ||
        rgba[i + 3] != rgba[3])
      return false;
  }
  return true;
}

std::optional<Shot> read_png(const fs::path& path) {
  png_image image{};
  image.version = PNG_IMAGE_VERSION;
  if (png_image_begin_read_from_file(&image, path.c_str()) == 0) return std::nullopt;
  // Set between the two read calls so that libpng converts whatever the file holds to 8-bit RGBA,
  // the layout pixel and blank rely on. PNG_IMAGE_SIZE depends on it, so it must come before the
  // resize.
  image.format = PNG_FORMAT_RGBA;
  Shot shot;
  shot.width = image.width;
  shot.height = image.height;
  shot.rgba.resize(PNG_IMAGE_SIZE(image));
  if (png_image_finish_read(&image, nullptr, shot.rgba.data(), 0, nullptr) == 0) {
    png_image_free(&image);
    return std::nullopt;
  }
  return shot;
}

// The number after `field`= in the first line of the log that contains `line`, searched from where
// `line` begins: with "frame ms=12.5 n=3", line "frame" and field "ms" give 12.5. None when the
// line, the field or a number after it is absent.
std::optional<double> log_field(std::string_view log, std::string_view line,
                                std::string_view field) {
  const auto at = log.find(line);
  if (at == std::string_view::npos) return std::nullopt;
  const auto end = log.find('\n', at);
  // Cut at the line's end, so that a field of a later line is not taken for this one's.
  const std::string_view text = log.substr(at, end == std::string_view::npos ? end : end - at);
  const std::string key = std::string(field) + "=";
  const auto f = text.find(key);
  if (f == std::string_view::npos) return std::nullopt;
  // strtod needs a terminated string, which a view into the log does not give.
  const std::string number(text.substr(f + key.size()));
  char* stop = nullptr;
  const double v = std::strtod(number.c_str(), &stop);
  if (stop == number.c_str()) return std::nullopt;
  return v;
}

std::optional<std::uint64_t> peak_resident_kb(pid_t pid) {
  std::ifstream in("/proc/" + std::to_string(pid) + "/status");
  std::string line;
  while (std::getline(in, line)) {
    // The kernel's high-water mark of resident memory, in kB. strtoull skips the blanks after the
    // six characters of the label and stops at the unit.
    if (line.rfind("VmHWM:", 0) == 0) return std::strtoull(line.c_str() + 6, nullptr, 10);
  }
  return std::nullopt;
}

// TAVRO_PROGRAM_UNDER_TEST names another build of the program (a benchmark's "before").
fs::path program_path() {
  // A variable set to nothing counts as unset.
  if (const char* other = std::getenv("TAVRO_PROGRAM_UNDER_TEST"); other != nullptr && *other)
    return other;
  return TAVRO_PROGRAM;
}

// ---- ProgramRun ----

ProgramRun::ProgramRun(std::vector<std::string> args, std::map<std::string, std::string> env) {
  root_ = make_temp("run");
  if (root_.empty()) return;
  const fs::path home = root_ / "home";
  const fs::path runtime = root_ / "run";
  for (const auto& d : {home, runtime, data_dir()}) fs::create_directories(d);
  // The XDG rules want the runtime folder open to its owner alone; `replace` drops the group and
  // other bits the umask left.
  fs::permissions(runtime, fs::perms::owner_all, fs::perm_options::replace);
  // Built from nothing rather than from the test's environment, in three layers where a later one
  // wins: these defaults, the variables in passed_on_environment, then the caller's own.
  std::map<std::string, std::string> e{{"HOME", home.string()},
                                       {"XDG_RUNTIME_DIR", runtime.string()},
                                       {"XDG_CONFIG_HOME", (home / ".config").string()},
                                       {"TMPDIR", root_.string()},
                                       {"TAVRO_LOG", "debug"},
                                       {"NO_COLOR", "1"},
                                       {"PATH", "/usr/bin:/bin"}};
  for (const char* name : passed_on_environment) {
    if (const char* v = std::getenv(name)) e[name] = v;
  }
  for (auto& [k, v] : env) e[k] = v;
  out_ = root_ / "out";
  err_ = root_ / "err";
  std::vector<std::string> argv_s{program_path().string()};
  argv_s.insert(argv_s.end(), args.begin(), args.end());
  // These pointers reach into the strings of argv_s, which must not grow or change until the spawn
  // is done; envp leans on env_s in the same way. Both lists end in a null pointer.
  std::vector<char*> argv;
  for (auto& a : argv_s) argv.push_back(a.data());
  argv.push_back(nullptr);
  std::vector<std::string> env_s;
  for (auto& [k, v] : e) env_s.push_back(k + "=" + v);
  std::vector<char*> envp;
  for (auto& s : env_s) envp.push_back(s.data());
  envp.push_back(nullptr);
  posix_spawn_file_actions_t fa;
  posix_spawn_file_actions_init(&fa);
  posix_spawn_file_actions_addopen(&fa, 1, out_.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
  posix_spawn_file_actions_addopen(&fa, 2, err_.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
  posix_spawn_file_actions_addopen(&fa, 0, "/dev/null", O_RDONLY, 0);
  // The child works in root_, so relative arguments such as "shots" and "data" land in the folder
  // the destructor removes.
  posix_spawn_file_actions_addchdir_np(&fa, root_.c_str());
  spawned_at_ = std::chrono::steady_clock::now();
  if (posix_spawn(&pid_, argv_s[0].c_str(), &fa, nullptr, argv.data(), envp.data()) != 0) {
    // The pid is not to be relied on after a failed spawn; -1 makes wait, stop and the destructor
    // leave it alone.
    pid_ = -1;
  }
  posix_spawn_file_actions_destroy(&fa);
}

ProgramRun::~ProgramRun() {
  // Once status_ is set the child has been reaped and its pid may belong to another process, so it
  // is not signalled again.
  if (pid_ > 0 && !status_) {
    ::kill(pid_, SIGKILL);
    int st = 0;
    ::waitpid(pid_, &st, 0);
  }
  std::error_code ec;
  // Comes after the child is gone, so that it cannot write into the folder during the removal.
  if (!root_.empty()) fs::remove_all(root_, ec);
}

// The exit code, or 128 plus the signal's number for a child ended by one (SIGTERM, 15, gives
// 143). None while it still runs at the limit or if it never started. A limit of 0 still polls
// once, and later calls return the kept status.
std::optional<int> ProgramRun::wait(std::chrono::milliseconds limit) {
  if (pid_ <= 0) return std::nullopt;
  const auto until = std::chrono::steady_clock::now() + limit;
  while (!status_) {
    int st = 0;
    if (::waitpid(pid_, &st, WNOHANG) == pid_) {
      status_ = st;
      break;
    }
    if (std::chrono::steady_clock::now() > until) return std::nullopt;
    std::this_thread::sleep_for(2ms);
  }
  return WIFEXITED(*status_) ? WEXITSTATUS(*status_) : 128 + WTERMSIG(*status_);
}

bool ProgramRun::wait_for_log(std::string_view text, std::chrono::milliseconds limit) {
  const auto until = std::chrono::steady_clock::now() + limit;
  while (std::chrono::steady_clock::now() < until) {
    if (out().find(text) != std::string::npos) return true;
    // The child may have written the text between the read above and its end, so its output is
    // read once more before giving up.
    if (wait(0ms)) return out().find(text) != std::string::npos;
    std::this_thread::sleep_for(5ms);
  }
  return false;
}

// Asks with SIGTERM and waits; a child still running at the limit gives none and is left to the
// destructor's SIGKILL.
std::optional<int> ProgramRun::stop(std::chrono::milliseconds limit) {
  if (pid_ > 0 && !status_) ::kill(pid_, SIGTERM);
  return wait(limit);
}

std::string ProgramRun::out() const { return read_file(out_); }
std::string ProgramRun::err() const { return read_file(err_); }

// ---- WindowRun ----

WindowRun& WindowRun::shared() {
  static WindowRun run;
  return run;
}

void WindowRun::ensure_run() {
  if (ran_) return;
  // Set before the run, so that a failed one is not repeated by each test that asks.
  ran_ = true;
  ProgramRun p({"--screenshots", "shots", "--data-dir", "data"});
  if (!p.started()) return;
  status_ = p.wait(120s);
  log_ = p.out() + p.err();
  // The pictures must be read while `p` lives, since its destructor removes the folder. A scene
  // without a readable picture gets no entry, and shoot returns null for it.
  for (std::size_t i = 0; i < ui::frame::SCENE_COUNT; ++i) {
    if (auto shot = read_png(ui::frame::scenes::png_path(p.root() / "shots", i))) {
      shots_.emplace(std::string(ui::frame::SCENE_NAMES[i]), std::move(*shot));
    }
  }
}

const Shot* WindowRun::shoot(std::string_view scene) {
  ensure_run();
  auto found = shots_.find(scene);
  return found == shots_.end() ? nullptr : &found->second;
}

const std::string& WindowRun::log() {
  ensure_run();
  return log_;
}

std::optional<int> WindowRun::status() {
  ensure_run();
  return status_;
}

// ---- LiveWindow ----

namespace {

// The text a command has in the log; coordinates are cut to whole numbers, so 12.9 reads 12.
std::string describe(const ui::toolkit::WindowCommand& c) {
  return std::visit(
      [](const auto& cmd) -> std::string {
        using T = std::decay_t<decltype(cmd)>;
        if constexpr (std::is_same_v<T, ui::toolkit::command::Close>) {
          return "Close";
        } else if constexpr (std::is_same_v<T, ui::toolkit::command::Screenshot>) {
          return "Screenshot";
        } else if constexpr (std::is_same_v<T, ui::toolkit::command::SetTitle>) {
          return "SetTitle " + cmd.title;
        } else if constexpr (std::is_same_v<T, ui::toolkit::command::Focus>) {
          return "Focus";
        } else if constexpr (std::is_same_v<T, ui::toolkit::command::Fullscreen>) {
          return cmd.on ? "Fullscreen on" : "Fullscreen off";
        } else if constexpr (std::is_same_v<T, ui::toolkit::command::SetOuterPosition>) {
          return "SetOuterPosition " + std::to_string(static_cast<int>(cmd.position.x)) + "," +
                 std::to_string(static_cast<int>(cmd.position.y));
        } else if constexpr (std::is_same_v<T, ui::toolkit::command::Maximize>) {
          return "Maximize";
        } else {
          // Takes whatever alternative is left and reads its `size`; a new command without that
          // member needs a branch of its own to compile.
          return "SetInnerSize " + std::to_string(static_cast<int>(cmd.size.x)) + "x" +
                 std::to_string(static_cast<int>(cmd.size.y));
        }
      },
      c);
}

// Passes the host's calls on to the frame and adds the script to update. It keeps references, so
// the frame, script, log and flag must outlive it.
class Scripted final : public ui::toolkit::Application {
 public:
  Scripted(ui::frame::Frame& frame, const std::function<bool(ui::toolkit::Context&, int)>& script,
           std::vector<std::string>& log, const std::atomic<bool>& late)
      : frame_(frame), script_(script), log_(log), late_(late) {}
  void logic(ui::toolkit::Context& ui) override { frame_.logic(ui); }
  void update(ui::toolkit::Context& ui) override {
    frame_.update(ui);
    // Runs after the frame's own update, with numbers from 0, so commands pushed by either are in
    // the list taken next.
    const bool go = script_(ui, frames++);
    // The host runs the commands after the frame; they are noted on the way.
    auto commands = ui.take_commands();
    for (auto& c : commands) {
      log_.push_back(describe(c));
      ui.push_command(std::move(c));
    }
    // Closes when the script returns false or the time is up; closing_ keeps a further frame from
    // asking twice.
    if ((!go || late_) && !closing_) {
      closing_ = true;
      log_.push_back("Close");
      ui.push_command(ui::toolkit::command::Close{});
    }
  }
  bool close_requested(ui::toolkit::Context& ui) override { return frame_.close_requested(ui); }
  void presented(ui::toolkit::Context& ui) override { frame_.presented(ui); }
  void on_exit() override { frame_.on_exit(); }
  int frames = 0;

 private:
  ui::frame::Frame& frame_;
  const std::function<bool(ui::toolkit::Context&, int)>& script_;
  std::vector<std::string>& log_;
  const std::atomic<bool>& late_;
  bool closing_ = false;
};

}  // namespace

// True once things have settled and stayed so for one more frame. Unsettled at 0 ms, it asks for a
// frame at 100 ms; a frame that comes at 40 ms asks for the remaining 60 and changes nothing;
// settled at 100 ms, it asks for one more frame, and that one returns true if still settled.
bool IdleStart::begins(ui::toolkit::Context& ui, const ui::toolkit::Host& host, bool settled) {
  using namespace std::chrono_literals;
  const auto now = std::chrono::steady_clock::now();
  if (asked_ && now < *asked_) {
    // Rounded up, as rounding down could wake the window just before the time is reached.
    ui.request_repaint_after(std::chrono::ceil<std::chrono::milliseconds>(*asked_ - now));
    return false;
  }
  if (!settled || !host.fonts_settled()) {
    ui.request_repaint_after(100ms);
    asked_ = now + 100ms;
    next_ = false;
    return false;
  }
  if (!next_) {
    next_ = true;
    ui.request_repaint();
    return false;
  }
  return true;
}

LiveWindow::LiveWindow(app::harness::HarnessOptions options) : harness_(std::move(options)) {}

// Covers a run that returned early with an error, before its own call to stop.
LiveWindow::~LiveWindow() { harness_.stop(); }

std::expected<int, std::string> LiveWindow::run(
    const std::function<bool(ui::toolkit::Context& ui, int frame)>& script,
    std::chrono::milliseconds limit, std::optional<fs::path> screenshots) {
  auto options = ui::frame::window_options(
      harness_.startup.settings.ui, harness_.startup.settings.display, screenshots.has_value());
  auto host = ui::toolkit::Host::open(options, ui::toolkit::Renderer::OpenGl);
  if (!host) return std::unexpected(host.error());
  auto waker = (*host)->waker();
  harness_.services.repaint = [waker, r = harness_.repaints] {
    ++*r;
    waker();
  };
  harness_.services.repaint_now = [prompt = (*host)->prompt_waker(), r = harness_.repaints] {
    ++*r;
    prompt();
  };
  // A real window runs on real time: deadlines (the settings save, autoplay) fall due as they
  // would in the program, so an idle window goes quiet.
  harness_.services.clock = {};
  app::startup::Startup startup = harness_.startup;
  startup.screenshots = screenshots;
  harness_.renew_engine_log();
  auto client = ui::shell::AppFrameClient::create(startup, harness_.services, host->get());
  if (!client) return std::unexpected(client.error());
  harness_.adopt((*client)->app());
  // This and the two pointers below are there for the script while the window runs, and are
  // cleared before run returns.
  app_.emplace(app::harness::core_of((*client)->app()));
  ui_states_ = &(*client)->ui_states();
  host_ = host->get();
  (*client)->apply_at_start((*host)->main());
  ui::frame::Frame frame(**client, screenshots);
  command_log_.clear();
  std::atomic<bool> late{false};
  // The watchdog sleeps until the run ends or its time is up: it wakes for nothing else, so the
  // process's own processor time while the window idles is the program's.
  std::mutex over_mutex;
  std::condition_variable over_changed;
  bool over = false;
  std::thread watchdog([&, waker] {
    std::unique_lock lock(over_mutex);
    // False means the limit passed with the run still going. The flag alone would not be seen by
    // an idle window, so the waker brings on a frame in which Scripted reads it.
    if (!over_changed.wait_for(lock, limit, [&] { return over; })) {
      late = true;
      waker();
    }
  });
  Scripted app(frame, script, command_log_, late);
  const int status = (*host)->run(app);
  {
    // Changed under the lock, as otherwise the notice could fall between the watchdog's check and
    // its sleep and be lost, and join would last until the limit.
    std::lock_guard lock(over_mutex);
    over = true;
  }
  over_changed.notify_all();
  watchdog.join();
  frames_ = app.frames;
  last_frame_ms_ = (*host)->last_frame_ms();
  harness_.stop();
  app_.reset();
  ui_states_ = nullptr;
  host_ = nullptr;
  client->reset();
  return status;
}

}  // namespace tavro::gui_testing
