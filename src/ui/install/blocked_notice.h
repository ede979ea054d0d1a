#pragma once
// ui/install/blocked_notice.h: the notice of a faster build this computer cannot use yet (a
// faster AMD build without the device access it needs), shown in the Engine tab's This computer
// section and in the First Run prompt while the catalogue offers one: why, the command that would
// allow it (only shown, never run), and Check again.
//
// Not here: which build is blocked and the notice's words (app/engine_setup/blocked_notice.h),
// reading this computer's facts afresh (engine_window::CheckComputerAgain, carried out by the App).
//
//   if (install_ui::blocked_build_notice(ui, app))
//     sink.push(app::engine_window::CheckComputerAgain{});
namespace tavro::ui::toolkit {
class Context;
}
namespace tavro::app::core {
class View;
}

namespace tavro::ui::install {

// Draws the notice when the catalogue has a blocked build; true when Check again was pressed.
bool blocked_build_notice(toolkit::Context& ui, const app::core::View& app);

}  // namespace tavro::ui::install
