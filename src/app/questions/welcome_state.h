#pragma once
// app/questions/welcome_state.h: the welcome screen of a first launch, with its consent boxes.
// Shown while the state holds a screen; the screen reads it through the questions room
// (view.files().questions.welcome()), and the room's welcome commands change it.
//   if (const auto& w = view.files().questions.welcome().screen) draw(*w);
#include <cstdint>
#include <optional>

namespace tavro::app::questions {

struct Welcome {
  bool crash_reports = false;
  bool statistics = false;
  std::uint8_t experience = 1;  // docking::Experience: simple 0, advanced 1, developer 2
};

struct WelcomeState {
  std::optional<Welcome> screen;  // none once answered, and in the documented scenes
};

}  // namespace tavro::app::questions
