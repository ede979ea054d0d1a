#include <type_traits>

#include "app/core/app.h"
#include "app/core/comment_editor.h"
#include "app/core/explore.h"
#include "app/core/text_box.h"
#include "app/core/tree_cache.h"
#include "ui/panel_commands/panel_commands.h"
#include "ui/status/app_status.h"

namespace tavro::panel_commands {

namespace {

template <class>
inline constexpr bool always_false = false;

}  // namespace

void carry_out(app::App& app, const PanelCommand& command) {
  std::visit(
      [&](const auto& c) {
        using C = std::decay_t<decltype(c)>;
        if constexpr (std::is_same_v<C, SelectNode>) {
          app.select_node(c.node);
        } else if constexpr (std::is_same_v<C, PlayAt>) {
          app.play_at(c.point);
        } else if constexpr (std::is_same_v<C, EditStructure>) {
          (void)app.apply_structure_edit(c.command);
        } else if constexpr (std::is_same_v<C, ApplyGameInfo>) {
          app.apply_game_info(c.edit);
        } else if constexpr (std::is_same_v<C, AddLineAsVariation>) {
          app.add_line_as_variation(c.node, c.line);
        } else if constexpr (std::is_same_v<C, ToggleCollapse>) {
          app::toggle_collapse(app, c.node);
        } else if constexpr (std::is_same_v<C, JumpToFinding>) {
          app.jump_to_finding(c.forward);
        } else if constexpr (std::is_same_v<C, GoToFinding>) {
          app.go_to_finding(c.n);
        } else if constexpr (std::is_same_v<C, ApplyFindingsFilter>) {
          app.apply_findings_filter(c.filter);
        } else if constexpr (std::is_same_v<C, RunStatusAction>) {
          status::run_status_action(app, c.action);
        } else if constexpr (std::is_same_v<C, SampleEngineStats>) {
          (void)app.sample_engine_stats();
        } else if constexpr (std::is_same_v<C, RequestLine>) {
          (void)app::explore::request(app, c.node, c.line, c.priority, c.needs_ownership);
        } else if constexpr (std::is_same_v<C, SyncCommentEditor>) {
          app::comment_editor::sync(app);
        } else if constexpr (std::is_same_v<C, CommitNote>) {
          (void)app::comment_editor::commit_note(app, c.text);
        } else if constexpr (std::is_same_v<C, CommitTitle>) {
          (void)app::comment_editor::commit_title(app, c.text);
        } else if constexpr (std::is_same_v<C, EndTyping>) {
          app::comment_editor::end_typing(app);
        } else if constexpr (std::is_same_v<C, FlushNodeProps>) {
          app::node_props::flush(app);
        } else if constexpr (std::is_same_v<C, ApplyPropEdit>) {
          (void)app::node_props::apply(app, c.node, c.edit);
        } else if constexpr (std::is_same_v<C, PrepareCoach>) {
          app::coach::prepare_step(app);
        } else if constexpr (std::is_same_v<C, CoachAfterDraw>) {
          app::coach::after_draw(app, c.frame, c.ask_pressed, c.auto_ask);
        } else if constexpr (std::is_same_v<C, BoardClick>) {
          board::actions_for(app)->click(c.geometry, c.at, c.modifiers);
        } else if constexpr (std::is_same_v<C, BoardDrag>) {
          board::actions_for(app, c.measure)->drag(c.geometry, c.event);
        } else if constexpr (std::is_same_v<C, BoardSecondaryClick>) {
          board::actions_for(app)->secondary_click(c.geometry ? &*c.geometry : nullptr, c.at);
        } else if constexpr (std::is_same_v<C, CommitTextBox>) {
          app::text_box::commit(app);
        } else {
          static_assert(always_false<C>, "a command without its carrying out");
        }
      },
      command);
}

}  // namespace tavro::panel_commands
