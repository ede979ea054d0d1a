#include "provision/download.h"

#include <fcntl.h>
#include <openssl/evp.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <charconv>
#include <cstring>
#include <fmt/format.h>
#include <utility>
#include <vector>

#include "provision/curl_util.h"

namespace tavro::provision::download {
namespace {

using Clock = std::chrono::steady_clock;

DownloadError io(IoError e) { return DownloadError{DownloadError::Io{std::move(e)}}; }
DownloadError io_errno(int err, std::string_view what) { return io(IoError::from_errno(err, what)); }
DownloadError http(std::string text) { return DownloadError{DownloadError::Http{std::move(text)}}; }

class Sha256 {
 public:
  Sha256() : ctx_(EVP_MD_CTX_new(), &EVP_MD_CTX_free) { EVP_DigestInit_ex(ctx_.get(), EVP_sha256(), nullptr); }
  void update(const void* data, std::size_t n) { EVP_DigestUpdate(ctx_.get(), data, n); }
  std::string hex() {
    unsigned char md[EVP_MAX_MD_SIZE];
    unsigned len = 0;
    EVP_DigestFinal_ex(ctx_.get(), md, &len);
    static const char* digits = "0123456789abcdef";
    std::string out;
    for (unsigned i = 0; i < len; ++i) {
      out += digits[md[i] >> 4];
      out += digits[md[i] & 15];
    }
    return out;
  }

 private:
  std::unique_ptr<EVP_MD_CTX, decltype(&EVP_MD_CTX_free)> ctx_;
};

class Fd {
 public:
  Fd() = default;
  explicit Fd(int fd) : fd_(fd) {}
  Fd(Fd&& o) noexcept : fd_(std::exchange(o.fd_, -1)) {}
  Fd& operator=(Fd&& o) noexcept {
    reset();
    fd_ = std::exchange(o.fd_, -1);
    return *this;
  }
  ~Fd() { reset(); }
  int get() const { return fd_; }
  explicit operator bool() const { return fd_ >= 0; }
  void reset() {
    if (fd_ >= 0) ::close(fd_);
    fd_ = -1;
  }
  // Flushes and closes; the error of either.
  std::expected<void, IoError> close_checked() {
    if (fd_ < 0) return {};
    int fd = std::exchange(fd_, -1);
    if (::fsync(fd) != 0 && errno != EINVAL && errno != EROFS) {
      int e = errno;
      ::close(fd);
      return std::unexpected(IoError::from_errno(e, "flush"));
    }
    if (::close(fd) != 0) return std::unexpected(IoError::from_errno(errno, "close"));
    return {};
  }

 private:
  int fd_ = -1;
};

std::expected<void, IoError> write_all(int fd, const char* data, std::size_t n) {
  while (n > 0) {
    ssize_t w = ::write(fd, data, n);
    if (w < 0) {
      if (errno == EINTR) continue;
      return std::unexpected(IoError::from_errno(errno, "write"));
    }
    if (w == 0) {
      IoError e;
      e.kind = IoError::Kind::WriteZero;
      e.text = "failed to write whole buffer";
      return std::unexpected(e);
    }
    data += w;
    n -= static_cast<std::size_t>(w);
  }
  return {};
}

bool cancelled(const CancelFlag& c) { return c && c->load(); }

std::string lower(std::string_view s) {
  std::string out(s);
  for (auto& c : out)
    if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
  return out;
}

bool eq_ignore_case(std::string_view a, std::string_view b) { return lower(a) == lower(b); }

std::expected<void, DownloadError> finish(Sha256& sha, const std::filesystem::path& part, const Request& r) {
  std::string got = sha.hex();
  if (!r.expected_sha256 || lower(*r.expected_sha256) == got) {
    std::error_code ec;
    std::filesystem::rename(part, r.destination, ec);
    if (ec) return std::unexpected(io(IoError::from_errno(ec.value(), "rename")));
    return {};
  }
  std::error_code ignored;
  std::filesystem::remove(part, ignored);
  return std::unexpected(DownloadError{DownloadError::Checksum{lower(*r.expected_sha256), got}});
}

struct Reporter {
  explicit Reporter(const Request& req) : r(req) {}
  const Request& r;
  Clock::time_point start = Clock::now();
  Clock::time_point last = start - std::chrono::seconds(1);
  void maybe(std::uint64_t position, std::optional<std::uint64_t> total, std::uint64_t first) {
    auto now = Clock::now();
    if (now - last < std::chrono::milliseconds(100)) return;
    last = now;
    if (r.progress) r.progress(DownloadProgress::make(position, total, position - first, start, r.span, now));
  }
  void final(std::uint64_t position, std::optional<std::uint64_t> total, std::uint64_t first) {
    if (r.progress) r.progress(DownloadProgress::make(position, total, position - first, start, r.span));
  }
};

std::expected<void, DownloadError> copy_local(const std::filesystem::path& source, const Request& r) {
  auto part = partial_path(r.destination);
  std::error_code ec;
  if (r.destination.has_parent_path()) {
    std::filesystem::create_directories(r.destination.parent_path(), ec);
    if (ec) return std::unexpected(io(IoError::from_errno(ec.value(), "create folder")));
  }
  auto size = std::filesystem::file_size(source, ec);
  if (ec) return std::unexpected(io(IoError::from_errno(ec.value(), source.string())));
  Fd in(::open(source.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK));
  if (!in) return std::unexpected(io_errno(errno, source.string()));
  Fd out(::open(part.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644));
  if (!out) return std::unexpected(io_errno(errno, part.string()));
  Sha256 sha;
  Reporter rep(r);
  std::vector<char> buf(262144);
  std::uint64_t copied = 0;
  while (true) {
    ssize_t n = ::read(in.get(), buf.data(), buf.size());
    if (n < 0) {
      if (errno == EINTR) continue;
      return std::unexpected(io_errno(errno, "read"));
    }
    if (n == 0) break;
    sha.update(buf.data(), static_cast<std::size_t>(n));
    if (auto w = write_all(out.get(), buf.data(), static_cast<std::size_t>(n)); !w) return std::unexpected(io(w.error()));
    copied += static_cast<std::uint64_t>(n);
    rep.maybe(copied, size, 0);
  }
  if (auto c = out.close_checked(); !c) return std::unexpected(io(c.error()));
  rep.final(copied, size, 0);
  return finish(sha, part, r);
}

// One HTTP exchange: decides on the answer once its headers are in, then streams the body.
struct Exchange {
  Exchange(const Request& req, std::filesystem::path p) : r(req), part(std::move(p)) {}
  const Request& r;
  std::filesystem::path part;
  std::uint64_t offset = 0;  // the Range asked for; 0: none

  // Filled from the headers of the final answer.
  long status = 0;
  std::optional<std::string> content_range;
  std::optional<std::uint64_t> content_length;

  enum class Outcome { Pending, Streaming, Restart, Failed } outcome = Outcome::Pending;
  std::optional<DownloadError> error;
  bool was_cancelled = false;

  Fd file;
  Sha256 sha;
  std::uint64_t position = 0;
  std::uint64_t first = 0;
  std::optional<std::uint64_t> total;
  std::optional<std::uint64_t> limit;
  std::optional<Reporter> rep;

  void fail(DownloadError e) {
    outcome = Outcome::Failed;
    error = std::move(e);
  }

  // Called once the headers of a non-redirect answer are complete.
  void decide() {
    bool resume = false;
    if (offset > 0) {
      if (status == 416) {
        outcome = Outcome::Restart;
        return;
      }
      if (status == 206) {
        auto range = parse_content_range(content_range, offset, content_length);
        if (!range) {
          outcome = Outcome::Restart;
          return;
        }
        resume = true;
        total = range->size;
        limit = range->end;
      }
    }
    if (!resume) {
      if (status != 200) {
        fail(http(status_text(status, r.address)));
        return;
      }
      total = content_length;
      limit = content_length;
    }
    if (r.max_size && total && *total > *r.max_size) {
      fail(http(fmt::format("the file is {} bytes, more than the {} expected", *total, *r.max_size)));
      return;
    }
    if (r.max_size && (!limit || *limit > *r.max_size)) limit = r.max_size;
    if (resume) {
      Fd in(::open(part.c_str(), O_RDONLY | O_CLOEXEC));
      if (!in) return fail(io_errno(errno, part.string()));
      std::vector<char> buf(65536);
      while (true) {
        if (cancelled(r.cancel)) {
          was_cancelled = true;
          return fail(DownloadError{DownloadError::Canceled{}});
        }
        ssize_t n = ::read(in.get(), buf.data(), buf.size());
        if (n < 0) {
          if (errno == EINTR) continue;
          return fail(io_errno(errno, "read"));
        }
        if (n == 0) break;
        sha.update(buf.data(), static_cast<std::size_t>(n));
      }
      file = Fd(::open(part.c_str(), O_WRONLY | O_APPEND | O_CLOEXEC));
      position = offset;
    } else {
      file = Fd(::open(part.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644));
      position = 0;
    }
    if (!file) return fail(io_errno(errno, part.string()));
    first = position;
    rep.emplace(r);
    outcome = Outcome::Streaming;
  }

  static std::size_t on_header(char* data, std::size_t size, std::size_t n, void* user) {
    auto* x = static_cast<Exchange*>(user);
    std::string_view line(data, size * n);
    if (line.starts_with("HTTP/")) {
      x->content_range.reset();
      x->content_length.reset();
      auto sp = line.find(' ');
      x->status = 0;
      if (sp != std::string_view::npos) {
        auto code = line.substr(sp + 1, 3);
        std::from_chars(code.data(), code.data() + code.size(), x->status);
      }
      return size * n;
    }
    if (line == "\r\n" || line == "\n") {
      bool interim = x->status < 200 || (x->status >= 300 && x->status < 400 && x->status != 304);
      if (!interim && x->outcome == Outcome::Pending) {
        x->decide();
        if (x->outcome != Outcome::Streaming) return 0;  // stop this exchange
      }
      return size * n;
    }
    auto colon = line.find(':');
    if (colon == std::string_view::npos) return size * n;
    std::string name = lower(line.substr(0, colon));
    std::string_view value = line.substr(colon + 1);
    while (!value.empty() && (value.front() == ' ' || value.front() == '\t')) value.remove_prefix(1);
    while (!value.empty() && (value.back() == '\r' || value.back() == '\n' || value.back() == ' ' || value.back() == '\t'))
      value.remove_suffix(1);
    if (name == "content-range") {
      x->content_range = std::string(value);
    } else if (name == "content-length") {
      std::uint64_t len = 0;
      auto [p, ec] = std::from_chars(value.data(), value.data() + value.size(), len);
      if (ec == std::errc{} && p == value.data() + value.size()) x->content_length = len;
    }
    return size * n;
  }

  static std::size_t on_body(char* data, std::size_t size, std::size_t n, void* user) {
    auto* x = static_cast<Exchange*>(user);
    std::size_t len = size * n;
    if (x->outcome != Outcome::Streaming) return 0;
    if (cancelled(x->r.cancel)) {
      x->was_cancelled = true;
      x->fail(DownloadError{DownloadError::Canceled{}});
      return 0;
    }
    if (x->limit) {
      std::uint64_t room = x->position >= *x->limit ? 0 : *x->limit - x->position;
      if (len > room) {
        x->fail(http("response body exceeds its declared range"));
        return 0;
      }
    }
    x->sha.update(data, len);
    if (auto w = write_all(x->file.get(), data, len); !w) {
      x->fail(io(w.error()));
      return 0;
    }
    x->position += len;
    x->rep->maybe(x->position, x->total, x->first);
    return len;
  }

  static int on_progress(void* user, curl_off_t, curl_off_t, curl_off_t, curl_off_t) {
    auto* x = static_cast<Exchange*>(user);
    if (cancelled(x->r.cancel)) {
      x->was_cancelled = true;
      return 1;
    }
    return 0;
  }
};

// Runs one exchange; the result says whether to run it again without a range.
std::expected<bool, DownloadError> run(const HttpClient& client, Exchange& x) {
  char errbuf[CURL_ERROR_SIZE];
  auto h = detail::make_handle(client, x.r.address, errbuf);
  if (!h) return std::unexpected(http("could not create an HTTP request"));
  std::string range;
  if (x.offset > 0) {
    range = fmt::format("{}-", x.offset);
    curl_easy_setopt(h.get(), CURLOPT_RANGE, range.c_str());
  }
  curl_easy_setopt(h.get(), CURLOPT_HEADERFUNCTION, &Exchange::on_header);
  curl_easy_setopt(h.get(), CURLOPT_HEADERDATA, &x);
  curl_easy_setopt(h.get(), CURLOPT_WRITEFUNCTION, &Exchange::on_body);
  curl_easy_setopt(h.get(), CURLOPT_BUFFERSIZE, 512L * 1024);  // fewer, larger writes on fast links
  curl_easy_setopt(h.get(), CURLOPT_WRITEDATA, &x);
  curl_easy_setopt(h.get(), CURLOPT_NOPROGRESS, 0L);
  curl_easy_setopt(h.get(), CURLOPT_XFERINFOFUNCTION, &Exchange::on_progress);
  curl_easy_setopt(h.get(), CURLOPT_XFERINFODATA, &x);
  // The answer's status is judged here, not by the client.
  curl_easy_setopt(h.get(), CURLOPT_FAILONERROR, 0L);
  CURLcode rc = curl_easy_perform(h.get());

  auto close_and = [&](DownloadError e) -> std::expected<bool, DownloadError> {
    if (auto c = x.file.close_checked(); !c) return std::unexpected(io(c.error()));
    return std::unexpected(std::move(e));
  };
  if (x.outcome == Exchange::Outcome::Restart) return true;
  if (x.error) return close_and(std::move(*x.error));
  if (x.was_cancelled) return close_and(DownloadError{DownloadError::Canceled{}});
  if (x.outcome == Exchange::Outcome::Pending) {
    if (rc != CURLE_OK) return std::unexpected(http(detail::curl_text(rc, errbuf)));
    // An answer without a blank line after its headers: judge it now.
    long status = 0;
    curl_easy_getinfo(h.get(), CURLINFO_RESPONSE_CODE, &status);
    x.status = status;
    x.decide();
    if (x.outcome == Exchange::Outcome::Restart) return true;
    if (x.error) return close_and(std::move(*x.error));
  }
  if (rc != CURLE_OK && !(rc == CURLE_PARTIAL_FILE && x.total)) {
    return close_and(http(fmt::format("stream interrupted: {}", detail::curl_text(rc, errbuf))));
  }
  if (auto c = x.file.close_checked(); !c) return std::unexpected(io(c.error()));
  x.rep->final(x.position, x.total, x.first);
  if (x.total && x.position < *x.total)
    return std::unexpected(http(fmt::format("connection closed after {} of {} bytes", x.position, *x.total)));
  return false;
}

bool parse_u64(std::string_view s, std::uint64_t& out) {
  if (!s.empty() && s.front() == '+') s.remove_prefix(1);
  if (s.empty() || !std::all_of(s.begin(), s.end(), [](char c) { return c >= '0' && c <= '9'; })) return false;
  auto [p, ec] = std::from_chars(s.data(), s.data() + s.size(), out);
  return ec == std::errc{} && p == s.data() + s.size();
}

int hex_digit(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  return -1;
}

}  // namespace

DownloadProgress DownloadProgress::make(std::uint64_t present, std::optional<std::uint64_t> total,
                                        std::uint64_t this_attempt, Clock::time_point start,
                                        std::optional<ProgressSpan> span, Clock::time_point now) {
  DownloadProgress p;
  p.total = total;
  p.received = present;
  double secs = std::chrono::duration<double>(now - start).count();
  p.rate = static_cast<double>(this_attempt) / std::max(secs, 0.001);
  if (span) {
    p.total = span->total;
    p.received = present > UINT64_MAX - span->base ? UINT64_MAX : present + span->base;
  }
  return p;
}

std::filesystem::path partial_path(const std::filesystem::path& destination) {
  std::string name = destination.filename().string() + ".part";
  return destination.has_filename() ? destination.parent_path() / name : destination / name;
}

std::optional<ContentRange> parse_content_range(std::optional<std::string_view> header, std::uint64_t offset,
                                                std::optional<std::uint64_t> content_length) {
  if (!header) return std::nullopt;
  std::string_view h = *header;
  for (char c : h)
    if (!(c == '\t' || (c >= 0x20 && c < 0x7F))) return std::nullopt;
  auto sp = h.find(' ');
  if (sp == std::string_view::npos || sp != 5 || !eq_ignore_case(h.substr(0, 5), "bytes")) return std::nullopt;
  std::string_view rest = h.substr(sp + 1);
  auto slash = rest.find('/');
  if (slash == std::string_view::npos) return std::nullopt;
  std::string_view range = rest.substr(0, slash);
  auto dash = range.find('-');
  if (dash == std::string_view::npos) return std::nullopt;
  std::uint64_t start = 0, end = 0, size = 0;
  if (!parse_u64(range.substr(0, dash), start) || !parse_u64(range.substr(dash + 1), end) ||
      !parse_u64(rest.substr(slash + 1), size))
    return std::nullopt;
  if (start != offset || start > end || end >= size) return std::nullopt;
  if (content_length && *content_length != end - start + 1) return std::nullopt;
  return ContentRange{end + 1, size};
}

std::optional<std::filesystem::path> file_url_to_path(std::string_view address) {
  constexpr std::string_view scheme = "file://";
  if (address.size() < scheme.size() || !eq_ignore_case(address.substr(0, scheme.size()), scheme)) return std::nullopt;
  std::string_view rest = address.substr(scheme.size());
  auto slash = rest.find('/');
  if (slash == std::string_view::npos) return std::nullopt;
  std::string_view host = rest.substr(0, slash);
  if (!host.empty() && !eq_ignore_case(host, "localhost")) return std::nullopt;
  std::string_view path = rest.substr(slash);
  auto cut = path.find_first_of("?#");
  path = path.substr(0, cut);
  std::string decoded;
  for (std::size_t i = 0; i < path.size(); ++i) {
    if (path[i] == '%' && i + 2 < path.size() + 0 && hex_digit(path[i + 1]) >= 0 && hex_digit(path[i + 2]) >= 0) {
      decoded += static_cast<char>(hex_digit(path[i + 1]) * 16 + hex_digit(path[i + 2]));
      i += 2;
    } else {
      decoded += path[i];
    }
  }
  if (decoded.find('\0') != std::string::npos) return std::nullopt;
  return std::filesystem::path(decoded);
}

std::expected<std::string, IoError> sha256_file(const std::filesystem::path& path) {
  Fd in(::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK));
  if (!in) return std::unexpected(IoError::from_errno(errno, path.string()));
  Sha256 sha;
  std::vector<char> buf(65536);
  while (true) {
    ssize_t n = ::read(in.get(), buf.data(), buf.size());
    if (n < 0) {
      if (errno == EINTR) continue;
      return std::unexpected(IoError::from_errno(errno, path.string()));
    }
    if (n == 0) break;
    sha.update(buf.data(), static_cast<std::size_t>(n));
  }
  return sha.hex();
}

std::expected<void, DownloadError> download_file(const HttpClient& client, const Request& r) {
  if (cancelled(r.cancel)) return std::unexpected(DownloadError{DownloadError::Canceled{}});
  if (auto local = file_url_to_path(r.address)) return copy_local(*local, r);

  Exchange x(r, partial_path(r.destination));
  std::error_code ec;
  if (r.destination.has_parent_path()) {
    std::filesystem::create_directories(r.destination.parent_path(), ec);
    if (ec) return std::unexpected(io(IoError::from_errno(ec.value(), "create folder")));
  }
  auto kept = std::filesystem::file_size(x.part, ec);
  x.offset = ec ? 0 : kept;
  auto again = run(client, x);
  if (!again) return std::unexpected(again.error());
  if (*again) {
    Exchange fresh(r, x.part);
    auto second = run(client, fresh);
    if (!second) return std::unexpected(second.error());
    if (*second) return std::unexpected(http(status_text(fresh.status, r.address)));
    return finish(fresh.sha, fresh.part, r);
  }
  return finish(x.sha, x.part, r);
}

}  // namespace tavro::provision::download
