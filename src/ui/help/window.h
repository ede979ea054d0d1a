#pragma once
// ui/help/window.h: the help window: Back and Forward, the search box, the contents or the search
// results in a column on the left, and the page, drawn by the renderer, on the right.
//
//   app::WindowResult r = help_ui::draw(call, state);   // the window pass's row
//
// The window's state between frames is the shell's (HelpWindowState); the App only opens and
// closes it (the window notices an opening as the first frame it is drawn after one it was not)
// and names the page an area asked for, its title's message followed by "#" and the frame of the
// request, so that asking again for the same page is a new request. The commands pressed on a
// page are pushed to the call's sink.

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "app/core/windows_registry.h"
#include "help/state.h"
#include "keymap/keymap.h"
#include "settings/settings.h"
#include "ui/help/render.h"
#include "ui/help_examples/states.h"
#include "ui/toolkit/context.h"
#include "ui/window_kit/window_call.h"

namespace tavro::ui::help {

inline constexpr std::string_view WINDOW_KEY = "help";
inline constexpr float COLUMN_START = 250.0F;
inline constexpr float COLUMN_MIN = 180.0F;
inline constexpr float PAGE_MAX = 640.0F;

// A page as last built, with what its builder read: the page, the language, the bindings and the
// system.
struct BuiltPage {
  tavro::help::PageId page = 0;
  std::uint64_t language = 0;  // the localizer's generation
  std::vector<keymap::KeyBinding> bindings;
  bool mac = false;
  tavro::help::HelpPage content;
};

struct HelpWindowState {
  tavro::help::HelpState help;
  std::string seen_request;                  // the last page request applied
  std::optional<std::uint64_t> drawn_frame;  // the last frame the window was drawn in
  float column = COLUMN_START;
  // The size the window first appears at, in points.
  toolkit::Vec2 size{980, 680};
  LayoutCache layouts;
  // What the page's figures keep between frames (dropped with a change of language).
  help_examples::ExampleStates figures;
  // The page shown, built again only when what it was built from changes.
  std::optional<BuiltPage> built;
};

// The page `page` as `host` and the language have it: `state.built`, built again when they changed.
const tavro::help::HelpPage& built_page(HelpWindowState& state, tavro::help::PageId page,
                                        const tavro::help::PageContext& context);

// What the window reads of the App this frame.
struct Host {
  const keymap::Keymap& keymap;
  bool mac = false;
  // The settings the figures read; none: the defaults.
  const settings::Settings* settings = nullptr;
};

// The window's body for one frame; the commands whose buttons were pressed on the page.
std::vector<keymap::Action> window_contents(toolkit::Context& ui, HelpWindowState& state,
                                            const Host& host);

// The page a request names ("help-title-panel-chart#12" gives 42); the welcome page for a text
// that names none.
tavro::help::PageId page_of_request(std::string_view request);
// Applies what the App asked since the last frame the window was drawn: an opening (`frame` does
// not follow the last frame drawn) and the page an area asked for.
void take_requests(HelpWindowState& state, const std::optional<std::string>& request,
                   std::uint64_t frame);

app::core::WindowResult draw(const window_kit::WindowCall& call, HelpWindowState& state);

}  // namespace tavro::ui::help
