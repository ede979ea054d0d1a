// The welcome screen of a first launch in the App: the choices it shows from frame to frame, and
// Get started, which stores the answers and puts the chosen experience's layout in place.
#include "app/core/core.h"
#include "app/core/core_access.h"
#include "app/core/states.h"
#include "docking/experience.h"

namespace tavro::app::core {

void Core::set_welcome_choices(const Welcome& choices) {
  const auto& shown = states_->windows.welcome.screen;
  if (!shown) return;
  const bool changed = shown->crash_reports != choices.crash_reports ||
                       shown->statistics != choices.statistics ||
                       shown->experience != choices.experience;
  states_->windows.welcome.screen = choices;
  if (changed) repaint();
}

void Core::show_welcome(bool shown) {
  {
    WelcomeState& w = states_->windows.welcome;
    if (!shown) {
      w.screen.reset();
    } else if (!w.screen) {
      w.screen = Welcome{settings_.privacy.crash_reports.value_or(false),
                         settings_.privacy.statistics.value_or(false)};
    }
  }
  repaint();
}

void Core::finish_welcome(const Welcome& answers) {
  if (!states_->windows.welcome.screen) return;
  const auto experience =
      answers.experience <= static_cast<std::uint8_t>(docking::Experience::developer)
          ? static_cast<docking::Experience>(answers.experience)
          : docking::Experience::advanced;
  change_settings([&](settings::Settings& s) {
    s.ui.experience = static_cast<settings::Experience>(experience);
    s.privacy.crash_reports = answers.crash_reports;
    s.privacy.statistics = answers.statistics;
  });
  // The layout of the experience, as a standard layout replaces one, but without an undo step:
  // there is nothing before the first choice to go back to.
  layout_.set_experience(experience);
  windows().main_tree() = docking::standard_layout(experience);
  windows().targeted.reset();
  states_->windows.welcome.screen.reset();
  repaint();
}

}  // namespace tavro::app::core
