#pragma once
// servers/error.h: what every Go-server operation reports when it fails.

#include <cstdint>
#include <expected>
#include <string>
#include <variant>

namespace tavro::servers {

namespace error {
struct NotFound {
  bool operator==(const NotFound&) const = default;
};
struct NeedsPassword {
  bool operator==(const NeedsPassword&) const = default;
};
struct BadPassword {
  bool operator==(const BadPassword&) const = default;
};
struct Hidden {
  bool operator==(const Hidden&) const = default;
};
struct Http {
  std::uint16_t status = 0;
  bool operator==(const Http&) const = default;
};
// The transport's own message (connection, TLS, time-out, body read).
struct Network {
  std::string message;
  bool operator==(const Network&) const = default;
};
// What was wrong with an address or a reply.
struct Malformed {
  std::string message;
  bool operator==(const Malformed&) const = default;
};
// The credential store's own message.
struct Keychain {
  std::string message;
  bool operator==(const Keychain&) const = default;
};
}  // namespace error

using Error = std::variant<error::NotFound, error::NeedsPassword, error::BadPassword, error::Hidden,
                           error::Http, error::Network, error::Malformed, error::Keychain>;

template <class T>
using Result = std::expected<T, Error>;

inline std::unexpected<Error> malformed(std::string message) {
  return std::unexpected<Error>(error::Malformed{std::move(message)});
}
inline std::unexpected<Error> fail(Error e) { return std::unexpected<Error>(std::move(e)); }

// English text for logs; the window's words come from i18n::describe::server_error.
std::string to_string(const Error& error);

}  // namespace tavro::servers
