#include "ui/shell/run_gui.h"

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <system_error>
#include <thread>

#include "app/analysis/engine_stats.h"
#include "app/settings_window/settings_sync.h"
#include "app/startup/args.h"
#include "base/file_read.h"
#include "base/json.h"
#include "base/log.h"
#include "i18n/assets.h"
#include "i18n/preload.h"
#include "platform/crash_report/client.h"
#include "platform/session_end/session_end.h"
#include "provision/gpu.h"
#include "provision/signature.h"
#include "services/feed_server.h"
#include "ui/atspi/bridge.h"
#include "ui/fonts/fonts.h"
#include "ui/frame/frame.h"
#include "ui/frame/renderer.h"
#include "ui/frame/text_locale.h"
#include "ui/frame/toolkit_services.h"
#include "ui/shell/app_client.h"
#include "ui/shell/service_bundle.h"
#include "ui/shell/startup_client.h"

namespace tavro::ui::shell {
namespace {
constexpr std::string_view RUN_GUI_TARGET = "tavro_app::app";

// Whether the settings file names an interface scale (without one the desktop's holds).
bool settings_hold_scale(const std::optional<std::filesystem::path>& path) {
  if (!path) return false;
  auto bytes = base::fileio::read_file(*path, 16U << 20);
  if (!bytes) return false;
  auto doc = base::json::parse(*bytes);
  // A file that cannot be read keeps its defaults; the start-up said so already.
  if (!doc || doc->kind != base::json::Kind::Object) return true;
  for (const auto& [name, section] : doc->members) {
    if (name != "display" || section.kind != base::json::Kind::Object) continue;
    for (const auto& member : section.members) {
      if (member.first == "interface_scale") return true;
    }
  }
  return false;
}

// Fills the process-wide device caches before the engine set-up needs them: the machine's GPUs
// and memory, and the release key (the first use of the crypto library sets it up).
void warm_up() {
  (void)provision::gpu::machine();
  (void)app::analysis::engine_stats::total_memory();
  (void)provision::manifest::verification_keys();
}

// What the first frame needs that does not need the window, made while it opens: the messages of
// the interface language, the font files and their definitions.
void prepare_first_frame(const std::vector<i18n::LanguageId>& requested) {
  const i18n::LanguageId language = i18n::preload_languages(requested);
  (void)fonts::font_files();
  (void)fonts::prepare(language);
  // Every carried message file was read for its characters, and the interface language's parsed:
  // their pages go back.
  i18n::assets::release_pages();
}

// Bug reports and suggestions go to the crash-report service the start-up bound: the build's
// address, or the one given for this run.
services::feedback::Sender feedback_sender() {
  services::feedback::Sender sender;
  std::string dsn(app::startup::BUILD_CRASH_REPORT_DSN);
  if (const char* over = std::getenv("TAVRO_CRASH_REPORT_DSN")) dsn = over;
  if (!dsn.empty()) {
    if (auto parsed = platform::crash_report::Dsn::parse(dsn)) sender.dsn = std::move(*parsed);
  }
  sender.release = std::string(app::startup::RELEASE_NAME);
  return sender;
}

// The real services (service_bundle.h) with the window's parts: its wake-up for every background
// event, the toolkit's clipboard and file dialogs.
app::core::AppServices app_services(toolkit::Host& host, const frame::ToolkitServices& toolkit) {
  app::core::AppServices services = program_services();
  services.repaint = host.waker();
  services.repaint_now = host.prompt_waker();
  services.dialogs = toolkit.dialogs;
  services.in_app_dialogs = toolkit.in_app;
  services.clipboard = toolkit.clipboard;
  services.feedback = feedback_sender();
  return services;
}
}  // namespace

int run_gui(app::startup::Startup startup) {
  const toolkit::Renderer renderer =
      frame::choose_renderer(startup.settings.display.renderer, frame::process_env());
  auto fonts = [languages = app::settings_window::requested_languages(
                    startup.locale, startup.settings.display.language)] {
    prepare_first_frame(languages);
  };
  try {
    std::thread(warm_up).detach();
    std::thread(std::move(fonts)).detach();
  } catch (const std::system_error&) {
    TAVRO_FATAL("failed to spawn thread");
  }
  if (!frame::use_utf8_text_locale())
    base::log::warn(RUN_GUI_TARGET, "no UTF-8 locale: window titles stay ASCII");
  toolkit::WindowOptions options = frame::window_options(
      startup.settings.ui, startup.settings.display, startup.screenshots.has_value());
  options.icon = fonts::window_icon();
  if (startup.settings_path && !startup.screenshots) {
    options.gui_state_file = startup.settings_path->parent_path() / "gui_state.ini";
  }
  // The desktop session's end closes the window without a question.
  options.ends_now = [] { return platform::session_end::requested(); };
  if (platform::session_end::requested()) {
    base::log::info(RUN_GUI_TARGET, "the session ended before the window opened: nothing to keep");
    return 0;
  }
  auto host = toolkit::Host::open(options, renderer);
  if (!host) {
    std::fprintf(stderr, "Error: %s\n", host.error().c_str());
    return 1;
  }
  platform::session_end::on_request((*host)->prompt_waker());
  (*host)->set_native_icon(options.icon);
  if (!startup.screenshots && !settings_hold_scale(startup.settings_path)) {
    const float scale = (*host)->desktop_scale();
    startup.settings.display.interface_scale = scale;
    base::log::debug(RUN_GUI_TARGET, "the desktop's scale",
                     {base::log::field("scale", static_cast<double>(scale))});
  }
  auto screenshots = startup.screenshots;
  const bool startup_serves_feed = !screenshots.has_value();
  // The desktop's file dialogs, except while the scenes are drawn.
  frame::ToolkitServices toolkit((*host)->waker(), !screenshots.has_value());
  app::core::AppServices services = app_services(**host, toolkit);
  // The client sets the interface's languages before it creates the App.
  auto client = AppFrameClient::create(std::move(startup), std::move(services), host->get());
  if (!client) TAVRO_FATAL("failed to start the background runtime");
  (*client)->apply_at_start((*host)->main());
  // The training games go out to the screensaver on the loopback port; a copy already serving
  // them keeps the port.
  services::feed::FeedHandle feed;
  const auto feed_server = startup_serves_feed ? services::feed::FeedServer::start(feed) : nullptr;
  if (feed_server) (*client)->app().set_feed_slot(feed);
  frame::Frame frame(**client, screenshots);
  frame::ToolkitFrame window(frame, toolkit);
  // Screen readers read the windows (the documented scenes are drawn for no one).
  std::unique_ptr<atspi::Bridge> reader_bridge;
  if (!screenshots)
    reader_bridge = atspi::Bridge::start({.name = "Tavro.AI", .wake = (*host)->waker()});
  (*host)->set_access_publisher(reader_bridge.get());
  const int status = (*host)->run(window);
  (*host)->set_access_publisher(nullptr);
  // The loop's end is its last use: a session that ends from here on finds the exit under way.
  platform::session_end::on_request({});
  // The session's end ends the process at once after the window (main.cpp): a bake of the fonts
  // is not waited for.
  if (platform::session_end::requested()) (*host)->leave_bake_running();
  base::log::debug(RUN_GUI_TARGET, "window closed");
  return status;
}

}  // namespace tavro::ui::shell
