/*
 * Tests the list of notices shown to the user: posting, replacing equal ones, dismissing,
 * expiring, logging and wording. Each test fills its own list and passes times in as plain numbers
 * of seconds, so nothing waits for a real clock. A notice's age counts from the first expire call
 * that sees it or from a later mark_shown. Its text is either fixed words or a message id with
 * arguments, which is put into words in the current language when rendered.
 */
#include "notices/notices.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "i18n/localizer.h"
#include "services/log_capture.h"

namespace tavro::notices {
namespace {

using keymap::Action;

// Returns an optional so that the tables below can mix it with entries that have no button.
std::optional<NoticeAction> command(std::string label, Action a) {
  return NoticeAction{std::move(label), notice_target::Command{a}};
}

// An equal post moves the notice to the end under a new id and forgets when it was shown, so its
// time starts over.
TEST(Notices, EqualPostReplacesTheEarlierOneAtTheNewestPlace) {
  Notices n;
  n.warn(words("saved with gaps"));
  n.error(words("other"));
  n.mark_shown(0, 5.0);
  // Read before the second post, which moves the notice from index 0 to 1.
  const auto first_id = n.items()[0].id;
  n.warn(words("saved with gaps"));
  ASSERT_EQ(n.items().size(), 2u);
  EXPECT_EQ(n.items()[0].text.words, "other");
  EXPECT_EQ(n.items()[1].text.words, "saved with gaps");
  EXPECT_GT(n.items()[1].id, first_id);
  EXPECT_FALSE(n.items()[1].first_shown.has_value());
}

// Two posts are equal only if kind, text and button all match, and a button is compared down to
// what it would restore.
TEST(Notices, WhatMakesTwoPostsDifferent) {
  auto settings_a = std::make_shared<const settings::Settings>();
  // Differs from the defaults in a single field, which must be enough to make two undo buttons
  // different.
  auto changed = settings::Settings{};
  changed.update.check = false;
  auto settings_b = std::make_shared<const settings::Settings>(changed);
  struct Case {
    const char* name;
    NoticeKind kind_a, kind_b;
    std::optional<NoticeAction> a, b;
    bool equal;
  } cases[] = {
      {"same text and kind", NoticeKind::Warning, NoticeKind::Warning, std::nullopt, std::nullopt,
       true},
      {"warning against error", NoticeKind::Warning, NoticeKind::Error, std::nullopt, std::nullopt,
       false},
      {"without and with a button", NoticeKind::Warning, NoticeKind::Warning, std::nullopt,
       command("Save", Action::Save), false},
      {"labels differ", NoticeKind::Warning, NoticeKind::Warning, command("Save", Action::Save),
       command("Again", Action::Save), false},
      {"actions differ", NoticeKind::Warning, NoticeKind::Warning, command("Save", Action::Save),
       command("Save", Action::SaveAs), false},
      {"same button", NoticeKind::Warning, NoticeKind::Warning, command("Save", Action::Save),
       command("Save", Action::Save), true},
      {"settings equal", NoticeKind::Warning, NoticeKind::Warning,
       NoticeAction{"Undo", notice_target::RestoreSettings{settings_a, SettingsTab::Display}},
       NoticeAction{"Undo",
                    notice_target::RestoreSettings{std::make_shared<const settings::Settings>(),
                                                   SettingsTab::Display}},
       true},
      {"settings differ", NoticeKind::Warning, NoticeKind::Warning,
       NoticeAction{"Undo", notice_target::RestoreSettings{settings_a, SettingsTab::Display}},
       NoticeAction{"Undo", notice_target::RestoreSettings{settings_b, SettingsTab::Display}},
       false},
      {"tabs differ", NoticeKind::Warning, NoticeKind::Warning,
       NoticeAction{"Undo", notice_target::RestoreSettings{settings_a, SettingsTab::Display}},
       NoticeAction{"Undo", notice_target::RestoreSettings{settings_a, SettingsTab::Theme}}, false},
      {"layout index differs", NoticeKind::Warning, NoticeKind::Warning,
       NoticeAction{"Undo",
                    notice_target::RestoreLayout{
                        docking::SavedLayout{"Mine", docking::DockTree::empty_for_building()}, 1}},
       NoticeAction{"Undo",
                    notice_target::RestoreLayout{
                        docking::SavedLayout{"Mine", docking::DockTree::empty_for_building()}, 2}},
       false},
      {"layout names differ", NoticeKind::Warning, NoticeKind::Warning,
       NoticeAction{"Undo",
                    notice_target::RestoreLayout{
                        docking::SavedLayout{"Mine", docking::DockTree::empty_for_building()}, 1}},
       NoticeAction{"Undo",
                    notice_target::RestoreLayout{
                        docking::SavedLayout{"Yours", docking::DockTree::empty_for_building()}, 1}},
       false},
  };
  for (const auto& c : cases) {
    // A new list for each case, so its size tells the result: 1 if the second post replaced the
    // first, 2 if both stayed.
    Notices n;
    n.push(c.kind_a, words("text"), c.a);
    n.push(c.kind_b, words("text"), c.b);
    EXPECT_EQ(n.items().size(), c.equal ? 1u : 2u) << c.name;
  }
}

// NaN is unequal to itself. Both posts hold the very same settings object, so this also shows that
// a shared pointer doesn't count as equal by itself. Comparing pointers first would merge the two
// notices.
TEST(Notices, SettingsHoldingNanNeverCompareEqual) {
  auto with_nan = std::make_shared<settings::Settings>();
  with_nan->analysis.ownership_threshold = std::numeric_limits<float>::quiet_NaN();
  Notices n;
  n.push(NoticeKind::Warning, words("reset"),
         NoticeAction{"Undo", notice_target::RestoreSettings{with_nan, SettingsTab::Analysis}});
  n.push(NoticeKind::Warning, words("reset"),
         NoticeAction{"Undo", notice_target::RestoreSettings{with_nan, SettingsTab::Analysis}});
  EXPECT_EQ(n.items().size(), 2u);
}

// The newest error goes even when it isn't alone, and the warning between the errors keeps its
// place. Without any error the call returns false and removes nothing.
TEST(Notices, DismissLastErrorTakesTheNewestError) {
  Notices n;
  n.error(words("A"));
  n.warn(words("B"));
  n.error(words("C"));
  EXPECT_TRUE(n.dismiss_last_error());
  ASSERT_EQ(n.items().size(), 2u);
  EXPECT_EQ(n.items()[0].text.words, "A");
  EXPECT_EQ(n.items()[1].text.words, "B");
  Notices none;
  none.warn(words("only a warning"));
  EXPECT_FALSE(none.dismiss_last_error());
  EXPECT_EQ(none.items().size(), 1u);
}

TEST(Notices, RemoveOutOfRangeChangesNothing) {
  Notices n;
  n.warn(words("a"));
  // With one notice, index 1 is the first one past the end.
  n.remove(1);
  EXPECT_EQ(n.items().size(), 1u);
  n.remove(0);
  EXPECT_TRUE(n.items().empty());
}

// The clock starts at 100.0, so at 107.9 the notice is 7.9 seconds old and stays, and at 108.0 it
// has reached 8 and goes. A time of NaN must remove it too: a test written as "remove if the age
// is at least 8" would keep it, since every such comparison with NaN is false.
TEST(Notices, ExpiryAtEightSeconds) {
  struct Case {
    double now;
    bool kept;
  } cases[] = {{107.9, true}, {108.0, false}, {std::numeric_limits<double>::quiet_NaN(), false}};
  for (const auto& c : cases) {
    Notices n;
    n.show_info(words("info"));
    n.error(words("error"));
    n.push(NoticeKind::Warning, words("with button"), command("Save", Action::Save));
    // The first call only starts the clocks. Without it the next call would see the notices for
    // the first time and remove nothing.
    n.expire(100.0);
    n.expire(c.now);
    bool info_kept = false;
    for (auto& i : n.items()) info_kept |= i.text.words == "info";
    EXPECT_EQ(info_kept, c.kept) << c.now;
    // Far past the limit, so the plain info is gone in all cases and the other two remain.
    n.expire(1000.0);
    ASSERT_EQ(n.items().size(), 2u) << "errors and notices with a button never expire";
  }
}

// The old notice is seen at 0.0 and is 9 seconds old at the last call. The fresh one is first seen
// in that same call, so its age is 0.
TEST(Notices, ExpiryKeepsTheOthersInOrder) {
  Notices n;
  n.warn(words("old"));
  n.expire(0.0);
  n.error(words("error"));
  n.show_info(words("fresh"));
  n.expire(9.0);
  ASSERT_EQ(n.items().size(), 2u);
  EXPECT_EQ(n.items()[0].text.words, "error");
  EXPECT_EQ(n.items()[1].text.words, "fresh");
}

// A routine info goes to the log without entering the list, while the others do both. The log
// holds the text alone, without the button's label.
TEST(Notices, EveryPostWritesOneLogLineAtItsLevel) {
  // Has to exist before the first post, or that line would be missed.
  services::testing::LogCapture capture;
  Notices n;
  n.info(words("routine"));
  EXPECT_TRUE(n.items().empty());
  n.show_info(words("shown"));
  n.warn(words("careful"));
  n.error(words("broken"));
  n.warn_with(words("undo me"), "Undo", notice_target::Command{Action::Save});
  auto lines = capture.lines();
  std::vector<std::pair<base::log::Level, std::string>> got;
  // Other parts of the program may log as well, so only lines with this target are compared.
  for (auto& l : lines)
    if (l.target == "tavro_app::notices") got.emplace_back(l.level, l.message);
  std::vector<std::pair<base::log::Level, std::string>> want{{base::log::Level::Info, "routine"},
                                                             {base::log::Level::Info, "shown"},
                                                             {base::log::Level::Warn, "careful"},
                                                             {base::log::Level::Error, "broken"},
                                                             {base::log::Level::Warn, "undo me"}};
  EXPECT_EQ(got, want);
}

// The message keeps its id and arguments, not a finished sentence, so it follows a change of
// language. Plain words have nothing to translate and stay the same.
TEST(Notices, AMessageIsWordedWhenDrawnAndWordsStayAsGiven) {
  Notices n;
  n.warn(message("files-saved", {{"path", "a.sgf"}}));
  n.warn(words("could not read a.sgf"));
  ASSERT_EQ(n.items().size(), 2u);
  EXPECT_EQ(n.count("files-saved"), 1u);
  EXPECT_EQ(n.items()[0].arg("path"), "a.sgf");
  EXPECT_EQ(n.items()[0].text.render(), "Saved a.sgf");
  i18n::set_languages({*i18n::LanguageId::parse("de")});
  EXPECT_EQ(n.items()[0].text.render(), "a.sgf gespeichert")
      << "a notice posted before the language changed follows it";
  EXPECT_EQ(n.items()[1].text.render(), "could not read a.sgf");
  // The language is shared by the whole process, so it is set back for the tests that follow.
  i18n::set_languages({});
}

// Arguments are part of what makes a message equal. The last case uses the same string once as an
// id and once as plain words, and these must not be merged.
TEST(Notices, MessagesWithOtherArgumentsAreOtherNotices) {
  struct Case {
    const char* name;
    NoticeText a, b;
    bool equal;
  } cases[] = {
      {"same message and arguments", message("files-saved", {{"path", "a"}}),
       message("files-saved", {{"path", "a"}}), true},
      {"arguments differ", message("files-saved", {{"path", "a"}}),
       message("files-saved", {{"path", "b"}}), false},
      {"messages differ", message("files-saved"), message("files-opened"), false},
      {"a message against its id as words", message("files-saved"), words("files-saved"), false},
  };
  for (const auto& c : cases) {
    Notices n;
    n.warn(c.a);
    n.warn(c.b);
    EXPECT_EQ(n.items().size(), c.equal ? 1u : 2u) << c.name;
  }
}

// Both clocks start at 0.0, and the second is moved to 5.0. At 10.0 the first notice is 10 seconds
// old and goes, while the second is only 5 seconds old and stays.
TEST(Notices, IdsIncreaseInPostingOrderAndHoveringRestartsTheClock) {
  Notices n;
  n.warn(words("a"));
  n.warn(words("b"));
  EXPECT_LT(n.items()[0].id, n.items()[1].id);
  n.expire(0.0);
  n.mark_shown(1, 5.0);
  n.mark_shown(7, 5.0);  // past the end: nothing
  n.expire(10.0);
  ASSERT_EQ(n.items().size(), 1u);
  EXPECT_EQ(n.items()[0].text.words, "b");
}

}  // namespace
}  // namespace tavro::notices
