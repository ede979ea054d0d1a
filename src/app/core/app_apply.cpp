// Core::apply: every command the interface hands the App, carried out by the overload of its kind
// or handed to the room it is about.
#include <type_traits>
#include <variant>

#include "app/core/carry_out.h"
#include "app/core/coach_panel.h"
#include "app/core/core.h"
#include "app/core/core_access.h"
#include "app/core/explore.h"
#include "app/core/frame_echo.h"
#include "app/core/text_box.h"
#include "app/panels/comment_editor.h"
#include "app/panels/node_props.h"
#include "app/panels/tree_cache.h"

namespace tavro::app::core {

namespace {
// Whether T is one of the variant's alternatives.
template <class T, class Variant>
constexpr bool alternative_of = false;
template <class T, class... Alternatives>
constexpr bool alternative_of<T, std::variant<Alternatives...>> =
    (std::is_same_v<T, Alternatives> || ...);
}  // namespace

void Core::apply(const Command& command) {
  if (is_frame_echo(command)) {
    echoes_.now.push_back(command);
  } else if (const auto* expire = std::get_if<command::ExpireNotices>(&command)) {
    // Sent every frame with the frame's time: it counts when a notice left the list.
    const std::size_t before = notices_.items().size();
    carry_out(*this, *expire);
    if (notices_.items().size() != before) note_activity();
    return;
  } else if (const auto* target = std::get_if<layout::TargetArea>(&command)) {
    // Sent every frame the pointer is over an area: it counts when the target moved.
    if (windows().targeted != target->area) note_activity();
  } else {
    note_activity();
  }
  // A room's commands go to the room (the updates' to app_updates.cpp, the engine's to
  // app_engine.cpp), the rest to carry_out.
  std::visit(
      [&](const auto& c) {
        using T = std::decay_t<decltype(c)>;
        if constexpr (alternative_of<T, updates::Command>) {
          apply_updates(c);
        } else if constexpr (alternative_of<T, engine_room::Command>) {
          apply_engine(c);
        } else if constexpr (alternative_of<T, modes::Command>) {
          apply_modes(c);
        } else if constexpr (alternative_of<T, engine_window::Command>) {
          apply_engine_window(c);
        } else if constexpr (alternative_of<T, findings::Command>) {
          apply_findings(c);
        } else if constexpr (std::is_same_v<T, command::SampleEngineStats>) {
          (void)sample_engine_stats();
        } else if constexpr (go_servers::command::OfTheRoom<T>) {
          servers_.apply(c, servers_needs());
        } else if constexpr (alternative_of<T, feedback::Command>) {
          apply_feedback(c);
        } else if constexpr (alternative_of<T, layout::Command>) {
          apply_layout(c);
        } else if constexpr (alternative_of<T, file_browser::Command>) {
          apply_file_browser(c);
        } else if constexpr (alternative_of<T, documents::Command>) {
          apply_documents(c);
        } else if constexpr (alternative_of<T, training::Command>) {
          training_.apply(c, training_needs());
        } else if constexpr (alternative_of<T, questions::Command>) {
          apply_questions(c);
        } else if constexpr (alternative_of<T, settings_window::Command>) {
          settings_window_.apply(c, settings_window_needs());
        } else if constexpr (alternative_of<T, panels::Command>) {
          apply_panels(c);
        } else if constexpr (alternative_of<T, board::Command>) {
          board_.apply(c);
        } else {
          carry_out(*this, c);
        }
      },
      command);
}

Command to_command(const AppCommand& command) {
  return std::visit([](const auto& c) -> Command { return c; }, command);
}

// ---- the command table ----
template <>
void carry_out(Core& app, const command::Plain& c) {
  app.run_command(c);
}
template <>
void carry_out(Core& app, const command::Zoom& c) {
  app.run_command(c);
}
template <>
void carry_out(Core& app, const command::PlayAs& c) {
  app.run_command(c);
}
template <>
void carry_out(Core& app, const command::StandardLayout& c) {
  app.run_command(c);
}
template <>
void carry_out(Core& app, const command::SelectTool& c) {
  app.run_command(c);
}
template <>
void carry_out(Core& app, const command::Area& c) {
  app.run_command(c);
}
template <>
void carry_out(Core& app, const command::EngineSetup& c) {
  app.run_command(c);
}
template <>
void carry_out(Core& app, const command::Perform& c) {
  app.perform(c.action);
}

// ---- the settings and the notices ----
template <>
void carry_out(Core& app, const command::ReplaceSettings& c) {
  app.change_settings([&](settings::Settings& s) { s = c.settings; });
}
template <>
void carry_out(Core& app, const command::PostNotice& c) {
  app.post_notice(c.kind, c.text);
}

// ---- the game and the current node ----
template <>
void carry_out(Core& app, const command::SelectNode& c) {
  app.session_room_.select_node(c.node, app.session_needs());
}
template <>
void carry_out(Core& app, const command::PlayAt& c) {
  app.session_room_.play_at(c.point, app.session_needs());
}
template <>
void carry_out(Core& app, const command::EditStructure& c) {
  (void)app.session_room_.apply_structure_edit(c.command, app.session_needs());
}
template <>
void carry_out(Core& app, const command::AddLineAsVariation& c) {
  app.add_line_as_variation(c.node, c.line);
}
template <>
void carry_out(Core& app, const command::ToggleCollapse& c) {
  panels::toggle_collapse(app.panels_.tree, c.node, app.panels_needs());
}

// ---- the engine ----
template <>
void carry_out(Core& app, const command::RequestLine& c) {
  (void)explore::request(app, c.node, c.line, c.priority, c.needs_ownership);
}

// ---- the Comment panel ----
template <>
void carry_out(Core& app, const command::SyncCommentEditor& /*c*/) {
  panels::comment_editor::sync(app.panels_.comment_editor, app.panels_needs());
}
template <>
void carry_out(Core& app, const command::CommitNote& c) {
  (void)panels::comment_editor::commit_note(app.panels_.comment_editor, c.text, app.panels_needs());
}
template <>
void carry_out(Core& app, const command::CommitTitle& c) {
  (void)panels::comment_editor::commit_title(app.panels_.comment_editor, c.text,
                                             app.panels_needs());
}

// ---- the Properties panel ----
template <>
void carry_out(Core& app, const command::FlushNodeProps& /*c*/) {
  panels::node_props::flush(app.panels_.props_panel, app.panels_needs());
}
template <>
void carry_out(Core& app, const command::ApplyPropEdit& c) {
  (void)panels::node_props::apply(c.node, c.edit, app.panels_needs());
}

// ---- the coach ----
template <>
void carry_out(Core& app, const command::PrepareCoach& /*c*/) {
  coach::prepare_step(app);
}
template <>
void carry_out(Core& app, const command::CoachAfterDraw& c) {
  coach::after_draw(app, c.frame, c.ask_pressed, c.auto_ask);
}

// ---- the board ----
template <>
void carry_out(Core& app, const command::CommitTextBox& /*c*/) {
  text_box::commit(app);
}

}  // namespace tavro::app::core
