#pragma once
// ui/status_draw/status_draw.h: the engine status indicator, its popover and caption, the
// analysis progress strip, the notices in the corner, the Focus Mode hint, the panel note and the
// Engine Stats panel, drawn with the toolkit. Each takes what it shows and returns what the user
// did; the callers carry it out.
//
// Not here: the frame's passes that put them on screen from the App's view (overlays.h), the
// decisions behind them (ui/status).
//
//   const auto r = status::draw::status_indicator(ui, indicator);   // r.clicked, r.rect
#include <cstdint>
#include <deque>
#include <optional>
#include <string>
#include <vector>

#include "app/analysis/engine_stats.h"
#include "app/analysis/engine_stats_text.h"
#include "notices/notices.h"
#include "ui/activity/activity.h"
#include "ui/status/empty_note.h"
#include "ui/status/engine_status.h"
#include "ui/status/focus_hint.h"
#include "ui/status/toasts_logic.h"
#include "ui/toolkit/context.h"

namespace tavro::ui::status_draw {

inline constexpr std::string_view POPOVER_ID = "engine_status_popover";
inline constexpr std::string_view CAPTION_ID = "engine_status_caption";
inline constexpr std::string_view STRIP_ID = "analysis_progress";
inline constexpr float INDICATOR_SIZE = 22.0F;
inline constexpr float POPOVER_WIDTH = 320.0F;
inline constexpr float STRIP_HEIGHT = 3.0F;

// The tone's colour in the applied theme.
toolkit::Color tone_color(const toolkit::Context& ui, status::IndicatorTone tone);

struct IndicatorResponse {
  bool clicked = false;
  bool hovered = false;
  toolkit::Rect rect;  // in pixels
};
// The 22-point icon with its ring and tooltip, at the cursor; a spinning ring asks for ~30 frames
// a second.
IndicatorResponse status_indicator(toolkit::Context& ui, const status::EngineIndicator& indicator);
// Its two halves, for a figure of the manual that paints the icon with its story: the button at
// the cursor with its node and tooltip; the icon and ring painted in the rectangle (pixels), on
// `hover_fill` while the pointer rests on it, the ring's spin at `time`.
IndicatorResponse status_indicator_area(toolkit::Context& ui,
                                        const status::EngineIndicator& indicator);
void paint_indicator(toolkit::Painter& painter, const toolkit::Rect& rect,
                     const status::EngineIndicator& indicator, toolkit::Color tone,
                     std::optional<toolkit::Color> hover_fill, double time, float zoom);
// The fill under the icon while the pointer rests on it, in the applied style.
toolkit::Color indicator_hover_fill();
// The ring's outline, stroked, around a rectangle in pixels (for the manual's figures too).
void paint_ring(toolkit::Painter& painter, const toolkit::Rect& rect,
                const status::IndicatorRing& ring, toolkit::Color tone, double time, float zoom);

// The popover's content (inside the popup); the action chosen this frame.
std::optional<app::engine_room::StatusAction> popover_body(
    toolkit::Context& ui, const status::EngineIndicator& indicator,
    const std::optional<status::EngineBanner>& banner,
    const std::vector<app::analysis::engine_stats::StatsRow>* summary,
    std::optional<std::uint8_t> training);
void detail_lines(toolkit::Context& ui, const status::EngineBanner& banner);
void action_buttons(toolkit::Context& ui, const status::EngineBanner& banner,
                    std::optional<app::engine_room::StatusAction>& choice);
// The summary's rows in the three-column grid "engine_status_summary".
void summary_grid(toolkit::Context& ui,
                  const std::vector<app::analysis::engine_stats::StatsRow>& rows);
// The caption under the indicator (right edges aligned), 2 points below the bar.
void engine_status_caption(toolkit::Context& ui, const std::optional<std::string>& text,
                           status::IndicatorTone tone, const toolkit::Rect& indicator,
                           float bar_bottom);

// The 3-point strip at the cursor across `width` pixels, with its tooltip; a moving wash asks
// for the paced frames of the engine's wake-ups (ui/toolkit/paced_repaint.h).
struct StripLook {
  std::uint8_t style = 0;
  bool animations = true;
};
// `positions`: the figures count the line's positions, not queued tasks.
void progress_strip(toolkit::Context& ui, float left, float width, bool busy, bool continuous,
                    std::uint64_t done, std::uint64_t total, bool positions, double fraction,
                    const StripLook& look);
// The wash's clock: asks for a frame 33.333 ms on and returns the frame's time in seconds.
double animation_clock(toolkit::Context& ui);

// The notices in the bottom right corner, drawn from the list (expired already): the card under
// the pointer, the one clicked away and the clicked payloads (the count button gives the command
// show_logs), for the caller to carry out.
status::toasts::ToastFrame toasts_ui(toolkit::Context& ui, const notices::Notices& list);
// Marks the area's accessibility node as a live region (off 0, polite 1, assertive 2); false
// when it has none this frame. The politeness is kept for the frame under the area's id.
bool mark_live(toolkit::Context& ui, toolkit::Id area, std::uint8_t politeness);
struct LiveMark {
  std::uint64_t frame = 0;
  std::uint8_t politeness = 0;
};
// The politeness marked this frame, none when the area is no live region now.
std::optional<std::uint8_t> live_politeness(const toolkit::Context& ui, toolkit::Id area);

// The hint at the top centre while Focus Mode starts.
void focus_hint_ui(toolkit::Context& ui, status::focus_hint::FocusHintState& state, bool focus_on,
                   const std::optional<std::string>& key,
                   status::focus_hint::Clock::time_point now);

// A note in place of a panel's content; the action when its button was clicked, else 255.
std::uint8_t panel_note(toolkit::Context& ui, const status::empty_note::EmptyNote& note);

// One row of the statistics grid: name, figure (or a dimmed "—"), graph (rate rows).
void sparkline(toolkit::Context& ui, const app::analysis::engine_stats::StatsRow& row,
               toolkit::Color accent);
// The Engine Stats panel's rows in the grid "engine_stats" inside a scrolling area.
void stats_panel(toolkit::Context& ui,
                 const std::vector<app::analysis::engine_stats::StatsRow>& rows,
                 toolkit::Color accent);

}  // namespace tavro::ui::status_draw
