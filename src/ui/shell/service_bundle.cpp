/*
 * Assembles the services the App is started with, most of them as callables the App runs later.
 * The catalogue client wraps the curl transport so that errors carry their address, and the update
 * check runs on a detached thread whose state is shared with the handle given back to the App.
 * Process path and arguments are read from Linux's /proc, so they need that file system mounted.
 */
#include "ui/shell/service_bundle.h"

#include <fmt/format.h>

#include <fstream>
#include <iterator>
#include <stop_token>
#include <system_error>
#include <thread>

#include "base/log.h"
#include "net/http.h"
#include "provision/http.h"
#include "runtime/blocking_jobs.h"
#include "services/self_update.h"
#include "services/update_check.h"

namespace tavro::ui::shell {
namespace {
constexpr std::string_view SERVICE_BUNDLE_TARGET = "tavro_app::app";
namespace up = services::updates;

// The program's transport for the catalogues: a failure names the address it was for.
class CatalogueTransport final : public net::HttpTransport {
 public:
  // `inner` must not be null: both methods call through it without a check.
  explicit CatalogueTransport(std::shared_ptr<net::HttpTransport> inner)
      : inner_(std::move(inner)) {}

  std::expected<net::HttpResponse, net::HttpError> perform(
      const net::HttpRequest& request, const net::HeadCallback& on_head) override {
    auto r = inner_->perform(request, on_head);
    // The old text is formatted before the assignment, so the detail ends up as the address, a
    // colon and the original error.
    if (!r) r.error().detail = fmt::format("{}: {}", request.url, r.error().text());
    return r;
  }

  std::expected<std::unique_ptr<net::HttpTransport>, net::HttpError> new_session() override {
    return inner_->new_session();
  }

 private:
  std::shared_ptr<net::HttpTransport> inner_;
};

// The running update check. Its thread owns what it uses; dropping the handle asks it to stop, and
// the program's exit does not wait for a check still talking to a slow server.
struct RunningCheck {
  // The checker is given references to the backend and the cells, so this record has to outlive
  // it.
  std::unique_ptr<up::CheckBackend> backend;
  std::shared_ptr<up::UpdateCells> cells;
  std::function<void(up::UpdateCheck)> report;
  std::stop_source stop;
};

// Returns a handle whose callback requests the stop, or null when no thread could be started.
app::updates::UpdateCheckHandle start_checks(const ServiceOptions& options,
                                             app::updates::UpdateCheckStart start) {
  up::ServerConfig config;
  config.data_dir = start.data_root;
  config.server = start.server;
  config.catalogue_override = start.catalogue_override;
  config.release_keys = options.release_keys;
  config.ca_file = options.ca_file;
  // Shared by the thread and the handle's callback: whichever lasts longer keeps the record alive.
  // A detached thread is never joined, so nothing it uses may live on this function's stack.
  auto run = std::make_shared<RunningCheck>();
  run->backend = up::make_server_backend(std::move(config));
  run->cells = std::move(start.cells);
  run->report = std::move(start.report);
  const std::uint64_t delay = start.initial_delay;
  try {
    std::thread([run, delay] {
      // Counted while it runs: a program ending during a request ends without running the
      // libraries' clean-up under it (the TLS library's tables go with its exit handlers).
      const runtime::DetachedJob counted;
      // An exception leaving a thread's function would terminate the whole program, so it is
      // caught and logged here and only the update check ends.
      try {
        up::UpdateChecker checker(*run->backend, *run->cells, run->report, delay);
        checker.run(run->stop.get_token());
      } catch (const std::exception& e) {
        base::log::warn("tavro_app::app::updates",
                        fmt::format("update check: the task ended: {}", e.what()));
      }
    }).detach();
  } catch (const std::system_error& e) {
    // The std::thread constructor throws system_error when the system refuses a new thread; the
    // program then goes on without an update check.
    base::log::warn("tavro_app::app::updates",
                    fmt::format("update check: the installer could not start: {}", e.what()));
    return nullptr;
  }
  base::log::info(SERVICE_BUNDLE_TARGET, "update check started",
                  {{"server", start.server}, {"first in seconds", std::to_string(delay)}});
  // A stop request only sets the token's state; the thread ends when the checker next acts on it.
  return std::make_shared<app::updates::UpdateCheckStop>([run] { run->stop.request_stop(); });
}
}  // namespace

app::engine_window::CatalogueClient catalogue_client(const ServiceOptions& options) {
  net::TransportOptions transport;
  // Without an extra authority file the transport keeps its default.
  if (options.ca_file) transport.ca_file = options.ca_file->string();
  app::engine_window::CatalogueClient catalogue;
  catalogue.client.base = net::HttpRequest{};
  catalogue.client.base.timeout = options.catalogue_timeout;
  catalogue.client.base.redirect_protocols = "https";
  catalogue.client.base.max_redirects = 5;
  catalogue.client.transport =
      std::make_shared<CatalogueTransport>(net::curl_transport(std::move(transport)));
  return catalogue;
}

// The kernel separates the arguments with NUL bytes: "tavro", NUL, "-v", NUL splits into "tavro"
// and "-v", and dropping the first leaves "-v". The last NUL adds no empty entry, because the loop
// stops once start reaches the size. Two NULs in a row do give an empty argument, which is kept.
std::vector<std::string> process_arguments() {
  std::ifstream in("/proc/self/cmdline", std::ios::binary);
  std::string all((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  std::vector<std::string> args;
  std::size_t start = 0;
  while (start < all.size()) {
    auto end = all.find('\0', start);
    if (end == std::string::npos) end = all.size();
    args.emplace_back(all.substr(start, end - start));
    start = end + 1;
  }
  // An unreadable file gives no arguments at all, and erasing from an empty vector would be
  // undefined.
  if (!args.empty()) args.erase(args.begin());
  return args;
}

app::core::AppServices program_services(const ServiceOptions& options) {
  app::core::AppServices services;
  services.launch_engine = app::engine_room::launch_engine_process;
  services.http = catalogue_client(options);
  services.release_keys = options.release_keys;
  // The options are captured by copy: the caller's may be the default argument, a temporary that
  // is gone when the App starts the check.
  services.start_update_check = [options](app::updates::UpdateCheckStart start) {
    return start_checks(options, std::move(start));
  };
  std::error_code ec;
  auto exe = std::filesystem::read_symlink("/proc/self/exe", ec);
  // When the link cannot be read, the path keeps its default value.
  if (!ec) services.program_path = std::move(exe);
  services.arguments = process_arguments();
  // Leftovers of an earlier self-update: the App calls this only while it holds the data folder.
  services.clean_up_updates = [](const std::filesystem::path& data_root) {
    services::self_update::clean_up_at_start(data_root, services::self_update::install_kind());
  };
  return services;
}

}  // namespace tavro::ui::shell
