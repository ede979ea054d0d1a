/*
 * Maps addresses of game pages on a few known sites to the addresses of the records themselves.
 * parse_record_link completes and parses the input, then tries the site rules in order; the first
 * that fits returns, and an address that fits none is used as it is. It works on the text alone,
 * while download is the step that sends a request.
 */
#include "servers/link.h"

#include <fmt/format.h>

#include "base/text.h"
#include "servers/client.h"
#include "servers/replies.h"

namespace tavro::servers::link {

namespace {

bool on_host(std::string_view host, std::string_view base) {
  if (host == base) return true;
  return host.size() > base.size() + 1 && host.ends_with(base) &&
         host[host.size() - base.size() - 1] == '.';
}

}  // namespace

// Serves as a file name: "/a/b.sgf" gives "b.sgf", while a path ending in '/' gives an empty
// string.
std::string last_segment(const net::Url& url) {
  auto slash = url.path.rfind('/');
  if (slash == std::string::npos) return {};
  return url.path.substr(slash + 1);
}

RecordLink dgs_locator(std::string_view origin, std::string_view game) {
  return RecordLink{fmt::format("{}/sgf.php?gid={}", origin, game), "Dragon Go Server",
                    fmt::format("dgs-{}.sgf", game)};
}

Result<std::string> download(HttpClient& client, const RecordLink& link) {
  return client::send_with_retry(client, link.url,
                                 {.urgent = true, .mobile = false, .redirects = "http,https"});
}

Result<RecordLink> parse_record_link(std::string_view input) {
  std::string_view trimmed = base::text::trim_unicode(input);
  // Input without a scheme is taken as https, so "pernavo.com/game/123" can be typed as it is.
  std::string text = trimmed.find("://") != std::string_view::npos
                         ? std::string(trimmed)
                         : fmt::format("https://{}", trimmed);
  auto url = net::parse_url(text);
  if (!url) return malformed(std::string(net::describe(url.error())));
  if (url->scheme != "http" && url->scheme != "https")
    return malformed(fmt::format("not a web address: {}", url->scheme));
  if (url->host.empty()) return malformed("url has no host");
  std::string origin = url->origin();
  auto seg = url->segments();
  const std::string& host = url->host;

  if (on_host(host, PNR_HOST) && seg.size() >= 2) {
    std::string_view number;
    // The number is the second segment, or the third behind "view". If it is not numeric, or the
    // first segment is unknown, control falls through to the plain link at the end.
    if (seg.size() >= 3 && seg[1] == "view") {
      number = seg[2];
    } else {
      number = seg[1];
    }
    if (is_digits(number)) {
      if (seg[0] == "game")
        return RecordLink{fmt::format("{}/api/v1/{}/{}/sgf", origin, "games", number), "Pernavo",
                          fmt::format("{}-{}.sgf", "pnr", number)};
      if (seg[0] == "review" || seg[0] == "demo")
        return RecordLink{fmt::format("{}/api/v1/{}/{}/sgf", origin, "reviews", number), "Pernavo",
                          fmt::format("{}-{}.sgf", "pnr-review", number)};
    }
  }
  if (on_host(host, DGS_HOST) && seg.size() == 1 && (seg[0] == "sgf.php" || seg[0] == "game.php")) {
    for (const auto& [k, v] : url->query_pairs()) {
      // The first gid decides; a non-numeric one ends the search and leaves the address to the
      // later rules.
      if (k != "gid") continue;
      if (is_digits(v)) return dgs_locator(origin, v);
      break;
    }
  }
  if (host == GIST_HOST && seg.size() == 2)
    return RecordLink{fmt::format("{}/{}/{}/raw", origin, seg[0], seg[1]), "GitHub", ""};
  // Replacing "blob" with "raw" addresses the file instead of the page showing it:
  // "/u/r/blob/main/a.sgf" becomes "/u/r/raw/main/a.sgf".
  if ((host == GITHUB_HOST || host == fmt::format("www.{}", GITHUB_HOST)) && seg.size() >= 3 &&
      seg[2] == "blob") {
    std::string rest;
    for (std::size_t i = 3; i < seg.size(); ++i) {
      if (i > 3) rest.push_back('/');
      rest += seg[i];
    }
    return RecordLink{fmt::format("{}/{}/{}/raw/{}", origin, seg[0], seg[1], rest), "GitHub",
                      last_segment(*url)};
  }
  return RecordLink{url->href(), on_host(host, PNR_HOST) ? std::string("Pernavo") : host,
                    last_segment(*url)};
}

}  // namespace tavro::servers::link
