/*
 * Pins down how a home folder's path becomes ~ in report text, for one string and for a list of
 * lines. The table passes each text and home to redact_home and compares the whole result, so a
 * text that must stay as it is gets checked as strictly as one that changes.
 */
#include "base/system_report.h"

#include <gtest/gtest.h>

using tavro::base::system_report::redact_home;
using tavro::base::system_report::redact_lines;

namespace {

struct Case {
  const char* home;
  const char* text;
  const char* want;
};

TEST(RedactHome, Table) {
  // A match counts only where the folder's name ends: a slash, backslash, colon, quote, arrow or
  // the text's end may follow, but a letter, digit, dot, underscore or hyphen makes it another
  // name. Homes that are empty or a lone separator replace nothing.
  const Case cases[] = {
      {"/home/user", "open /home/user/games/a.sgf failed", "open ~/games/a.sgf failed"},
      {"/home/user/", "open /home/user/games/a.sgf failed", "open ~/games/a.sgf failed"},
      {"/home/user//", "/home/user/x", "~/x"},
      {"/home/user", "/home/userbel/x", "/home/userbel/x"},
      {"/home/user", "/home/user.bak", "/home/user.bak"},
      {"/home/user", "/home/user_x", "/home/user_x"},
      {"/home/user", "/home/user-2", "/home/user-2"},
      {"/home/user", "/home/user:1", "~:1"},
      {"/home/user", "/home/user", "~"},
      {"/home/user", "a /home/user b /home/user/c", "a ~ b ~/c"},
      {"/home/user", "/x/home/user/f", "/x~/f"},
      {"/home/user", "\"/home/user\"", "\"~\""},
      {"/home/user", "/home/user\\f", "~\\f"},
      {"/home/user", "/home/useré", "/home/useré"},  // a Unicode letter continues the name
      {"/home/user", "/home/user٣", "/home/user٣"},  // so does a Unicode digit
      {"/home/user", "/home/user→x", "~→x"},         // an arrow does not
      {"", "/home/user/x", "/home/user/x"},
      {"/", "/home/user/x", "/home/user/x"},
      {"\\", "a\\b", "a\\b"},
      {"/home/user", "", ""},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(redact_home(c.text, c.home), c.want) << "home=" << c.home << " text=" << c.text;
  }
}

TEST(RedactHome, LinesKeepOrderAndEmptyListStaysEmpty) {
  EXPECT_TRUE(redact_lines({}, "/home/u").empty());
  auto out = redact_lines({"/home/u/a", "b", "/home/u"}, "/home/u");
  EXPECT_EQ(out, (std::vector<std::string>{"~/a", "b", "~"}));
}

}  // namespace
