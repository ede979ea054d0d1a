// The libcurl transport. Every HTTP exchange of the program goes through here, so the rules on
// time limits, body sizes, redirects and proxies hold for all of them alike.
#include "net/http.h"

#include <fmt/format.h>

#include <cctype>
#include <charconv>
#include <cstdlib>
#include <mutex>

#include "base/text.h"
#include "net/curl_library.h"
#include "net/url.h"

namespace tavro::net {

// Without a usable library easy_strerror may be null, so only the number can be given.
std::string curl_code_text(int code) {
  const CurlLibrary& curl = CurlLibrary::get();
  if (!curl.ok) return fmt::format("libcurl error {}", code);
  return curl.easy_strerror(static_cast<CURLcode>(code));
}

// Goes from the most exact text to the least: the detail, then libcurl's words for its code, then
// the kind. A cancelled exchange carries neither detail nor code and so reads "cancelled".
std::string HttpError::text() const {
  if (!detail.empty()) return detail;
  if (curl_code != 0) return curl_code_text(curl_code);
  switch (kind) {
    case Kind::TooLarge:
      return "response too large";
    case Kind::Timeout:
      return "timed out";
    case Kind::Cancelled:
      return "cancelled";
    case Kind::Refused:
      return "refused";
    case Kind::Truncated:
      return "the connection closed early";
    case Kind::Network:
      break;
  }
  return "network failure";
}

// The fallback for transports that only implement perform(): the whole body is gathered first and
// then handed to the sink in one piece.
std::expected<StreamResult, HttpError> HttpTransport::stream(const HttpRequest& request,
                                                             BodySink& sink) {
  HttpRequest whole = request;
  // The sink judges the status itself, so the body of a 404, say, has to be kept for it.
  whole.error_bodies = true;
  auto reply = perform(whole, {});
  if (!reply) return std::unexpected(reply.error());
  StreamResult result;
  result.head.status = reply->status;
  result.head.reason = reply->reason;
  result.head.headers = reply->headers;
  // The size of the body in hand, whatever the answer's own header claimed.
  result.head.content_length = reply->body.size();
  result.effective_url = reply->effective_url;
  if (!sink.head(result.head)) return result;
  // An empty body never reaches data(), but a sink that asks to stop still turns the exchange into
  // Cancelled.
  if (sink.cancelled() ||
      (!reply->body.empty() && !sink.data(reply->body.data(), reply->body.size())))
    return std::unexpected(HttpError{HttpError::Kind::Cancelled, {}, 0, reply->status, 0});
  result.received = reply->body.size();
  return result;
}

namespace {

std::string lower(std::string_view s) {
  std::string out(s);
  // The detour through unsigned char is needed: tolower is undefined for negative values, which a
  // plain char above 127 can be.
  for (auto& c : out) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  return out;
}

// The white space around a header's parts: spaces and tabs, and at the end the line break too.
constexpr std::string_view BLANKS = " \t";
constexpr std::string_view BLANKS_AND_BREAK = " \t\r\n";

// A given environment replaces the process's own entirely; getenv is not asked as well. A variable
// set to nothing counts as unset, so the search goes on to the next spelling or the next variable.
std::optional<std::string> variable(const Environment& environment, const char* name) {
  std::optional<std::string> value;
  if (environment) {
    value = environment(name);
  } else if (const char* v = std::getenv(name)) {
    value = std::string(v);
  }
  if (value && value->empty()) value.reset();
  return value;
}

// The first of the lower- and upper-case spellings that is set.
std::optional<std::string> either_case(const Environment& environment, std::string_view name) {
  auto small = lower(name);
  if (auto v = variable(environment, small.c_str())) return v;
  std::string big(name);
  for (auto& c : big) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
  return variable(environment, big.c_str());
}

// NO_PROXY: names separated by commas or spaces; "*" alone is every host; a name matches itself
// and the hosts below it ("example.org" and ".example.org" both match "a.example.org").
bool bypassed(std::string_view host, std::string_view no_proxy) {
  std::size_t i = 0;
  while (i < no_proxy.size()) {
    // Either character ends an entry. In "a.org, b.org" the comma at 5 ends the first, the space
    // at 6 yields an empty entry that is skipped, and the second starts at 7.
    auto end = no_proxy.find_first_of(", ", i);
    if (end == std::string_view::npos) end = no_proxy.size();
    std::string entry = lower(base::text::trim_end(
        base::text::trim_start(no_proxy.substr(i, end - i), BLANKS), BLANKS_AND_BREAK));
    i = end + 1;
    if (entry.empty()) continue;
    if (entry == "*") return true;
    // "[::1]" is compared as "::1".
    if (entry.starts_with('[') && entry.ends_with(']')) entry = entry.substr(1, entry.size() - 2);
    if (entry.starts_with('.')) entry.erase(0, 1);
    while (entry.ends_with('.')) entry.pop_back();
    // An entry made of dots alone is empty by now and must not match anything.
    if (entry.empty()) continue;
    if (host == entry) return true;
    // The character before the suffix must be a dot: "badexample.org" ends with "example.org", but
    // its character at 14 - 11 - 1 = 2 is "d", so it does not match. The size check keeps that
    // index from wrapping below zero.
    if (host.size() > entry.size() && host.ends_with(entry) &&
        host[host.size() - entry.size() - 1] == '.')
      return true;
  }
  return false;
}

}  // namespace

// The bypass list is asked first and beats every proxy variable; then the scheme's own variable,
// then all_proxy. Null means a direct connection, which is also the answer for a URL that does not
// parse.
std::optional<std::string> proxy_for(std::string_view url, const Environment& environment) {
  auto u = parse_url(url);
  if (!u) return std::nullopt;
  // Entries lose their trailing dots as well, so "example.org." and "example.org" are the same
  // host to bypassed().
  std::string host = u->bare_host();
  while (host.ends_with('.')) host.pop_back();
  if (auto no = either_case(environment, "no_proxy"); no && bypassed(host, *no))
    return std::nullopt;
  if (auto p = either_case(environment, u->scheme == "https" ? "https_proxy" : "http_proxy"))
    return p;
  return either_case(environment, "all_proxy");
}

namespace {

// The library of every call below, opened before the first exchange (CurlTransport::run).
const CurlLibrary& curl() { return CurlLibrary::get(); }

// The connection pool shared by every request of one transport.
class Share {
 public:
  // Needs a usable library, which run() checks before making one. The lock functions get `this` as
  // their user data, so the object must stay at its address, hence no copying.
  Share() {
    const CurlLibrary& c = curl();
    share_ = c.share_init();
    c.share_setopt(share_, CURLSHOPT_LOCKFUNC, &Share::lock);
    c.share_setopt(share_, CURLSHOPT_UNLOCKFUNC, &Share::unlock);
    c.share_setopt(share_, CURLSHOPT_USERDATA, this);
    c.share_setopt(share_, CURLSHOPT_SHARE, CURL_LOCK_DATA_CONNECT);
    c.share_setopt(share_, CURLSHOPT_SHARE, CURL_LOCK_DATA_DNS);
    c.share_setopt(share_, CURLSHOPT_SHARE, CURL_LOCK_DATA_SSL_SESSION);
  }
  // libcurl does not free a share that a handle still uses. run() cleans its handle up before it
  // returns, so the transport must only outlive its running requests.
  ~Share() { curl().share_cleanup(share_); }
  Share(const Share&) = delete;
  Share& operator=(const Share&) = delete;
  CURLSH* get() { return share_; }

 private:
  // One mutex for each kind of shared data, so that a name lookup does not wait for the connection
  // pool. The access mode is ignored: readers exclude each other too. unlock() must pick the same
  // index, and the modulo keeps it inside the array.
  static void lock(CURL*, curl_lock_data data, curl_lock_access, void* self) {
    static_cast<Share*>(self)->mutexes_[data % 8].lock();
  }
  static void unlock(CURL*, curl_lock_data data, void* self) {
    static_cast<Share*>(self)->mutexes_[data % 8].unlock();
  }
  CURLSH* share_;
  std::mutex mutexes_[8];
};

// One exchange as libcurl reports it. Heads of interim answers and of followed redirects are read
// and forgotten; the final head decides what happens to the body.
struct Exchange {
  const HttpRequest* request = nullptr;
  const HeadCallback* on_head = nullptr;  // perform
  BodySink* sink = nullptr;               // stream
  CURL* easy = nullptr;
  // Must agree with CURLOPT_FOLLOWLOCATION (set_route sets both): on_header uses it to tell a
  // redirect on the way from a final 3xx answer.
  bool following = false;

  ResponseHead head;
  bool has_location = false;
  // Until this is set on_body drops what it gets; once set, it also keeps final_head from running
  // twice.
  bool head_done = false;
  // Used by perform only; a sink decides for itself.
  bool keep_body = false;
  bool too_large = false;
  bool stopped = false;    // the sink declined the body
  bool cancelled = false;  // the sink asked to stop
  std::uint64_t received = 0;
  std::string body;

  // The final head is in: returns false to end the exchange here.
  bool final_head() {
    // Set before the decision, so that outcome() can tell an answer whose body was refused from
    // one that never came.
    head_done = true;
    if (sink != nullptr) {
      if (!sink->head(head)) {
        stopped = true;
        return false;
      }
      return true;
    }
    // Without error_bodies a 404 still reports its status through on_head, then on_body refuses
    // the first bytes and outcome() counts the exchange as a success with an empty body.
    keep_body = (head.status >= 200 && head.status < 300) || request->error_bodies;
    // A body of exactly max_body is allowed. An answer that gives no length passes here and is
    // counted in on_body instead.
    if (keep_body && head.content_length && *head.content_length > request->max_body) {
      too_large = true;
      return false;  // stop before reading any of the body
    }
    if (on_head != nullptr && *on_head) (*on_head)(head.status);
    return true;
  }
};

// libcurl calls this with one header line at a time, not null-terminated. Returning n lets the
// transfer go on; any other count ends it. What must last from line to line is kept in the
// Exchange.
std::size_t on_header(char* data, std::size_t size, std::size_t count, void* user) {
  auto* x = static_cast<Exchange*>(user);
  const std::size_t n = size * count;
  std::string_view line(data, n);
  if (line.starts_with("HTTP/")) {
    // A new status line (an interim answer or a redirect went before): start the head afresh.
    x->head = ResponseHead{};
    // Left over from an earlier redirect, this would make a later 304 without a Location look like
    // one more redirect to follow.
    x->has_location = false;
    // "HTTP/1.1 404 Not Found" is cut after its first space to "404 Not Found"; three characters
    // give the status and what follows the next space the reason. "HTTP/2 200" has no second
    // space, so its reason stays empty.
    auto rest = base::text::trim_end(base::text::trim_start(line, BLANKS), BLANKS_AND_BREAK);
    auto sp = rest.find(' ');
    if (sp != std::string_view::npos) {
      rest.remove_prefix(sp + 1);
      unsigned status = 0;
      auto code = rest.substr(0, 3);
      // On anything but digits from_chars leaves the status at 0.
      std::from_chars(code.data(), code.data() + code.size(), status);
      x->head.status = static_cast<std::uint16_t>(status);
      auto sp2 = rest.find(' ');
      if (sp2 != std::string_view::npos)
        x->head.reason = std::string(base::text::trim_end(
            base::text::trim_start(rest.substr(sp2 + 1), BLANKS), BLANKS_AND_BREAK));
    }
    return n;
  }
  // A blank line ends a head, and the order of the checks decides whose head it was. A 3xx without
  // a Location, or one that is not followed, is a final answer like any other.
  if (line == "\r\n" || line == "\n") {
    const auto status = x->head.status;
    if (status >= 100 && status < 200) return n;
    if (x->following && status >= 300 && status < 400 && x->has_location) return n;
    if (x->head_done) return n;  // trailers
    // A count of 0 makes libcurl give up with a write error; the flags set in final_head tell
    // outcome() the real reason.
    return x->final_head() ? n : 0;
  }
  // Only the first colon divides the line, so a URL as the value keeps its own.
  auto colon = line.find(':');
  if (colon == std::string_view::npos) return n;
  std::string name = lower(base::text::trim_end(
      base::text::trim_start(line.substr(0, colon), BLANKS), BLANKS_AND_BREAK));
  std::string_view value = base::text::trim_end(
      base::text::trim_start(line.substr(colon + 1), BLANKS), BLANKS_AND_BREAK);
  if (name == "location") x->has_location = true;
  if (name == "content-length") {
    std::uint64_t length = 0;
    // The whole value has to be one number that fits: "12, 12", "12kB" or an overflow sets no
    // length, and only the count in on_body then limits the body.
    auto [p, ec] = std::from_chars(value.data(), value.data() + value.size(), length);
    if (ec == std::errc{} && p == value.data() + value.size()) x->head.content_length = length;
  }
  // Names are stored in lower case, so look them up that way. A repeated header replaces the
  // earlier one: of two Set-Cookie lines the last remains.
  x->head.headers[std::move(name)] = std::string(value);
  return n;
}

// libcurl calls this for each piece of the body, already decompressed when compression was asked
// for, so max_body limits the unpacked size. Taking less than n bytes ends the transfer; the flag
// set before that tells outcome() why.
std::size_t on_body(char* data, std::size_t size, std::size_t count, void* user) {
  auto* x = static_cast<Exchange*>(user);
  const std::size_t n = size * count;
  if (!x->head_done) return n;  // the body of a followed redirect or an interim answer
  if (x->sink != nullptr) {
    if (x->stopped) return 0;
    // A piece the sink refuses is not counted in `received`.
    if (x->sink->cancelled() || !x->sink->data(data, n)) {
      x->cancelled = true;
      return 0;
    }
    x->received += n;
    return n;
  }
  if (!x->keep_body) return 0;  // an error answer: its body is not wanted
  // With max_body at 10 and 8 bytes held, a piece of 3 makes 11 and is refused whole; a piece of 2
  // still fits.
  if (x->body.size() + n > x->request->max_body) {
    x->too_large = true;
    return 0;
  }
  x->body.append(data, n);
  return n;
}

// libcurl calls this regularly even while no data arrives, so a sink can stop a stalled transfer
// that on_body would not see. A result other than 0 aborts it.
int on_progress(void* user, curl_off_t, curl_off_t, curl_off_t, curl_off_t) {
  auto* x = static_cast<Exchange*>(user);
  if (x->sink != nullptr && x->sink->cancelled()) {
    x->cancelled = true;
    return 1;
  }
  return 0;
}

// Works in one of two modes. A plain transport takes a fresh handle for each request and joins
// them through the Share, so requests may run side by side. A session keeps one handle for the
// sake of its cookies, runs one request at a time and does not follow redirects. Both go through
// run().
class CurlTransport final : public HttpTransport {
 public:
  CurlTransport(TransportOptions options, bool session)
      : options_(std::move(options)), session_(session) {
    // A session's handle is made now; the shared pool of the others with the first exchange, so
    // that the library is opened only then.
    if (session_ && curl().ok) {
      easy_ = curl().easy_init();
      // An empty cookie line turns the cookie engine on for the handle's life, through every
      // reset. (An empty cookie file name would too, but each reset drops that name unfreed.)
      if (easy_ != nullptr) curl().easy_setopt(easy_, CURLOPT_COOKIELIST, "");
    }
  }
  ~CurlTransport() override {
    if (easy_ != nullptr) curl().easy_cleanup(easy_);
  }
  CurlTransport(const CurlTransport&) = delete;
  CurlTransport& operator=(const CurlTransport&) = delete;

  // An error here means the exchange itself failed; a 404 or 500 is a normal response. run() fills
  // in the effective URL and the peer, and the rest is moved out of the Exchange.
  std::expected<HttpResponse, HttpError> perform(const HttpRequest& request,
                                                 const HeadCallback& on_head) override {
    Exchange x;
    x.on_head = &on_head;
    HttpResponse response;
    auto done = run(request, x, &response);
    if (!done) return std::unexpected(done.error());
    response.status = x.head.status;
    response.reason = std::move(x.head.reason);
    response.headers = std::move(x.head.headers);
    response.body = std::move(x.body);
    return response;
  }

  // A sink that declines the head still gets a result, with 0 bytes received. The HttpResponse
  // only serves to carry the effective URL out of run().
  std::expected<StreamResult, HttpError> stream(const HttpRequest& request,
                                                BodySink& sink) override {
    Exchange x;
    x.sink = &sink;
    HttpResponse response;
    auto done = run(request, x, &response);
    if (!done) return std::unexpected(done.error());
    return StreamResult{std::move(x.head), x.received, std::move(response.effective_url)};
  }

  // The session gets a copy of this transport's options but none of its connections. run() uses a
  // session's easy_ without checking it, so a session without a handle must not leave here.
  std::expected<std::unique_ptr<HttpTransport>, HttpError> new_session() override {
    auto session = std::make_unique<CurlTransport>(options_, true);
    if (!curl().ok)
      return std::unexpected(HttpError{HttpError::Kind::Network, CURL_UNAVAILABLE, 0, 0, 0});
    if (session->easy_ == nullptr)
      return std::unexpected(
          HttpError{HttpError::Kind::Network, "could not create an HTTP request", 0, 0, 0});
    return session;
  }

 private:
  // Sets a handle up, performs the request, reads the answer and judges it. libcurl holds pointers
  // to `x`, the error buffer and the request's body meanwhile, so all of them must stay in place
  // until easy_perform returns.
  std::expected<void, HttpError> run(const HttpRequest& request, Exchange& x,
                                     HttpResponse* response) {
    using Kind = HttpError::Kind;
    // Checked before the library is even opened. The host is compared as text, so "localhost" is
    // refused too.
    if (options_.loopback_only) {
      auto url = parse_url(request.url);
      if (!url || url->host != "127.0.0.1")
        return std::unexpected(
            HttpError{Kind::Refused, "test guard: only 127.0.0.1 may be contacted", 0, 0, 0});
    }
    const CurlLibrary& c = curl();
    if (!c.ok) return std::unexpected(HttpError{Kind::Network, CURL_UNAVAILABLE, 0, 0, 0});
    // Locked for sessions only, and then until run() returns, because the handle serves one
    // transfer at a time. A sink or head callback must therefore not start another request on the
    // same session: its thread already holds this mutex.
    std::unique_lock session_lock(session_mutex_, std::defer_lock);
    CURL* easy = nullptr;
    if (session_) {
      session_lock.lock();
      easy = easy_;
      // Keep the cookies, forget every other setting of the previous request.
      c.easy_reset(easy);
    } else {
      std::call_once(share_made_, [this] { share_ = std::make_unique<Share>(); });
      easy = c.easy_init();
      if (easy == nullptr)
        return std::unexpected(
            HttpError{Kind::Network, "could not create an HTTP request", 0, 0, 0});
      c.easy_setopt(easy, CURLOPT_SHARE, share_->get());
    }
    x.request = &request;
    x.easy = easy;
    // Starts empty: when libcurl writes no message, HttpError::text() falls back on the code.
    char error_buffer[CURL_ERROR_SIZE] = {0};
    curl().easy_setopt(easy, CURLOPT_URL, request.url.c_str());
    curl().easy_setopt(easy, CURLOPT_ERRORBUFFER, error_buffer);
    // Keeps libcurl from using signals for its timeouts, which would not do in a program with
    // several threads.
    curl().easy_setopt(easy, CURLOPT_NOSIGNAL, 1L);
    // Covers the request's own URL; redirects have their own list in set_route.
    curl().easy_setopt(easy, CURLOPT_PROTOCOLS_STR, "http,https");
    set_limits(easy, request);
    set_route(easy, request, x);
    // AES-GCM first: processors with AES instructions decrypt it several times faster than
    // ChaCha20, which stays offered for servers that accept nothing else.
    curl().easy_setopt(
        easy, CURLOPT_TLS13_CIPHERS,
        "TLS_AES_128_GCM_SHA256:TLS_AES_256_GCM_SHA384:TLS_CHACHA20_POLY1305_SHA256");
    if (request.accept_compressed) curl().easy_setopt(easy, CURLOPT_ACCEPT_ENCODING, "");
    if (!request.user_agent.empty())
      curl().easy_setopt(easy, CURLOPT_USERAGENT, request.user_agent.c_str());
    set_callbacks(easy, x);
    set_method(easy, request);
    curl_slist* headers = nullptr;
    // No "Expect: 100-continue" pause before larger bodies.
    headers = curl().slist_append(headers, "Expect:");
    // slist_append copies the text, so the formatted temporary may go at once.
    for (const auto& [k, v] : request.headers)
      headers = curl().slist_append(headers, fmt::format("{}: {}", k, v).c_str());
    curl().easy_setopt(easy, CURLOPT_HTTPHEADER, headers);

    CURLcode code = curl().easy_perform(easy);
    // The handle only points to the list, so it can be freed only after the transfer, and the
    // option is cleared so that a session's handle does not keep a pointer to freed memory.
    curl().slist_free_all(headers);
    curl().easy_setopt(easy, CURLOPT_HTTPHEADER, nullptr);
    // Has to come before the cleanup, which frees the strings it reads from the handle. It may
    // also change `code`.
    read_answer(easy, request, x, code, *response);
    if (!session_) curl().easy_cleanup(easy);
    return outcome(request, x, code, error_buffer);
  }

  // A duration of 0 or less sets nothing and leaves libcurl's default. A session's earlier limits
  // do not linger, as the reset has removed them.
  static void set_limits(CURL* easy, const HttpRequest& request) {
    if (request.timeout.count() > 0)
      curl().easy_setopt(easy, CURLOPT_TIMEOUT_MS, static_cast<long>(request.timeout.count()));
    if (request.connect_timeout.count() > 0)
      curl().easy_setopt(easy, CURLOPT_CONNECTTIMEOUT_MS,
                         static_cast<long>(request.connect_timeout.count()));
    // A transfer slower than the given rate for this long is ended by libcurl as timed out, so it
    // comes back as Kind::Timeout.
    if (request.low_speed.time.count() > 0) {
      curl().easy_setopt(easy, CURLOPT_LOW_SPEED_LIMIT, request.low_speed.bytes_per_second);
      curl().easy_setopt(easy, CURLOPT_LOW_SPEED_TIME,
                         static_cast<long>(request.low_speed.time.count()));
    }
  }

  // Redirects, the certificate authorities and the proxy.
  void set_route(CURL* easy, const HttpRequest& request, Exchange& x) const {
    // In a session, or with no protocols named for redirects, the 3xx itself is the answer and the
    // caller finds its Location among the headers.
    if (!session_ && !request.redirect_protocols.empty()) {
      x.following = true;
      curl().easy_setopt(easy, CURLOPT_FOLLOWLOCATION, 1L);
      curl().easy_setopt(easy, CURLOPT_MAXREDIRS, request.max_redirects);
      curl().easy_setopt(easy, CURLOPT_REDIR_PROTOCOLS_STR, request.redirect_protocols.c_str());
    } else {
      curl().easy_setopt(easy, CURLOPT_FOLLOWLOCATION, 0L);
    }
    if (options_.ca_file) curl().easy_setopt(easy, CURLOPT_CAINFO, options_.ca_file->c_str());
    // Proxies are chosen here rather than by libcurl, which reads only some of the spellings.
    std::optional<std::string> proxy;
    // The proxy is chosen for the first URL only. The list is handed on as well, so that libcurl
    // can apply it to the hosts that redirects lead to.
    std::optional<std::string> no_proxy;
    if (options_.loopback_only) {
      no_proxy = "*";
    } else {
      proxy = proxy_for(request.url, options_.environment);
      no_proxy = either_case(options_.environment, "no_proxy");
    }
    curl().easy_setopt(easy, CURLOPT_PROXY, proxy ? proxy->c_str() : "");
    if (no_proxy) curl().easy_setopt(easy, CURLOPT_NOPROXY, no_proxy->c_str());
  }

  // The option calls take variable arguments, so the compiler does not check these functions
  // against what libcurl expects: a changed signature would still compile.
  static void set_callbacks(CURL* easy, Exchange& x) {
    curl().easy_setopt(easy, CURLOPT_HEADERFUNCTION, &on_header);
    curl().easy_setopt(easy, CURLOPT_HEADERDATA, &x);
    curl().easy_setopt(easy, CURLOPT_WRITEFUNCTION, &on_body);
    curl().easy_setopt(easy, CURLOPT_WRITEDATA, &x);
    if (x.sink != nullptr) {
      curl().easy_setopt(easy, CURLOPT_BUFFERSIZE, 512L * 1024);  // fewer, larger writes
      // Progress calls are off by default; without this on_progress would not be called.
      curl().easy_setopt(easy, CURLOPT_NOPROGRESS, 0L);
      curl().easy_setopt(easy, CURLOPT_XFERINFOFUNCTION, &on_progress);
      curl().easy_setopt(easy, CURLOPT_XFERINFODATA, &x);
    }
  }

  // GET needs nothing, being the default of a new or reset handle.
  static void set_method(CURL* easy, const HttpRequest& request) {
    if (request.method == "POST") {
      curl().easy_setopt(easy, CURLOPT_POST, 1L);
      // With the size given, a body containing zero bytes is sent whole. libcurl does not copy the
      // body, it reads it from the request during the transfer.
      curl().easy_setopt(easy, CURLOPT_POSTFIELDSIZE_LARGE,
                         static_cast<curl_off_t>(request.body.size()));
      curl().easy_setopt(easy, CURLOPT_POSTFIELDS, request.body.data());
    } else if (request.method != "GET") {
      curl().easy_setopt(easy, CURLOPT_CUSTOMREQUEST, request.method.c_str());
    }
  }

  // After the transfer: the status of a head that never ended, the URL answered and the peer.
  static void read_answer(CURL* easy, const HttpRequest& request, Exchange& x, CURLcode& code,
                          HttpResponse& response) {
    if (!x.head_done && code == CURLE_OK) {
      // An answer without a blank line after its head: its status is all there is.
      long status = 0;
      curl().easy_getinfo(easy, CURLINFO_RESPONSE_CODE, &status);
      x.head.status = static_cast<std::uint16_t>(status);
      // final_head has to run here too, so that the sink or the head callback learns of the
      // answer. A refusal gets the code it would have had during the transfer.
      if (!x.final_head()) code = CURLE_WRITE_ERROR;
    }
    // This string and the address below belong to the handle, so they are copied while it still
    // exists.
    char* effective = nullptr;
    curl().easy_getinfo(easy, CURLINFO_EFFECTIVE_URL, &effective);
    response.effective_url = effective != nullptr ? effective : request.url;
    char* ip = nullptr;
    long port = 0;
    curl().easy_getinfo(easy, CURLINFO_PRIMARY_IP, &ip);
    curl().easy_getinfo(easy, CURLINFO_PRIMARY_PORT, &port);
    response.peer = (ip != nullptr && *ip != '\0') ? fmt::format("{}:{}", ip, port) : "unknown";
  }

  // The flags come before the code, because a transfer ended on purpose also reports an error: a
  // body over the limit leaves CURLE_WRITE_ERROR, which would otherwise pass for a network
  // failure.
  static std::expected<void, HttpError> outcome(const HttpRequest& request, const Exchange& x,
                                                CURLcode code, const char* error_buffer) {
    using Kind = HttpError::Kind;
    const std::uint16_t status = x.head.status;
    if (x.too_large)
      return std::unexpected(
          HttpError{Kind::TooLarge, "response too large", 0, status, request.max_body});
    if (x.cancelled) return std::unexpected(HttpError{Kind::Cancelled, {}, 0, status, 0});
    // A sink that wanted no body got what it asked for, so this is a success.
    if (x.stopped) return {};
    if (x.head_done && x.sink == nullptr && !x.keep_body) return {};  // body deliberately unread
    if (code != CURLE_OK) {
      Kind kind = code == CURLE_OPERATION_TIMEDOUT ? Kind::Timeout
                  : code == CURLE_PARTIAL_FILE     ? Kind::Truncated
                                                   : Kind::Network;
      return std::unexpected(HttpError{kind, error_buffer, static_cast<int>(code), status, 0});
    }
    return {};
  }

  TransportOptions options_;
  bool session_ = false;
  // Makes the pool exactly once even when several first requests come together.
  std::once_flag share_made_;
  std::unique_ptr<Share> share_;
  // Set only in a session, and used there under session_mutex_.
  CURL* easy_ = nullptr;
  std::mutex session_mutex_;
};

}  // namespace

// Opens nothing yet: the first exchange does, and a missing library shows up as that request's
// error.
std::shared_ptr<HttpTransport> curl_transport(TransportOptions options) {
  return std::make_shared<CurlTransport>(std::move(options), false);
}

}  // namespace tavro::net
