#pragma once
// app/core/welcome_state.h: the welcome screen of a first launch, with its consent boxes. Shown
// while the state holds a screen; panels read it through app.states().windows.welcome, and the
// App's welcome commands (app_welcome.cpp) change it.
//   if (const auto& w = app.states().windows.welcome.screen) draw(*w);
#include <cstdint>
#include <optional>

namespace tavro::app::core {

struct Welcome {
  bool crash_reports = false;
  bool statistics = false;
  std::uint8_t experience = 1;  // docking::Experience: simple 0, advanced 1, developer 2
};

struct WelcomeState {
  std::optional<Welcome> screen;  // none once answered, and in the documented scenes
};

}  // namespace tavro::app::core
