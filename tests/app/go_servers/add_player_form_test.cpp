// The add-player form of the Open from Server window without a display: the automatic look-up on
// Pernavo, a single hit chosen and previewed, Add waiting for the preview, switching servers,
// and KGS asking for a password; stale answers dropped by their tokens.
#include "app/go_servers/add_player_form.h"

#include <gtest/gtest.h>

#include <vector>

namespace tavro::app::go_servers {
namespace {

namespace out = servers::outcome;
using Outcomes = std::vector<servers::ServersOutcome>;

template <class T>
std::size_t count(const Outcomes& o) {
  std::size_t n = 0;
  for (const auto& x : o) n += std::holds_alternative<T>(x) ? 1 : 0;
  return n;
}

servers::PlayerHit hit(std::string id) {
  return {servers::PlayerRef{servers::ServerKind::Pnr, id, "Name " + id}, std::nullopt};
}

TEST(AddPlayerForm, PernavoLooksUpByItself300MillisecondsAfterTheLastKey) {
  AddPlayerForm form(0.0);
  std::uint64_t logins = 0;
  Outcomes o;
  form.edit_query("a", 1.0);
  EXPECT_FALSE(form.step(5.0, logins, o));  // one character: never
  EXPECT_TRUE(o.empty());
  form.edit_query("ab", 5.0);
  auto again = form.step(5.1, logins, o);
  ASSERT_TRUE(again);
  EXPECT_NEAR(*again, 0.2, 1e-9);
  form.edit_query("abc", 5.25);  // typing on delays it
  EXPECT_TRUE(form.step(5.5, logins, o));
  EXPECT_TRUE(o.empty());
  EXPECT_FALSE(form.step(5.625, logins, o));
  ASSERT_EQ(count<out::Lookup>(o), 1U);
  EXPECT_EQ(std::get<out::Lookup>(o[0]).query, "abc");
  EXPECT_TRUE(form.busy);
  // The same query again by typing starts nothing; Look up does.
  (void)form.step(9.0, logins, o);
  EXPECT_EQ(count<out::Lookup>(o), 1U);
  form.look_up_now(logins, o);
  (void)form.step(9.1, logins, o);
  EXPECT_EQ(count<out::Lookup>(o), 2U);
}

TEST(AddPlayerForm, ASingleHitIsChosenAndAddWaitsForItsPreview) {
  AddPlayerForm form;
  std::uint64_t logins = 0;
  Outcomes o;
  servers::ServersView view;
  form.edit_query("kim", 0.0);
  (void)form.step(1.0, logins, o);
  const auto token = std::get<out::Lookup>(o.back()).token;
  form.apply_lookup(token + 7, std::vector{hit("1"), hit("2")});  // stale: dropped
  EXPECT_TRUE(form.hits.empty());
  form.apply_lookup(token, std::vector{hit("1")});
  ASSERT_TRUE(form.chosen);
  EXPECT_FALSE(form.add_enabled(view));
  (void)form.step(1.1, logins, o);
  ASSERT_EQ(count<out::FetchPreview>(o), 1U);
  const auto& fetch = std::get<out::FetchPreview>(o.back());
  form.apply_preview(fetch.player, fetch.token, servers::GamePage{});
  EXPECT_TRUE(form.add_enabled(view));
  // A player already followed cannot be added twice.
  servers::SourceRow followed;
  followed.player = hit("1").player;
  view.rows.push_back(followed);
  EXPECT_TRUE(form.already_added(view));
  EXPECT_FALSE(form.add(view));
  view.rows.clear();
  auto added = form.add(view);
  ASSERT_TRUE(added);
  EXPECT_EQ(std::get<out::AddPlayer>(*added).player.id, "1");
  // An empty look-up is a not-found failure, not an empty list shown.
  form.apply_lookup(form.token, std::vector<servers::PlayerHit>{});
  ASSERT_TRUE(form.failure);
  EXPECT_TRUE(std::holds_alternative<servers::error::NotFound>(*form.failure));
}

TEST(AddPlayerForm, SwitchingServersKeepsTheQueryAndKgsAsksForAPassword) {
  AddPlayerForm form;
  std::uint64_t logins = 0;
  Outcomes o;
  form.edit_query("ana", 0.0);
  form.hits = {hit("1")};
  form.password = "left over";
  form.pick_server(servers::ServerKind::Kgs, logins);
  EXPECT_EQ(form.query, "ana");
  EXPECT_TRUE(form.hits.empty());
  EXPECT_TRUE(form.password.empty());
  EXPECT_EQ(form.query_label(), "servers-query-exact");
  (void)form.step(1.0, logins, o);
  ASSERT_EQ(count<out::CheckLogin>(o), 1U);
  // No login stored: Look up with an empty password shows the needs-password text.
  form.apply_login(std::get<out::CheckLogin>(o.back()).token, false);
  form.look_up_now(logins, o);
  (void)form.step(1.1, logins, o);
  EXPECT_EQ(count<out::Lookup>(o), 0U);
  ASSERT_TRUE(form.failure);
  EXPECT_TRUE(std::holds_alternative<servers::error::NeedsPassword>(*form.failure));
  EXPECT_TRUE(form.login_fields_shown());
  // With a password: the login is stored first (the field emptied), the look-up waits for it.
  form.account = "ana";
  form.password = "pw";
  form.look_up_now(logins, o);
  ASSERT_EQ(count<out::StoreLogin>(o), 1U);
  EXPECT_TRUE(form.password.empty());
  (void)form.step(1.2, logins, o);
  EXPECT_EQ(count<out::Lookup>(o), 0U);
  form.apply_login(std::get<out::StoreLogin>(o.back()).token, true);
  (void)form.step(1.3, logins, o);
  EXPECT_EQ(count<out::Lookup>(o), 1U);
  // Yike asks for an account number.
  form.pick_server(servers::ServerKind::Yike, logins);
  EXPECT_EQ(form.query_label(), "servers-query-id");
}

}  // namespace
}  // namespace tavro::app::go_servers
