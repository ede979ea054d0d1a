// The exact bytes of the lines written to the engine and the strict reading of its answers.
#include <gtest/gtest.h>

#include <charconv>
#include <cmath>
#include <cstdio>
#include <limits>
#include <random>

#include "engine/command.h"
#include "engine/protocol.h"
#include "engine/query.h"

using namespace tavro::engine;
namespace game = tavro::game;

// How a double is laid out in JSON. Whole numbers keep a ".0", so the reader still sees a float.
// Large and small values switch to an exponent at fixed bounds: 1e15 is still written in full and
// 1e16 is not, 0.00001 is still plain and 1e-6 is not. JSON has no literal for NaN or infinity, so
// both become null.
TEST(EngineWire, FloatLayout) {
  struct Case {
    double v;
    const char* text;
  };
  const Case cases[] = {
      {7.0, "7.0"},
      {6.5, "6.5"},
      {1e15, "1000000000000000.0"},
      {1e16, "1e+16"},
      {1.5e-7, "1.5e-7"},
      {1e-6, "1e-6"},
      {0.00001, "0.00001"},
      {0.001, "0.001"},
      {-0.0, "-0.0"},
      {0.0, "0.0"},
      {-7.5, "-7.5"},
      {0.2, "0.2"},
      {123456.789, "123456.789"},
      {std::nan(""), "null"},
      {std::numeric_limits<double>::infinity(), "null"},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(to_json_text(JsonValue(c.v)), c.text) << c.v;
  }
}

TEST(EngineWire, StringEscapes) {
  // The literal is split after \x01 because a C++ hex escape takes every hex digit that follows:
  // joined up, \x01e would be the single character 0x1e.
  EXPECT_EQ(to_json_text(JsonValue(std::string("a\"b\\c\td\x01"
                                               "e\b\f\n\r/\x7f"))),
            "\"a\\\"b\\\\c\\td\\u0001e\\b\\f\\n\\r/\x7f\"");
  EXPECT_EQ(to_json_text(JsonValue(std::string("\xed\x95\x9c\xe6\x97\xa5"))),
            "\"\xed\x95\x9c\xe6\x97\xa5\"");
  // 0x1f is the last control character before the space, and its hex digit is written in lower
  // case.
  EXPECT_EQ(to_json_text(JsonValue(std::string("\x1f"))), "\"\\u001f\"");
  // Plain runs before, between and after escapes, and none at all.
  EXPECT_EQ(to_json_text(JsonValue(std::string(""))), "\"\"");
  EXPECT_EQ(to_json_text(JsonValue(std::string("\n\nQ16"))), "\"\\n\\nQ16\"");
  EXPECT_EQ(to_json_text(JsonValue(std::string("pass\\"))), "\"pass\\\\\"");
}

// Each command is one JSON object with sorted keys, ended by a line feed. As the line feed marks
// the end of a command, one inside an id has to be escaped or it would cut the command in two.
TEST(EngineWire, CommandLines) {
  EXPECT_EQ(write_command_line(Terminate{"t2", "q1"}),
            "{\"action\":\"terminate\",\"id\":\"t2\",\"terminateId\":\"q1\"}\n");
  EXPECT_EQ(write_command_line(TerminateAll{"t4"}),
            "{\"action\":\"terminate_all\",\"id\":\"t4\"}\n");
  // Pins the probe's id to its exact text, so a change of the constant shows up here.
  EXPECT_EQ(write_command_line(QueryVersion{READY_PROBE_ID}),
            "{\"action\":\"query_version\",\"id\":\"__tavro_ready__\"}\n");
  // An empty id is still written, not left out.
  EXPECT_EQ(write_command_line(TerminateAll{""}), "{\"action\":\"terminate_all\",\"id\":\"\"}\n");
  EXPECT_EQ(write_command_line(QueryVersion{"a\nb"}),
            "{\"action\":\"query_version\",\"id\":\"a\\nb\"}\n");
}

// Shared by the two query tests below. FullQuerySortedAtEveryDepth spells out the bytes of this
// query, so a change to a value here must be made there too. allow_moves stays unset, to show that
// an unset list is left out.
Query full_query() {
  Query q;
  q.id = "q1";
  q.moves = {{"B", "D4"}, {"W", "pass"}};
  q.initial_stones = {{"B", "Q16"}};
  q.initial_player = "B";
  // Only four rules are set. friendlyPassOk, hasButton and tax appear in the expected line with
  // their default values, so a changed default breaks that test.
  game::KataRules rules;
  rules.ko = game::KoRule::Situational;
  rules.scoring = game::Scoring::Area;
  rules.suicide = true;
  rules.white_handicap_bonus = game::HandicapBonus::N;
  q.rules = rules;
  // A whole number in a floating-point field: it must come out as 7.0, not 7.
  q.komi = 7;
  q.board_x_size = 19;
  q.board_y_size = 19;
  q.analyze_turns = {2};
  q.max_visits = 500;
  q.priority = -98;
  q.report_during_search_every = 0.2;
  q.include_ownership = true;
  q.include_moves_ownership = false;
  q.include_policy = true;
  q.include_pv_visits = false;
  q.avoid_moves = {MoveRestriction{"W", {"A1", "pass"}, 1}};
  OverrideSettings o;
  o.report_analysis_winrates_as = "BLACK";
  o.max_time = 8.0;
  o.wide_root_noise = 0.04;
  // Settings without a field of their own go in here under the engine's name. They are sorted in
  // among the others, so this one lands between maxTime and reportAnalysisWinratesAs, and as an
  // integer it is written without ".0".
  o.extra["numSearchThreads"] = JsonValue(std::uint64_t{32});
  q.override_settings = o;
  return q;
}

// Keys are sorted by byte value, so capitals come before small letters: includePVVisits precedes
// includePolicy because V is below o. Arrays such as moves keep their own order.
TEST(EngineWire, FullQuerySortedAtEveryDepth) {
  EXPECT_EQ(write_command_line(QueryCommand{std::make_shared<Query>(full_query())}),
            "{\"analyzeTurns\":[2],\"avoidMoves\":[{\"moves\":[\"A1\",\"pass\"],\"player\":\"W\","
            "\"untilDepth\":1}],"
            "\"boardXSize\":19,\"boardYSize\":19,\"id\":\"q1\",\"includeMovesOwnership\":false,"
            "\"includeOwnership\":true,\"includePVVisits\":false,\"includePolicy\":true,"
            "\"initialPlayer\":\"B\","
            "\"initialStones\":[[\"B\",\"Q16\"]],\"komi\":7.0,\"maxVisits\":500,\"moves\":[[\"B\","
            "\"D4\"],[\"W\",\"pass\"]],"
            "\"overrideSettings\":{\"maxTime\":8.0,\"numSearchThreads\":32,"
            "\"reportAnalysisWinratesAs\":\"BLACK\","
            "\"wideRootNoise\":0.04},\"priority\":-98,\"reportDuringSearchEvery\":0.2,"
            "\"rules\":{\"friendlyPassOk\":true,\"hasButton\":false,\"ko\":\"SITUATIONAL\","
            "\"scoring\":\"AREA\","
            "\"suicide\":true,\"tax\":\"NONE\",\"whiteHandicapBonus\":\"N\"}}\n");
}

// The query line is written straight from the fields; it must keep the value tree's bytes for
// every field set or left out, and for texts that need escapes.
TEST(EngineWire, QueryLineMatchesValueTree) {
  // Each case goes through both writers, and only their agreement is checked. A new field in Query
  // needs a case here that sets it, or a difference between the writers stays unseen.
  std::vector<Query> cases;
  cases.push_back(full_query());
  cases.push_back(Query{});
  {
    // Turns the full query towards the edges: rules as a name instead of an object, an id that
    // needs escapes, emptied lists and numbers at their limits.
    Query q = full_query();
    q.rules = std::string("tromp-taylor");
    q.komi = -std::numeric_limits<double>::infinity();
    q.id = "a\"b\\c\n\x01";
    q.moves.clear();
    q.initial_player.reset();
    // The second restriction has no moves, so an empty array must be written inside the object.
    q.allow_moves = {MoveRestriction{"B", {"C3", "D4"}, 3}, MoveRestriction{"W", {}, 1}};
    q.avoid_moves.clear();
    // Set but empty, which is not the same as unset: both writers must treat the empty object
    // alike.
    q.override_settings = OverrideSettings{};
    // The smallest 64-bit value has no positive counterpart, so a writer that negated it before
    // printing its digits would overflow.
    q.priority = std::numeric_limits<std::int64_t>::min();
    q.max_visits = std::numeric_limits<std::uint32_t>::max();
    q.report_during_search_every = 1e-7;
    q.analyze_turns = {0, 1, 300};
    cases.push_back(q);
  }
  {
    Query q;
    q.id = "q9";
    q.board_x_size = 9;
    q.board_y_size = 13;
    q.komi = 0.5;
    // Colours alternate from B, and every seventh move from the first is a pass: move 0 is B pass,
    // move 1 W K10, move 7 W pass. The repeated point does not matter, as only the text is
    // compared.
    for (int i = 0; i < 300; ++i) q.moves.push_back({i % 2 ? "W" : "B", i % 7 ? "K10" : "pass"});
    // A flag set to false is written as false; only an unset one is left out.
    q.include_policy = false;
    q.include_pv_visits = true;
    cases.push_back(q);
  }
  for (std::size_t i = 0; i < cases.size(); ++i) {
    SCOPED_TRACE(i);
    // The value tree's text has no line end, while a command line has one.
    EXPECT_EQ(write_command_line(QueryCommand{std::make_shared<Query>(cases[i])}),
              to_json_text(cases[i].serialize()) + "\n");
  }
}

// Unset optional fields are left out, but the empty analyzeTurns and moves are still written, and
// a NaN komi stays as null.
TEST(EngineWire, MinimalQueryAndOverrides) {
  Query q;
  q.id = "x";
  q.rules = std::string("japanese");
  q.komi = std::nan("");
  EXPECT_EQ(to_json_text(q.serialize()),
            "{\"analyzeTurns\":[],\"boardXSize\":19,\"boardYSize\":19,\"id\":\"x\",\"komi\":null,"
            "\"moves\":[],"
            "\"rules\":\"japanese\"}");
  OverrideSettings o;
  o.report_analysis_winrates_as = "BLACK";
  EXPECT_EQ(to_json_text(o.serialize()), "{\"reportAnalysisWinratesAs\":\"BLACK\"}");
  o.max_time = 8.0;
  // An extra entry with the name of a typed setting wins over it: 2.5 is written, not 8.0, and the
  // key appears once.
  o.extra["maxTime"] = JsonValue(2.5);
  o.extra["a"] = JsonValue(true);
  EXPECT_EQ(to_json_text(o.serialize()),
            "{\"a\":true,\"maxTime\":2.5,\"reportAnalysisWinratesAs\":\"BLACK\"}");
}

// Only the id is required. Missing flags read as false, missing lists of moves as empty and other
// missing fields as unset.
TEST(EngineWire, AnswerReaderAcceptsAndDefaults) {
  auto only_id_line = parse_response_line("{\"id\":\"a\"}");
  ASSERT_TRUE(only_id_line);
  const auto* only_id = std::get_if<AnalysisResponse>(&*only_id_line);
  ASSERT_TRUE(only_id);
  EXPECT_EQ(only_id->id, "a");
  EXPECT_FALSE(only_id->turn_number);
  EXPECT_FALSE(only_id->is_during_search);
  EXPECT_FALSE(only_id->no_results);
  EXPECT_FALSE(only_id->root_info);
  EXPECT_TRUE(only_id->move_infos.empty());
  EXPECT_FALSE(only_id->ownership);

  // Shows what the reader tolerates: white space around the object, unknown keys with nested
  // values, null for turnNumber, and numbers written as integers or with an exponent.
  auto full_line = parse_response_line(
      " {\"id\":\"q\",\"turnNumber\":null,\"isDuringSearch\":true,\"unknown\":{\"deep\":[1,{\"x\":["
      "]}],\"k\":null},"
      "\"rootInfo\":{\"visits\":10,\"winrate\":1,\"scoreLead\":-0.5,\"rawStWrError\":-1.0,"
      "\"currentPlayer\":\"W\"},"
      "\"moveInfos\":[{\"move\":\"D4\",\"visits\":3,\"winrate\":0.5,\"scoreLead\":1e1,\"prior\":0."
      "1,\"order\":0,"
      "\"pvEdgeVisits\":[1],\"ownership\":[0.1,-1]}],\"ownership\":[0.1,0.25],\"policy\":[-1,8."
      "72069086e-06]}\r\n ");
  ASSERT_TRUE(full_line) << to_string(full_line.error());
  const auto* full = std::get_if<AnalysisResponse>(&*full_line);
  ASSERT_TRUE(full);
  EXPECT_FALSE(full->turn_number);
  EXPECT_TRUE(full->is_during_search);
  ASSERT_TRUE(full->root_info);
  EXPECT_EQ(full->root_info->winrate, 1.0);
  EXPECT_EQ(full->root_info->current_player, "W");
  ASSERT_EQ(full->move_infos.size(), 1U);
  EXPECT_EQ(full->move_infos[0].score_lead, 10.0);
  // A missing pv is an empty list, while a missing pvVisits is an unset value.
  EXPECT_TRUE(full->move_infos[0].pv.empty());
  EXPECT_FALSE(full->move_infos[0].pv_visits);
  ASSERT_TRUE(full->ownership);
  EXPECT_EQ((*full->ownership)[0], 0.1f);  // the nearest f32, not the double
  EXPECT_EQ((*full->policy)[1], 8.72069086e-06f);
  EXPECT_EQ((*full->move_infos[0].ownership)[1], -1.0f);
}

TEST(EngineWire, EachLineIsReadAsItsKind) {
  // The first kind that fits: error, warning, an answer with results or none, version, an
  // action's acknowledgement, and any other line an answer without results. Null is absent.
  RootInfo root;
  // The other figures keep their defaults, which must equal the zeros in root_text for the
  // comparison to hold.
  root.visits = 1;
  AnalysisResponse none;
  none.id = "a";
  none.turn_number = 3;
  none.no_results = true;
  AnalysisResponse with_root;
  with_root.id = "a";
  with_root.root_info = root;
  AnalysisResponse bare;
  bare.id = "a";
  bare.ownership = std::vector<float>{0.5f};
  AnalysisResponse only_id;
  only_id.id = "a";
  const std::string root_text = "\"rootInfo\":{\"visits\":1,\"winrate\":0,\"scoreLead\":0}";
  struct Case {
    std::string line;
    Response want;
  };
  // Most lines carry the marks of several kinds, to pin the order of the tests. A version line
  // also has an action, so version must be looked at first; with "version":null the same line
  // falls through to the action. A false noResults, or a stray terminateId or field, chooses no
  // kind.
  const Case cases[] = {
      {"{\"error\":\"bad\",\"field\":\"rules\",\"id\":\"a\"}", ErrorResponse{"a", "bad", "rules"}},
      {"{\"id\":\"a\",\"error\":\"bad\",\"warning\":\"w\",\"noResults\":true," + root_text + "}",
       ErrorResponse{"a", "bad", std::nullopt}},
      {"{\"field\":\"komi\",\"id\":\"a\",\"warning\":\"odd\",\"noResults\":true,\"version\":\"1\"}",
       WarningResponse{"a", "odd", "komi"}},
      {"{\"id\":\"a\",\"isDuringSearch\":false,\"noResults\":true,\"turnNumber\":3,"
       "\"version\":\"1\",\"action\":\"terminate\"}",
       none},
      {"{\"id\":\"a\",\"version\":\"1\"," + root_text + "}", with_root},
      {"{\"action\":\"query_version\",\"git_hash\":\"<omitted>\",\"id\":\"v\",\"version\":\"1.17."
       "2\"}",
       VersionResponse{"v", "1.17.2", "<omitted>"}},
      {"{\"action\":\"query_version\",\"id\":\"v\",\"version\":null}",
       ActionResponse{"v", "query_version", std::nullopt}},
      {"{\"action\":\"terminate\",\"id\":\"t\",\"terminateId\":\"q\"}",
       ActionResponse{"t", "terminate", "q"}},
      {"{\"action\":\"terminate_all\",\"id\":\"t\"}",
       ActionResponse{"t", "terminate_all", std::nullopt}},
      {"{\"id\":\"a\",\"error\":null,\"warning\":null,\"action\":null,\"ownership\":[0.5]}", bare},
      {"{\"id\":\"a\",\"noResults\":false,\"terminateId\":\"q\",\"field\":\"f\",\"git_hash\":"
       "\"h\"}",
       only_id},
  };
  for (const auto& c : cases) {
    auto r = parse_response_line(c.line);
    ASSERT_TRUE(r) << c.line << ": " << to_string(r.error());
    // Compares the kind as well as its fields, so the right id in the wrong kind of answer still
    // fails.
    EXPECT_EQ(*r, c.want) << c.line;
    EXPECT_EQ(response_id(*r), response_id(c.want)) << c.line;
  }
}

TEST(EngineWire, AnswerReaderRefuses) {
  const char* bad[] = {
      "{\"id\":\"a\",\"id\":\"b\"}",                                 // duplicate key
      "{\"id\":\"a\"} x",                                            // trailing text
      "{\"id\":\"a\"}{\"id\":\"b\"}",                                // two objects
      "{\"error\":\"no id\"}",                                       // missing id
      "{\"id\":\"a\",\"isDuringSearch\":null}",                      // null where not allowed
      "{\"id\":\"a\",\"noResults\":1}",                              // wrong type
      "{\"id\":\"a\",\"moveInfos\":null}",                           // null list
      "{\"id\":\"a\",\"turnNumber\":-1}",                            // negative
      "{\"id\":\"a\",\"turnNumber\":4294967296}",                    // above u32
      "{\"id\":\"a\",\"turnNumber\":12.0}",                          // fraction
      "{\"id\":\"a\",\"turnNumber\":1e2}",                           // exponent
      "{\"id\":\"a\",\"rootInfo\":{\"visits\":1,\"winrate\":0.5}}",  // missing scoreLead
      "{\"id\":\"a\",\"moveInfos\":[{\"move\":\"A1\",\"visits\":1,\"winrate\":0,\"scoreLead\":0,"
      "\"prior\":0}]}",
      "{\"id\":\"a\",\"moveInfos\":[{\"move\":\"A1\",\"visits\":12.0,\"winrate\":0,\"scoreLead\":0,"
      "\"prior\":0,\"order\":0}]}",
      "{\"id\":\"a\",\"moveInfos\":[{\"move\":\"A1\",\"move\":\"B1\"}]}",
      "[1,2]",
      "",
      "{\"id\":\"a\",}",
      "{\"id\":01}",
      "{\"id\":\"a\u0001\"}",
      "{\"id\":\"a\",\"x\":[1,2}",
      "{\"id\":\"a\",\"x\":tru}",
  };
  for (const char* line : bad) {
    EXPECT_FALSE(parse_response_line(line)) << line;
  }
  // Both lists are empty, so a check that only asked whether the list was already filled would
  // miss the repeat. The error must name the key.
  auto dup = parse_response_line("{\"id\":\"a\",\"policy\":[],\"policy\":[]}");
  ASSERT_FALSE(dup);
  EXPECT_NE(dup.error().message.find("policy"), std::string::npos);
}

// The brackets match, so depth alone is the reason to refuse. The value sits under an unknown key,
// which means the limit must also hold while skipping; unbounded recursion could exhaust the stack
// here.
TEST(EngineWire, DeepNestingIsBounded) {
  std::string line =
      "{\"id\":\"a\",\"x\":" + std::string(100000, '[') + std::string(100000, ']') + "}";
  EXPECT_FALSE(parse_response_line(line));
}

TEST(EngineWire, EscapedStringsDecode) {
  auto line = parse_response_line("{\"id\":\"\\u00e9\\ud83d\\ude00\\n\\\"\",\"error\":\"x\\/y\"}");
  ASSERT_TRUE(line);
  const auto* r = std::get_if<ErrorResponse>(&*line);
  ASSERT_TRUE(r);
  EXPECT_EQ(r->id, "\xc3\xa9\xf0\x9f\x98\x80\n\"");
  EXPECT_EQ(r->message, "x/y");
}

TEST(EngineWire, SelfplayRulesAndStones) {
  auto ok = parse_selfplay_rules(
      "{\"komi\":7.5,\"ko\":\"POSITIONAL\",\"scoring\":\"AREA\",\"tax\":\"NONE\",\"suicide\":false,"
      "\"hasButton\":false,\"whiteHandicapBonus\":\"0\",\"server\":\"x\"}");
  ASSERT_TRUE(ok) << to_string(ok.error());
  EXPECT_EQ(ok->komi, 7.5);
  // The text has no friendlyPassOk, so this is the default. The unknown server key is ignored.
  EXPECT_TRUE(ok->rules.friendly_pass_ok);
  EXPECT_EQ(ok->rules.ko, game::KoRule::Positional);
  // Rule names are case-sensitive: "simple" is refused where "SIMPLE" is expected.
  EXPECT_FALSE(
      parse_selfplay_rules("{\"komi\":7.5,\"ko\":\"simple\",\"scoring\":\"AREA\",\"tax\":\"NONE\","
                           "\"suicide\":false,\"hasButton\":false,\"whiteHandicapBonus\":\"0\"}"));
  auto no_tax = parse_selfplay_rules(
      "{\"komi\":7.5,\"ko\":\"SIMPLE\",\"scoring\":\"AREA\",\"suicide\":false,"
      "\"hasButton\":false,\"whiteHandicapBonus\":\"0\"}");
  ASSERT_FALSE(no_tax);
  EXPECT_NE(no_tax.error().message.find("tax"), std::string::npos);
  EXPECT_FALSE(parse_selfplay_rules("[]"));
  EXPECT_FALSE(parse_selfplay_rules(
      "{\"ko\":\"SIMPLE\",\"scoring\":\"AREA\",\"tax\":\"NONE\",\"suicide\":false,"
      "\"hasButton\":false,\"whiteHandicapBonus\":\"0\"}"));  // no komi
  auto stone = parse_stone("[\"W\",\"pass\"]");
  ASSERT_TRUE(stone);
  EXPECT_EQ(*stone, (Stone{"W", "pass"}));
  // A stone is exactly two strings, so one and three are both refused.
  EXPECT_FALSE(parse_stone("[\"W\"]"));
  EXPECT_FALSE(parse_stone("[\"W\",\"A1\",\"x\"]"));
  EXPECT_EQ(to_json_text(Stone{"W", "pass"}.serialize()), "[\"W\",\"pass\"]");
}

// The reader must give the same bits as std::from_chars, for floats in the ownership list and for
// doubles in rootInfo.
TEST(EngineWire, NumbersReadExactlyLikeFromChars) {
  std::mt19937_64 rng(11);
  std::uniform_real_distribution<double> u(-1, 1);
  std::uniform_int_distribution<int> e(-30, 30);
  std::string line = "{\"id\":\"n\",\"ownership\":[";
  std::vector<std::string> texts;
  for (int i = 0; i < 20000; ++i) {
    char buf[64];
    // Nine significant digits identify a float and seventeen a double. The fixed format adds long
    // integer parts and, for tiny values, plain zeros. The longest text has 31 digits before the
    // point, 39 characters in all, and fits the buffer.
    const char* fmt = i % 3 == 0 ? "%.9g" : i % 3 == 1 ? "%.17g" : "%.6f";
    std::snprintf(buf, sizeof buf, fmt, u(rng) * std::pow(10.0, e(rng)));
    texts.emplace_back(buf);
  }
  texts.push_back("0.000000000000000000001234");
  // More digits than a 64-bit integer can hold.
  texts.push_back("123456789012345678901234567890");
  // Too small for a float but not for a double. The float comparison skips it, yet the reader must
  // still accept it in the list.
  texts.push_back("1e-50");
  for (std::size_t i = 0; i < texts.size(); ++i) {
    if (i) line += ',';
    line += texts[i];
  }
  // Texts 1 and 4 both have the seventeen-digit format, so a value that passed through a float on
  // its way would show.
  line +=
      "],\"rootInfo\":{\"visits\":1,\"winrate\":" + texts[1] + ",\"scoreLead\":" + texts[4] + "}}";
  auto read = parse_response_line(line);
  ASSERT_TRUE(read) << to_string(read.error());
  const auto* r = std::get_if<AnalysisResponse>(&*read);
  ASSERT_TRUE(r);
  ASSERT_EQ(r->ownership->size(), texts.size());
  for (std::size_t i = 0; i < texts.size(); ++i) {
    float want = 0;
    auto res = std::from_chars(texts[i].data(), texts[i].data() + texts[i].size(), want);
    // from_chars leaves the result untouched when out of range, so there is nothing to compare
    // with.
    if (res.ec == std::errc::result_out_of_range) continue;
    ASSERT_EQ((*r->ownership)[i], want) << texts[i];
  }
  double w = 0;
  std::from_chars(texts[1].data(), texts[1].data() + texts[1].size(), w);
  EXPECT_EQ(r->root_info->winrate, w);
  // The list above only proves the reading of floats, so each text is read again through winrate,
  // a double. visits and scoreLead are there because rootInfo is refused without them.
  for (const auto& t : texts) {
    double want = 0;
    auto res = std::from_chars(t.data(), t.data() + t.size(), want);
    if (res.ec != std::errc()) continue;
    auto one = parse_response_line("{\"id\":\"n\",\"rootInfo\":{\"visits\":1,\"winrate\":" + t +
                                   ",\"scoreLead\":0}}");
    ASSERT_TRUE(one) << t;
    ASSERT_EQ(std::get<AnalysisResponse>(*one).root_info->winrate, want) << t;
  }
}
