#include "ui/widgets/dialog_layout.h"

#include <algorithm>
#include <cmath>

namespace tavro::ui::widgets::dialog_buttons {

Platform current_platform() {
#if defined(__APPLE__)
  return Platform::MacOs;
#elif defined(_WIN32)
  return Platform::Windows;
#else
  return Platform::Linux;
#endif
}

std::vector<Slot> order(Platform platform, std::size_t extras, bool destructive) {
  std::vector<Slot> out;
  out.reserve(extras + 3);
  auto add_extras = [&] {
    for (std::size_t i = 0; i < extras; ++i) out.push_back({SlotKind::Extra, i});
  };
  switch (platform) {
    case Platform::MacOs:
      add_extras();
      if (extras > 0) out.push_back({SlotKind::Spacer, 0});
      out.push_back({SlotKind::Cancel, 0});
      out.push_back({SlotKind::Primary, 0});
      break;
    case Platform::Windows:
      out.push_back({SlotKind::Primary, 0});
      add_extras();
      out.push_back({SlotKind::Cancel, 0});
      break;
    case Platform::Linux:
      add_extras();
      out.push_back({SlotKind::Cancel, 0});
      out.push_back({SlotKind::Primary, 0});
      break;
  }
  if (destructive) {
    for (Slot& s : out) {
      if (s.kind == SlotKind::Primary) {
        s.kind = SlotKind::Cancel;
      } else if (s.kind == SlotKind::Cancel) {
        s.kind = SlotKind::Primary;
      }
    }
  }
  return out;
}

std::size_t default_slot(Platform platform, std::size_t extras) {
  auto natural = order(platform, extras, false);
  auto it = std::ranges::find(natural, Slot{SlotKind::Primary, 0});
  return static_cast<std::size_t>(it - natural.begin());
}

float round_32(float v) { return std::round(v * 32) / 32; }

RowPlan plan(std::span<const Slot> slots, std::span<const float> text_widths, float padding,
             float spacing, float available) {
  RowPlan p;
  p.widths.reserve(slots.size());
  for (std::size_t i = 0; i < slots.size(); ++i) {
    float w = SPACER_WIDTH;
    if (slots[i].kind != SlotKind::Spacer) {
      float text = i < text_widths.size() && std::isfinite(text_widths[i]) ? text_widths[i] : 0;
      w = std::max(MIN_BUTTON_WIDTH, text + 2 * padding);
    }
    p.widths.push_back(w);
    p.total += w;
  }
  if (!slots.empty()) p.total += static_cast<float>(slots.size() - 1) * spacing;
  float room = std::isfinite(available) ? available : 0;
  p.leading = std::max(0.0F, room - p.total);
  return p;
}

}  // namespace tavro::ui::widgets::dialog_buttons
