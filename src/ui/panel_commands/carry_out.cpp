/*
 * Dispatches a panel's command by its type: App commands are applied directly, pointer commands go
 * to the board's actions.
 */
#include <type_traits>

#include "app/core/app.h"
#include "ui/panel_commands/panel_commands.h"

namespace tavro::panel_commands {

namespace {

// Depends on the template parameter, so the assertion below fails only when an unhandled type is
// instantiated.
template <class>
inline constexpr bool always_false = false;

}  // namespace

void carry_out(app::App& app, const PanelCommand& command) {
  std::visit(
      [&](const auto& c) {
        using C = std::decay_t<decltype(c)>;
        if constexpr (std::is_same_v<C, app::Command>) {
          app.apply(c);
        } else if constexpr (std::is_same_v<C, BoardClick>) {
          board::actions_for(app)->click(c.geometry, c.at, c.modifiers);
        } else if constexpr (std::is_same_v<C, BoardDrag>) {
          // Only a drag passes its text measure along.
          board::actions_for(app, c.measure)->drag(c.geometry, c.event);
        } else if constexpr (std::is_same_v<C, BoardSecondaryClick>) {
          // An absent geometry becomes a null pointer.
          board::actions_for(app)->secondary_click(c.geometry ? &*c.geometry : nullptr, c.at);
        } else {
          static_assert(always_false<C>, "a command without its carrying out");
        }
      },
      command);
}

}  // namespace tavro::panel_commands
