// Core::apply: every command the interface hands the App, carried out by the overload of its kind
// or handed to the room it is about.
#include <type_traits>
#include <variant>

#include "app/core/carry_out.h"
#include "app/core/core.h"
#include "app/core/core_access.h"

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
  if (const auto* expire = std::get_if<notice_board::ExpireNotices>(&command)) {
    (void)notice_board_.apply(*expire);
    return;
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
        } else if constexpr (alternative_of<T, preferences::Command>) {
          preferences_.apply(c);
        } else if constexpr (alternative_of<T, settings_window::Command>) {
          settings_window_.apply(c, settings_window_needs());
        } else if constexpr (alternative_of<T, panels::Command>) {
          apply_panels(c);
        } else if constexpr (std::is_same_v<T, board::SelectTool>) {
          // A row of the command table too: carried out as the rows are (app_commands.cpp).
          run_command(c);
        } else if constexpr (alternative_of<T, board::Command>) {
          board_.apply(c, board_needs());
        } else if constexpr (alternative_of<T, session::Command>) {
          apply_session(c);
        } else if constexpr (alternative_of<T, notice_board::Command>) {
          (void)notice_board_.apply(c);
        } else {
          carry_out(*this, c);
        }
      },
      command);
}

Command to_command(const actions::AppCommand& command) {
  return std::visit([](const auto& c) -> Command { return c; }, command);
}

// ---- the command table ----
template <>
void carry_out(Core& app, const actions::Plain& c) {
  app.run_command(c);
}
template <>
void carry_out(Core& app, const actions::Zoom& c) {
  app.run_command(c);
}
template <>
void carry_out(Core& app, const actions::PlayAs& c) {
  app.run_command(c);
}
template <>
void carry_out(Core& app, const actions::StandardLayout& c) {
  app.run_command(c);
}
template <>
void carry_out(Core& app, const actions::Area& c) {
  app.run_command(c);
}
template <>
void carry_out(Core& app, const actions::EngineSetup& c) {
  app.run_command(c);
}
template <>
void carry_out(Core& app, const command::Perform& c) {
  app.perform(c.action);
}

}  // namespace tavro::app::core
