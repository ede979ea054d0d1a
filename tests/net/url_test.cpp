/*
 * Pins down the URL rules with tables of inputs and expected results, without any network. It
 * covers resolving a reference against a base, the parse errors and their wording, which addresses
 * count as HTTPS or loopback, the form written to logs, and the choice of a proxy from environment
 * variables.
 */
#include "net/url.h"

#include <gtest/gtest.h>

#include <map>

#include "net/http.h"

namespace tavro::net {
namespace {

// A relative reference replaces the last path segment, so "stable.json" gives way to
// "builds/app.tar.xz". Surplus ".." steps stop at the root, a lone query keeps the whole path, and
// an empty reference returns the base. Scheme and host become lower case and the default port 443
// is dropped, but the case of the path stays. A space or tab is refused, not escaped.
TEST(Resolve, ReferenceResolution) {
  const char* base = "https://files.example/tavro/stable.json";
  struct Case {
    const char* ref;
    const char* want;  // empty: fails
  } cases[] = {
      {"builds/app.tar.xz", "https://files.example/tavro/builds/app.tar.xz"},
      {"/top/a", "https://files.example/top/a"},
      {"../x/y", "https://files.example/x/y"},
      {"../../../x", "https://files.example/x"},
      {"./a/./b/../c", "https://files.example/tavro/a/c"},
      {"https://other.example/a/../b", "https://other.example/b"},
      {"//cdn.example/f", "https://cdn.example/f"},
      {"a?x=1#frag", "https://files.example/tavro/a?x=1#frag"},
      {"?y=2", "https://files.example/tavro/stable.json?y=2"},
      {"", "https://files.example/tavro/stable.json"},
      {"HTTPS://Other.Example:443/A", "https://other.example/A"},
      {"http://[bad", ""},
      {"a b", ""},
      {"a\tb", ""},
  };
  for (const auto& c : cases) {
    auto r = resolve(base, c.ref);
    if (std::string(c.want).empty())
      EXPECT_FALSE(r) << c.ref;
    else
      EXPECT_EQ(r.value_or("(failed)"), c.want) << c.ref;
  }
  EXPECT_EQ(resolve("not absolute", "a").error(), UrlError::NoBase);
  // A port other than the scheme's default has to survive.
  EXPECT_EQ(resolve("https://h.example:8443/a/b", "c").value_or(""), "https://h.example:8443/a/c");
}

// Port 99999 is above the largest port, 65535. The wording is compared exactly, so changing a text
// means changing this table.
TEST(Urls, ErrorsAndTheirTexts) {
  struct Case {
    const char* text;
    UrlError error;
    const char* words;
  } cases[] = {
      {"no scheme here", UrlError::NoBase, "relative URL without a base"},
      {"https://[::1/", UrlError::InvalidIpv6, "invalid IPv6 address"},
      {"https://h:99999/", UrlError::InvalidPort, "invalid port number"},
      {"https://", UrlError::EmptyHost, "empty host"},
      {"https://a<b/", UrlError::InvalidDomain, "invalid domain character"},
  };
  for (const auto& c : cases) {
    auto u = parse_url(c.text);
    ASSERT_FALSE(u) << c.text;
    EXPECT_EQ(u.error(), c.error) << c.text;
    EXPECT_EQ(describe(u.error()), c.words) << c.text;
  }
}

TEST(Urls, AddressRulesAndLogForm) {
  struct Case {
    const char* url;
    bool https_or_loopback;
    const char* logged;
  } cases[] = {
      {"https://user:pw@Example.org/a/b?token=1#x", true, "https://example.org/a/b"},
      {"http://127.0.0.1:8080/p?q", true, "http://127.0.0.1:8080/p"},
      {"http://127.9.8.7/p", true, "http://127.9.8.7/p"},
      {"http://127.0.0.256/p", false, "http://127.0.0.256/p"},
      {"http://127.1/p", false, "http://127.1/p"},
      {"http://localhost/p", true, "http://localhost/p"},
      {"http://[::1]:9/p", true, "http://[::1]:9/p"},
      {"http://example.org/p", false, "http://example.org/p"},
      {"http://127.0.0.1.example.org/", false, "http://127.0.0.1.example.org/"},
      {"ftp://example.org/f", false, "ftp://example.org/f"},
      {"not an address?secret", false, "not an address"},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(is_https_or_loopback(c.url), c.https_or_loopback) << c.url;
    // User, password, query and fragment are left out. Text that doesn't parse as a URL is still
    // cut at the question mark.
    EXPECT_EQ(log_safe(c.url), c.logged) << c.url;
  }
}

// The lower-case name wins over the upper-case one, and the scheme's own variable over ALL_PROXY.
// Exceptions match whole labels: ".example" covers b.a.example, but "a.example" doesn't cover
// xa.example.
TEST(Proxies, ChosenFromTheEnvironmentInEitherCase) {
  using Env = std::map<std::string, std::string>;
  struct Case {
    Env env;
    const char* url;
    const char* proxy;  // empty: none
  } cases[] = {
      {{}, "https://a.example/", ""},
      {{{"HTTPS_PROXY", "http://up:1"}}, "https://a.example/", "http://up:1"},
      {{{"https_proxy", "http://low:1"}, {"HTTPS_PROXY", "http://up:1"}},
       "https://a.example/",
       "http://low:1"},
      {{{"HTTP_PROXY", "http://up:2"}}, "http://a.example/", "http://up:2"},
      {{{"http_proxy", "http://low:2"}}, "http://a.example/", "http://low:2"},
      {{{"HTTP_PROXY", "http://up:2"}}, "https://a.example/", ""},
      {{{"ALL_PROXY", "socks5://all:3"}}, "https://a.example/", "socks5://all:3"},
      {{{"all_proxy", "socks5://all:3"}, {"HTTPS_PROXY", "http://up:1"}},
       "https://a.example/",
       "http://up:1"},
      {{{"HTTPS_PROXY", "http://up:1"}, {"NO_PROXY", "example.org, a.example"}},
       "https://a.example/",
       ""},
      {{{"HTTPS_PROXY", "http://up:1"}, {"no_proxy", ".example"}}, "https://b.a.example/", ""},
      {{{"HTTPS_PROXY", "http://up:1"}, {"no_proxy", "a.example"}},
       "https://xa.example/",
       "http://up:1"},
      {{{"HTTPS_PROXY", "http://up:1"}, {"NO_PROXY", "*"}}, "https://a.example/", ""},
      {{{"HTTPS_PROXY", "http://up:1"}, {"NO_PROXY", "::1"}}, "https://[::1]:8/", ""},
      {{{"HTTPS_PROXY", ""}}, "https://a.example/", ""},
  };
  for (const auto& c : cases) {
    // Captures the case by reference, which is enough because the function is used only within
    // this pass.
    Environment env = [&](const char* name) -> std::optional<std::string> {
      auto it = c.env.find(name);
      if (it == c.env.end()) return std::nullopt;
      return it->second;
    };
    auto proxy = proxy_for(c.url, env);
    // No proxy and an empty one both compare as "", so a variable set to nothing counts as none.
    EXPECT_EQ(proxy.value_or(""), c.proxy) << c.url << " with " << c.env.size() << " variables";
  }
}

}  // namespace
}  // namespace tavro::net
