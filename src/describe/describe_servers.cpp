/*
 * Turns a failed Go-server operation into one on-screen sentence. The error is a variant, and the
 * visitor picks a message key by the alternative held, passing on the status or message where the
 * alternative has one.
 */
#include "describe/describe_servers.h"

#include <string>

#include "base/overloaded.h"
#include "i18n/localizer.h"

namespace tavro::describe {

std::string server_error(const servers::Error& error) {
  namespace e = servers::error;
  // There is no catch-all lambda, so adding an alternative to the variant stops compilation here
  // until it gets its own text.
  return std::visit(
      base::overloaded{
          [](const e::NotFound&) { return i18n::tr("errors-server-not-found"); },
          [](const e::NeedsPassword&) { return i18n::tr("errors-server-needs-password"); },
          [](const e::BadPassword&) { return i18n::tr("errors-server-bad-password"); },
          [](const e::Hidden&) { return i18n::tr("errors-server-hidden"); },
          [](const e::Http& h) {
            // Passed as ready text, so that 404 reaches the message as the characters 404.
            std::string status = std::to_string(h.status);
            return i18n::tr("errors-server-http", {{"status", status}});
          },
          [](const e::Network& n) {
            return i18n::tr("errors-server-network", {{"message", n.message}});
          },
          [](const e::Malformed& m) {
            return i18n::tr("errors-server-malformed", {{"message", m.message}});
          },
          [](const e::Keychain& k) {
            return i18n::tr("errors-server-keychain", {{"message", k.message}});
          },
      },
      error);
}

}  // namespace tavro::describe
