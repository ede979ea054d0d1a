/*
 * Checks the wording of server errors: word for word in English, then in German only for being
 * translated and for keeping the status number. The language is set through free functions and
 * outlives a call, so it is set before each group.
 */
#include <gtest/gtest.h>

#include "describe/describe_servers.h"
#include "i18n/localizer.h"

namespace tavro::i18n {
namespace {

TEST(DescribeServerError, EveryVariant) {
  set_overlay({});
  set_languages({LanguageId::parse("en").value()});
  namespace e = servers::error;
  struct Case {
    servers::Error error;
    const char* text;
  } cases[] = {
      {e::NotFound{}, "no such player"},
      {e::NeedsPassword{}, "a password is needed"},
      {e::BadPassword{}, "the server refused the password"},
      {e::Hidden{}, "this player hides their game records"},
      {e::Http{1503}, "the server answered 1503"},
      {e::Network{"Connection refused"}, "the server could not be reached: Connection refused"},
      {e::Malformed{"response too large"},
       "the server's answer could not be read: response too large"},
      {e::Keychain{"locked"}, "the password store failed: locked"},
  };
  for (const auto& c : cases) EXPECT_EQ(describe::server_error(c.error), c.text);
  set_languages({LanguageId::parse("de").value()});
  // German is compared only with the English text, so its wording can change without breaking this
  // test.
  EXPECT_NE(describe::server_error(e::NotFound{}), "no such player");
  EXPECT_NE(describe::server_error(e::Http{503}).find("503"), std::string::npos);
  set_languages({LanguageId::parse("en").value()});
}

}  // namespace
}  // namespace tavro::i18n
