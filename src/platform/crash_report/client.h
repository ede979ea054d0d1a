#pragma once
// platform/crash_report/client.h: a small client of the crash-report service (its "envelope"
// endpoint).
//
// Events are captured on any thread, passed through the before-send hook, and sent in the
// background by a transport (libcurl by default). The client keeps the last breadcrumbs. One client
// is bound process-wide by `init`; its guard flushes what is queued when it goes away.
//
//   auto guard = crash_report::init({.dsn = build_dsn, .release = "tavro-app@0.6.2"});
//   crash_report::capture(event);        // dropped unless the user allowed reports
#include <chrono>
#include <cstdint>
#include <expected>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "platform/crash_report/event.h"

namespace tavro::platform::crash_report {

// The service address: scheme://public_key@host[:port]/[path/]project_id. https for any host; http
// only for this machine (127.0.0.1, ::1, localhost).
struct Dsn {
  std::string scheme{};
  std::string public_key{};
  std::string host{};  // with ":port" when given
  std::string path{};  // prefix before the project id, "" or "/prefix"
  std::string project_id{};
  std::string text{};  // as given

  static std::expected<Dsn, std::string> parse(std::string_view text);
  // scheme://host/path/api/<project>/envelope/
  [[nodiscard]] std::string envelope_url() const;
  // The value of the X-Sentry-Auth header.
  [[nodiscard]] std::string auth_header(std::string_view client_name) const;
};

// Sends one envelope; the service's HTTP status or the transport's error.
class Transport {
 public:
  virtual ~Transport() = default;
  virtual std::expected<long, std::string> send(const Dsn& dsn, const std::string& envelope) = 0;
};

// libcurl: POST to the envelope URL, http and https only, no redirects, bounded time.
std::shared_ptr<Transport> make_curl_transport();

struct ClientOptions {
  std::string dsn{};  // empty: the client is disabled and drops everything
  std::string release{};
  std::optional<std::string> environment{};
  std::size_t max_breadcrumbs = 100;
  std::shared_ptr<Transport> transport{};  // none: libcurl
  // The hook run before sending; none: crash_report_before_send.
  std::function<std::optional<Event>(Event)> before_send{};
};

class Client {
 public:
  explicit Client(ClientOptions options);
  ~Client();
  Client(const Client&) = delete;
  Client& operator=(const Client&) = delete;

  // True with a valid DSN.
  [[nodiscard]] bool enabled() const;

  // Completes the event (id, time, release, environment, breadcrumbs), runs the hook and queues it.
  // Returns the event id, or none when the event was dropped.
  std::optional<std::string> capture(Event event);
  // Like capture, but sends on the calling thread and waits at most `limit` (for crash handlers).
  std::optional<std::string> capture_now(Event event, std::chrono::milliseconds limit);

  void add_breadcrumb(Breadcrumb crumb);

  // Waits until the queue is empty, at most `limit`; true when it is.
  bool flush(std::chrono::milliseconds limit);

  // The envelope for an event as it would be sent (header line, item header, payload).
  [[nodiscard]] std::string envelope_for(const Event& event) const;

  struct Impl;

 private:
  std::unique_ptr<Impl> impl_{};
};

// Binds `client` process-wide (none unbinds).
void bind(std::shared_ptr<Client> client);
std::shared_ptr<Client> current();

// The guard of the bound client: flushes (at most 2 seconds) and unbinds when it goes away.
class Guard {
 public:
  Guard() = default;
  explicit Guard(std::shared_ptr<Client> client) : client_(std::move(client)) {}
  Guard(Guard&&) noexcept = default;
  Guard& operator=(Guard&&) noexcept = default;
  ~Guard();
  [[nodiscard]] Client* client() const { return client_.get(); }

 private:
  std::shared_ptr<Client> client_{};
};

// Makes a client from the options, binds it and returns its guard. A DSN that does not parse is
// logged and leaves the client disabled.
Guard init(ClientOptions options);

// Through the bound client; none without one.
std::optional<std::string> capture(Event event);
std::optional<std::string> capture_message(std::string message, std::string level = "error");
void add_breadcrumb(Breadcrumb crumb);

// A new random event id (32 lowercase hex digits) and the current time in RFC 3339.
std::string new_event_id();
std::string now_rfc3339();

}  // namespace tavro::platform::crash_report
