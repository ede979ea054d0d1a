/*
 * Stages a sample Open from Server window and closes it again. The sample is built bottom up: game
 * rows go into a cache under its own folder, the cache replaces the App's, and then the window
 * state is edited and handed back. The order of the cache calls matters, because merging pages
 * before or after a source is marked seen decides which games count as new.
 */
#include "ui/shell/scene_servers.h"

#include <system_error>
#include <vector>

#include "app/go_servers/go_servers.h"
#include "servers/cache.h"

namespace tavro::ui::shell::scene_servers {

namespace {

// Builds one sample row. The end time is in Unix seconds, and a rank may be left out by passing
// nullopt.
servers::GameSummary game(std::string id, std::int64_t ended, std::string black,
                          std::optional<std::string> black_rank, std::string white,
                          std::optional<std::string> white_rank, std::string result,
                          std::uint8_t handicap, float komi) {
  servers::GameSummary g;
  g.id = std::move(id);
  g.ended = ended;
  g.black = {std::move(black), std::move(black_rank)};
  g.white = {std::move(white), std::move(white_rank)};
  g.result = std::move(result);
  g.handicap = handicap;
  g.komi = komi;
  // Copied from the field, because the parameter `id` has already been moved from.
  g.locator = g.id;
  return g;
}

}  // namespace

// The first source ends with two new games: a1 is merged and marked seen, then a page of a3, a2
// and a1 arrives, so only a3 and a2 are unseen. The last source is marked seen after its only
// page, so its four games are not new.
void open(app::core::Core& app) {
  using servers::ServerKind;
  const auto root = app.view().data_root() / "scene-servers";
  std::error_code ec;
  // Emptied before loading, so that leftovers in this folder cannot mix with the sample games. A
  // folder that does not exist yet is no error here.
  std::filesystem::remove_all(root, ec);
  auto cache = servers::ServerCache::load(root);
  const std::int64_t now = app.view().unix_seconds();
  const servers::PlayerRef aiko{ServerKind::Pnr, "aiko", "Aiko Tanaka"};
  const servers::PlayerRef ben{ServerKind::Kgs, "bencarter", "bencarter"};
  const servers::PlayerRef lena{ServerKind::Fox, "lenavogt", "Lena Vogt"};
  (void)cache.add_source(aiko);
  (void)cache.merge_page(
      ServerKind::Pnr, "aiko",
      {game("a1", 1'762'000'000, "Aiko Tanaka", "3d", "Ben Carter", "2d", "B+R", 0, 6.5F)}, now);
  (void)cache.mark_seen(ServerKind::Pnr, "aiko");
  (void)cache.merge_page(
      ServerKind::Pnr, "aiko",
      {game("a3", 1'763'500'000, "Mia Park", "1d", "Aiko Tanaka", "3d", "W+4.5", 0, 6.5F),
       game("a2", 1'763'000'000, "Aiko Tanaka", "3d", "Kenji Mori", "4d", "B+T", 0, 6.5F),
       game("a1", 1'762'000'000, "Aiko Tanaka", "3d", "Ben Carter", "2d", "B+R", 0, 6.5F)},
      now);
  (void)cache.add_source(ben);
  (void)cache.add_source(lena);
  (void)cache.merge_page(
      ServerKind::Fox, "lenavogt",
      {game("l4", 1'764'100'000, "Lena Vogt", "5k", "Marco Rossi", "4k", "W+12.5", 2, 0.5F),
       game("l3", 1'763'900'000, "Sora Ito", "6k", "Lena Vogt", "5k", "B+R", 0, 7.0F),
       game("l2", 1'763'200'000, "Lena Vogt", "5k", "Yuki Sato", "5k", "B+3.5", 0, 6.5F),
       game("l1", 1'762'400'000, "Tom Weber", "4k", "Lena Vogt", "6k", "W+R", 0, 6.5F)},
      now);
  (void)cache.mark_seen(ServerKind::Fox, "lenavogt");
  (void)cache.set_older(ServerKind::Fox, "lenavogt", std::nullopt);
  namespace go = app::go_servers;
  // The second part gives the errors by source: the one followed without any page gets permission
  // denied, which makes it the failed list.
  app.apply(go::command::ReplaceCache{
      std::make_shared<servers::ServerCache>(std::move(cache)),
      {{{ServerKind::Kgs, "bencarter"}, std::make_error_code(std::errc::permission_denied)}}});
  // A copy is edited and moved back through a command, so the App's own state changes only when
  // the command is applied.
  auto window = app.view().servers().window();
  go::open_from_server::select_source(window, lena);
  // Set after the source, so l3 stands whatever selecting a source does to the selected game.
  window.selected_game = "l3";
  app.apply(go::command::OpenFromServerFrame{std::move(window), {}});
  if (!app.view().window_open(app::core::WindowId::OpenFromServer))
    app.perform(keymap::Action::OpenFromServer);
}

void close(app::core::Core& app) { app.apply(app::go_servers::command::CloseOpenFromServer{}); }

}  // namespace tavro::ui::shell::scene_servers
