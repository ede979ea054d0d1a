/*
 * Maps a figure number to its panel height and to the code that draws it. The two switches share
 * the numbering 0 to 4, so a new figure needs a case in both. Figures 0, 2, 3 and 4 fetch their
 * state from `states` under a key of the region, while figure 1 derives its steps and captions
 * afresh on each call.
 */
#include "ui/help_examples/support/scene.h"

#include <string>
#include <vector>

#include "base/log.h"
#include "i18n/localizer.h"
#include "ui/help_examples/kit/paint.h"
#include "ui/help_examples/support/feedback.h"
#include "ui/help_examples/support/logs.h"
#include "ui/help_examples/support/presets.h"
#include "ui/help_examples/support/translate.h"
#include "ui/help_examples/support/typing.h"

namespace tavro::ui::help_examples::support {

float support_figure_height(std::uint8_t number) {
  switch (number) {
    case 0:
      return 360;
    case 1:
      return 190;
    case 2:
      return 356;
    case 3:
      // Equal to the minimum in translate_panel_height; the drawn panel can be taller when its
      // contents wrap.
      return 452;
    case 4:
      return 196;
    default:
      return 0;
  }
}

void scene(std::uint8_t number, Region& region, const FigureContext& context,
           ExampleStates& states) {
  switch (number) {
    case 0: {
      auto [demo, state] = state_for<PresetCompareState>(states, region.key("presets"));
      preset_compare_figure(region, state, context);
      return;
    }
    case 1: {
      // Each stage feeds the next: the walk picks the commands, the steps add the keys bound to
      // them, and the captions are made from the steps.
      const std::vector<keymap::Action> walk = typing_command_walk();
      const std::vector<TypingStep> steps =
          typing_steps(walk, context.keymap.bindings, context.mac);
      const std::vector<std::string> captions = typing_captions(steps);
      typing_figure(region, static_cast<toolkit::Id>(region.key("typing")), captions, steps);
      return;
    }
    case 2: {
      auto [demo, state] = state_for<FeedbackFigureState>(states, region.key("feedback"));
      feedback_figure(region, state);
      return;
    }
    case 3: {
      auto [demo, state] = state_for<TranslateFigureState>(states, region.key("translate"));
      translate_figure(region, state);
      kit::caption_label(region, i18n::tr("help-support-fig-translate"));
      return;
    }
    case 4: {
      auto [demo, state] = state_for<LogsFigureState>(states, region.key("logs"));
      logs_figure(region, state);
      kit::caption_label(region, i18n::tr("help-support-fig-logs"));
      return;
    }
    default: {
      // Drawing repeats, so the flag limits the warning to one per run. A different bad number
      // later on is not logged.
      static bool logged = false;
      if (!logged) {
        logged = true;
        base::log::warn("tavro_help::figures", "a Support figure of no number",
                        {base::log::field("number", static_cast<unsigned>(number))});
      }
      return;
    }
  }
}

}  // namespace tavro::ui::help_examples::support
