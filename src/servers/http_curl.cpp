/*
 * Runs HTTP requests through libcurl and supplies the steady clock. A transport works in one of
 * two modes: pooled, where each request gets a fresh handle attached to a common Share, or
 * session, where one handle keeps its cookies and requests take turns on it. During a transfer,
 * on_header decides which head is the final one and on_body collects the body only after that.
 * Both write into a Transfer on perform's stack, which perform then turns into a response or a
 * failure.
 */
#include <curl/curl.h>
#include <fmt/format.h>

#include <cctype>
#include <condition_variable>
#include <mutex>

#include "servers/clock.h"
#include "servers/http.h"
#include "servers/url.h"

namespace tavro::servers {

namespace {

class SystemClock final : public Clock {
 public:
  time_point now() override { return std::chrono::steady_clock::now(); }
  // Nothing notifies this local condition variable, so only the deadline or a stop request ends
  // the wait; the constant false predicate sends spurious wake-ups back to sleep. A deadline
  // already past returns at once, and a stop requested by then still gives false.
  bool sleep_until(time_point when, std::stop_token stop) override {
    std::mutex m;
    std::condition_variable_any cv;
    std::unique_lock lock(m);
    return !cv.wait_until(lock, stop, when, [] { return false; }) && !stop.stop_requested();
  }
};

// Requests may start on several threads, so the process-wide set-up runs once, before the first
// handle is made.
void curl_global() {
  static std::once_flag once;
  std::call_once(once, [] { curl_global_init(CURL_GLOBAL_DEFAULT); });
}

// The connection pool shared by every request of one transport.
class Share {
 public:
  // libcurl gets `this` as the callback argument, so the object must stay at its address; copying
  // is deleted for that reason. The lock functions are set before any data is shared.
  Share() {
    share_ = curl_share_init();
    curl_share_setopt(share_, CURLSHOPT_LOCKFUNC, &Share::lock);
    curl_share_setopt(share_, CURLSHOPT_UNLOCKFUNC, &Share::unlock);
    curl_share_setopt(share_, CURLSHOPT_USERDATA, this);
    curl_share_setopt(share_, CURLSHOPT_SHARE, CURL_LOCK_DATA_CONNECT);
    curl_share_setopt(share_, CURLSHOPT_SHARE, CURL_LOCK_DATA_DNS);
    curl_share_setopt(share_, CURLSHOPT_SHARE, CURL_LOCK_DATA_SSL_SESSION);
  }
  ~Share() { curl_share_cleanup(share_); }
  Share(const Share&) = delete;
  Share& operator=(const Share&) = delete;
  CURLSH* get() { return share_; }

 private:
  // One mutex per kind of shared data, so a DNS lookup need not wait for the connection pool. The
  // access kind is ignored: readers lock exclusively too.
  static void lock(CURL*, curl_lock_data data, curl_lock_access, void* self) {
    static_cast<Share*>(self)->mutexes_[data % 8].lock();
  }
  static void unlock(CURL*, curl_lock_data data, void* self) {
    static_cast<Share*>(self)->mutexes_[data % 8].unlock();
  }
  CURLSH* share_;
  std::mutex mutexes_[8];
};

// What the callbacks learn about one request. `following` is set before the transfer starts, and
// the rest is filled in as heads and body arrive.
struct Transfer {
  const HeadCallback* on_head = nullptr;
  long status = 0;
  bool head_done = false;
  bool keep_body = false;
  bool too_large = false;
  bool following = false;
  bool has_location = false;
  std::string body;
  CURL* easy = nullptr;
};

// Called once per header line. Returning anything but `n` makes libcurl abort the transfer.
std::size_t on_header(char* data, std::size_t size, std::size_t count, void* user) {
  auto* t = static_cast<Transfer*>(user);
  std::size_t n = size * count;
  std::string_view line(data, n);
  if (line.starts_with("HTTP/")) {
    auto sp = line.find(' ');
    // The three characters after the first space: "HTTP/1.1 404 Not Found" gives 404. A status
    // line starts a new head, so what the previous head set is cleared.
    t->status =
        sp == std::string_view::npos ? 0 : std::atol(std::string(line.substr(sp + 1, 3)).c_str());
    t->head_done = false;
    t->has_location = false;
  } else if (line.size() > 9 && (line[0] == 'L' || line[0] == 'l') &&
             std::string_view("location:").size() <= line.size()) {
    // Header names ignore case, so "Location:" and "location:" both count.
    std::string name;
    for (char c : line.substr(0, 9))
      name.push_back(static_cast<char>(std::tolower(static_cast<unsigned char>(c))));
    if (name == "location:") t->has_location = true;
  } else if (line == "\r\n" || line == "\n") {
    // The end of one head. Interim (1xx) heads and followed redirects are not the final one.
    if (t->status >= 100 && t->status < 200) return n;
    // With following on, a 302 that has a Location is passed over, but a 304 without one is final.
    // If the redirect limit is hit, head_done stays false and perform reports the libcurl error.
    if (t->following && t->status >= 300 && t->status < 400 && t->has_location) return n;
    t->head_done = true;
    t->keep_body = t->status >= 200 && t->status < 300;
    if (t->keep_body) {
      // Stays -1 when the server declares no length; on_body then enforces the limit as bytes
      // arrive.
      curl_off_t length = -1;
      curl_easy_getinfo(t->easy, CURLINFO_CONTENT_LENGTH_DOWNLOAD_T, &length);
      if (length > static_cast<curl_off_t>(MAX_RESPONSE_BYTES)) {
        t->too_large = true;
        return 0;  // stop before reading any of the body
      }
    }
    // Runs during the transfer, before any body is read, and for error statuses as well.
    if (t->on_head != nullptr && *t->on_head) (*t->on_head)(static_cast<std::uint16_t>(t->status));
  }
  return n;
}

std::size_t on_body(char* data, std::size_t size, std::size_t count, void* user) {
  auto* t = static_cast<Transfer*>(user);
  std::size_t n = size * count;
  if (!t->head_done) return n;  // the body of a followed redirect
  if (!t->keep_body) return 0;  // an error answer: its body is not wanted
  // Checked before appending, so the body never grows past the limit.
  if (t->body.size() + n > MAX_RESPONSE_BYTES) {
    t->too_large = true;
    return 0;
  }
  t->body.append(data, n);
  return n;
}

class CurlTransport final : public HttpTransport {
 public:
  CurlTransport(TransportOptions options, bool session)
      : options_(std::move(options)), session_(session) {
    curl_global();
    if (session_) {
      easy_ = curl_easy_init();
      // An empty cookie file name turns the cookie engine on without reading any file.
      curl_easy_setopt(easy_, CURLOPT_COOKIEFILE, "");
    } else {
      share_ = std::make_unique<Share>();
    }
  }
  ~CurlTransport() override {
    if (easy_ != nullptr) curl_easy_cleanup(easy_);
  }
  CurlTransport(const CurlTransport&) = delete;
  CurlTransport& operator=(const CurlTransport&) = delete;

  std::expected<HttpResponse, TransportFailure> perform(const HttpRequest& request,
                                                        const HeadCallback& on_head) override {
    if (options_.loopback_only) {
      auto url = parse_url(request.url);
      if (!url || url->host != "127.0.0.1")
        return std::unexpected(TransportFailure{TransportFailure::Kind::Refused,
                                                "test guard: only 127.0.0.1 may be contacted"});
    }
    // Locked only for a session, whose single handle cannot run two transfers at once. Pooled
    // requests run side by side.
    std::unique_lock session_lock(session_mutex_, std::defer_lock);
    CURL* easy = nullptr;
    if (session_) {
      session_lock.lock();
      easy = easy_;
      // Keep the cookies, forget every other setting of the previous request.
      curl_easy_reset(easy);
      curl_easy_setopt(easy, CURLOPT_COOKIEFILE, "");
    } else {
      easy = curl_easy_init();
      curl_easy_setopt(easy, CURLOPT_SHARE, share_->get());
    }
    Transfer t;
    t.on_head = &on_head;
    t.easy = easy;
    char error_buffer[CURL_ERROR_SIZE] = {0};
    curl_easy_setopt(easy, CURLOPT_URL, request.url.c_str());
    curl_easy_setopt(easy, CURLOPT_ERRORBUFFER, error_buffer);
    // Keeps libcurl from using signals for time-outs, which does not work well with several
    // threads.
    curl_easy_setopt(easy, CURLOPT_NOSIGNAL, 1L);
    curl_easy_setopt(easy, CURLOPT_PROTOCOLS_STR, "http,https");
    curl_easy_setopt(easy, CURLOPT_TIMEOUT_MS, static_cast<long>(request.timeout.count()));
    curl_easy_setopt(easy, CURLOPT_ACCEPT_ENCODING, "");
    // A session never follows redirects: a 302 comes back to the caller as status 302 with an
    // empty body.
    if (!session_ && !request.redirect_protocols.empty()) {
      t.following = true;
      curl_easy_setopt(easy, CURLOPT_FOLLOWLOCATION, 1L);
      curl_easy_setopt(easy, CURLOPT_MAXREDIRS, request.max_redirects);
      curl_easy_setopt(easy, CURLOPT_REDIR_PROTOCOLS_STR, request.redirect_protocols.c_str());
    } else {
      curl_easy_setopt(easy, CURLOPT_FOLLOWLOCATION, 0L);
    }
    if (options_.ca_file) curl_easy_setopt(easy, CURLOPT_CAINFO, options_.ca_file->c_str());
    // Bypasses any proxy set in the environment, which would otherwise receive the loopback
    // request.
    if (options_.loopback_only) curl_easy_setopt(easy, CURLOPT_NOPROXY, "*");
    curl_easy_setopt(easy, CURLOPT_HEADERFUNCTION, &on_header);
    curl_easy_setopt(easy, CURLOPT_HEADERDATA, &t);
    curl_easy_setopt(easy, CURLOPT_WRITEFUNCTION, &on_body);
    curl_easy_setopt(easy, CURLOPT_WRITEDATA, &t);
    if (request.method == "POST") {
      curl_easy_setopt(easy, CURLOPT_POST, 1L);
      // The size must be set before COPYPOSTFIELDS, which uses it to know how much to copy.
      // Without it the body would end at its first zero byte.
      curl_easy_setopt(easy, CURLOPT_POSTFIELDSIZE_LARGE,
                       static_cast<curl_off_t>(request.body.size()));
      curl_easy_setopt(easy, CURLOPT_COPYPOSTFIELDS, request.body.c_str());
    } else if (request.method != "GET") {
      curl_easy_setopt(easy, CURLOPT_CUSTOMREQUEST, request.method.c_str());
    }
    curl_slist* headers = nullptr;
    // A name with nothing after the colon removes that header, so libcurl does not wait for a 100
    // Continue before sending a larger body.
    headers = curl_slist_append(headers, "Expect:");
    for (const auto& [k, v] : request.headers)
      headers = curl_slist_append(headers, fmt::format("{}: {}", k, v).c_str());
    curl_easy_setopt(easy, CURLOPT_HTTPHEADER, headers);

    CURLcode code = curl_easy_perform(easy);
    curl_slist_free_all(headers);
    // The list is freed, and a session's handle lives on, so it must not keep the pointer.
    curl_easy_setopt(easy, CURLOPT_HTTPHEADER, nullptr);
    if (!session_) curl_easy_cleanup(easy);

    // These two tests come before the one on `code`, because the callbacks stop the transfer by
    // returning 0, which libcurl reports as a write error. A 404 with a body thus returns status
    // 404 and not a network failure.
    if (t.too_large)
      return std::unexpected(
          TransportFailure{TransportFailure::Kind::TooLarge, "response too large"});
    if (t.head_done && !t.keep_body)
      return HttpResponse{static_cast<std::uint16_t>(t.status), {}};  // body deliberately unread
    if (code != CURLE_OK) {
      std::string message = error_buffer[0] != 0 ? error_buffer : curl_easy_strerror(code);
      return std::unexpected(TransportFailure{TransportFailure::Kind::Network, message});
    }
    // The transfer succeeded but on_header took no head as final, so the caller has not heard the
    // status yet.
    if (!t.head_done && t.on_head != nullptr && *t.on_head)
      (*t.on_head)(static_cast<std::uint16_t>(t.status));
    return HttpResponse{static_cast<std::uint16_t>(t.status), std::move(t.body)};
  }

  std::expected<std::unique_ptr<HttpTransport>, std::string> new_session() override {
    return std::make_unique<CurlTransport>(options_, true);
  }

 private:
  TransportOptions options_;
  bool session_ = false;
  // Set only in pooled mode, as easy_ is only in session mode.
  std::unique_ptr<Share> share_;
  CURL* easy_ = nullptr;
  std::mutex session_mutex_;
};

}  // namespace

std::shared_ptr<Clock> system_clock() {
  static auto clock = std::make_shared<SystemClock>();
  return clock;
}

std::shared_ptr<HttpTransport> curl_transport(TransportOptions options) {
  return std::make_shared<CurlTransport>(std::move(options), false);
}

}  // namespace tavro::servers
