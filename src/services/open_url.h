#pragma once
// services/open_url.h: handing an address to the desktop's opener (xdg-open), as an argument
// vector, never through a shell. Only https addresses, and file addresses for the program's own
// folders, are opened.
#include <expected>
#include <string>
#include <string_view>
#include <variant>

namespace tavro::services {

// Why an address was not opened.
namespace open_url_error {
struct Refused {  // not an address the program opens
  std::string url;
  friend bool operator==(const Refused&, const Refused&) = default;
};
struct NoOpener {  // the opener could not be started: the system's error number
  int error = 0;
  friend bool operator==(const NoOpener&, const NoOpener&) = default;
};
}  // namespace open_url_error
using OpenUrlError = std::variant<open_url_error::Refused, open_url_error::NoOpener>;
std::string to_string(const OpenUrlError& e);  // English, for logs

// Whether `open_url` accepts the address (https://…, or file://… when `allow_file`).
bool openable(std::string_view url, bool allow_file);

// Starts the opener and reaps it on a thread of its own; the error names why it did not start.
std::expected<void, OpenUrlError> open_url(const std::string& url, bool allow_file = false);

}  // namespace tavro::services
