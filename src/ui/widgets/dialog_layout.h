#pragma once
// ui/widgets/dialog_layout.h: the order and widths of a dialog's button row, without the toolkit.
//
// The row holds one primary button, any further buttons and Cancel, right-aligned, in the order
// of the platform's conventions; dialog_buttons::show (dialog_buttons.h) draws what this plans.

#include <cstddef>
#include <cstdint>
#include <span>
#include <vector>

namespace tavro::ui::widgets::dialog_buttons {

enum class Platform : std::uint8_t { Linux, MacOs, Windows };
// The platform this program was built for.
Platform current_platform();

enum class SlotKind : std::uint8_t { Primary, Extra, Cancel, Spacer };
struct Slot {
  SlotKind kind = SlotKind::Primary;
  std::size_t extra = 0;  // which further button, for Extra
  bool operator==(const Slot&) const = default;
};

// The slots from left to right for `extras` further buttons; with `destructive` the Primary and
// Cancel slots trade places, so Cancel stands where the default button does.
std::vector<Slot> order(Platform platform, std::size_t extras, bool destructive);
// The slot drawn as the default button: where the platform puts Primary (after a destructive
// swap, Cancel stands there).
std::size_t default_slot(Platform platform, std::size_t extras);

inline constexpr float MIN_BUTTON_WIDTH = 80;
inline constexpr float SPACER_WIDTH = 24;

struct RowPlan {
  std::vector<float> widths;  // per slot, Spacers included
  float total = 0;            // the slots plus the spacing between them
  float leading = 0;          // the empty space before the first slot (never negative)
};
// `text_widths[i]` is the one-line text width of slot i (ignored for Spacers); `padding` the
// style's horizontal button padding, `spacing` its horizontal item spacing.
RowPlan plan(std::span<const Slot> slots, std::span<const float> text_widths, float padding,
             float spacing, float available);
// A length rounded to the nearest 1/32 point, as the toolkit lays spaces out.
float round_32(float v);

}  // namespace tavro::ui::widgets::dialog_buttons
