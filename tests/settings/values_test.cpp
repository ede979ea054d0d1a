// Colours, recent lists, drawing colours and service addresses.

#include <fmt/format.h>
#include <gtest/gtest.h>

#include "settings/service_url.h"
#include "settings/settings_file.h"

namespace tavro::settings {
namespace {

// Pins the rules for single settings values by calling the settings functions on data built in
// memory. Colour texts are parsed to colours with the alpha already multiplied in, recent lists
// move a repeated entry to the front and drop the oldest, and service addresses are accepted or
// refused with a reason. The address rules are then followed through from_json_text, where a
// refused address gives way to the default and leaves a warning. Each test builds its own records,
// so they can run in any order.
TEST(HexColor, ReadsTheTwoFormsAndNothingElse) {
  const Color green{0x30, 0xb0, 0x50, 255};
  struct Case {
    const char* text;
    std::optional<Color> expected;
  };
  // White space around the text is trimmed, including the ideographic and no-break spaces, but a
  // space after the # is refused. With eight digits the last two are alpha, and the expected
  // colour is premultiplied and rounded to nearest. For #01020381 alpha is 129, so 1*129/255 =
  // 0.51 gives 1, 2*129/255 = 1.01 gives 1 and 3*129/255 = 1.52 gives 2. Alpha 00 therefore turns
  // every channel to 0.
  const Case cases[] = {
      {"#30b050", green},
      {"30B050", green},
      {"##30b050", green},
      {"  #30b050\t\n", green},
      {"\u3000#30b050\u00a0", green},
      {"#fff", std::nullopt},
      {"#30b05", std::nullopt},
      {"#30b05g", std::nullopt},
      {"", std::nullopt},
      {"#", std::nullopt},
      {"# 30b050", std::nullopt},
      {"#30b0500", std::nullopt},
      {"#ffffff80", Color{128, 128, 128, 128}},
      {"#12345600", Color{0, 0, 0, 0}},
      {"#ff0000ff", Color{255, 0, 0, 255}},
      {"#ff000080", Color{128, 0, 0, 128}},
      {"#01020381", Color{1, 1, 2, 0x81}},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(parse_hex_color(c.text), c.expected) << '"' << c.text << '"';
  }
}

TEST(RecentLists, NewestFirstWithoutRepeatsAndBounded) {
  RecentFolders folders;
  // Eight different folders exactly fill the list, so the later checks start at the limit.
  for (int i = 0; i < 8; ++i) {
    folders.remember(BrowsePurpose::Record, fmt::format("/games/{}", i));
  }
  ASSERT_EQ(folders.record.size(), 8U);
  // The trailing slash makes this spelling differ as text from the one remembered next. The old
  // entry must still be recognised through same_path and removed, so the size stays 8 instead of
  // an older folder being pushed out.
  folders.record[3] = "/games/a/";
  folders.remember(BrowsePurpose::Record, "/games/a");
  EXPECT_EQ(folders.record.size(), 8U);
  EXPECT_EQ(folders.record.front(), Path("/games/a"));
  EXPECT_EQ(std::count_if(folders.record.begin(), folders.record.end(),
                          [](const Path& p) { return same_path(p, "/games/a"); }),
            1);
  // A new folder in a full list drops the oldest. The lists for the other purposes stay empty,
  // since a folder is stored under the purpose it was given with.
  folders.remember(BrowsePurpose::Record, "/games/ninth");
  EXPECT_EQ(folders.record.size(), 8U);
  EXPECT_TRUE(folders.executable.empty());
  EXPECT_TRUE(folders.model.empty());

  // Recent files have their own limit of ten. Of the eleven names 0 to 10 the first, /r/0.sgf,
  // falls off, which leaves 10 in front and 1 at the back.
  std::vector<Path> files;
  for (int i = 0; i < 11; ++i) {
    recent_files::remember(files, fmt::format("/r/{}.sgf", i));
  }
  ASSERT_EQ(files.size(), 10U);
  EXPECT_EQ(files.front(), Path("/r/10.sgf"));
  EXPECT_EQ(files.back(), Path("/r/1.sgf"));
}

TEST(RecentLists, PathsCompareByComponents) {
  // Trailing and doubled separators do not count, yet a shared text prefix such as /games/a and
  // /games/ab is no match, and a relative path differs from an absolute one.
  EXPECT_TRUE(same_path("/games/a/", "/games/a"));
  EXPECT_TRUE(same_path("/games//a", "/games/a"));
  EXPECT_FALSE(same_path("/games/a", "/games/ab"));
  EXPECT_FALSE(same_path("/games/a", "games/a"));
}

TEST(RecentLists, OpenedRecordGoesToFilesAndItsFolderToRecordFolders) {
  UiSection ui;
  remember_opened_record(ui, "/games/pro/game.sgf");
  EXPECT_EQ(ui.recent_files, (std::vector<Path>{"/games/pro/game.sgf"}));
  EXPECT_EQ(ui.recent_folders.record, (std::vector<Path>{"/games/pro"}));
  // A bare file name has no parent folder, so the file is recorded while the folder list keeps its
  // one entry. Without that case an empty path would land among the folders.
  remember_opened_record(ui, "bare.sgf");
  EXPECT_EQ(ui.recent_files.size(), 2U);
  EXPECT_EQ(ui.recent_folders.record.size(), 1U);
}

TEST(DrawingColors, RecentColoursKeptNewestFirst) {
  DisplaySection d;
  // The list starts at its limit of four. Picking #123456 again only moves it to the front, while
  // the new #ABCDEF is stored in lower case and pushes out #cccccc.
  d.recent_drawing_colors = {"#aaaaaa", "#123456", "#bbbbbb", "#cccccc"};
  remember_drawing_color(d, *parse_hex_color("#123456"));
  EXPECT_EQ(d.recent_drawing_colors,
            (std::vector<std::string>{"#123456", "#aaaaaa", "#bbbbbb", "#cccccc"}));
  remember_drawing_color(d, *parse_hex_color("#ABCDEF"));
  EXPECT_EQ(d.recent_drawing_colors,
            (std::vector<std::string>{"#abcdef", "#123456", "#aaaaaa", "#bbbbbb"}));
  remember_drawing_color(d, *parse_hex_color("#3070e0"));
  EXPECT_EQ(d.recent_drawing_colors.front(), "#abcdef") << "a palette colour is not recorded";
}

TEST(DrawingColors, PaletteFallsBackToTheDefaults) {
  DisplaySection d;
  // Entries that do not parse are skipped. The six defaults come back just when nothing usable
  // remains; with one good entry the palette holds that single colour and is not filled up.
  d.drawing_colors = {"nope", "#zzzzzz"};
  EXPECT_EQ(drawing_palette(d).size(), 6U);
  d.drawing_colors = {"nope", "#010203"};
  EXPECT_EQ(drawing_palette(d), (std::vector<Color>{Color{1, 2, 3, 255}}));
}

TEST(LabelSequence, FirstLabels) {
  EXPECT_EQ(first_label(LabelSequence::Upper), "A");
  EXPECT_EQ(first_label(LabelSequence::Lower), "a");
  EXPECT_EQ(first_label(LabelSequence::Iroha), "イ");
  EXPECT_EQ(first_label(LabelSequence::Hangul), "가");
  EXPECT_EQ(first_label(LabelSequence::Numbers), "1");
}

TEST(OnlyUiChanged, DistinguishesInterfaceStateFromSettings) {
  Settings a;
  Settings b;
  // Two equal records count as no change, so the answer is false. It is true when the ui section
  // differs and everything else matches, and one change elsewhere, here in privacy, makes it false
  // again although ui still differs.
  EXPECT_FALSE(only_ui_changed(a, b));
  b.ui.window_x = 10.0F;
  EXPECT_TRUE(only_ui_changed(a, b));
  b.privacy.statistics = true;
  EXPECT_FALSE(only_ui_changed(a, b));
}

TEST(ServiceUrl, HttpsOrPlainHttpToThisComputerOnly) {
  struct Case {
    const char* url;
    std::optional<UrlProblem> problem;
  };
  const Case cases[] = {
      {"https://coach.example.org/api/v1/coach", std::nullopt},
      {"HTTPS://Coach.Example.org", std::nullopt},
      {"http://127.0.0.1:8787/api/v1/coach", std::nullopt},
      {"http://127.9.8.7/x", std::nullopt},
      {"http://localhost:80/x", std::nullopt},
      {"http://[::1]:8080/x", std::nullopt},
      {"http://example.org/api", UrlProblem::PlainRemote},
      {"http://127.0.0.1.evil.example/x", UrlProblem::PlainRemote},
      {"http://127.0.0.1@evil.example/x", UrlProblem::PlainRemote},
      {"http://localhost.evil.example/", UrlProblem::PlainRemote},
      {"http://10.0.0.1/", UrlProblem::PlainRemote},
      {"file:///etc/passwd", UrlProblem::Scheme},
      {"ftp://example.org/", UrlProblem::Scheme},
      {"javascript:alert(1)", UrlProblem::Malformed},
      {"https://", UrlProblem::Malformed},
      {"https://exa mple.org/", UrlProblem::Malformed},
      {"", UrlProblem::Empty},
  };
  for (const auto& c : cases) {
    const auto r = check_service_url(c.url);
    if (c.problem) {
      // The assertion ends the test on a wrongly accepted address, so error() is read only from a
      // refusal.
      ASSERT_FALSE(r) << c.url;
      EXPECT_EQ(r.error(), *c.problem) << c.url;
    } else {
      EXPECT_TRUE(r) << c.url;
    }
  }
}

TEST(ServiceUrl, RefusedAddressInTheFileFallsBackWithAWarning) {
  std::vector<SettingsWarning> notes;
  // One refused address does not spoil the rest of the document: coach.url takes its default while
  // translate.submit_url keeps the value from the text. The warning carries both the key and the
  // refused address, so the user can be told what was ignored.
  const auto s = from_json_text(
      R"({"coach": {"url": "http://coach.example.org/api"}, "translate": {"submit_url": "https://t.example.org/api"}})",
      &notes);
  ASSERT_TRUE(s);
  EXPECT_EQ(s->coach.url, DEFAULT_COACH_URL);
  EXPECT_EQ(s->translate.submit_url, "https://t.example.org/api");
  ASSERT_EQ(notes.size(), 1U);
  const auto& w = std::get<warning::UrlRefused>(notes[0]);
  EXPECT_EQ(w.key, "coach.url");
  EXPECT_EQ(w.url, "http://coach.example.org/api");
  EXPECT_EQ(message_id(notes[0]), "errors-settings-url-refused");
  // The defaults stand in for refused addresses, so they have to pass the same check themselves.
  EXPECT_TRUE(check_service_url(DEFAULT_COACH_URL));
  EXPECT_TRUE(check_service_url(DEFAULT_TRANSLATE_URL));
}

TEST(WarningTexts, EnglishTextsForLogs) {
  // The sentence is put together from two independent parts, what was wrong with the file and what
  // became of it. The two records here cover a parse error with the file kept, and a wrong kind of
  // document with the move failing.
  const SettingsWarning kept =
      warning::Damaged{"/c/settings.json", problem::Parse{"at line 1, column 2"},
                       aside::Kept{"/c/settings.json.bad"}};
  EXPECT_EQ(to_string(kept),
            "/c/settings.json could not be parsed (at line 1, column 2); it has been kept as "
            "/c/settings.json.bad and the default settings are in use");
  const SettingsWarning failed =
      warning::Damaged{"/c/s.json", problem::NotObject{}, aside::Failed{"Permission denied"}};
  EXPECT_EQ(to_string(failed),
            "/c/s.json is not a settings object, and could not be moved aside (Permission "
            "denied); the default settings are in use");
  // The nested parts have their own to_string, which gives a short tag instead of a sentence.
  EXPECT_EQ(to_string(std::get<warning::Damaged>(failed).aside), "failed");
  EXPECT_EQ(to_string(std::get<warning::Damaged>(kept).problem), "parse");
  EXPECT_EQ(to_string(SettingsWarning{warning::NoDirectory{}}),
            "no configuration directory on this platform; settings will not be saved");
  EXPECT_EQ(message_id(SettingsWarning{warning::NoDirectory{}}), "errors-settings-no-directory");
}

}  // namespace
}  // namespace tavro::settings

namespace tavro::settings {
namespace {

TEST(EngineCatalogueSettings, AddressAndOldReleaseKey) {
  // An engine section without the key gets the default address, just as a refused one does further
  // down.
  const auto absent = from_json_text(R"({"engine": {}})");
  ASSERT_TRUE(absent);
  EXPECT_EQ(absent->engine.catalogue_url, DEFAULT_CATALOGUE_URL);
  EXPECT_TRUE(check_service_url(DEFAULT_CATALOGUE_URL));

  // A key left by an earlier version is read without complaint and has no effect.
  std::vector<SettingsWarning> local_notes;
  const auto local = from_json_text(
      R"({"engine": {"catalogue_url": "http://127.0.0.1:8443", "release_key": "00ff"}})",
      &local_notes);
  ASSERT_TRUE(local);
  EXPECT_EQ(local->engine.catalogue_url, "http://127.0.0.1:8443");
  EXPECT_TRUE(local_notes.empty());
  // Even a null, which is not the text the key held above, must not make the read fail.
  EXPECT_TRUE(from_json_text(R"({"engine": {"release_key": null}})"));

  std::vector<SettingsWarning> notes;
  const auto remote =
      from_json_text(R"({"engine": {"catalogue_url": "http://example.org"}})", &notes);
  ASSERT_TRUE(remote);
  EXPECT_EQ(remote->engine.catalogue_url, DEFAULT_CATALOGUE_URL);
  ASSERT_EQ(notes.size(), 1U);
  EXPECT_EQ(std::get<warning::UrlRefused>(notes[0]).key, "engine.catalogue_url");

  // A valid address survives writing and reading, and the whole engine section compares equal. The
  // old key must not reappear in the written text.
  Settings s = Settings::defaults();
  s.engine.catalogue_url = "https://mirror.example.org";
  const auto back = from_json_text(to_json_text(s));
  ASSERT_TRUE(back);
  EXPECT_EQ(back->engine, s.engine);
  EXPECT_EQ(to_json_text(s).find("release_key"), std::string::npos);
}

}  // namespace
}  // namespace tavro::settings
