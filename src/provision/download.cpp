#include "provision/download.h"

#include <fcntl.h>
#include <fmt/format.h>
#include <openssl/evp.h>
#include <sys/types.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <cerrno>
#include <charconv>
#include <condition_variable>
#include <cstring>
#include <mutex>
#include <thread>
#include <utility>
#include <vector>

#include "net/http.h"

namespace tavro::provision::download {
namespace {

using Clock = std::chrono::steady_clock;

DownloadError io(IoError e) { return DownloadError{DownloadError::Io{std::move(e)}}; }
DownloadError io_errno(int err, std::string_view what) {
  return io(IoError::from_errno(err, what));
}
DownloadError http(std::string text) { return DownloadError{DownloadError::Http{std::move(text)}}; }

class Sha256 {
 public:
  Sha256() : ctx_(EVP_MD_CTX_new(), &EVP_MD_CTX_free) {
    EVP_DigestInit_ex(ctx_.get(), EVP_sha256(), nullptr);
  }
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

// The partial file of an HTTP download, hashed and written off the transfer's thread. Body chunks
// arrive one TLS record (16 KiB) at a time; they are copied into a few buffers of 1 MiB, made once
// per download, and a writer thread feeds each full buffer to the digest and writes it with one
// call, so decrypting the next records overlaps hashing and writing the previous ones. Each 8 MiB
// written is handed to the kernel's write-back at once, so the flush at the end waits for the last
// few only. Bytes reach the digest and the file in the order they came; whatever was taken is
// written out on every way out, the destructor included, so the file holds every byte counted.
// A body that fits one buffer never starts the thread.
class PartialFile {
 public:
  static constexpr std::size_t BUFFER = std::size_t{1} << 20;
  static constexpr std::size_t BUFFERS = 4;
  static constexpr std::uint64_t WRITEBACK_STEP = std::uint64_t{8} << 20;

  PartialFile() = default;
  PartialFile(const PartialFile&) = delete;
  PartialFile& operator=(const PartialFile&) = delete;
  ~PartialFile() { (void)drain(); }

  // Takes the open file, whose end is `at` bytes from its start, and the digest its bytes feed.
  void open(Fd fd, std::uint64_t at, Sha256& sha) {
    fd_ = std::move(fd);
    sha_ = &sha;
    written_ = at;
    handed_ = at;
    waited_ = at;
    for (std::size_t i = 0; i < BUFFERS; ++i) {
      slots_[i].used = 0;
      if (!slots_[i].bytes) slots_[i].bytes = std::make_unique_for_overwrite<char[]>(BUFFER);
      free_[i] = i;
    }
    free_count_ = BUFFERS;
    queued_count_ = 0;
    current_ = NONE;
  }
  explicit operator bool() const { return static_cast<bool>(fd_); }

  // Takes the bytes; an earlier failure of the writer is returned here.
  std::expected<void, IoError> write(const char* data, std::size_t n) {
    while (n > 0) {
      if (current_ == NONE)
        if (auto t = take(); !t) return t;
      Slot& slot = slots_[current_];
      std::size_t k = std::min(n, BUFFER - slot.used);
      std::memcpy(slot.bytes.get() + slot.used, data, k);
      slot.used += k;
      data += k;
      n -= k;
      if (slot.used == BUFFER) submit();
    }
    return {};
  }

  // Writes out everything taken, then flushes and closes the file; the first error.
  std::expected<void, IoError> close_checked() {
    auto d = drain();
    auto c = fd_.close_checked();
    if (!d) return d;
    return c;
  }

 private:
  static constexpr std::size_t NONE = BUFFERS;
  struct Slot {
    std::unique_ptr<char[]> bytes;
    std::size_t used = 0;
  };

  // A free buffer as the current one, waiting while the writer holds them all.
  std::expected<void, IoError> take() {
    std::unique_lock lock(mutex_);
    freed_.wait(lock, [&] { return free_count_ > 0 || error_; });
    if (error_) return std::unexpected(*error_);
    current_ = free_[--free_count_];
    slots_[current_].used = 0;
    return {};
  }

  void submit() {
    if (!writer_.joinable()) writer_ = std::thread([this] { run(); });
    {
      std::lock_guard lock(mutex_);
      queued_[(queued_head_ + queued_count_) % BUFFERS] = current_;
      ++queued_count_;
    }
    current_ = NONE;
    queued_cv_.notify_one();
  }

  void run() {
    std::unique_lock lock(mutex_);
    while (true) {
      queued_cv_.wait(lock, [&] { return queued_count_ > 0 || stopping_; });
      if (queued_count_ == 0) return;
      std::size_t i = queued_[queued_head_];
      queued_head_ = (queued_head_ + 1) % BUFFERS;
      --queued_count_;
      bool failed = error_.has_value();
      lock.unlock();
      std::optional<IoError> e;
      if (!failed)
        if (auto w = consume(slots_[i]); !w) e = w.error();
      lock.lock();
      if (e) error_ = std::move(e);
      free_[free_count_++] = i;
      freed_.notify_one();
    }
  }

  std::expected<void, IoError> consume(const Slot& slot) {
    sha_->update(slot.bytes.get(), slot.used);
    if (auto w = write_all(fd_.get(), slot.bytes.get(), slot.used); !w) return w;
    written_ += slot.used;
    if (written_ - handed_ >= WRITEBACK_STEP) {
      // The new range starts going to the disk; the one before it is waited for, so little is left
      // dirty and the flush at the end is short. The waiting happens here, off the transfer's
      // thread. Hints only: a failure shows at the flush.
      const int fd = fd_.get();
      (void)::sync_file_range(fd, static_cast<off_t>(handed_),
                              static_cast<off_t>(written_ - handed_), SYNC_FILE_RANGE_WRITE);
      if (handed_ > waited_)
        (void)::sync_file_range(
            fd, static_cast<off_t>(waited_), static_cast<off_t>(handed_ - waited_),
            SYNC_FILE_RANGE_WAIT_BEFORE | SYNC_FILE_RANGE_WRITE | SYNC_FILE_RANGE_WAIT_AFTER);
      waited_ = handed_;
      handed_ = written_;
    }
    return {};
  }

  // Everything taken is hashed and written and the writer is gone; the writer's first error.
  std::expected<void, IoError> drain() {
    if (!fd_) return {};
    if (writer_.joinable()) {
      if (current_ != NONE && slots_[current_].used > 0) submit();
      {
        std::lock_guard lock(mutex_);
        stopping_ = true;
      }
      queued_cv_.notify_one();
      writer_.join();
      stopping_ = false;
    } else if (current_ != NONE && slots_[current_].used > 0 && !error_) {
      if (auto w = consume(slots_[current_]); !w) error_ = w.error();
    }
    current_ = NONE;
    if (error_) return std::unexpected(*error_);
    return {};
  }

  Fd fd_;
  Sha256* sha_ = nullptr;
  std::array<Slot, BUFFERS> slots_;
  std::size_t current_ = NONE;  // the buffer being filled
  std::mutex mutex_;
  std::condition_variable queued_cv_;
  std::condition_variable freed_;
  std::array<std::size_t, BUFFERS> free_{};
  std::size_t free_count_ = 0;
  std::array<std::size_t, BUFFERS> queued_{};  // a ring, oldest first
  std::size_t queued_head_ = 0;
  std::size_t queued_count_ = 0;
  bool stopping_ = false;
  std::optional<IoError> error_;
  std::thread writer_;
  std::uint64_t written_ = 0;  // file offset of the end of what was written (writer's)
  std::uint64_t handed_ = 0;   // written back up to here, as far as was asked (writer's)
  std::uint64_t waited_ = 0;   // written back up to here for certain (writer's)
};

bool cancelled(const CancelFlag& c) { return c && c->load(); }

std::string lower(std::string_view s) {
  std::string out(s);
  for (auto& c : out)
    if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
  return out;
}

bool eq_ignore_case(std::string_view a, std::string_view b) { return lower(a) == lower(b); }

std::expected<void, DownloadError> finish(Sha256& sha, const std::filesystem::path& part,
                                          const Request& r) {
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
    if (r.progress)
      r.progress(DownloadProgress::make(position, total, position - first, start, r.span, now));
  }
  void final(std::uint64_t position, std::optional<std::uint64_t> total, std::uint64_t first) {
    if (r.progress)
      r.progress(DownloadProgress::make(position, total, position - first, start, r.span));
  }
};

std::expected<void, DownloadError> copy_local(const std::filesystem::path& source,
                                              const Request& r) {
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
    if (auto w = write_all(out.get(), buf.data(), static_cast<std::size_t>(n)); !w)
      return std::unexpected(io(w.error()));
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

  Sha256 sha;  // fed by `file`, read once it is closed
  PartialFile file;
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
      fail(http(
          fmt::format("the file is {} bytes, more than the {} expected", *total, *r.max_size)));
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
      position = offset;
    } else {
      position = 0;
    }
    Fd fd(resume ? ::open(part.c_str(), O_WRONLY | O_APPEND | O_CLOEXEC)
                 : ::open(part.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644));
    if (!fd) return fail(io_errno(errno, part.string()));
    file.open(std::move(fd), position, sha);
    first = position;
    rep.emplace(r);
    outcome = Outcome::Streaming;
  }

  // The next part of the body; false ends the exchange (the reason is in `error`).
  bool take(const char* data, std::size_t len) {
    if (outcome != Outcome::Streaming) return false;
    if (limit) {
      std::uint64_t room = position >= *limit ? 0 : *limit - position;
      if (len > room) {
        fail(http("response body exceeds its declared range"));
        return false;
      }
    }
    if (auto w = file.write(data, len); !w) {
      fail(io(w.error()));
      return false;
    }
    position += len;
    rep->maybe(position, total, first);
    return true;
  }
};

// Hands the final answer's head and body to the exchange.
class ExchangeSink final : public net::BodySink {
 public:
  explicit ExchangeSink(Exchange& x) : x_(x) {}
  bool head(const net::ResponseHead& head) override {
    x_.status = head.status;
    x_.content_range.reset();
    if (auto it = head.headers.find("content-range"); it != head.headers.end())
      x_.content_range = it->second;
    x_.content_length = head.content_length;
    x_.decide();
    return x_.outcome == Exchange::Outcome::Streaming;
  }
  bool data(const char* bytes, std::size_t size) override { return x_.take(bytes, size); }
  bool cancelled() override {
    if (!download::cancelled(x_.r.cancel)) return false;
    x_.was_cancelled = true;
    if (!x_.error) x_.fail(DownloadError{DownloadError::Canceled{}});
    return true;
  }

 private:
  Exchange& x_;
};

// Runs one exchange; the result says whether to run it again without a range.
std::expected<bool, DownloadError> run(const HttpClient& client, Exchange& x) {
  net::HttpRequest request = client.request(x.r.address);
  if (x.offset > 0) request.headers.emplace_back("Range", fmt::format("bytes={}-", x.offset));
  ExchangeSink sink(x);
  auto result = client.transport_or_default()->stream(request, sink);

  auto close_and = [&](DownloadError e) -> std::expected<bool, DownloadError> {
    if (auto c = x.file.close_checked(); !c) return std::unexpected(io(c.error()));
    return std::unexpected(std::move(e));
  };
  if (x.outcome == Exchange::Outcome::Restart) return true;
  if (x.error) return close_and(std::move(*x.error));
  if (x.was_cancelled) return close_and(DownloadError{DownloadError::Canceled{}});
  if (x.outcome == Exchange::Outcome::Pending) {
    if (!result) return std::unexpected(http(failure_text(result.error())));
    return std::unexpected(http(status_text(x.status, x.r.address)));
  }
  if (!result && !(result.error().kind == net::HttpError::Kind::Truncated && x.total)) {
    return close_and(http(fmt::format("stream interrupted: {}", failure_text(result.error()))));
  }
  if (auto c = x.file.close_checked(); !c) return std::unexpected(io(c.error()));
  x.rep->final(x.position, x.total, x.first);
  if (x.total && x.position < *x.total)
    return std::unexpected(
        http(fmt::format("connection closed after {} of {} bytes", x.position, *x.total)));
  return false;
}

bool parse_u64(std::string_view s, std::uint64_t& out) {
  if (!s.empty() && s.front() == '+') s.remove_prefix(1);
  if (s.empty() || !std::all_of(s.begin(), s.end(), [](char c) { return c >= '0' && c <= '9'; }))
    return false;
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

std::optional<ContentRange> parse_content_range(std::optional<std::string_view> header,
                                                std::uint64_t offset,
                                                std::optional<std::uint64_t> content_length) {
  if (!header) return std::nullopt;
  std::string_view h = *header;
  for (char c : h)
    if (!(c == '\t' || (c >= 0x20 && c < 0x7F))) return std::nullopt;
  auto sp = h.find(' ');
  if (sp == std::string_view::npos || sp != 5 || !eq_ignore_case(h.substr(0, 5), "bytes"))
    return std::nullopt;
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
  if (address.size() < scheme.size() || !eq_ignore_case(address.substr(0, scheme.size()), scheme))
    return std::nullopt;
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
    if (path[i] == '%' && i + 2 < path.size() + 0 && hex_digit(path[i + 1]) >= 0 &&
        hex_digit(path[i + 2]) >= 0) {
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
  if (!r.cancel && client.cancel) {
    Request with_cancel = r;
    with_cancel.cancel = client.cancel;
    return download_file(client, with_cancel);
  }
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
