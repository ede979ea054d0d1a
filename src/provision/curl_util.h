#pragma once
// provision/curl_util.h: shared libcurl set-up for the project's own HTTP uses (not installed).
#include <curl/curl.h>

#include <memory>
#include <string>

#include "provision/http.h"

namespace tavro::provision::detail {

struct CurlFree {
  void operator()(CURL* c) const { curl_easy_cleanup(c); }
};
using CurlHandle = std::unique_ptr<CURL, CurlFree>;

// A handle with the client's settings applied; `errbuf` must outlive it.
CurlHandle make_handle(const HttpClient& client, const std::string& address, char* errbuf);
// The client's text for a failed transfer.
std::string curl_text(CURLcode code, const char* errbuf);

}  // namespace tavro::provision::detail
