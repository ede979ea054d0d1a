#include "ui/widgets/color_picker.h"

#include <cmath>
#include <cstdint>

#include "i18n/generation.h"
#include "i18n/localizer.h"
#include "settings/settings.h"
#include "ui/toolkit/imm.h"
#include "ui/toolkit/key_codes.h"
#include "ui/toolkit/painter.h"
#include "ui/toolkit/widgets.h"
#include "ui/widgets/widgets.h"

namespace tavro::ui::widgets {
namespace {

constexpr float SIDE = 180;
constexpr float BAR = 16;

struct PopupTrack {
  bool open_last = false;
  bool open_at_press = false;
};

toolkit::Rect last_rect() { return {toolkit::item_rect_min(), toolkit::item_rect_max()}; }

bool key_pressed(const toolkit::Context& ui, toolkit::KeyCode key) {
  for (const auto& e : ui.input().events()) {
    const auto* k = std::get_if<toolkit::KeyEvent>(&e);
    if (k != nullptr && k->pressed && k->key == key) return true;
  }
  return false;
}

}  // namespace

const PickerLabels& picker_labels() {
  thread_local PickerLabels l;
  thread_local std::uint64_t worded = 0;
  thread_local bool made = false;
  const std::uint64_t generation = i18n::chain_generation();
  if (made && worded == generation) return l;
  worded = generation;
  made = true;
  l.name = i18n::tr("board-picker-name");
  l.square = i18n::tr("board-picker-square");
  l.square_value = [](int saturation, int brightness) {
    return i18n::tr("board-picker-square-value",
                    {{"saturation", saturation}, {"brightness", brightness}});
  };
  l.hue = i18n::tr("board-picker-hue");
  l.red_prefix = i18n::tr("board-picker-red") + " ";
  l.green_prefix = i18n::tr("board-picker-green") + " ";
  l.blue_prefix = i18n::tr("board-picker-blue") + " ";
  l.red_name = i18n::tr("board-picker-red-name");
  l.green_name = i18n::tr("board-picker-green-name");
  l.blue_name = i18n::tr("board-picker-blue-name");
  l.hex = i18n::tr("board-picker-hex");
  l.copy = i18n::tr("board-picker-copy");
  l.copy_tooltip = i18n::tr("board-picker-copy.tooltip");
  return l;
}

toolkit::Id picker_state_id(toolkit::Id picker) { return toolkit::id(picker, "hsv"); }
toolkit::Id picker_hex_id(toolkit::Id picker) { return toolkit::id(picker, "hex"); }

bool color_picker_name(toolkit::Context& ui, toolkit::Id picker, bool toggle, color::Rgb& colour,
                       const PickerLabels& labels) {
  auto& track = ui.memory().get_or_insert<PopupTrack>(toolkit::id(picker, "popup"));
  if (toolkit::is_mouse_clicked(toolkit::MouseButton::Left)) track.open_at_press = track.open_last;
  toolkit::push_id(static_cast<int>(picker));
  if (toggle && !track.open_at_press) toolkit::open_popup("color_picker");
  if (toggle) track.open_at_press = false;
  bool changed = false;
  const bool open = toolkit::begin_popup("color_picker");
  if (open) {
    ui.access().add(
        toolkit::make_node(toolkit::id(picker, "popup"), toolkit::Role::Window, labels.name));
    changed = hsv_picker(ui, picker, colour, labels);
    toolkit::end_popup();
  }
  toolkit::pop_id();
  track.open_last = open;
  return changed;
}

bool hsv_picker(toolkit::Context& ui, toolkit::Id picker, color::Rgb& colour,
                const PickerLabels& labels) {
  const color::Rgb entry = colour;
  color::Hsva hsva =
      color::start(ui.memory().copy<color::PickerState>(picker_state_id(picker)), colour);
  bool changed_here = false;
  toolkit::push_id(static_cast<int>(picker));
  const toolkit::DrawList list = toolkit::window_draw_list();
  toolkit::DrawListPainter painter(list, ui);

  // The saturation and brightness square.
  toolkit::invisible_button("##square", toolkit::Vec2(SIDE, SIDE));
  const toolkit::Rect square = last_rect();
  if (toolkit::is_item_active()) {
    toolkit::Vec2 m = toolkit::io().mouse_pos();
    auto [s, v] = color::square_at(square, {m.x, m.y});
    hsva.s = s;
    hsva.v = v;
    changed_here = true;
  }
  std::string value;
  if (labels.square_value) {
    value = labels.square_value(static_cast<int>(std::lround(hsva.s * 100)),
                                static_cast<int>(std::lround(hsva.v * 100)));
  }
  toolkit::record_last_item(ui, toolkit::Role::Image, labels.square, false, true, value);
  widgets::draw_mesh(list, color::square_mesh(square, hsva.h));
  toolkit::Vec2 mark{square.min.x + square.width() * hsva.s,
                     square.max.y - square.height() * hsva.v};
  painter.circle_stroke(mark, 6, 1, toolkit::BLACK);
  painter.circle_stroke(mark, 5, 1.5F, toolkit::WHITE);

  // The hue bar.
  toolkit::invisible_button("##hue", toolkit::Vec2(SIDE, BAR));
  const toolkit::Rect bar = last_rect();
  if (toolkit::is_item_active()) {
    hsva.h = color::hue_at(bar, toolkit::io().mouse_pos().x);
    changed_here = true;
  }
  if (toolkit::is_item_focused()) {
    const bool up = key_pressed(ui, toolkit::keys::RIGHT) || key_pressed(ui, toolkit::keys::UP);
    const bool down = key_pressed(ui, toolkit::keys::LEFT) || key_pressed(ui, toolkit::keys::DOWN);
    const float stepped = color::hue_step(hsva.h, up, down);
    if (up != down) {
      hsva.h = stepped;
      changed_here = true;
    }
  }
  toolkit::record_last_item(ui, toolkit::Role::Group, labels.hue, true, true,
                            std::to_string(std::lround(hsva.h * 360)));
  widgets::draw_mesh(list, color::hue_mesh(bar));
  const float x = bar.min.x + bar.width() * hsva.h;
  painter.rect_stroke({{x - 3, bar.min.y - 1}, {x + 3, bar.max.y + 1}}, 1, 1, toolkit::BLACK);
  painter.rect_stroke({{x - 2, bar.min.y}, {x + 2, bar.max.y}}, 1, 1, toolkit::WHITE);

  if (changed_here) colour = color::to_rgb(hsva);
  rgb_fields(ui, colour, labels);
  hex_field(ui, picker, colour, labels);
  toolkit::pop_id();
  ui.memory().put(picker_state_id(picker), color::finish(entry, colour, changed_here, hsva));
  return colour != entry;
}

bool rgb_fields(toolkit::Context& ui, color::Rgb& colour, const PickerLabels& labels) {
  bool changed = false;
  const float spacing = toolkit::style().item_spacing().x;
  const float width = (SIDE - 2 * spacing) / 3;
  struct Box {
    std::uint8_t* byte;
    const std::string* prefix;
    const std::string* name;
  };
  const Box boxes[] = {{&colour.r, &labels.red_prefix, &labels.red_name},
                       {&colour.g, &labels.green_prefix, &labels.green_name},
                       {&colour.b, &labels.blue_prefix, &labels.blue_name}};
  const std::uint8_t lo = 0;
  const std::uint8_t hi = 255;
  for (std::size_t i = 0; i < 3; ++i) {
    if (i > 0) toolkit::same_line();
    toolkit::push_id(static_cast<int>(i));
    toolkit::set_next_item_width(width);
    const std::string format = *boxes[i].prefix + "%u";
    changed |= toolkit::drag_scalar("##channel", toolkit::DataType::U8, boxes[i].byte, 0.5F, &lo,
                                    &hi, format.c_str());
    toolkit::record_last_item(ui, toolkit::Role::TextField, *boxes[i].name, true, true,
                              std::to_string(*boxes[i].byte));
    toolkit::pop_id();
  }
  return changed;
}

bool hex_field(toolkit::Context& ui, toolkit::Id picker, color::Rgb& colour,
               const PickerLabels& labels) {
  bool changed = false;
  const toolkit::Id hex_id = picker_hex_id(picker);
  std::string text = widgets::stored_text(ui, hex_id).value_or(color::canonical_hex(colour));
  toolkit::align_text_to_frame_padding();
  toolkit::text_unformatted(labels.hex.c_str());
  toolkit::same_line();
  toolkit::set_next_item_width(80);
  const bool edited =
      toolkit::input_text("##hex-box", &text, toolkit::InputTextFlags::AutoSelectAll);
  const bool focused = toolkit::is_item_active();
  toolkit::record_last_item(ui, toolkit::Role::TextField, labels.hex, true, true, text);
  if (focused && edited) {
    if (auto parsed = settings::parse_hex_color(text)) {
      color::Rgb next{parsed->r, parsed->g, parsed->b};
      changed = next != colour;
      colour = next;
    }
  }
  if (!focused) text = color::canonical_hex(colour);
  toolkit::same_line();
  if (toolkit::button(ui, labels.copy)) {
    toolkit::set_clipboard_text(color::canonical_hex(colour).c_str());
  }
  if (toolkit::is_item_hovered() && !labels.copy_tooltip.empty()) {
    toolkit::set_tooltip("%s", labels.copy_tooltip.c_str());
  }
  widgets::store_text(ui, hex_id, std::move(text));
  return changed;
}

}  // namespace tavro::ui::widgets
