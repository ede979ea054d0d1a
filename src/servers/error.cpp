/*
 * Renders an Error as one English line by visiting the variant, with transport, parse and
 * credential store failures keeping their own message after a fixed prefix.
 */
#include "servers/error.h"

#include <fmt/format.h>

#include "base/overloaded.h"

namespace tavro::servers {

std::string to_string(const Error& error) {
  // The lambdas that return literals name std::string because std::visit needs one return type
  // from all of them. An alternative added to Error without a lambda here fails to compile.
  return std::visit(
      base::overloaded{
          [](const error::NotFound&) -> std::string { return "no such player"; },
          [](const error::NeedsPassword&) -> std::string { return "a password is needed"; },
          [](const error::BadPassword&) -> std::string {
            return "the server refused the password";
          },
          [](const error::Hidden&) -> std::string {
            return "this player hides their game records";
          },
          [](const error::Http& e) { return fmt::format("the server answered {}", e.status); },
          [](const error::Network& e) { return fmt::format("network failure: {}", e.message); },
          [](const error::Malformed& e) { return fmt::format("unreadable answer: {}", e.message); },
          [](const error::Keychain& e) {
            return fmt::format("password store failure: {}", e.message);
          },
      },
      error);
}

}  // namespace tavro::servers
