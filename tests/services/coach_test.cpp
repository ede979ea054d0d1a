#include "services/coach.h"

#include <fmt/format.h>
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <map>

#include "local_server.h"
#include "log_capture.h"

namespace tavro::services::coach {
namespace {

CoachRequest root_request() {
  CoachRequest r;
  r.language = "en";
  r.width = 2;
  r.height = 2;
  r.komi = 6.5;
  r.rules = "Japanese";
  r.board = {"..", ".."};
  return r;
}

TEST(CoachRequest, GoldenAtTheRoot) {
  std::string out;
  root_request().write_json(out);
  EXPECT_EQ(
      out,
      R"({"language":"en","width":2,"height":2,"komi":6.5,"rules":"Japanese","handicap":0,"ranks":{"black":null,"white":null},)"
      R"("move_number":0,"moves":[],"to_play":"B","board":["..",".."],"before":null,"captures":{"black":0,"white":0},)"
      R"("before_captures":null,"ko":null,"last_move":null,"previous_move":null,"analysis":{"current":null,"parent":null},)"
      R"("explorations":[]})");
}

TEST(CoachRequest, GoldenAfterAPassWithAnalysis) {
  CoachRequest r = root_request();
  r.black_rank = "3d";
  r.move_number = 2;
  r.moves = {{"B", "A1"}, {"W", "pass"}};
  r.to_play = "B";
  r.board = {"..", "X."};
  r.before = std::vector<std::string>{"..", "X."};
  r.before_captures = CoachCaptures{0, 0};
  r.ko = "B2";
  r.last_move = ColoredMove{"W", "pass"};
  r.previous_move = ColoredMove{"B", "A1"};
  CoachAnalysis a;
  a.visits = 100;
  a.winrate = 0.1;
  a.score_lead = std::numeric_limits<double>::quiet_NaN();
  a.candidates = {{"B2", 10, 0.5, 1.0, std::nullopt, 1, {"B2"}},
                  {"A2", 90, 0.25, 2.0, 0.3, 0, {"A2", "B2"}},
                  {"B1", 5, 0.5, 1.0, 0.1, 1, {}}};
  a.ownership = std::vector<float>{0.1f, -1.0f, std::numeric_limits<float>::infinity(), 0.5f};
  a.complete = true;
  r.current = a;
  r.explorations = {{{"A2"}, a}};
  std::string out;
  r.write_json(out);
  const std::string analysis =
      R"({"visits":100,"winrate":0.1,"score_lead":null,"score_stdev":null,"candidates":[)"
      R"({"move":"A2","visits":90,"winrate":0.25,"score_lead":2,"prior":0.3,"order":0,"pv":["A2","B2"]},)"
      R"({"move":"B2","visits":10,"winrate":0.5,"score_lead":1,"prior":null,"order":1,"pv":["B2"]},)"
      R"({"move":"B1","visits":5,"winrate":0.5,"score_lead":1,"prior":0.1,"order":1,"pv":[]}],)"
      R"("ownership":[0.1,-1,null,0.5],"policy":null,"complete":true})";
  EXPECT_EQ(
      out,
      fmt::format(
          R"({{"language":"en","width":2,"height":2,"komi":6.5,"rules":"Japanese","handicap":0,)"
          R"("ranks":{{"black":"3d","white":null}},"move_number":2,"moves":[["B","A1"],["W","pass"]],"to_play":"B",)"
          R"("board":["..","X."],"before":["..","X."],"captures":{{"black":0,"white":0}},)"
          R"("before_captures":{{"black":0,"white":0}},"ko":"B2","last_move":["W","pass"],"previous_move":["B","A1"],)"
          R"("analysis":{{"current":{},"parent":null}},"explorations":[{{"line":["A2"],"analysis":{}}}]}})",
          analysis, analysis));
}

TEST(CoachRequest, PrincipalVariationIsCutAt24) {
  CoachRequest r = root_request();
  CoachAnalysis a;
  a.candidates = {{"A1", 1, 0, 0, std::nullopt, 0, std::vector<std::string>(30, "A1")}};
  r.current = a;
  std::string out;
  r.write_json(out);
  const auto pv = out.substr(out.find("\"pv\":["));
  EXPECT_EQ(std::count(pv.begin(), pv.begin() + static_cast<long>(pv.find(']')), 'A'), 24);
}

TEST(CoachReplies, ReaderTable) {
  struct Case {
    const char* body;
    bool ok;
    const char* part;  // of the error, or the advice
  } cases[] = {
      {R"({"advice":"Play the corner.","model":"m1"})", true, "Play the corner."},
      {R"( {"advice":"a","model":"m","sheet":"facts","extra":1} )"
       "\n",
       true, "a"},
      {R"({"advice":"a","model":"m"} trailing)", false, ""},
      {R"({"advice":"a"})", false, "model"},
      {R"({"advice":1,"model":"m"})", false, "advice"},
      {"<html>", false, ""},
  };
  for (const auto& c : cases) {
    auto r = parse_reply(c.body);
    EXPECT_EQ(r.has_value(), c.ok) << c.body;
    if (r)
      EXPECT_EQ(r->advice, c.part);
    else
      EXPECT_NE(to_string(r.error()).find(c.part), std::string::npos) << to_string(r.error());
  }
  auto e = parse_error_body(R"({"error":{"message":"quota exceeded"}})");
  ASSERT_TRUE(e);
  EXPECT_EQ(e->message, "quota exceeded");
  EXPECT_FALSE(parse_error_body(R"({"error":"flat"})"));
}

TEST(CoachProxyVariables, OrderAndNone) {
  std::map<std::string, std::string> env;
  auto get = [&](const char* n) -> const char* {
    auto it = env.find(n);
    return it == env.end() ? nullptr : it->second.c_str();
  };
  EXPECT_EQ(proxy_variables(get), "none");
  env["NO_PROXY"] = "x";
  env["https_proxy"] = "y";
  EXPECT_EQ(proxy_variables(get), "https_proxy, NO_PROXY");
}

TEST(CoachPost, AnswersAndErrorTemplates) {
  const std::string html = "<html>" + std::string(2000, 'h') + "</html>";
  testing::LocalServer server([&](const testing::RecordedRequest& r) {
    auto reply = testing::reply(200);
    if (r.target == "/ok") reply.body = R"({"advice":"Good shape.","model":"m1","sheet":"facts"})";
    if (r.target == "/trailing") reply.body = R"({"advice":"a","model":"m"} and more)";
    if (r.target == "/error")
      reply = testing::reply(500, R"({"error":{"message":"the model is asleep"}})");
    if (r.target == "/html") reply = testing::reply(500, html);
    if (r.target == "/stall") reply.stall = true;
    if (r.target == "/big") reply.endless = true;
    reply.headers["Server"] = "test-server";
    return reply;
  });
  PostOptions quick;
  quick.timeout = std::chrono::milliseconds(700);
  auto ok = post(server.url("/ok"), root_request(), quick);
  ASSERT_TRUE(ok) << to_string(ok.error());
  EXPECT_EQ(ok->sheet, "facts");
  auto requests = server.requests();
  ASSERT_EQ(requests.size(), 1u);
  EXPECT_EQ(requests[0].headers["content-type"], "application/json");
  std::string body;
  root_request().write_json(body);
  EXPECT_EQ(requests[0].body, body);

  auto trailing = post(server.url("/trailing"), root_request(), quick);
  ASSERT_FALSE(trailing);
  EXPECT_NE(to_string(trailing.error()).find("; the body is not an answer ("), std::string::npos)
      << to_string(trailing.error());
  EXPECT_NE(to_string(trailing.error()).find(" 200 OK from "), std::string::npos)
      << to_string(trailing.error());
  EXPECT_NE(to_string(trailing.error()).find("server test-server, x-powered-by (none)"),
            std::string::npos)
      << to_string(trailing.error());

  auto error = post(server.url("/error"), root_request(), quick);
  ASSERT_FALSE(error);
  EXPECT_TRUE(to_string(error.error()).ends_with("; body: the model is asleep"))
      << to_string(error.error());

  auto page = post(server.url("/html"), root_request(), quick);
  ASSERT_FALSE(page);
  EXPECT_TRUE(to_string(page.error()).ends_with("; body: " + html.substr(0, 1000)))
      << to_string(page.error()).substr(0, 300);

  auto stalled = post(server.url("/stall"), root_request(), quick);
  ASSERT_FALSE(stalled);
  EXPECT_NE(to_string(stalled.error()).find(": no answer: "), std::string::npos)
      << to_string(stalled.error());

  auto big = post(server.url("/big"), root_request(), quick);
  ASSERT_FALSE(big);
  EXPECT_NE(to_string(big.error()).find("; the body did not arrive: "), std::string::npos)
      << to_string(big.error());

  auto nobody =
      post(fmt::format("http://127.0.0.1:{}/x", testing::unused_port()), root_request(), quick);
  ASSERT_FALSE(nobody);
  EXPECT_TRUE(to_string(nobody.error()).starts_with("POST http://127.0.0.1:"))
      << to_string(nobody.error());
  EXPECT_NE(to_string(nobody.error()).find(": no answer: "), std::string::npos);

  // Each failure says what kind it is, and the status where an answer came.
  using K = CoachError::Kind;
  EXPECT_EQ(trailing.error().kind, K::NotAnAnswer);
  EXPECT_EQ(trailing.error().status, 200);
  EXPECT_EQ(error.error().kind, K::Status);
  EXPECT_EQ(page.error().kind, K::Status);
  EXPECT_EQ(page.error().status, 500);
  EXPECT_EQ(stalled.error().kind, K::NoAnswer);
  EXPECT_EQ(big.error().kind, K::BodyFailed);
  EXPECT_EQ(nobody.error().kind, K::NoAnswer);
}

// A reply of exactly the cap is read; one byte more is refused, not kept.
TEST(CoachPost, AReplyOfOneMegabyteIsTheLimit) {
  auto reply_of = [](std::size_t size) {
    const std::string head = R"({"advice":")", tail = R"(","model":"m"})";
    return head + std::string(size - head.size() - tail.size(), 'a') + tail;
  };
  testing::LocalServer server([&](const testing::RecordedRequest& r) {
    return testing::reply(200, reply_of(r.target == "/limit" ? (1u << 20) : (1u << 20) + 1));
  });
  PostOptions quick;
  quick.timeout = std::chrono::seconds(10);
  auto limit = post(server.url("/limit"), root_request(), quick);
  ASSERT_TRUE(limit) << to_string(limit.error()).substr(0, 200);
  EXPECT_EQ(limit->model, "m");
  auto over = post(server.url("/over"), root_request(), quick);
  ASSERT_FALSE(over);
  EXPECT_EQ(over.error().kind, CoachError::Kind::BodyFailed)
      << to_string(over.error()).substr(0, 200);
  EXPECT_LT(to_string(over.error()).size(), 4096U);
}

TEST(CoachPost, TheLoggedAddressKeepsNoSecretsAndPlainHttpStaysLocal) {
  auto r = post("http://user:token@coach.example/api?key=secret", root_request());
  ASSERT_FALSE(r);
  EXPECT_EQ(to_string(r.error()).find("token"), std::string::npos) << to_string(r.error());
  EXPECT_EQ(to_string(r.error()).find("secret"), std::string::npos) << to_string(r.error());
  EXPECT_TRUE(to_string(r.error()).starts_with("POST http://coach.example/api ("))
      << to_string(r.error());
  EXPECT_EQ(r.error().kind, CoachError::Kind::NotPrivate);
}

TEST(CoachPanel, OneAutomaticRequestPerNode) {
  CoachState s;
  s.auto_ask = true;
  const NodeId node{3, 1};
  EXPECT_FALSE(s.should_ask(node, {2, 4}, true, Visibility::Shown, false))
      << "not all positions read";
  EXPECT_TRUE(s.should_ask(node, {4, 4}, true, Visibility::Shown, false));
  s.started(node);
  EXPECT_FALSE(s.should_ask(node, {4, 4}, true, Visibility::Shown, false)) << "one in flight";
  EXPECT_TRUE(s.on_outcome({std::unexpected(CoachError{CoachError::Kind::NoAnswer, 0, "no answer"}),
                            s.generation, node, 4}));
  EXPECT_FALSE(s.in_flight);
  EXPECT_FALSE(s.should_ask(node, {4, 4}, true, Visibility::Shown, false))
      << "an error is not sent again by itself";
  EXPECT_TRUE(s.should_ask(node, {4, 4}, true, Visibility::Shown, true)) << "but Ask sends it";
  EXPECT_FALSE(s.should_ask(NodeId{4, 1}, {4, 4}, false, Visibility::Shown, true))
      << "no move at the root";
  EXPECT_FALSE(s.should_ask(NodeId{4, 1}, {4, 4}, true, Visibility::HiddenGuessing, true))
      << "hidden while guessing";
}

TEST(CoachPanel, StaleAnswersAndGenerations) {
  CoachState s;
  const NodeId node{1, 1};
  s.started(node);
  ASSERT_TRUE(s.on_outcome({Reply{"advice", "m", std::nullopt}, s.generation, node, 2}));
  auto v = s.view(node, {3, 4}, true, Visibility::Shown);
  ASSERT_NE(v.entry, nullptr);
  EXPECT_TRUE(v.stale);
  s.started(NodeId{2, 1});
  s.new_game();
  EXPECT_TRUE(s.entries.empty());
  EXPECT_FALSE(s.in_flight);
  EXPECT_FALSE(s.on_outcome({Reply{"late", "m", std::nullopt}, s.generation - 1, NodeId{2, 1}, 1}))
      << "older generation";
  EXPECT_TRUE(s.entries.empty());
}

TEST(CoachPanel, PlanAndReading) {
  auto lines = plan_lines([](const std::vector<std::string>& line) {
    return std::vector<std::string>{
        "A" + std::to_string(line.size() + 1), "B1", "C1", "D1", "E1", "F1"};
  });
  EXPECT_EQ(lines.size(), 5u + 15u + 30u);
  EXPECT_EQ(lines.front(), std::vector<std::string>{"A1"});
  EXPECT_EQ(lines.back().size(), 3u);
  auto r = reading(true, {true, false, true});
  EXPECT_EQ(r.positions, 4u);
  EXPECT_EQ(r.analyzed, 3u);
}

}  // namespace
}  // namespace tavro::services::coach
