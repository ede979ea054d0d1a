/*
 * Pins the exact English sentences for record, game, command and settings errors, then checks that
 * the other carried languages have a translation. The tests build the error values by hand and
 * pass them to the describe functions, so no parser, game or settings file takes part. The
 * sentences depend on the current language, which is shared state, so the fixture sets English
 * before and after each test.
 */
#include "describe/describe_errors.h"

#include <gtest/gtest.h>

#include "i18n/localizer.h"

namespace tavro::i18n {
namespace {

// Takes well-formed tags only, as the parse result is unwrapped unchecked.
LanguageId id(std::string_view tag) { return LanguageId::parse(tag).value(); }

class DescribeErrors : public ::testing::Test {
 protected:
  void SetUp() override {
    set_overlay({});
    set_languages({id("en")});
  }
  // The last test leaves Traditional Chinese selected; this puts English back for whatever runs
  // next.
  void TearDown() override { SetUp(); }
};

TEST_F(DescribeErrors, SgfWarnings) {
  std::string_view text = "(;GM[1]\nSZ[]\nAB[aa][bb]\n)";
  auto w = [&](sgf::WarningDetail d, std::size_t offset) {
    return tavro::describe::sgf_warning(sgf::Warning{d, offset}, text);
  };
  EXPECT_EQ(w(sgf::StrayToken{}, 0), "skipped some text outside any game (line 1)");
  EXPECT_EQ(w(sgf::MissingSemicolon{}, 0),
            "a game does not open with the ';' it needs; read it anyway (line 1)");
  // The depth comes from the warning itself, not from a constant in the wording, and is grouped as
  // 1,000.
  EXPECT_EQ(w(sgf::NestingTooDeep{1000}, 8),
            "variations nest more than 1,000 deep; the deeper ones were kept as one line of play "
            "(line 2)");
  EXPECT_EQ(w(sgf::UnexpectedEnd{}, 999),
            "the record ends before its variations close; they were closed there (line 4)");
  // The offending token is not quoted in the sentence.
  EXPECT_EQ(w(sgf::UnexpectedToken{"x"}, 0),
            "skipped some text that is not part of a move or a variation (line 1)");
  EXPECT_EQ(w(sgf::EmptyVariationNode{}, 0),
            "a variation branches before its first move; an empty move was put in (line 1)");
  EXPECT_EQ(w(sgf::EmptyVariation{}, 0), "skipped an empty variation (line 1)");
  // A known property is shown by its translated name with the raw key in brackets.
  EXPECT_EQ(w(sgf::NoValue{"SZ"}, 8),
            "the Board size field (SZ) has no value and was left out (line 2)");
  EXPECT_EQ(w(sgf::ValueWithoutKey{}, 0), "a value that belongs to no field was left out (line 1)");
  EXPECT_EQ(w(sgf::ExtraValues{"AB", 2}, 13),
            "the Add Black field (AB) takes one value; all 2 were kept (line 3)");
  // The two type warnings differ: a property names its key and says the value was kept as written,
  // while a plain field shows its name alone and makes no such promise.
  EXPECT_EQ(w(sgf::NotOfType{"KM", "x", sgf::ValueKind(sgf::KindTag::Real)}, 0),
            "the Komi field (KM) holds something other than a number; kept as written (line 1)");
  EXPECT_EQ(w(sgf::FieldNotOfType{"komi", "x", sgf::ValueKind(sgf::KindTag::Real)}, 0),
            "the komi field holds something other than a number (line 1)");
}

// These keywords select the phrase for the expected type in the translated messages, so they must
// stay the same in every language. A changed keyword would no longer match its phrase.
TEST_F(DescribeErrors, ValueKindKeywords) {
  using sgf::KindTag;
  using sgf::ValueKind;
  EXPECT_EQ(tavro::describe::property_value_type_names(ValueKind(KindTag::TextBlock)),
            "text-block");
  EXPECT_EQ(
      tavro::describe::property_value_type_names(ValueKind::compose(KindTag::Point, KindTag::Text)),
      "point-text");
  EXPECT_EQ(
      tavro::describe::property_value_type_names(ValueKind::compose(KindTag::Text, KindTag::Text)),
      "text-text");
  // A pair of numbers has a name of its own, "size", instead of "number-number".
  EXPECT_EQ(tavro::describe::property_value_type_names(ValueKind::either(
                KindTag::Number, ValueKind::compose(KindTag::Number, KindTag::Number))),
            "number-or-size");
  EXPECT_EQ(tavro::describe::property_value_type_names(ValueKind::either(
                KindTag::Flag, ValueKind::compose(KindTag::Number, KindTag::Text))),
            "flag-or-number-text");
  // A combination without a keyword becomes "other", so a message can still be formed.
  EXPECT_EQ(
      tavro::describe::property_value_type_names(ValueKind::compose(KindTag::Color, KindTag::Date)),
      "other");
}

TEST_F(DescribeErrors, RecordErrors) {
  EXPECT_EQ(tavro::describe::sgf_error({sgf::SgfErrorKind::NoGames, 0}),
            "the text contains no games");
  EXPECT_EQ(tavro::describe::sgf_error({sgf::SgfErrorKind::UnterminatedValue, 4}),
            "a bracket is never closed");
  // The line number is an optional second argument that selects the longer sentence. It is printed
  // as 1234 without grouping, unlike counts such as 1,000.
  EXPECT_EQ(tavro::describe::sgf_error({sgf::SgfErrorKind::UnterminatedValue, 4}, 1234),
            "a bracket opened on line 1234 is never closed");
  EXPECT_EQ(tavro::describe::malformed(sgf::malformed::Empty{sgf::RecordFormat::GIB}),
            "the GIB record has no header and no moves");
  // The first number is the lines found, the second the lines needed.
  EXPECT_EQ(tavro::describe::malformed(sgf::malformed::TooFewLines{3, 12}),
            "the NGF record has 3 header lines where it needs 12");
  EXPECT_EQ(tavro::describe::malformed(sgf::malformed::NoGame{}), "the file contains no games");
}

TEST_F(DescribeErrors, GameAndCommandErrors) {
  using namespace game;
  // The game number carried by the error does not appear in the text.
  EXPECT_EQ(tavro::describe::game_error(game_error::UnsupportedGame{"2"}),
            "it is a record of another game, not Go");
  EXPECT_EQ(tavro::describe::game_error(game_error::BoardTooLarge{}),
            "the board is larger than 25×25");
  // An illegal move is a fixed prefix plus a reason for each rule broken. SizeTooLarge repeats the
  // sentence of the game error above, so both ways of meeting the size limit read alike.
  struct Case {
    CommandError error;
    const char* text;
  } cases[] = {
      {command_error::NoSuchNode{}, "That move is no longer in the game"},
      {command_error::CannotDeleteRoot{}, "The start of the game cannot be deleted"},
      {command_error::IllegalMove{IllegalMove::Occupied}, "Illegal move: point is occupied"},
      {command_error::IllegalMove{IllegalMove::Suicide}, "Illegal move: suicide is not allowed"},
      {command_error::IllegalMove{IllegalMove::Ko}, "Illegal move: ko: cannot retake immediately"},
      {command_error::IllegalMove{IllegalMove::Superko},
       "Illegal move: position repeats (superko)"},
      {command_error::IllegalMove{IllegalMove::OffBoard}, "Illegal move: point is off the board"},
      {command_error::InvalidShift{}, "Cannot shift variation to that position"},
      {command_error::HasMoves{}, "Board size cannot change once moves exist"},
      {command_error::SizeTooLarge{}, "the board is larger than 25×25"},
  };
  for (const Case& c : cases) EXPECT_EQ(tavro::describe::command_error(c.error), c.text);
}

TEST_F(DescribeErrors, SettingsWarnings) {
  using namespace settings;
  // An unreadable file must be told apart from a damaged one: here the file stays where it is and
  // saving is off for the session, and the user has to learn both.
  EXPECT_EQ(tavro::describe::settings_warning(
                warning::Unreadable{"/h/settings.json", {}, "Is a directory"}),
            "could not read /h/settings.json: Is a directory; using the default settings for this "
            "session and leaving "
            "the file untouched, so nothing is saved over it");
  // A damaged file's sentence joins two independent parts, what is wrong with the content and what
  // became of the file. The three cases below pair each problem with a different outcome, and all
  // end by saying that the defaults are in use.
  EXPECT_EQ(tavro::describe::settings_warning(
                warning::Damaged{"/h/s.json", problem::NotObject{}, aside::Kept{"/h/s.json.bad"}}),
            "/h/s.json is not a settings object; it has been kept as /h/s.json.bad and the default "
            "settings are in use");
  // Full carries no count, so the 1,000 in the sentence does not come from the warning value.
  EXPECT_EQ(tavro::describe::settings_warning(
                warning::Damaged{"/h/s.json", problem::Parse{"line 1"}, aside::Full{}}),
            "/h/s.json could not be parsed (line 1), and could not be moved aside (1,000 earlier "
            "copies already "
            "exist); the default settings are in use");
  EXPECT_EQ(tavro::describe::settings_warning(
                warning::Damaged{"/h/s.json", problem::NotSettings{"at ui"}, aside::Failed{"EIO"}}),
            "/h/s.json is not a settings document (at ui), and could not be moved aside (EIO); the "
            "default settings "
            "are in use");
  EXPECT_EQ(tavro::describe::settings_warning(warning::NotCleared{"/h/s.json", {}, "busy"}),
            "could not delete /h/s.json: busy");
  EXPECT_EQ(tavro::describe::settings_warning(warning::NoDirectory{}),
            "no configuration directory on this platform; settings will not be saved");
  // The fields are the setting, the refused address and the reason, but the sentence puts the
  // address first.
  EXPECT_EQ(
      tavro::describe::settings_warning(warning::UrlRefused{"coach.url", "ftp://x", "not https"}),
      "the address ftp://x for coach.url was refused (not https); the default address is used");
}

TEST_F(DescribeErrors, EveryCarriedLanguageHasTheTexts) {
  for (const char* tag : {"de", "es", "ja", "ko", "zh-Hans", "zh-Hant"}) {
    set_languages({id(tag)});
    // A fallback to English would return the English sentence, and a message found nowhere would
    // show its id in brackets. The two checks below rule out both.
    std::string english_free = tavro::describe::command_error(game::command_error::HasMoves{});
    EXPECT_NE(english_free, "Board size cannot change once moves exist") << tag;
    EXPECT_FALSE(english_free.starts_with("[")) << tag;
  }
}

}  // namespace
}  // namespace tavro::i18n
