#pragma once
// provision/http.h: the HTTP client settings shared by catalogue fetches and downloads, and the
// one-document GET used for catalogues and their signatures.
#include <atomic>
#include <chrono>
#include <cstdint>
#include <expected>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "net/http.h"

namespace tavro::provision {

struct HttpClient {
  // Extra certificate authorities to trust (tests use one made at test time); none: the system's.
  std::optional<std::filesystem::path> ca_file;
  // What every GET of this client starts from, its address set per request: no overall time
  // limit, the connection within 30 s, a transfer slower than 1 byte a second for 60 s given up,
  // any redirect within http(s), at most 10 of them, and bodies (`fetch_json`) of at most 64 MiB.
  net::HttpRequest base = document_request();
  // The transport; none: the program's own, trusting `ca_file` too.
  std::shared_ptr<net::HttpTransport> transport{};
  // Once set, downloads made with this client stop (their partial files kept for a resume).
  std::shared_ptr<std::atomic<bool>> cancel{};

  // The settings above for a GET of catalogues and downloads.
  static net::HttpRequest document_request();
  // A GET of `address` with these settings.
  net::HttpRequest request(std::string_view address) const;
  // `transport`, or one made with these settings.
  std::shared_ptr<net::HttpTransport> transport_or_default() const;
};

// The client's text for a failed exchange: libcurl's text for its code, then its detail.
std::string failure_text(const net::HttpError& error);

// The standard reason phrase of a status code, "<unknown status code>" when it has none.
std::string_view reason_phrase(long status);
// "404 Not Found for <address>".
std::string status_text(long status, std::string_view address);

// Why one GET of a document failed. `detail` is the English text: the transport's ("Timeout was
// reached: ..."), "response for <address> exceeds <n> bytes" or "404 Not Found for <address>".
struct FetchError {
  enum class Kind : std::uint8_t {
    Transport,  // no answer: connection, TLS, time-out, redirect rules
    TooLarge,   // a body over the client's `base.max_body`
    Status,     // an answer outside 2xx: `status`
  };
  Kind kind = Kind::Transport;
  long status = 0;
  std::string detail;
  // The transport's own report, for Transport and TooLarge (callers that word it themselves).
  net::HttpError cause{};
  friend bool operator==(const FetchError&, const FetchError&) = default;
};
inline const std::string& to_string(const FetchError& error) { return error.detail; }

// One GET of `address`; the body as bytes.
std::expected<std::string, FetchError> fetch_json(const HttpClient& client,
                                                  std::string_view address);

}  // namespace tavro::provision
