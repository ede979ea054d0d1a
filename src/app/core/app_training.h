#pragma once
// app/core/app_training.h: the App as the training controller sees it. The controller follows a
// live training game in the open document, stores the engine's answers on its nodes and opens the
// games the user picks; this adapter does that through the App's own document, answer store and
// opening path (an arrival over unsaved edits waits for the Replace this game? question).
#include <optional>
#include <string>

#include "contribute/training.h"

namespace tavro::app::core {

class Core;

class AppTrainingDocument final : public contribute::TrainingDocument {
 public:
  explicit AppTrainingDocument(Core& app) : app_(app) {}

  [[nodiscard]] std::optional<std::string> followed_id() const override;
  void stop_following() override;
  game::Game& game() override;
  [[nodiscard]] game::NodeKey current_node() const override;
  void select_node(game::NodeKey node) override;
  void store_turn_analysis(game::NodeKey node, const engine::AnalysisResponse& answer) override;
  void mark_changed() override;
  [[nodiscard]] bool replacement_pending() const override;
  void open_live_game(game::Game snapshot, const std::string& id,
                      const contribute::DisplayOrigin& origin) override;
  void open_record(contribute::LoadedRecord record,
                   const contribute::DisplayOrigin& origin) override;
  void error_notice(const std::string& text) override;

  // Once a live game that waited behind the replace question is applied, following starts; when
  // the question was cancelled, nothing is followed. Called after the frame's events.
  void settle_pending_follow();
  [[nodiscard]] const std::optional<std::string>& awaiting_follow() const { return awaiting_; }

 private:
  void begin_following();

  Core& app_;
  std::optional<std::string> awaiting_;  // the id of a live game parked behind the question
};

}  // namespace tavro::app::core
