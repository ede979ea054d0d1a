/*
 * Parses the service address, completes events and delivers them as envelopes over libcurl. A
 * captured event is filled in and passed through the hook on the caller's thread, then queued as
 * text for one worker thread, which sends envelopes in order; capture_now skips the queue and uses
 * a thread of its own. The client's mutex covers the queue, the breadcrumbs and the two worker
 * flags, while a separate mutex covers the process-wide binding. Destroying a client discards what
 * is still queued, so flush has to come first, as the guard does.
 */
#include "platform/crash_report/client.h"

#include <fmt/format.h>

#include <cctype>
#include <condition_variable>
#include <deque>
#include <future>
#include <mutex>
#include <nlohmann/json.hpp>
#include <random>
#include <thread>
#include <vector>

#include "base/log.h"
#include "net/curl_library.h"
#include "net/http.h"
#include "net/url.h"
#include "platform/crash_report/hook.h"

namespace tavro::platform::crash_report {
namespace {

constexpr std::string_view TARGET = "tavro_app::crash_report";
constexpr std::string_view CLIENT_NAME = "tavro-crash-report/0.6.2";

// Reports the whole block as consumed; libcurl treats a smaller count as a write error and would
// fail the transfer.
size_t discard_body(char*, size_t size, size_t n, void*) { return size * n; }

// One exchange through the libcurl opened at run time: the request's method, address, headers,
// body, time limits and user agent; no redirects are followed and the answer's body is not read.
std::expected<net::HttpResponse, net::HttpError> perform(const net::HttpRequest& request) {
  const net::CurlLibrary& c = net::CurlLibrary::get();
  if (!c.ok)
    return std::unexpected(
        net::HttpError{.kind = net::HttpError::Kind::Network, .detail = net::CURL_UNAVAILABLE});
  CURL* curl = c.easy_init();
  if (curl == nullptr)
    return std::unexpected(net::HttpError{.kind = net::HttpError::Kind::Network,
                                          .detail = "could not start the HTTP client"});
  std::vector<std::string> lines;
  lines.reserve(request.headers.size());
  curl_slist* headers = nullptr;
  for (const auto& [name, value] : request.headers) {
    lines.push_back(fmt::format("{}: {}", name, value));
    headers = c.slist_append(headers, lines.back().c_str());
  }
  c.easy_setopt(curl, CURLOPT_URL, request.url.c_str());
  c.easy_setopt(curl, CURLOPT_HTTPHEADER, headers);
  if (request.method == "POST") {
    c.easy_setopt(curl, CURLOPT_POST, 1L);
    // libcurl keeps this pointer without copying the body, so the request must stay unchanged
    // until easy_perform returns.
    c.easy_setopt(curl, CURLOPT_POSTFIELDS, request.body.data());
    // The explicit size stops libcurl from measuring the body with strlen, which would cut it at a
    // zero byte.
    c.easy_setopt(curl, CURLOPT_POSTFIELDSIZE_LARGE, static_cast<curl_off_t>(request.body.size()));
  }
  c.easy_setopt(curl, CURLOPT_PROTOCOLS_STR, "http,https");
  c.easy_setopt(curl, CURLOPT_FOLLOWLOCATION, 0L);
  // Keeps libcurl from using signals for its timeouts, which does not go well with several
  // threads.
  c.easy_setopt(curl, CURLOPT_NOSIGNAL, 1L);
  c.easy_setopt(curl, CURLOPT_CONNECTTIMEOUT_MS,
                static_cast<long>(request.connect_timeout.count()));
  c.easy_setopt(curl, CURLOPT_TIMEOUT_MS, static_cast<long>(request.timeout.count()));
  if (!request.user_agent.empty())
    c.easy_setopt(curl, CURLOPT_USERAGENT, request.user_agent.c_str());
  c.easy_setopt(curl, CURLOPT_WRITEFUNCTION, &discard_body);
  CURLcode rc = c.easy_perform(curl);
  // Stays 0 when the transfer ends before any status line arrives.
  long status = 0;
  c.easy_getinfo(curl, CURLINFO_RESPONSE_CODE, &status);
  // The handle refers to the header list during the transfer, so the list is freed only
  // afterwards.
  c.slist_free_all(headers);
  c.easy_cleanup(curl);
  if (rc != CURLE_OK) {
    auto kind = rc == CURLE_OPERATION_TIMEDOUT ? net::HttpError::Kind::Timeout
                                               : net::HttpError::Kind::Network;
    return std::unexpected(net::HttpError{.kind = kind,
                                          .detail = std::string(c.easy_strerror(rc)),
                                          .curl_code = static_cast<int>(rc),
                                          .status = static_cast<std::uint16_t>(status)});
  }
  net::HttpResponse response;
  response.status = static_cast<std::uint16_t>(status);
  response.effective_url = request.url;
  return response;
}

class CurlTransport : public Transport {
 public:
  std::expected<long, std::string> send(const Dsn& dsn, const std::string& envelope) override {
    net::HttpRequest request;
    request.method = "POST";
    request.url = dsn.envelope_url();
    request.headers = {{"Content-Type", "application/x-sentry-envelope"},
                       {"X-Sentry-Auth", dsn.auth_header(CLIENT_NAME)}};
    request.body = envelope;
    request.timeout = std::chrono::seconds(30);
    request.connect_timeout = std::chrono::seconds(10);
    request.redirect_protocols.clear();
    request.user_agent = std::string(CLIENT_NAME);
    auto reply = perform(request);
    // Only the wording survives here; the error's kind and codes are dropped because the caller
    // just logs it.
    if (!reply) return std::unexpected(reply.error().detail);
    return static_cast<long>(reply->status);
  }
};

std::mutex g_bound_mutex;
std::shared_ptr<Client> g_bound;

}  // namespace

std::expected<Dsn, std::string> Dsn::parse(std::string_view text) {
  Dsn d;
  d.text = std::string(text);
  auto scheme_end = text.find("://");
  if (scheme_end == std::string_view::npos) return std::unexpected("the address has no scheme");
  d.scheme = std::string(text.substr(0, scheme_end));
  auto rest = text.substr(scheme_end + 3);
  auto at = rest.find('@');
  if (at == std::string_view::npos || at == 0)
    return std::unexpected("the address has no public key");
  d.public_key = std::string(rest.substr(0, at));
  // Letters and digits only: the key goes unquoted into the comma-separated auth header. This also
  // refuses a "key:secret" pair.
  for (char c : d.public_key) {
    if (!std::isalnum(static_cast<unsigned char>(c)))
      return std::unexpected("the public key is not plain text");
  }
  rest = rest.substr(at + 1);
  auto slash = rest.find('/');
  if (slash == std::string_view::npos || slash == 0)
    return std::unexpected("the address has no host or project");
  d.host = std::string(rest.substr(0, slash));
  // Trailing slashes go first, then the last slash splits the path: "/pre/42/" gives path "/pre"
  // and project "42", and "/42" gives an empty path. If only slashes were there, nothing is left,
  // rfind returns npos, npos + 1 wraps to 0, and the empty project is refused below.
  auto path = rest.substr(slash);
  while (!path.empty() && path.back() == '/') path.remove_suffix(1);
  auto last = path.rfind('/');
  d.project_id = std::string(path.substr(last + 1));
  d.path = std::string(path.substr(0, last));
  if (d.project_id.empty()) return std::unexpected("the address has no project");
  for (char c : d.project_id) {
    if (!std::isdigit(static_cast<unsigned char>(c)))
      return std::unexpected("the project is not a number");
  }
  for (char c : d.host) {
    if (std::isspace(static_cast<unsigned char>(c)) || c == '?' || c == '#')
      return std::unexpected("bad host");
  }
  // Applied to the whole address as given, after its parts have passed, so a malformed address
  // gets the more precise message.
  if (net::is_https_or_loopback(d.text)) return d;
  return std::unexpected("crash reports go over https only (http only to this machine)");
}

std::string Dsn::envelope_url() const {
  return fmt::format("{}://{}{}/api/{}/envelope/", scheme, host, path, project_id);
}

std::string Dsn::auth_header(std::string_view client_name) const {
  return fmt::format("Sentry sentry_version=7, sentry_client={}, sentry_key={}", client_name,
                     public_key);
}

std::shared_ptr<Transport> make_curl_transport() { return std::make_shared<CurlTransport>(); }

std::string new_event_id() {
  // One generator for each thread, seeded on first use, so threads make ids without sharing state.
  static thread_local std::mt19937_64 rng(std::random_device{}());
  // Padding to 16 digits for each half keeps the id at 32 digits even when a number has leading
  // zeros.
  return fmt::format("{:016x}{:016x}", rng(), rng());
}

std::string now_rfc3339() {
  using namespace std::chrono;
  auto now = system_clock::now();
  auto secs = time_point_cast<seconds>(now);
  // What is left after cutting to whole seconds: 12.034 s gives second 12 and 34 ms, printed as
  // "12.034".
  auto ms = duration_cast<milliseconds>(now - secs).count();
  std::time_t t = system_clock::to_time_t(secs);
  std::tm tm{};
  gmtime_r(&t, &tm);
  return fmt::format("{:04}-{:02}-{:02}T{:02}:{:02}:{:02}.{:03}Z", tm.tm_year + 1900, tm.tm_mon + 1,
                     tm.tm_mday, tm.tm_hour, tm.tm_min, tm.tm_sec, ms);
}

// The options, address and transport are set before the worker starts and then read without the
// lock; the queue, crumbs, sending and stopping are touched only with the mutex held.
struct Client::Impl {
  ClientOptions options;
  std::optional<Dsn> dsn;
  std::shared_ptr<Transport> transport;

  std::mutex mutex;
  std::condition_variable wake;
  std::condition_variable idle;
  std::deque<std::string> queue;
  std::deque<Breadcrumb> crumbs;
  bool sending = false;
  bool stopping = false;
  std::thread worker;

  // A failure is logged at debug level and the envelope is gone; there is no retry.
  void send_one(const std::string& envelope) {
    auto r = transport->send(*dsn, envelope);
    if (!r) {
      base::log::debug(TARGET, fmt::format("a crash report was not sent: {}", r.error()));
    } else if (*r < 200 || *r >= 300) {
      base::log::debug(TARGET, fmt::format("the crash-report service answered {}", *r));
    }
  }

  void run() {
    std::unique_lock lock(mutex);
    for (;;) {
      wake.wait(lock, [&] { return stopping || !queue.empty(); });
      // The wait ended with nothing queued, so stopping must be set. Queued work wins over
      // stopping, which is why the destructor empties the queue to end the loop soon.
      if (queue.empty()) return;
      std::string envelope = std::move(queue.front());
      queue.pop_front();
      // Set before unlocking: the envelope has left the queue, and without the flag flush would
      // take an empty queue for finished work.
      sending = true;
      // A send may take many seconds; captures and breadcrumbs must not wait for it.
      lock.unlock();
      send_one(envelope);
      lock.lock();
      sending = false;
      if (queue.empty()) idle.notify_all();
    }
  }

  // Fills in only what the event lacks, so values set by the caller win. The hook runs last, sees
  // the completed event and may change it or drop it by returning none.
  std::optional<Event> prepare(Event event) {
    if (!dsn) return std::nullopt;
    if (event.event_id.empty()) event.event_id = new_event_id();
    if (event.timestamp.empty()) event.timestamp = now_rfc3339();
    if (!event.release && !options.release.empty()) event.release = options.release;
    if (!event.environment && options.environment) event.environment = options.environment;
    {
      // The lock ends with this block, so the hook below may itself add a breadcrumb without
      // deadlock.
      std::lock_guard lock(mutex);
      if (event.breadcrumbs.empty()) event.breadcrumbs.assign(crumbs.begin(), crumbs.end());
    }
    if (options.before_send) return options.before_send(std::move(event));
    return crash_report_before_send(std::move(event));
  }

  // Three lines: the envelope header, the item header and the payload. Works on a disabled client
  // too, with an empty address.
  std::string envelope(const Event& event) const {
    nlohmann::ordered_json header{
        {"event_id", event.event_id}, {"dsn", dsn ? dsn->text : ""}, {"sent_at", now_rfc3339()}};
    std::string payload = to_json(event);
    // The length counts the payload's bytes without the closing newline, so it must be taken from
    // the same string that is appended.
    nlohmann::ordered_json item{{"type", "event"}, {"length", payload.size()}};
    return header.dump() + "\n" + item.dump() + "\n" + payload + "\n";
  }
};

Client::Client(ClientOptions options) : impl_(std::make_unique<Impl>()) {
  impl_->options = std::move(options);
  impl_->transport = impl_->options.transport ? impl_->options.transport : make_curl_transport();
  if (!impl_->options.dsn.empty()) {
    auto d = Dsn::parse(impl_->options.dsn);
    if (d) {
      impl_->dsn = std::move(*d);
    } else {
      base::log::warn(
          TARGET,
          fmt::format("crash reports are off: the service address is refused: {}", d.error()));
    }
  }
  // Started last, because the worker reads the address and transport without locking. A disabled
  // client has no thread.
  if (impl_->dsn) impl_->worker = std::thread([impl = impl_.get()] { impl->run(); });
}

Client::~Client() {
  {
    std::lock_guard lock(impl_->mutex);
    impl_->stopping = true;
    // Unsent envelopes are dropped, but a send already under way is not interrupted: the join
    // below waits until the transport returns.
    impl_->queue.clear();
  }
  impl_->wake.notify_all();
  if (impl_->worker.joinable()) impl_->worker.join();
}

bool Client::enabled() const { return impl_->dsn.has_value(); }

std::optional<std::string> Client::capture(Event event) {
  auto ready = impl_->prepare(std::move(event));
  if (!ready) return std::nullopt;
  // Built before locking, so the mutex is held just for the push.
  std::string envelope = impl_->envelope(*ready);
  {
    std::lock_guard lock(impl_->mutex);
    if (impl_->stopping) return std::nullopt;
    impl_->queue.push_back(std::move(envelope));
  }
  impl_->wake.notify_one();
  // The id says that the event was queued, not that the service accepted it.
  return ready->event_id;
}

std::optional<std::string> Client::capture_now(Event event, std::chrono::milliseconds limit) {
  auto ready = impl_->prepare(std::move(event));
  if (!ready) return std::nullopt;
  // The detached thread may outlive this call and the client, so it holds shared ownership of the
  // envelope, promise and transport and its own copy of the address.
  auto envelope = std::make_shared<std::string>(impl_->envelope(*ready));
  auto done = std::make_shared<std::promise<void>>();
  auto future = done->get_future();
  auto transport = impl_->transport;
  auto dsn = *impl_->dsn;
  // Sent on a thread of its own so that a stalled service cannot hold the crashing thread longer
  // than `limit`.
  std::thread([transport, dsn, envelope, done] {
    (void)transport->send(dsn, *envelope);
    done->set_value();
  }).detach();
  // The wait's result is not looked at: the id is returned whether the send ended or the limit
  // passed.
  future.wait_for(limit);
  return ready->event_id;
}

void Client::add_breadcrumb(Breadcrumb crumb) {
  if (crumb.timestamp.empty()) crumb.timestamp = now_rfc3339();
  std::lock_guard lock(impl_->mutex);
  // Added first, then trimmed from the oldest end; a maximum of 0 therefore keeps none.
  impl_->crumbs.push_back(std::move(crumb));
  while (impl_->crumbs.size() > impl_->options.max_breadcrumbs) impl_->crumbs.pop_front();
}

bool Client::flush(std::chrono::milliseconds limit) {
  std::unique_lock lock(impl_->mutex);
  // The condition is tested before waiting, so an idle or disabled client returns true at once.
  return impl_->idle.wait_for(lock, limit, [&] { return impl_->queue.empty() && !impl_->sending; });
}

std::string Client::envelope_for(const Event& event) const { return impl_->envelope(event); }

void bind(std::shared_ptr<Client> client) {
  std::lock_guard lock(g_bound_mutex);
  g_bound = std::move(client);
}

std::shared_ptr<Client> current() {
  std::lock_guard lock(g_bound_mutex);
  // The caller gets a share of the client, which keeps it alive through a call even if it is
  // unbound meanwhile.
  return g_bound;
}

Guard::~Guard() {
  if (!client_) return;
  // Flushed while still bound and before taking the global mutex, so other threads can go on using
  // current() during the wait. A moved-from guard has no client and returned above.
  client_->flush(std::chrono::seconds(2));
  std::lock_guard lock(g_bound_mutex);
  // A client bound later by someone else stays bound.
  if (g_bound == client_) g_bound.reset();
}

Guard init(ClientOptions options) {
  auto client = std::make_shared<Client>(std::move(options));
  bind(client);
  // The guard and the binding each hold a share; the client goes when the last share does.
  return Guard(client);
}

std::optional<std::string> capture(Event event) {
  auto c = current();
  if (!c) return std::nullopt;
  return c->capture(std::move(event));
}

std::optional<std::string> capture_message(std::string message, std::string level) {
  Event e;
  e.message = std::move(message);
  e.level = std::move(level);
  return capture(std::move(e));
}

void add_breadcrumb(Breadcrumb crumb) {
  if (auto c = current()) c->add_breadcrumb(std::move(crumb));
}

}  // namespace tavro::platform::crash_report
