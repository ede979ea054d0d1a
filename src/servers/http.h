#pragma once
// servers/http.h: the server clients' names for the program's HTTP transport (net/http.h).

#include "net/http.h"

namespace tavro::servers {

using net::curl_transport;
using net::HeadCallback;
using net::HttpRequest;
using net::HttpResponse;
using net::HttpTransport;
using net::MAX_RESPONSE_BYTES;
using net::TransportOptions;
using TransportFailure = net::HttpError;

}  // namespace tavro::servers
