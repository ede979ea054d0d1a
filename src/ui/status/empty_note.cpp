/*
 * Picks the note for a panel without analysis, trying the cases in order: a running installation
 * first, then the engine's state. A note carries a button only where an action helps, opening the
 * setup for an absent engine or retrying a failed one.
 */
#include "ui/status/empty_note.h"

#include "base/overloaded.h"
#include "i18n/localizer.h"

namespace tavro::ui::status::empty_note {

std::optional<EmptyNote> for_engine(const EngineState& state,
                                    const std::optional<InstallStep>& install, bool busy, bool game,
                                    const std::optional<std::string>& key) {
  if (auto progress = progress_label(install); progress && progress->text)
    return EmptyNote{*progress->text, std::nullopt};
  return std::visit(
      base::overloaded{
          [](const engine_state::Absent&) -> std::optional<EmptyNote> {
            return EmptyNote{i18n::tr("board-empty-no-engine"),
                             app::engine_room::StatusAction::OpenSetup};
          },
          [&](const engine_state::Ready&) -> std::optional<EmptyNote> {
            // A ready engine that is already working needs no note, and this is the one case that
            // returns none.
            if (busy) return std::nullopt;
            // An unbound command may come as no key or as an empty one; both select the wording
            // without a key.
            const bool has_key = key && !key->empty();
            const std::string shown_key = has_key ? *key : std::string();
            return EmptyNote{i18n::tr("board-empty-stopped", {{"scope", game ? "game" : "position"},
                                                              {"has_key", has_key ? "yes" : "no"},
                                                              {"key", shown_key}}),
                             std::nullopt};
          },
          [](const engine_state::Failed&) -> std::optional<EmptyNote> {
            return EmptyNote{i18n::tr("board-empty-failed"), app::engine_room::StatusAction::Retry};
          },
          [&](const auto&) -> std::optional<EmptyNote> {
            // Starting, Restarting and NotAnswering end up here and borrow the indicator's
            // wording, so the panel and the indicator agree.
            const auto shown = indicator_label(state);
            return EmptyNote{shown.text ? *shown.text : i18n::tr("board-stats-state-ready"),
                             std::nullopt};
          },
      },
      state);
}

}  // namespace tavro::ui::status::empty_note
