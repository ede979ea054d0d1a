#pragma once
// servers/link.h: a web address of a game record (typed, pasted, or handed over by a later launch)
// turned into the address its record is downloaded from. Sends nothing.

#include <string>
#include <string_view>

#include "net/url.h"
#include "servers/error.h"

namespace tavro::servers {

struct RecordLink {
  std::string url;
  std::string server;
  std::string file_name;
  bool operator==(const RecordLink&) const = default;
};

struct HttpClient;

namespace link {

inline constexpr std::string_view PNR_HOST = "pernavo.com";
inline constexpr std::string_view DGS_HOST = "www.dragongoserver.net";
inline constexpr std::string_view GITHUB_HOST = "github.com";
inline constexpr std::string_view GIST_HOST = "gist.github.com";

Result<RecordLink> parse_record_link(std::string_view text);
RecordLink dgs_locator(std::string_view origin, std::string_view game);
std::string last_segment(const net::Url& url);

// The link-load job's request: the record behind the link, urgent, with the product User-Agent;
// redirects may lead to http or https, a few at most.
Result<std::string> download(HttpClient& client, const RecordLink& link);

}  // namespace link
}  // namespace tavro::servers
