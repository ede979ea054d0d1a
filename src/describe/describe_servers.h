#pragma once
// describe/describe_servers.h: the words for a Go-server operation that failed (target
// tavro_i18n_describe_servers, which links the servers component).
//
//   if (!page) status_line = describe::server_error(page.error());

#include <string>

#include "servers/error.h"

namespace tavro::describe {

// The whole on-screen text, from errors-server-*. The status is shown as plain digits; the texts
// of the network layer, the reply reader and the password store are shown as they are.
std::string server_error(const servers::Error& error);

}  // namespace tavro::describe
