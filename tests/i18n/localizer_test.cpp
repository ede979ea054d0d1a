/*
 * Checks language tags, negotiation and the process-wide localizer: which bundles answer a key, in
 * what order, and what is logged on the way. set_languages() and set_overlay() change the shared
 * chain, and tr() and lookup() read it, so the tests that touch it use a fixture that puts plain
 * English back. Log layers are shared by the process too, and a test that adds one removes it
 * again. The last tests repeat look-ups on several threads to show that texts kept between calls
 * follow each change of the chain and of the arguments.
 */
#include "i18n/localizer.h"

#include <gtest/gtest.h>

#include <condition_variable>
#include <functional>
#include <map>
#include <mutex>
#include <optional>
#include <thread>

#include "base/log.h"
#include "i18n/assets.h"
#include "i18n/fluent.h"
#include "i18n/preload.h"
#include "i18n/pseudo.h"

namespace tavro::i18n {
namespace {

// value() throws on a tag that doesn't parse, so a mistyped tag fails the test at once.
LanguageId id(std::string_view tag) { return LanguageId::parse(tag).value(); }

// Comparing strings instead of ids lets a failed check print readable tags.
std::vector<std::string> tags(const std::vector<LanguageId>& ids) {
  std::vector<std::string> out;
  for (const auto& i : ids) out.push_back(i.to_string());
  return out;
}

std::vector<LanguageId> ids(std::initializer_list<const char*> list) {
  std::vector<LanguageId> out;
  for (const char* t : list) out.push_back(id(t));
  return out;
}

// Keeps one "target: message" line per event. Other fields are dropped, and an event without a
// message field leaves the part after the colon empty.
class CaptureLog : public base::log::Layer {
 public:
  void on_event(const base::log::Event& e) override {
    std::string message;
    for (const auto& f : e.fields)
      if (f.name == "message") message = f.value;
    events.push_back(std::string(e.target) + ": " + message);
  }
  std::vector<std::string> events;
};

// The reset runs before and after each test: before, so that no test depends on what ran earlier;
// after, so that tests outside this fixture find English without an overlay.
class Localizer : public ::testing::Test {
 protected:
  void SetUp() override {
    set_overlay({});
    set_languages({id("en")});
  }
  void TearDown() override {
    set_overlay({});
    set_languages({id("en")});
  }
};

TEST(LanguageIdTest, ParsesAndWritesCanonicalTags) {
  // Case follows the part's role: language in lower case, script with a capital, region in
  // capitals. An underscore is read as a hyphen.
  EXPECT_EQ(id("ZH-hant-tw").to_string(), "zh-Hant-TW");
  EXPECT_EQ(id("pt_BR").to_string(), "pt-BR");
  EXPECT_EQ(id("de-CH-1996").to_string(), "de-CH-1996");
  // Refused are an empty tag, one that is too short or too long, an extension part, digits in
  // place of the language, and an empty part between hyphens.
  for (const char* bad : {"", "e", "toolongtag1", "en-US-u-ca-x", "12", "en--US"})
    EXPECT_FALSE(LanguageId::parse(bad)) << bad;
  // The encoding after "." and the modifier after "@" are dropped. "C" names no language and gives
  // nothing.
  EXPECT_EQ(language_from_posix_locale("zh_TW.UTF-8")->to_string(), "zh-TW");
  EXPECT_EQ(language_from_posix_locale("de_DE@euro")->to_string(), "de-DE");
  EXPECT_FALSE(language_from_posix_locale("C"));
}

TEST(LanguageIdTest, SystemLanguageFromTheEnvironment) {
  // Static, so that the lambda below can read it without a capture and still convert to a plain
  // function pointer.
  static std::map<std::string, std::string> env;
  auto get = [](const char* name) -> std::optional<std::string> {
    auto it = env.find(name);
    if (it == env.end()) return std::nullopt;
    return it->second;
  };
  // LANGUAGE holds a list and goes before LANG; its first entry is the one taken.
  env = {{"LANGUAGE", "zh_TW:en"}, {"LANG", "de_DE.UTF-8"}};
  EXPECT_EQ(system_language(get)->to_string(), "zh-TW");
  // A variable that is set but empty counts as unset, so the search goes on to LC_MESSAGES, which
  // goes before LANG.
  env = {{"LANGUAGE", ""}, {"LC_MESSAGES", "ja_JP.UTF-8"}, {"LANG", "de_DE.UTF-8"}};
  EXPECT_EQ(system_language(get)->to_string(), "ja-JP");
  env = {{"LANG", "C"}};
  EXPECT_FALSE(system_language(get));
  env = {};
  EXPECT_FALSE(system_language(get));
}

TEST(Negotiation, FollowsTheSixSteps) {
  auto available = ids({"de", "en", "es", "ja", "ko", "zh-Hans", "zh-Hant"});
  struct Case {
    std::initializer_list<const char*> requested;
    std::vector<std::string> expected;
  } cases[] = {
      {{"de-AT"}, {"de", "en"}},
      {{"zh-Hant-TW", "ja"}, {"zh-Hant", "ja", "en"}},
      {{"pt-BR"}, {"en"}},
      {{"en", "de"}, {"en", "de"}},
      // Traditional Chinese regions get Traditional Chinese, not Simplified.
      {{"zh-TW"}, {"zh-Hant", "en"}},
      {{"zh-HK"}, {"zh-Hant", "en"}},
      {{"zh-CN"}, {"zh-Hans", "en"}},
      {{"zh"}, {"zh-Hans", "en"}},
      {{"ko-KR"}, {"ko", "en"}},
  };
  for (const Case& c : cases) {
    // The default closes the list unless the request already has it: "pt-BR" matches nothing and
    // leaves "en" alone, while "en", "de" stays at two entries.
    EXPECT_EQ(tags(negotiate(ids(c.requested), available, id("en"))), c.expected);
  }
}

TEST_F(Localizer, StartsInEnglish) {
  EXPECT_EQ(current_language().to_string(), "en");
  EXPECT_EQ(tr("units-lead-even"), "Even");
}

// Messages parsed ahead (on a worker while the window opens) leave the chain in force as it is,
// name the language the request puts first, and are what the request then shows.
TEST_F(Localizer, PreloadedLanguagesLeaveTheChainUntilTheyAreRequested) {
  struct Case {
    std::initializer_list<const char*> requested;
    const char* first;
  } cases[] = {{{"de-AT"}, "de"}, {{"zh-Hant-TW", "ja"}, "zh-Hant"}, {{"pt-BR"}, "en"}};
  for (const Case& c : cases) {
    // The returned language is the one the request would put first, told before anything is
    // switched.
    EXPECT_EQ(preload_languages(ids(c.requested)).to_string(), c.first);
    EXPECT_EQ(tags(chain_locales()), std::vector<std::string>{"en"}) << c.first;
    EXPECT_EQ(tr("units-lead-even"), "Even") << c.first;
    set_languages(ids(c.requested));
    EXPECT_EQ(current_language().to_string(), c.first);
    set_languages({id("en")});
  }
  set_languages({id("de")});
  // Read after a plain switch first, then compared with the text after a preload and switch, so
  // both ways of loading must give the same message.
  const std::string german = tr("units-lead-even");
  EXPECT_NE(german, "Even");
  set_languages({id("en")});
  (void)preload_languages({id("de")});
  set_languages({id("de")});
  EXPECT_EQ(tr("units-lead-even"), german);
}

TEST_F(Localizer, ChainsFollowTheRequest) {
  struct Case {
    std::initializer_list<const char*> requested;
    std::vector<std::string> chain;
  } cases[] = {
      {{"de-AT"}, {"de", "en"}},
      {{"en-XA"}, {"en-XA", "en"}},
      {{"zh-Hant-TW", "ja"}, {"zh-Hant", "ja", "en"}},
      {{"pt-BR"}, {"en"}},
      {{"de", "en"}, {"de", "en"}},
      {{"en", "de"}, {"en", "de", "en"}},
  };
  for (const Case& c : cases) {
    set_languages(ids(c.requested));
    // Unlike the negotiated list, the chain ends in English even when English stands earlier:
    // "en", "de" gives en, de, en. The pseudo-locale en-XA takes a place of its own before
    // English.
    EXPECT_EQ(tags(chain_locales()), c.chain);
  }
  set_languages({*language_from_posix_locale("zh_TW.UTF-8")});
  EXPECT_EQ(current_language().to_string(), "zh-Hant");
}

TEST_F(Localizer, FallsBackToEnglishForMissingMessages) {
  set_overlay({{id("de"), "only-german = Nur deutsch\n"}});
  set_languages({id("de")});
  EXPECT_EQ(current_language().to_string(), "de");
  EXPECT_EQ(tr("only-german"), "Nur deutsch");
  EXPECT_EQ(tr("fields-sgf-SZ"), "Board size");  // fields.ftl is English only
}

TEST_F(Localizer, KeysWithAttributesAndMissingParts) {
  set_overlay({{id("en"),
                "menu-title-file = File\n    .access-key = F\nonly-attr =\n    .tooltip = tip\n"}});
  EXPECT_EQ(tr("menu-title-file.access-key"), "F");
  // A miss shows in two ways: lookup() returns nothing, for callers that have their own fallback,
  // and tr() returns the key in square brackets.
  EXPECT_EQ(lookup("menu-title-file.nope"), std::nullopt);
  EXPECT_EQ(tr("menu-title-file.nope"), "[menu-title-file.nope]");
  // The message exists but has no value, so its bare id counts as missing while its attribute can
  // be read.
  EXPECT_EQ(lookup("only-attr"), std::nullopt);
  EXPECT_EQ(tr("only-attr.tooltip"), "tip");
  EXPECT_EQ(tr("no-such-message"), "[no-such-message]");
}

TEST_F(Localizer, OverlayShowsAtOnceAndKeepsCarriedTexts) {
  set_languages({id("de")});
  std::string carried = tr("units-lead-even");
  set_overlay({{id("de"), "menu-app-window = Mein Fenster\n"}});
  EXPECT_EQ(tr("menu-app-window"), "Mein Fenster");
  EXPECT_EQ(tr("units-lead-even"), carried);
  // The overlay is a bundle of its own in front of the carried one, hence "de" twice. Keys it
  // lacks fall through to the carried German texts.
  EXPECT_EQ(tags(chain_locales()), (std::vector<std::string>{"de", "de", "en"}));
  // A language nothing carries, started in the translation editor.
  set_overlay({{id("fr"), "menu-app-window = Fenêtre\n"}, {id("de"), "x = y\n"}});
  set_languages({id("fr")});
  EXPECT_EQ(current_language().to_string(), "fr");
  // French has an overlay and no carried texts, so it stands once. The German overlay stays out
  // because German was not requested.
  EXPECT_EQ(tags(chain_locales()), (std::vector<std::string>{"fr", "en"}));
  // "de" comes first although the overlay gave "fr" first, and English is not listed although it
  // ends the chain.
  EXPECT_EQ(available_languages(), (std::vector<std::string>{"de", "fr"}));
}

TEST_F(Localizer, LaterOverlayEntryWins) {
  set_overlay({{id("en"), "k = first\n"}, {id("en"), "k = second\n"}});
  EXPECT_EQ(tr("k"), "second");
}

TEST_F(Localizer, SyntaxErrorsKeepGoodMessagesAndWarnOnce) {
  auto capture = std::make_shared<CaptureLog>();
  // Added before the overlay is set, because the syntax warning is logged while the overlay's text
  // is read, not at a later look-up.
  base::log::add_layer(capture);
  set_overlay({{id("en"), "good = fine\nbad = { oops\nalso = works\n"}});
  base::log::remove_all_layers();
  EXPECT_EQ(tr("good"), "fine");
  EXPECT_EQ(tr("also"), "works");
  ASSERT_EQ(capture->events.size(), 1u);
  EXPECT_EQ(capture->events[0],
            "tavro_app::i18n: a locale file has syntax errors; its good messages are kept");
}

TEST_F(Localizer, FormattingErrorsAreLoggedAndShown) {
  auto capture = std::make_shared<CaptureLog>();
  set_overlay({{id("en"), "needs = has { $count } items\n"}});
  // Added after the overlay this time: the warning under test comes from the look-up itself.
  base::log::add_layer(capture);
  EXPECT_EQ(tr("needs"), "has {$count} items");
  base::log::remove_all_layers();
  ASSERT_EQ(capture->events.size(), 1u);
  EXPECT_EQ(capture->events[0], "tavro_app::i18n: a message formatted with errors");
}

// A log layer may look texts up itself: nothing is logged while the localizer holds its lock.
class TranslatingLog : public base::log::Layer {
 public:
  // The key looked up here has to format without errors. One that logged a warning would call this
  // layer again from within itself.
  void on_event(const base::log::Event&) override { texts.push_back(tr("units-lead-even")); }
  std::vector<std::string> texts;
};

TEST_F(Localizer, LogLayersMayLookTextsUp) {
  auto layer = std::make_shared<TranslatingLog>();
  base::log::add_layer(layer);
  set_overlay({{id("en"), "bad = { oops\nneeds = { $x }\n"}});
  std::string text = tr("needs");
  base::log::remove_all_layers();
  EXPECT_EQ(text, "{$x}");
  // Two events, each answered with a text: the syntax warning while the overlay is set and the
  // formatting warning for the missing $x.
  EXPECT_EQ(layer->texts, (std::vector<std::string>{"Even", "Even"}));
}

TEST_F(Localizer, NumbersFollowTheLanguage) {
  EXPECT_EQ(tr("units-moves", {{"count", 1234}}), "1,234 moves");
  EXPECT_EQ(tr("units-moves", {{"count", 1}}), "1 move");
  std::string text = tr("units-moves", {{"count", 2}});
  // The bytes are U+2068, and in the next check U+2069, the marks that would open and close an
  // isolated placeable.
  EXPECT_EQ(text.find("\xE2\x81\xA8"), std::string::npos);
  EXPECT_EQ(text.find("\xE2\x81\xA9"), std::string::npos);
}

TEST_F(Localizer, PseudoLocale) {
  set_overlay({{id("en"), "open-file = Open file\ncount-moves = { $count } moves\n"}});
  set_languages({id("en-XA")});
  // The overlay for en sits after the pseudo bundle, so carried English is what gets accented.
  EXPECT_EQ(tr("units-list-separator"), "[, ]");
  // The padding in these expected texts comes to one "~" for each full three letters: "Even" has
  // four and gets one, "Open file" has eight and gets two.
  EXPECT_EQ(tr("units-lead-even"), "[Éṽéñ~]");
  EXPECT_EQ(tr("units-moves", {{"count", 3}}), "[3 ɱóṽéš~]");
  EXPECT_EQ(pseudo::transform_resource("open-file = Open file\n"), "open-file = [Óþéñ ƒíĺé~~]\n");
  // Placeables pass through unchanged, as an accented variable name would no longer match its
  // argument.
  EXPECT_EQ(pseudo::transform_resource("m = { $count } moves\n"), "m = [{ $count } ɱóṽéš~]\n");
}

// The manual's pages (English only) are read at the first look-up of one of their messages: they
// are there then in every language's chain, accented in the pseudo-locale, and the chain's
// languages stay those of the request.
TEST_F(Localizer, TheManualsMessagesAreThereAtTheirFirstLookUpInEveryChain) {
  constexpr const char* HEADING = "help-board-reading-parts-heading";
  struct Case {
    const char* language;
    std::vector<std::string> chain;
    const char* text;
  } cases[] = {
      {"ja", {"ja", "en"}, "What the board shows"},
      {"en-XA", {"en-XA", "en"}, "[Ŵĥáŧ ŧĥé ƀóáŕð šĥóŵš~~~~~]"},
      {"en", {"en"}, "What the board shows"},
  };
  for (const Case& c : cases) {
    set_languages({id(c.language)});
    EXPECT_EQ(tr(HEADING), c.text) << c.language;
    // Asked after the look-up on purpose: reading the manual's English pages must not show up as
    // one more language in the chain.
    EXPECT_EQ(tags(chain_locales()), c.chain) << c.language;
    // An id that looks like the manual's but isn't in it still counts as missing once the pages
    // are read.
    EXPECT_EQ(lookup("help-no-such-message"), std::nullopt) << c.language;
  }
  // Threads that ask for the manual at once all find it.
  std::vector<std::string> seen(8);
  // The vector has its full size before the first thread starts and each thread writes its own
  // element, so the writes need no lock; the elements are read after the joins.
  std::vector<std::thread> threads;
  for (std::size_t i = 0; i < seen.size(); ++i)
    threads.emplace_back([&seen, i] { seen[i] = tr("help-board-reading-stones"); });
  for (auto& t : threads) t.join();
  for (const std::string& text : seen) EXPECT_EQ(text, "Stones");
}

TEST(PseudoText, MultilineAndAttributes) {
  std::string out = pseudo::transform_resource("k = one\n    two\n    .tip = Hi\n");
  // The brackets enclose the whole value, from its first line to its last, while the padding is
  // counted per line. The attribute gets its own brackets, and "Hi" is too short for padding.
  EXPECT_EQ(out, "k = [óñé~\n    ŧŵó~]\n    .tip = [Ĥí]\n");
  EXPECT_TRUE(fluent::parse(out).errors.empty());
}

// One thread that lives through a test and looks texts up when asked.
class LookUpThread {
 public:
  LookUpThread() : thread_([this] { serve(); }) {}
  // The flag is set under the lock so that the thread can't miss it between testing its condition
  // and going to sleep. The join must come before the members it uses are destroyed.
  ~LookUpThread() {
    {
      std::lock_guard lock(mutex_);
      done_ = true;
    }
    wake_.notify_all();
    thread_.join();
  }
  // Hands over one key and blocks until its answer is there. There is one slot for each, so one
  // caller at a time may use it.
  std::string tr_there(const std::string& key) {
    std::unique_lock lock(mutex_);
    key_ = key;
    // The last answer has to go first, or the wait below would end at once and return the text
    // from before the change.
    answer_.reset();
    wake_.notify_all();
    wake_.wait(lock, [&] { return answer_.has_value(); });
    return *answer_;
  }

 private:
  void serve() {
    std::unique_lock lock(mutex_);
    while (true) {
      // Both sides wait on the same condition variable, so each wake-up is tested against what
      // this side waits for.
      wake_.wait(lock, [&] { return done_ || key_.has_value(); });
      if (done_) return;
      // Runs with the mutex held, which blocks no one new: the caller is waiting for this answer
      // anyway.
      answer_ = tr(*key_);
      // Without this the condition above would stay true and the same key would be looked up again
      // and again.
      key_.reset();
      wake_.notify_all();
    }
  }
  std::mutex mutex_;
  std::condition_variable wake_;
  std::optional<std::string> key_, answer_;
  bool done_ = false;
  // Declared last because members are built in order of declaration: the thread starts running
  // serve() at once and needs the mutex, the condition variable and the flags ready.
  std::thread thread_;
};

// Texts without arguments are kept per thread between look-ups: every change of the chain shows
// at the next look-up, on the thread that made it and on any other.
TEST_F(Localizer, KeptTextsFollowEveryChangeOfTheChain) {
  const std::string english = tr("units-lead-even");
  set_languages({id("de")});
  const std::string german = tr("units-lead-even");
  set_languages({id("en")});
  // If both languages had the same text, a stale one could not be told from a fresh one in the
  // steps below.
  ASSERT_NE(german, english);

  struct Step {
    const char* what;
    std::function<void()> change;
    const char* key;
    std::string expected;
  };
  // The steps build on each other, so their order matters: "overlay gone" expects German because
  // the language step came before. For "only-here" the look-up before the change finds nothing, so
  // a remembered miss has to give way too.
  const std::vector<Step> steps = {
      {"start", [] {}, "units-lead-even", english},
      {"language", [] { set_languages({id("de")}); }, "units-lead-even", german},
      {"overlay",
       [] {
         set_overlay({{id("de"), "units-lead-even = Gleichstand\n"}});
       },
       "units-lead-even", "Gleichstand"},
      {"overlay gone", [] { set_overlay({}); }, "units-lead-even", german},
      {"a message added",
       [] {
         set_overlay({{id("de"), "only-here = Hier\n"}});
       },
       "only-here", "Hier"},
      {"back to English", [] { set_languages({id("en")}); }, "units-lead-even", english},
  };
  // One thread serves all steps, since a new one for each would start with no kept texts and could
  // not show a stale one.
  LookUpThread other;
  for (const Step& s : steps) {
    // Both threads look the text up before the change, so each holds the old one.
    (void)tr(s.key);
    (void)other.tr_there(s.key);
    s.change();
    EXPECT_EQ(tr(s.key), s.expected) << s.what;
    // The second look-up may be answered from the kept text, which has to be the new one.
    EXPECT_EQ(tr(s.key), s.expected) << s.what << ", looked up again";
    EXPECT_EQ(other.tr_there(s.key), s.expected) << s.what << ", on another thread";
  }

  // A text formatted with errors is not kept: each look-up logs its warning again.
  auto capture = std::make_shared<CaptureLog>();
  // The last step left English in force, so this English overlay is the one that answers.
  set_overlay({{id("en"), "needs = has { $count } items\n"}});
  base::log::add_layer(capture);
  EXPECT_EQ(tr("needs"), "has {$count} items");
  EXPECT_EQ(tr("needs"), "has {$count} items");
  base::log::remove_all_layers();
  EXPECT_EQ(capture->events.size(), 2u);
}

// Texts with arguments are kept too, under every argument's name and value: no two calls that
// differ in an argument read the same kept text, and a change of the chain shows at once.
TEST_F(Localizer, KeptTextsWithArgumentsFollowTheirArguments) {
  set_overlay({{id("en"),
                "kept-count = { $who } has { $count } { $count ->\n"
                "    [one] stone\n"
                "   *[other] stones\n"
                "  }\n"
                "kept-pair = { $a }-{ $b }\n"
                "kept-number = { NUMBER($n, minimumFractionDigits: 2) } or { $n }\n"}});
  // Long enough to show that an argument's length doesn't matter to keeping or telling texts
  // apart.
  const std::string long_text(300, 'w');
  struct Case {
    const char* what;
    std::string key;
    std::vector<Arg> args;
    std::string expected;
  };
  // The pairs are chosen to collide under a careless key. "x" with "yz" and "xy" with "z" both
  // join to "xyz", and the swapped names carry the same values in the same order. The two numbers
  // are both 1.5, but the first brings two minimum digits of its own and so shows as 1.50 even
  // without NUMBER.
  const std::vector<Case> cases = {
      {"one", "kept-count", {{"who", "Ann"}, {"count", 1}}, "Ann has 1 stone"},
      {"another number", "kept-count", {{"who", "Ann"}, {"count", 2}}, "Ann has 2 stones"},
      {"another text", "kept-count", {{"who", "Bo"}, {"count", 1}}, "Bo has 1 stone"},
      {"texts split apart", "kept-pair", {{"a", "x"}, {"b", "yz"}}, "x-yz"},
      {"texts split elsewhere", "kept-pair", {{"a", "xy"}, {"b", "z"}}, "xy-z"},
      {"names swapped", "kept-pair", {{"b", "x"}, {"a", "yz"}}, "yz-x"},
      {"a number with digits",
       "kept-number",
       {{"n", FluentNumber{1.5, 2, {}, true}}},
       "1.50 or 1.50"},
      {"the same number plain", "kept-number", {{"n", 1.5}}, "1.50 or 1.5"},
      {"a long text",
       "kept-count",
       {{"who", long_text}, {"count", 3}},
       long_text + " has 3 stones"},
  };
  // The first round can fill the kept texts; in the second each case may be answered from them,
  // after all the similar calls have been made.
  for (int round = 0; round < 2; ++round) {
    for (const Case& c : cases)
      EXPECT_EQ(tr(c.key, c.args), c.expected) << c.what << ", round " << round;
  }

  // A change of the chain shows at the next look-up, here and on another thread.
  const std::vector<Arg> ann{{"who", "Ann"}, {"count", 1}};
  // The pattern changes while the key and arguments stay equal, so the arguments alone can't
  // decide whether a kept text still holds.
  set_overlay({{id("en"), "kept-count = { $who }: { $count }\n"}});
  EXPECT_EQ(tr("kept-count", ann), "Ann: 1");
  std::string there;
  // The join comes before the result is read, so the two threads never touch the string at the
  // same time.
  std::thread([&] { there = tr("kept-count", ann); }).join();
  EXPECT_EQ(there, "Ann: 1");

  // A text formatted with errors is not kept: each look-up logs its warning again.
  set_overlay({{id("en"), "kept-missing = { $who } and { $nobody }\n"}});
  auto capture = std::make_shared<CaptureLog>();
  base::log::add_layer(capture);
  const std::vector<Arg> who{{"who", "Ann"}};
  EXPECT_EQ(tr("kept-missing", who), "Ann and {$nobody}");
  EXPECT_EQ(tr("kept-missing", who), "Ann and {$nobody}");
  base::log::remove_all_layers();
  // Two equal look-ups give two warnings; a single one would mean that the faulty text had been
  // kept.
  EXPECT_EQ(capture->events.size(), 2u);
}

}  // namespace
}  // namespace tavro::i18n
