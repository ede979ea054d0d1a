// The Core's side of the training room: what it hands the room at each call (the runtime and the
// sender, the settings, the notices, the open document with its session and open flow).
#include <expected>
#include <memory>
#include <string>
#include <utility>

#include "app/core/core.h"
#include "app/core/core_access.h"

namespace tavro::app::core {

training::Needs Core::training_needs() {
  return training::Needs{
      .runtime = runtime_.get(),
      .sender = sender_,
      .credentials = credentials_,
      .settings = settings(),
      .data_root = data_root_,
      .notices = notice_board_.list(),
      .document = document(),
      .game = [this]() -> game::Game& { return session().game(); },
      .store = [this]() -> review::AnalysisStore& { return session().store(); },
      .current_node = [this] { return current_node(); },
      .select_node =
          [this](game::NodeKey node) { session_room_.select_node(node, session_needs()); },
      .mark_game_changed = [this] { session_room_.mark_game_changed(session_needs()); },
      .waiting_arrival = [this]() -> const files::IncomingGame* {
        const auto& pending = documents_.pending_open();
        return pending ? &pending->incoming : nullptr;
      },
      .offer_game =
          [this](std::shared_ptr<files::OpenedRecord> record, files::IncomingGame incoming) {
            offer_game(std::move(record), std::move(incoming));
          },
      // A finished training game is read as any record file is opened; the record travels shared
      // (it cannot be copied).
      .load_record = [](const std::filesystem::path& path)
          -> std::expected<contribute::LoadedRecord, std::string> {
        auto r = documents::load_record_file(path);
        if (!r) return std::unexpected(files::load_error_text(r.error(), path));
        return std::make_shared<files::OpenedRecord>(std::move(*r));
      },
      .now = [this] { return now(); },
      .ask_repaint_at = [this](std::chrono::steady_clock::time_point at) { ask_repaint_at(at); },
  };
}

}  // namespace tavro::app::core
