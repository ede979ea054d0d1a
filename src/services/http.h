#pragma once
// services/http.h: the network services' exchanges, on the program's HTTP transport.
//
// Every exchange is bounded: a connect time-out, a low-speed limit, an overall limit for small
// exchanges and a cap on the body, counted as it arrives. Addresses written to the log go through
// `log_safe_url`, which drops the user name, password, query and fragment.
//
//   auto request = services::http::request("POST", url);
//   request.body = json;
//   request.headers = {{"Content-Type", "application/json"}};
//   auto reply = services::http::perform(request);
#include <expected>
#include <string>
#include <string_view>

#include "net/http.h"

namespace tavro::services::http {

// A request with the services' bounds: the connection within 15 s, a transfer slower than 1 byte
// a second for 30 s given up, the whole exchange within 120 s, a body of at most 8 MiB, redirects
// to https only (at most 5, so that a body meant for this computer never goes out in the clear),
// the bodies of answers outside 200 to 299 read too, "Tavro.AI" as the user agent.
net::HttpRequest request(std::string method, std::string url);

// One exchange. Blocking: run it on a background thread. An address that is not http or https
// with a host is refused before anything is sent. No transport: the program's own, which takes
// proxies from the environment.
std::expected<net::HttpResponse, net::HttpError> perform(const net::HttpRequest& request,
                                                         net::HttpTransport* transport = nullptr);

// The services' words for a failed exchange: "the answer is larger than <n> bytes", libcurl's text
// for its code, or the transport's own words.
std::string failure_text(const net::HttpError& error);

// The address without user name, password, query and fragment, for logs.
std::string log_safe_url(std::string_view url);

// True for an https address, or an http address whose host is this machine (127.0.0.1, ::1,
// localhost). Personal data goes only to such addresses.
bool is_private_enough(std::string_view url);

// The host part of an absolute address (without port, brackets kept off), empty when none.
std::string host_of(std::string_view url);

}  // namespace tavro::services::http
