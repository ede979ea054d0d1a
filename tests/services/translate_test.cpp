/*
 * Exercises the translation model, its helper functions and the sending of submissions, using
 * temporary folders and a local HTTP server. The overlay files and recorded results in the folder
 * are the state the model shares with the free functions, so a test that changes them from outside
 * calls reload() or switch_language() before reading the rows again. An edited row travels from
 * save_message() through submission() to JSON, and a Sent outcome, stored by record_result() or
 * handle_submitted(), turns it into a submitted one. Tests take message ids from rows() by
 * position instead of naming particular messages.
 */
#include "services/translate.h"

#include <fmt/format.h>
#include <gtest/gtest.h>

#include "fixtures.h"
#include "i18n/fluent.h"
#include "i18n/localizer.h"
#include "i18n/overlay.h"
#include "local_server.h"

namespace tavro::services::translate {
namespace {

namespace fluent = i18n::fluent;

// Returns the first message in the text and does not look at the parse errors; only text without a
// message fails the test. Callers format the id of a real row into the text, so that the saved
// message belongs to the catalogue.
fluent::Message parsed_message(const std::string& text) {
  auto r = fluent::parse(text);
  for (auto& e : r.resource.body)
    if (auto* m = std::get_if<fluent::Message>(&e)) return *m;
  ADD_FAILURE() << "no message in " << text;
  return {};
}

std::size_t count(const TranslateModel& m, RowStatus s) {
  // count_if returns a signed difference; the cast lets the result be compared with rows().size()
  // without mixing signs.
  return static_cast<std::size_t>(std::count_if(m.rows().begin(), m.rows().end(),
                                                [&](const auto& r) { return r.status == s; }));
}

TEST(TranslateModel, BuiltInAndMissingLanguages) {
  testing::TempDir tmp;
  auto en = TranslateModel::open(tmp.path(), "0.6.2", "en");
  ASSERT_TRUE(en) << describe(en.error());
  ASSERT_FALSE(en->rows().empty());
  EXPECT_EQ(count(*en, RowStatus::BuiltIn), en->rows().size());
  EXPECT_FALSE(en->submission(0)) << "English is never submitted";
  // The tag is normalised on opening: "pt_br" becomes "pt-BR", the spelling that the overlay file
  // name and the language list use.
  auto pt = TranslateModel::open(tmp.path(), "0.6.2", "pt_br");
  ASSERT_TRUE(pt);
  EXPECT_EQ(pt->language(), "pt-BR");
  // With no built-in texts and no overlay file yet, no row has a translation.
  EXPECT_EQ(count(*pt, RowStatus::Missing), pt->rows().size());
  auto langs = pt->languages();
  // The first seven entries come in a fixed order. The current language is not among them, so it
  // is expected at the end of the list.
  EXPECT_EQ(std::vector<std::string>(langs.begin(), langs.begin() + 7),
            (std::vector<std::string>{"en", "de", "es", "ja", "ko", "zh-Hans", "zh-Hant"}));
  EXPECT_EQ(langs.back(), "pt-BR");
  // The tag becomes part of a file name, as in de.ftl, so one with path parts must be refused
  // before a path is made from it.
  EXPECT_FALSE(TranslateModel::open(tmp.path(), "0.6.2", "../etc"));
  EXPECT_FALSE(pt->switch_language("not a tag!"));
  EXPECT_EQ(pt->language(), "pt-BR") << "a refused tag keeps the language";
}

TEST(TranslateModel, EditSubmitAndStaleRows) {
  testing::TempDir tmp;
  auto m = TranslateModel::open(tmp.path(), "0.6.2", "pt-BR");
  ASSERT_TRUE(m);
  // Copied rather than referenced, because the saves and reloads below change the rows while the
  // id and file are still needed.
  const TranslationRow first = m->rows()[0];
  ASSERT_TRUE(m->save_message(parsed_message(fmt::format("{} = Tradução\n", first.id))));
  EXPECT_EQ(m->rows()[0].status, RowStatus::Edited);
  EXPECT_EQ(m->rows()[0].translation, "Tradução");
  EXPECT_EQ(m->unsubmitted_count(), 1u);
  // The padding must be gone from the JSON below, where the name is "Ana"; the blank contact stays
  // as an empty string.
  m->name = "  Ana ";
  m->contact = "";
  // 365 days of 86,400 seconds after the epoch. 1970 was not a leap year, so this is exactly
  // 1971-01-01T00:00:00Z, the time expected in the JSON and, cut to the date, in stamp().
  auto s = m->submission(86'400 * 365);
  ASSERT_TRUE(s);
  ASSERT_EQ(s->messages.size(), 1u);
  const auto catalogue = i18n::overlay::english_catalogue();
  auto english = std::find_if(catalogue.items.begin(), catalogue.items.end(),
                              [&](const auto& i) { return i.message.id == first.id; });
  ASSERT_NE(english, catalogue.items.end());
  // The fingerprint is taken from the English message, not the translation. It goes out as
  // "source" and tells which English text was translated.
  const std::string fp = i18n::message_fingerprint(english->message);
  EXPECT_EQ(fp.size(), 12u);
  EXPECT_EQ(fp.find_first_not_of("0123456789abcdef"), std::string::npos);
  // Compares the whole text, so field order and spacing count too. Doubled braces are fmt's way of
  // writing a literal one.
  EXPECT_EQ(
      s->to_json(),
      fmt::format(
          R"({{"app_version":"0.6.2","language":"pt-BR","submitted_at":"1971-01-01T00:00:00Z",)"
          R"("translator":{{"name":"Ana","contact":""}},"messages":[{{"file":"{}","id":"{}","source":"{}",)"
          R"("ftl":"{} = Tradução","note":""}}]}})",
          first.file, first.id, fp, first.id));
  EXPECT_EQ(s->stamp(), "1971-01-01");
  ASSERT_TRUE(
      record_result(tmp.path(), {"pt-BR", s->ids(), {SubmitOutcomeKind::Sent, s->stamp(), 0}}));
  // record_result() is given the folder and not the model, so the mark shows only once the model
  // reads the folder again.
  m->reload();
  EXPECT_EQ(m->rows()[0].status, RowStatus::Submitted);
  EXPECT_FALSE(m->submission(0)) << "nothing left to submit";
  // An unchanged save keeps the mark; a changed one drops it.
  ASSERT_TRUE(m->save_message(parsed_message(fmt::format("{} = Tradução\n", first.id))));
  EXPECT_EQ(m->rows()[0].status, RowStatus::Submitted);
  ASSERT_TRUE(m->save_message(parsed_message(fmt::format("{} = Traduzido\n", first.id))));
  EXPECT_EQ(m->rows()[0].status, RowStatus::Edited);
  // A recorded source that is not the English message's makes the row stale.
  testing::write_file(overlay_path(tmp.path() / "translations", "pt-BR"),
                      fmt::format("# @source 000000000000\n# @by user\n{} = Velho\n", first.id));
  m->reload();
  EXPECT_EQ(m->rows()[0].status, RowStatus::Stale);
  // Reverting removes the stale text as well, and with no built-in text behind it the row is
  // Missing again.
  ASSERT_TRUE(m->revert(first.id));
  EXPECT_EQ(m->rows()[0].status, RowStatus::Missing);
}

TEST(TranslateModel, DamagedOverlayIsMovedAsideOnce) {
  testing::TempDir tmp;
  const auto folder = tmp.path() / "translations";
  testing::write_file(overlay_path(folder, "de"), "broken = { unclosed\n");
  auto m = TranslateModel::open(tmp.path(), "0.6.2", "de");
  ASSERT_TRUE(m);
  // Taking the path also clears it, so the notice can be shown once; the second call below comes
  // back empty.
  auto damaged = m->take_damaged_file();
  ASSERT_TRUE(damaged);
  EXPECT_EQ(*damaged, overlay_path(folder, "de"));
  EXPECT_FALSE(m->take_damaged_file());
  // The damaged text is kept under a new name in the same folder, so the translator's work is not
  // lost.
  EXPECT_TRUE(fs::exists(folder / "de.ftl.bad"));
}

// Reloading skips parsing a file that is unchanged since it was found sound; a change made
// outside (an edited or broken file, of this language or another) is still seen.
TEST(TranslateModel, ReloadSeesFilesChangedOutside) {
  testing::TempDir tmp;
  const auto folder = tmp.path() / "translations";
  auto m = TranslateModel::open(tmp.path(), "0.6.2", "pt-BR");
  ASSERT_TRUE(m);
  const auto id = m->rows()[3].id;
  ASSERT_TRUE(m->save_message(parsed_message(fmt::format("{} = Primeiro\n", id))));
  // Broken on purpose in a language that is not open, to show that reload() looks at the other
  // overlay files too.
  testing::write_file(overlay_path(folder, "es"), "bad = { unclosed\n");
  m->reload();
  EXPECT_EQ(m->rows()[3].translation, "Primeiro");
  EXPECT_FALSE(m->take_damaged_file());  // another language's file: moved aside, no notice here
  EXPECT_TRUE(fs::exists(folder / "es.ftl.bad"));

  testing::write_file(overlay_path(folder, "pt-BR"), fmt::format("{} = Segundo\n", id));
  m->reload();
  EXPECT_EQ(m->rows()[3].translation, "Segundo");

  // fmt turns the doubled brace into a single one, which leaves the placeable unclosed and the
  // file unreadable.
  testing::write_file(overlay_path(folder, "pt-BR"), fmt::format("{} = {{ broken\n", id));
  m->reload();
  EXPECT_EQ(m->take_damaged_file(), overlay_path(folder, "pt-BR"));
  EXPECT_TRUE(fs::exists(folder / "pt-BR.ftl.bad"));
  // "Segundo" went with the file that was moved aside, so the row must not still count as edited.
  EXPECT_NE(m->rows()[3].status, RowStatus::Edited);
}

TEST(TranslateModel, VisibleRowsFollowFilterAndSearch) {
  testing::TempDir tmp;
  auto m = TranslateModel::open(tmp.path(), "0.6.2", "pt-BR");
  ASSERT_TRUE(m);
  const auto id = m->rows()[5].id;
  // This is the one edit in the folder, so Edited and Unsubmitted both give row 5 alone, and
  // Missing gives all rows but that one.
  ASSERT_TRUE(m->save_message(parsed_message(fmt::format("{} = Algo\n", id))));
  EXPECT_EQ(m->visible_rows().size(), m->rows().size());
  m->set_filter(TranslateFilter::Edited);
  EXPECT_EQ(m->visible_rows(), std::vector<std::size_t>{5});
  m->set_filter(TranslateFilter::Unsubmitted);
  EXPECT_EQ(m->visible_rows(), std::vector<std::size_t>{5});
  m->set_filter(TranslateFilter::Missing);
  EXPECT_EQ(m->visible_rows().size(), m->rows().size() - 1);
  m->set_filter(TranslateFilter::All);
  std::string upper = id;
  // toupper is defined only for unsigned char values and EOF, so a plain char that may be negative
  // is converted first.
  for (auto& c : upper) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
  m->set_search("  " + upper + " ");
  auto found = m->visible_rows();
  // Looks for row 5 among the results rather than for it alone, since other rows may contain the
  // same text.
  EXPECT_NE(std::find(found.begin(), found.end(), 5u), found.end())
      << "search ignores case and matches the id";
  m->set_search("algo");
  EXPECT_EQ(m->visible_rows(), std::vector<std::size_t>{5}) << "and the translation";
  // The same address from both calls shows that the list is returned by reference to a stored
  // vector, not built into a new object each time.
  const auto* before = &m->visible_rows();
  EXPECT_EQ(before, &m->visible_rows());
}

// Spaces, "#", "%" and "?" are escaped, since they would otherwise end the path or be read as
// escapes. Backslashes become slashes, a drive colon stays, and letters outside ASCII pass through
// unchanged. Relative and empty paths also get three slashes.
TEST(TranslateHelpers, PathFileUrlAndNames) {
  struct Case {
    const char* path;
    const char* url;
  } cases[] = {{"", "file:///"},
               {"/a b/#%?", "file:///a%20b/%23%25%3F"},
               {"C:\\x", "file:///C:/x"},
               {"rel/dir", "file:///rel/dir"},
               {"/data/übersetzung", "file:///data/übersetzung"}};
  for (const auto& c : cases) EXPECT_EQ(path_file_url(c.path), c.url) << c.path;
  EXPECT_EQ(language_name("zh-Hant"), "繁體中文");
  // A language without a name of its own is shown by its tag.
  EXPECT_EQ(language_name("pt-BR"), "pt-BR");
  testing::TempDir tmp;
  EXPECT_TRUE(delete_language_file(tmp.path(), "de")) << "a missing file counts as deleted";
  // The limit is inclusive: exactly MAX_SUBMISSION_BYTES fits, and one byte more does not.
  EXPECT_TRUE(fits(std::string(MAX_SUBMISSION_BYTES, 'x')));
  EXPECT_FALSE(fits(std::string(MAX_SUBMISSION_BYTES + 1, 'x')));
}

TEST(TranslateSubmit, Answers) {
  testing::LocalServer server([](const testing::RecordedRequest& r) {
    if (r.target == "/ok") return testing::reply(204);
    if (r.target == "/moved") return testing::reply(300, "elsewhere");
    return testing::reply(500, "broken");
  });
  // The largest body that fits() accepts, sent to check that it arrives whole.
  const std::string big(MAX_SUBMISSION_BYTES, 'x');
  auto sent = submit_now(server.url("/ok"), big, "2026-12-15");
  EXPECT_EQ(sent.kind, SubmitOutcomeKind::Sent);
  EXPECT_EQ(sent.stamp, "2026-12-15");
  ASSERT_EQ(server.requests().size(), 1u);
  EXPECT_EQ(server.requests()[0].body.size(), MAX_SUBMISSION_BYTES);
  EXPECT_EQ(server.requests()[0].headers["content-type"], "application/json");
  // An answer of 300 is not a success, so it is reported as refused with its status, just like the
  // 500 below.
  auto moved = submit_now(server.url("/moved"), "{}", "s");
  EXPECT_EQ(moved.kind, SubmitOutcomeKind::Refused);
  EXPECT_EQ(moved.status, 300);
  auto refused = submit_now(server.url("/err"), "{}", "s");
  EXPECT_EQ(refused.kind, SubmitOutcomeKind::Refused);
  EXPECT_EQ(refused.status, 500);
  // Nothing listens on this port, so there is no HTTP status to report and the outcome is
  // Unreachable instead of Refused.
  EXPECT_EQ(
      submit_now(fmt::format("http://127.0.0.1:{}/x", testing::unused_port()), "{}", "s").kind,
      SubmitOutcomeKind::Unreachable);
  EXPECT_EQ(submit_now("not a url", "{}", "s").kind, SubmitOutcomeKind::Unreachable);
  EXPECT_EQ(submit_now("http://review.example/api", "{}", "s").kind, SubmitOutcomeKind::Unreachable)
      << "the translator's name goes to a remote host only over https";
}

}  // namespace
}  // namespace tavro::services::translate

namespace tavro::services::translate {
namespace {

TEST(TranslateSubmit, ResultsBelongToTheirLanguage) {
  testing::TempDir tmp;
  auto m = TranslateModel::open(tmp.path(), "0.6.2", "pt-BR");
  ASSERT_TRUE(m);
  const auto id = m->rows()[0].id;
  ASSERT_TRUE(m->save_message(parsed_message(fmt::format("{} = Um\n", id))));
  // Starts with both flags set and no status line, so the checks below see what handle_submitted()
  // changes.
  SubmissionWindow w{true, true, std::nullopt};
  EXPECT_FALSE(
      handle_submitted(w, &*m, tmp.path(), {"pt-BR", {id}, {SubmitOutcomeKind::Refused, {}, 500}}));
  EXPECT_FALSE(w.under_way);
  EXPECT_EQ(w.status_line, i18n::tr("translate-submit-failed", {{"status", "500"}}));
  // Cleared so that the check after the next result cannot see the text left by the refusal.
  w.status_line.reset();
  ASSERT_TRUE(m->switch_language("de"));
  EXPECT_FALSE(handle_submitted(w, &*m, tmp.path(),
                                {"pt-BR", {id}, {SubmitOutcomeKind::Unreachable, {}, 0}}));
  EXPECT_FALSE(w.status_line) << "a failure of another language shows nothing";
  // The result carries its own language, and the mark is stored under that one, not under the
  // German the model shows now.
  EXPECT_FALSE(handle_submitted(w, &*m, tmp.path(),
                                {"pt-BR", {id}, {SubmitOutcomeKind::Sent, "2026-12-15", 0}}));
  // Switching back reads the stored marks again, which is how this row learns that it was sent.
  ASSERT_TRUE(m->switch_language("pt-BR"));
  EXPECT_EQ(m->rows()[0].status, RowStatus::Submitted)
      << "recorded although the window showed German";
}

}  // namespace
}  // namespace tavro::services::translate
