/*
 * Checks how pasted text becomes a record link. The URL parser and the host key are tested first,
 * then parse_record_link, which gives an address, a server name and a file name. Recognised game
 * and review pages are rewritten to the address of the record itself, and other web addresses keep
 * their target. The last test splits licence expressions into tokens.
 */
#include "servers/link.h"

#include <gtest/gtest.h>

#include "fakes.h"
#include "net/url.h"
#include "servers/client.h"
#include "servers/spdx.h"

namespace tavro::servers {
namespace {

// A scheme's default port is dropped and other ports are kept, so 443 on https and no port share
// one key while 8443 gets its own.
TEST(Urls, HostKeys) {
  struct Case {
    const char* url;
    const char* key;
  } cases[] = {{"https://Example.COM/a", "example.com"},
               {"https://example.com:443/", "example.com"},
               {"https://example.com:8443/x", "example.com:8443"},
               {"http://example.com:80", "example.com"},
               {"https://127.0.0.1:5000/a?b", "127.0.0.1:5000"},
               {"https://[::1]:99/", "[::1]:99"}};
  for (const auto& c : cases) EXPECT_EQ(client::host_key(c.url), c.key) << c.url;
  EXPECT_EQ(client::host_key("https://").error(), Error(error::Malformed{"url has no host"}));
  EXPECT_FALSE(client::host_key("not a url"));
  // 99999 is above 65535, the highest port.
  EXPECT_FALSE(client::host_key("https://a:99999/"));
}

TEST(Urls, NormalisedForm) {
  auto u = net::parse_url("  HTTPS://Ex.com/a/./b/../c d?q=1 2#f ");
  ASSERT_TRUE(u);
  // The outer spaces go, scheme and host turn to lower case, the single dot is dropped and b is
  // cancelled by the two dots after it, which leaves /a/ before the encoded name.
  EXPECT_EQ(u->href(), "https://ex.com/a/c%20d?q=1%202#f");
  EXPECT_EQ(net::parse_url("https://ex.com")->path, "/");
  // A trailing slash counts as an empty last segment.
  EXPECT_EQ(net::parse_url("https://ex.com/a/")->segments(), (std::vector<std::string>{"a", ""}));
  EXPECT_EQ(net::parse_url("https://ex.com/?gid=1+2&gid=3")->query_pairs().front().second, "1 2");
}

TEST(RecordLinks, Table) {
  // Text without a scheme gets https. An id must be all digits, so 12a is left alone. Of two gid
  // values only the first counts: 77 is used, but a first value of x stops the rewrite and 88 is
  // not tried. A known host matches whole or as a subdomain, not as the tail of another name. File
  // names keep their percent escapes.
  struct Case {
    const char* text;
    const char* url;
    const char* server;
    const char* file;
  } cases[] = {
      {"pernavo.com/game/123", "https://pernavo.com/api/v1/games/123/sgf", "Pernavo",
       "pnr-123.sgf"},
      {"https://pernavo.com/game/view/123", "https://pernavo.com/api/v1/games/123/sgf", "Pernavo",
       "pnr-123.sgf"},
      {"https://pernavo.com/game/123/", "https://pernavo.com/api/v1/games/123/sgf", "Pernavo",
       "pnr-123.sgf"},
      {"https://beta.pernavo.com/review/9", "https://beta.pernavo.com/api/v1/reviews/9/sgf",
       "Pernavo", "pnr-review-9.sgf"},
      {"https://pernavo.com/demo/9", "https://pernavo.com/api/v1/reviews/9/sgf", "Pernavo",
       "pnr-review-9.sgf"},
      {"https://pernavo.com/game/view", "https://pernavo.com/game/view", "Pernavo", "view"},
      {"https://pernavo.com/game/12a", "https://pernavo.com/game/12a", "Pernavo", "12a"},
      {"https://beta.pernavo.com/player/5", "https://beta.pernavo.com/player/5", "Pernavo", "5"},
      {"https://notpernavo.com/game/1", "https://notpernavo.com/game/1", "notpernavo.com", "1"},
      {"https://www.dragongoserver.net/game.php?gid=77&gid=88",
       "https://www.dragongoserver.net/sgf.php?gid=77", "Dragon Go Server", "dgs-77.sgf"},
      {"https://www.dragongoserver.net/sgf.php?gid=x&gid=88",
       "https://www.dragongoserver.net/sgf.php?gid=x&gid=88", "www.dragongoserver.net", "sgf.php"},
      {"https://gist.github.com/ann/abc", "https://gist.github.com/ann/abc/raw", "GitHub", ""},
      {"https://www.github.com/ann/rep/blob/main/g/x.sgf",
       "https://www.github.com/ann/rep/raw/main/g/x.sgf", "GitHub", "x.sgf"},
      {"https://github.com/ann/rep", "https://github.com/ann/rep", "github.com", "rep"},
      {" \n\thttps://Example.org/Games/A%20B.sgf?x=1#top\r\n",
       "https://example.org/Games/A%20B.sgf?x=1#top", "example.org", "A%20B.sgf"},
      {"alice", "https://alice/", "alice", ""},
      {"http://example.org:8080/a.sgf", "http://example.org:8080/a.sgf", "example.org", "a.sgf"},
  };
  for (const auto& c : cases) {
    auto r = link::parse_record_link(c.text);
    ASSERT_TRUE(r) << c.text;
    EXPECT_EQ(*r, (RecordLink{c.url, c.server, c.file})) << c.text;
  }
}

TEST(RecordLinks, Refused) {
  // A scheme in the text is not covered up by https, so the error can name it.
  EXPECT_EQ(link::parse_record_link("ftp://example.org/a.sgf").error(),
            Error(error::Malformed{"not a web address: ftp"}));
  EXPECT_EQ(link::parse_record_link("mailto://x").error(),
            Error(error::Malformed{"not a web address: mailto"}));
  EXPECT_FALSE(link::parse_record_link("https://a:b:c/"));
  EXPECT_FALSE(link::parse_record_link(""));
}

TEST(LicenseCells, Tokens) {
  using cells::LicenseToken;
  EXPECT_EQ(cells::license_tokens("MIT OR Apache-2.0"),
            (std::vector<LicenseToken>{{"MIT", true}, {"OR", false}, {"Apache-2.0", true}}));
  EXPECT_EQ(cells::license_tokens(" (MIT  OR Apache-2.0)"),
            (std::vector<LicenseToken>{
                {"(", false}, {"MIT", true}, {"OR", false}, {"Apache-2.0", true}, {")", false}}));
  EXPECT_EQ(cells::license_tokens("LicenseRef-Proprietary AND UNKNOWN WITH LicenseRef-"),
            (std::vector<LicenseToken>{{"LicenseRef-Proprietary", false},
                                       {"AND", false},
                                       {"UNKNOWN", false},
                                       {"WITH", false},
                                       {"LicenseRef-", false}}));
  EXPECT_EQ(cells::license_page("MIT"), "https://spdx.org/licenses/MIT.html");
}

}  // namespace
}  // namespace tavro::servers
