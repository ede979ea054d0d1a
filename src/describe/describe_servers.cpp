#include "describe/describe_servers.h"

#include <string>

#include "base/overloaded.h"
#include "i18n/localizer.h"

namespace tavro::i18n::describe {

std::string server_error(const servers::Error& error) {
  namespace e = servers::error;
  return std::visit(overloaded{
                        [](const e::NotFound&) { return tr("errors-server-not-found"); },
                        [](const e::NeedsPassword&) { return tr("errors-server-needs-password"); },
                        [](const e::BadPassword&) { return tr("errors-server-bad-password"); },
                        [](const e::Hidden&) { return tr("errors-server-hidden"); },
                        [](const e::Http& h) {
                          std::string status = std::to_string(h.status);
                          return tr("errors-server-http", {{"status", status}});
                        },
                        [](const e::Network& n) {
                          return tr("errors-server-network", {{"message", n.message}});
                        },
                        [](const e::Malformed& m) {
                          return tr("errors-server-malformed", {{"message", m.message}});
                        },
                        [](const e::Keychain& k) {
                          return tr("errors-server-keychain", {{"message", k.message}});
                        },
                    },
                    error);
}

}  // namespace tavro::i18n::describe
