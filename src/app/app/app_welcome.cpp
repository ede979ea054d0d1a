// The welcome screen of a first launch in the App: the choices it shows from frame to frame, and
// Get started, which stores the answers and puts the chosen experience's layout in place.
#include "app/app/app.h"
#include "docking/experience.h"

namespace tavro::app {

void App::set_welcome_choices(const Welcome& choices) {
  if (!welcome_) return;
  const bool changed = welcome_->crash_reports != choices.crash_reports ||
                       welcome_->statistics != choices.statistics ||
                       welcome_->experience != choices.experience;
  *welcome_ = choices;
  if (changed) repaint();
}

void App::show_welcome(bool shown) {
  if (!shown) {
    welcome_.reset();
  } else if (!welcome_) {
    welcome_ = Welcome{settings_.privacy.crash_reports.value_or(false),
                       settings_.privacy.statistics.value_or(false)};
  }
  repaint();
}

void App::finish_welcome(const Welcome& answers) {
  if (!welcome_) return;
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
  experience_ = experience;
  windows_->main_tree() = docking::standard_layout(experience);
  windows_->targeted.reset();
  welcome_.reset();
  repaint();
}

}  // namespace tavro::app
