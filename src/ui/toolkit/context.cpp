#include "ui/toolkit/context.h"

#include <imgui.h>

#include <algorithm>
#include <array>
#include <cfloat>
#include <cmath>
#include <iterator>
#include <utility>
#include <vector>

#include "ui/toolkit/dialog_keys.h"
#include "ui/toolkit/font_atlas.h"
#include "ui/toolkit/internals.h"
#include "ui/toolkit/key_codes.h"
#include "ui/toolkit/painter.h"
#include "ui/toolkit/text_layout.h"
#include "ui/toolkit/text_menu.h"
#include "ui/toolkit/textures.h"

namespace tavro::ui::toolkit {
namespace {

void delete_atlas(ImFontAtlas* atlas) { IM_DELETE(atlas); }
void keep_atlas(ImFontAtlas*) {}

// Key slots of a headless context's io.KeysDown (the host's SDL back end uses scancodes).
constexpr int HEADLESS_KEYS[][2] = {
    {keys::ESCAPE, 1}, {keys::ENTER, 2}, {keys::SPACE, 3}, {0x4000004F, 4}, {0x40000050, 5},
    {0x40000051, 6},   {0x40000052, 7},  {8, 8},           {'a', 9},        {'c', 10},
    {'v', 11},         {'x', 12},        {'y', 13},        {'z', 14},       {0x4000004A, 15},
    {0x4000004D, 16},  {127, 17},        {0x4000004B, 18}, {0x4000004E, 19}};

int headless_slot(KeyCode key) {
  for (const auto& k : HEADLESS_KEYS) {
    if (k[0] == key) return k[1];
  }
  return -1;
}

LayerOrder order_of(const WindowLayer& w) {
  if (w.tooltip) return LayerOrder::Tooltip;
  if (w.popup) return LayerOrder::Foreground;
  if (w.id == Context::background_layer()) return LayerOrder::Background;
  return LayerOrder::Middle;
}

}  // namespace

Context::Context(ImFontAtlas* shared_atlas)
    : own_atlas_(shared_atlas != nullptr ? shared_atlas : IM_NEW(ImFontAtlas)(),
                 shared_atlas != nullptr ? &keep_atlas : &delete_atlas) {
  own_textures_ = std::make_unique<FakeTextures>();
  textures_ = own_textures_.get();
  ImGuiContext* previous = ImGui::GetCurrentContext();
  imgui_ = ImGui::CreateContext(own_atlas_.get());
  ImGui::SetCurrentContext(imgui_);
  ImGuiIO& io = ImGui::GetIO();
  io.IniFilename = nullptr;
  io.LogFilename = nullptr;
  io.ConfigFlags |= ImGuiConfigFlags_NavEnableKeyboard;
  // A number box opens for typing on a click that does not drag.
  io.ConfigDragClickToInputText = true;
  if (shared_atlas == nullptr) {
    // A headless context: the toolkit's built-in font at the body size, no texture.
    ImFontConfig cfg;
    cfg.SizePixels = FONT_SIZES[0];
    add_builtin_font(*io.Fonts, cfg);
    unsigned char* pixels = nullptr;
    int w = 0;
    int h = 0;
    io.Fonts->GetTexDataAsAlpha8(&pixels, &w, &h);
    io.Fonts->SetTexID(reinterpret_cast<ImTextureID>(static_cast<intptr_t>(1)));
    fonts_.fill(io.Fonts->Fonts[0]);
    io.KeyMap[ImGuiKey_Escape] = 1;
    io.KeyMap[ImGuiKey_Enter] = 2;
    io.KeyMap[ImGuiKey_Space] = 3;
    io.KeyMap[ImGuiKey_RightArrow] = 4;
    io.KeyMap[ImGuiKey_LeftArrow] = 5;
    io.KeyMap[ImGuiKey_DownArrow] = 6;
    io.KeyMap[ImGuiKey_UpArrow] = 7;
    io.KeyMap[ImGuiKey_Backspace] = 8;
    io.KeyMap[ImGuiKey_A] = 9;
    io.KeyMap[ImGuiKey_C] = 10;
    io.KeyMap[ImGuiKey_V] = 11;
    io.KeyMap[ImGuiKey_X] = 12;
    io.KeyMap[ImGuiKey_Y] = 13;
    io.KeyMap[ImGuiKey_Z] = 14;
    io.KeyMap[ImGuiKey_Home] = 15;
    io.KeyMap[ImGuiKey_End] = 16;
    io.KeyMap[ImGuiKey_Delete] = 17;
    io.KeyMap[ImGuiKey_PageUp] = 18;
    io.KeyMap[ImGuiKey_PageDown] = 19;
  }
  // Tab is the program's own (focus wraps inside the window that has the keyboard).
  io.KeyMap[ImGuiKey_Tab] = -1;
  ImGui::SetCurrentContext(previous != nullptr ? previous : imgui_);
}

Context::~Context() {
  ImGuiContext* previous = ImGui::GetCurrentContext();
  ImGui::DestroyContext(imgui_);
  if (previous != imgui_) ImGui::SetCurrentContext(previous);
}

void Context::set_textures(Textures* textures) {
  textures_ = textures != nullptr ? textures : own_textures_.get();
}

void Context::make_current() const { ImGui::SetCurrentContext(imgui_); }
ImFontAtlas* Context::atlas() const { return own_atlas_.get(); }

void Context::use_atlas(ImFontAtlas* shared) {
  own_atlas_ = {shared, &keep_atlas};
  ++fonts_generation_;
  ImGuiContext* previous = ImGui::GetCurrentContext();
  ImGui::SetCurrentContext(imgui_);
  ImGui::GetIO().Fonts = shared;
  ImGui::SetCurrentContext(previous != nullptr ? previous : imgui_);
}

ImFont* Context::font(FontRole role) const {
  ImFont* f = fonts_[static_cast<std::size_t>(role)];
  if (f == nullptr && own_atlas_ && !own_atlas_->Fonts.empty()) f = own_atlas_->Fonts[0];
  return f;
}

void Context::set_fonts(FontDefinitions definitions) { pending_fonts_ = std::move(definitions); }
std::optional<FontDefinitions> Context::take_pending_fonts() {
  auto out = std::move(pending_fonts_);
  pending_fonts_.reset();
  return out;
}

void Context::add_glyphs(std::string_view text) {
  // Names and comments show in the body, strong and small faces: a character any of them lacks.
  const ImFont* faces[] = {font(FontRole::Body), font(FontRole::Strong), font(FontRole::Small)};
  extra_glyphs_.add(text, [&](std::uint32_t cp) {
    for (const ImFont* f : faces) {
      if (!has_glyph(f, cp)) return false;
    }
    return true;
  });
}

float Context::text_pixels(FontRole role, float size) const {
  const float zoom = std::isfinite(zoom_) && zoom_ > 0.0F ? zoom_ : 1.0F;
  return text_size_or_role(role, size) * zoom;
}

ImFont* Context::font_for_size(FontRole role, float pixels) const {
  ImFont* own = font(role);
  if (!std::isfinite(pixels) || pixels <= 0.0F) return own;
  ImFont* best = own;
  float best_gap = own != nullptr ? std::fabs(own->FontSize - pixels) : FLT_MAX;
  for (ImFont* f : ladder_[static_cast<std::size_t>(role)]) {
    if (f == nullptr || !f->IsLoaded()) continue;
    const float gap = std::fabs(f->FontSize - pixels);
    // On a tie the larger face: shrinking blurs less than enlarging.
    if (gap < best_gap || (gap == best_gap && best != nullptr && f->FontSize > best->FontSize)) {
      best = f;
      best_gap = gap;
    }
  }
  return best;
}

ImFont* Context::font_for_text(FontRole role, float pixels, std::string_view text) const {
  ImFont* chosen = font_for_size(role, pixels);
  ImFont* own = font(role);
  if (chosen == own || chosen == nullptr || own == nullptr) return chosen;
  // A look at the first characters is enough for labels; long texts are the role's anyway.
  bool lacks = false;
  std::size_t seen = 0;
  for_each_code_point(text.substr(0, 1024), [&](std::uint32_t cp) {
    if (lacks || ++seen > 256 || cp < 0x20) return;
    if (!has_glyph(chosen, cp) && has_glyph(own, cp)) {
      lacks = true;
    }
  });
  return lacks ? own : chosen;
}

float Context::drawn_pixels(const ImFont* face, float pixels) {
  if (face == nullptr || !std::isfinite(pixels)) return pixels;
  const float own = face->FontSize;
  return own <= pixels && pixels - own <= pixels / 8 ? own : pixels;
}

Vec2 Context::measure_text(FontRole role, std::string_view text, float size,
                           float wrap_width) const {
  float px = text_pixels(role, size);
  ImFont* f = font_for_text(role, px, text);
  if (f == nullptr || !f->IsLoaded()) return {};
  px = drawn_pixels(f, px);
  const auto lines =
      layout_lines(f, px, text, std::isfinite(wrap_width) && wrap_width > 0.0F ? wrap_width : 0.0F);
  float width = 0.0F;
  for (const auto& l : lines) width = std::max(width, l.width);
  // Whole points up, as the toolkit sizes its widgets, so a measured label is the widget's.
  return {std::floor(width + 0.95F), px * static_cast<float>(lines.size())};
}

void Context::request_repaint_after(std::chrono::milliseconds delay) {
  auto at = std::chrono::steady_clock::now() + delay;
  if (!repaint_at_ || at < *repaint_at_) {
    repaint_at_ = at;
    repaint_delay_ = delay;
  }
}

std::optional<std::chrono::milliseconds> Context::asked_repaint_delay() const {
  if (repaint_now_) return std::chrono::milliseconds(0);
  if (repaint_at_) return repaint_delay_;
  return std::nullopt;
}

std::optional<std::chrono::steady_clock::time_point> Context::take_repaint() {
  std::optional<std::chrono::steady_clock::time_point> out = repaint_at_;
  if (repaint_now_) out = std::chrono::steady_clock::now();
  repaint_now_ = false;
  repaint_at_.reset();
  return out;
}

void Context::request_discard(std::string reason) {
  if (!discard_) discard_ = std::move(reason);
}
std::optional<std::string> Context::take_discard() {
  auto out = std::move(discard_);
  discard_.reset();
  // The next frame starts from the toolkit's pointer and key timing before this one: it sees
  // this frame's clicks and presses anew (a press and release quicker than a frame is down for one
  // frame only, and a press drawn again would otherwise be lost).
  if (out) memory_.put(id("input timing redrawn"), true);
  return out;
}

std::vector<WindowCommand> Context::take_commands() {
  std::vector<WindowCommand> out;
  out.swap(commands_);
  return out;
}

bool Context::add_plugin(std::string name, PassPlugin plugin) {
  if (std::any_of(plugins_.begin(), plugins_.end(),
                  [&](const auto& p) { return p.first == name; })) {
    return false;
  }
  plugins_.emplace_back(std::move(name), std::move(plugin));
  return true;
}

void Context::register_widget(WidgetRecord record) { widgets_now_.push_back(record); }

std::vector<Id> Context::focusable_widgets(Id layer) const {
  std::vector<Id> out;
  for (const auto& w : widgets_prev_) {
    if (w.layer == layer && w.focusable && w.enabled) out.push_back(w.id);
  }
  return out;
}

std::vector<std::pair<float, Id>> Context::clickable_in_rect(const Rect& r) const {
  std::vector<std::pair<float, Id>> out;
  for (const auto& w : widgets_prev_) {
    if (w.click && r.contains(w.rect)) out.emplace_back(w.rect.min.x, w.id);
  }
  return out;
}

Id Context::focused_widget() const {
  if (editing_text(*this)) return active_item(*this);
  return focus_item(*this);
}

bool Context::wants_text_input() const { return editing_text(*this); }

bool Context::popup_open() const { return front_popup(*this).has_value(); }

std::vector<Id> Context::open_popups() const { return open_popup_ids(*this); }

void Context::release_text_focus() {
  ImGuiContext* previous = ImGui::GetCurrentContext();
  ImGui::SetCurrentContext(imgui_);
  if (editing_text(*this)) release_active_item();
  ImGui::SetCurrentContext(previous);
}

bool Context::layout_settling() const { return windows_settling(*this); }

bool Context::modal_open() const { return modal_popup_open(*this); }

std::vector<Layer> Context::paint_order() const {
  std::vector<Layer> out;
  for (const WindowLayer& w : window_layers(*this))
    out.push_back(Layer{.id = w.id, .order = order_of(w), .rect = w.rect, .visible = w.visible});
  std::stable_sort(out.begin(), out.end(),
                   [](const Layer& a, const Layer& b) { return a.order < b.order; });
  return out;
}

std::optional<Layer> Context::layer_at(Vec2 point) const {
  auto layers = paint_order();
  for (auto it = layers.rbegin(); it != layers.rend(); ++it) {
    if (it->visible && it->rect.contains(point)) return *it;
  }
  return std::nullopt;
}

void Context::raise_layer(Id layer) {
  ImGuiContext* previous = ImGui::GetCurrentContext();
  ImGui::SetCurrentContext(imgui_);
  raise_window(layer);
  ImGui::SetCurrentContext(previous);
}

Id Context::background_layer() { return id("##tavro_background"); }

namespace {
bool usable_scale(float scale) { return std::isfinite(scale) && scale > 0.0F; }
}  // namespace

float Context::layer_scale(Id layer) const {
  for (const auto& [id, scale] : layer_scales_) {
    if (id == layer) return scale;
  }
  return 1.0F;
}

void Context::set_layer_scale(Id layer, float scale) {
  if (!usable_scale(scale)) scale = 1.0F;
  std::erase_if(layer_scales_, [&](const auto& e) { return e.first == layer; });
  if (scale != 1.0F) layer_scales_.emplace_back(layer, scale);
  // The pointer reaches the layer at its new scale from now on, when it is the layer's.
  if (pointer_layer_ == layer || (imgui_ != nullptr && active_item_root(*this) == layer))
    map_pointer_to_layer(layer);
}

std::optional<Vec2> Context::screen_pointer() const { return screen_pointer_; }

ScaledLayout::ScaledLayout(const Context& ui, Id layer) {
  const float k = ui.layer_scale(layer);
  if (k >= 1.0F || ImGui::GetCurrentContext() != ui.imgui()) return;
  ImGuiViewport* vp = ImGui::GetMainViewport();
  screen_ = std::array<Vec2, 2>{Vec2{vp->Size.x, vp->Size.y}, Vec2{vp->WorkSize.x, vp->WorkSize.y}};
  // Its windows clip to the screen as they are laid out: to the screen the layer is painted in.
  vp->Size = {(vp->Pos.x + vp->Size.x) / k - vp->Pos.x, (vp->Pos.y + vp->Size.y) / k - vp->Pos.y};
  vp->WorkSize = {(vp->WorkPos.x + vp->WorkSize.x) / k - vp->WorkPos.x,
                  (vp->WorkPos.y + vp->WorkSize.y) / k - vp->WorkPos.y};
}

ScaledLayout::~ScaledLayout() {
  if (!screen_) return;
  ImGuiViewport* vp = ImGui::GetMainViewport();
  vp->Size = {(*screen_)[0].x, (*screen_)[0].y};
  vp->WorkSize = {(*screen_)[1].x, (*screen_)[1].y};
}

void Context::map_pointer_to_layer(Id layer) {
  if (!screen_pointer_ || imgui_ == nullptr) return;
  ImGuiContext* previous = ImGui::GetCurrentContext();
  ImGui::SetCurrentContext(imgui_);
  ImGuiIO& io = ImGui::GetIO();
  const float k = layer_scale(layer);
  if (k == 1.0F) {
    if (pointer_layer_ != 0) io.MousePos = {screen_pointer_->x, screen_pointer_->y};
    pointer_layer_ = 0;
  } else {
    layer_pointer_ = {screen_pointer_->x / k, screen_pointer_->y / k};
    io.MousePos = {layer_pointer_.x, layer_pointer_.y};
    pointer_layer_ = layer;
  }
  ImGui::SetCurrentContext(previous);
}

void Context::paint_layer_scales() {
  if (layer_scales_.empty()) return;
  ImGuiContext* previous = ImGui::GetCurrentContext();
  ImGui::SetCurrentContext(imgui_);
  for (const auto& [layer, k] : layer_scales_) {
    scale_painted_layer(*this, layer, k);
    for (WidgetRecord& w : widgets_now_) {
      if (w.layer != layer) continue;
      w.rect = {{w.rect.min.x * k, w.rect.min.y * k}, {w.rect.max.x * k, w.rect.max.y * k}};
    }
  }
  ImGui::SetCurrentContext(previous);
}

Cursor Context::cursor() const {
  if (cursor_request_) return *cursor_request_;
  switch (pointer_shape(*this)) {
    case ImGuiMouseCursor_None:
      return Cursor::Hidden;
    case ImGuiMouseCursor_TextInput:
      return Cursor::Text;
    case ImGuiMouseCursor_ResizeAll:
      return Cursor::ResizeAll;
    case ImGuiMouseCursor_ResizeNS:
      return Cursor::ResizeVertical;
    case ImGuiMouseCursor_ResizeEW:
      return Cursor::ResizeHorizontal;
    case ImGuiMouseCursor_ResizeNESW:
      return Cursor::ResizeDiagonalUp;
    case ImGuiMouseCursor_ResizeNWSE:
      return Cursor::ResizeDiagonalDown;
    case ImGuiMouseCursor_Hand:
      return Cursor::Hand;
    case ImGuiMouseCursor_NotAllowed:
      return Cursor::NotAllowed;
    default:
      return Cursor::Default;
  }
}

namespace {
// Where each window's and list's scroll goes after a change of zoom: the same place in its
// content, scaled. Asked for over a few frames, as the content takes its new size in the first.
struct ScrollAfterZoom {
  float zoom = 0.0F;
  int frames = 0;
  std::vector<std::pair<Id, Vec2>> targets;
};
constexpr int SCROLL_AFTER_ZOOM_FRAMES = 3;

void keep_scroll_over_zoom(Memory& memory, float zoom, Context& ui) {
  auto& kept = memory.get_or_insert<ScrollAfterZoom>(id("scroll after zoom"));
  if (kept.zoom > 0.0F && zoom > 0.0F && kept.zoom != zoom) {
    const float ratio = zoom / kept.zoom;
    kept.targets.clear();
    for (const auto& [window_id, scroll] : scrolled_windows(ui))
      kept.targets.emplace_back(window_id, Vec2{scroll.x * ratio, scroll.y * ratio});
    kept.frames = kept.targets.empty() ? 0 : SCROLL_AFTER_ZOOM_FRAMES;
  }
  kept.zoom = zoom;
  if (kept.frames <= 0) return;
  --kept.frames;
  for (const auto& [window_id, at] : kept.targets) scroll_window_to(window_id, at);
  ui.request_repaint();
}
}  // namespace

void Context::begin_frame() {
  keep_scroll_over_zoom(memory_, zoom_, *this);
  ++pass_number_;
  cursor_request_.reset();
  widgets_prev_ = std::move(widgets_now_);
  widgets_now_.clear();
  access_.begin_pass();
}

void Context::after_new_frame() {
  // A shortcut pressed with Alt held counts as a key typed with it: ImGui must not take the Alt
  // press for a tap that moves the keyboard to the window's title bar.
  if (!withheld_.empty()) keep_keyboard_from_menu_bar(*this);
}

void Context::end_frame() {
  for (auto& [name, plugin] : plugins_) plugin(*this);
  input_.end_frame();
  // Offers no host took refer to this frame's draw lists: they go with it.
}

// What ImGui's NewFrame derives clicks, releases and key repeats from.
namespace {
struct InputTiming {
  ImVec2 mouse_pos{};
  ImVec2 mouse_pos_prev{};
  std::array<bool, 5> mouse_down{};
  float wheel = 0;
  float wheel_h = 0;
  std::array<ImVec2, 5> clicked_pos{};
  std::array<double, 5> clicked_time{};
  std::array<ImU16, 5> clicked_last_count{};
  std::array<bool, 5> down_owned{};
  std::array<bool, 5> down_owned_unless_popup_close{};
  std::array<float, 5> down_duration{};
  std::array<float, 5> down_duration_prev{};
  std::array<ImVec2, 5> drag_max_abs{};
  std::array<float, 5> drag_max_sqr{};
  std::array<float, 512> keys_duration{};
  std::array<float, 512> keys_duration_prev{};
  std::array<float, ImGuiNavInput_COUNT> nav_duration{};
  std::array<float, ImGuiNavInput_COUNT> nav_duration_prev{};
  // The menus and popups open then: a click the thrown-away frame took to open one opens it
  // again, where it would otherwise close what it opened.
  // With them the window with the keyboard: a popup the click opened took it, and as long as it
  // does no other window's items can be hovered.
  KeptPopups popups;
  bool clicks = false;  // a button went down or up as that frame began

  void take(const Context& ui, const ImGuiIO& io) {
    popups = keep_popups(ui);
    clicks = false;
    for (std::size_t i = 0; i < 5; ++i) {
      if (io.MouseDown[i] != (io.MouseDownDuration[i] >= 0.0F)) clicks = true;
    }
    mouse_pos = io.MousePos;
    mouse_pos_prev = io.MousePosPrev;
    wheel = io.MouseWheel;
    wheel_h = io.MouseWheelH;
    for (std::size_t i = 0; i < 5; ++i) {
      mouse_down[i] = io.MouseDown[i];
      clicked_pos[i] = io.MouseClickedPos[i];
      clicked_time[i] = io.MouseClickedTime[i];
      clicked_last_count[i] = io.MouseClickedLastCount[i];
      down_owned[i] = io.MouseDownOwned[i];
      down_owned_unless_popup_close[i] = io.MouseDownOwnedUnlessPopupClose[i];
      down_duration[i] = io.MouseDownDuration[i];
      down_duration_prev[i] = io.MouseDownDurationPrev[i];
      drag_max_abs[i] = io.MouseDragMaxDistanceAbs[i];
      drag_max_sqr[i] = io.MouseDragMaxDistanceSqr[i];
    }
    std::copy(std::begin(io.KeysDownDuration), std::end(io.KeysDownDuration),
              keys_duration.begin());
    std::copy(std::begin(io.KeysDownDurationPrev), std::end(io.KeysDownDurationPrev),
              keys_duration_prev.begin());
    std::copy(std::begin(io.NavInputsDownDuration), std::end(io.NavInputsDownDuration),
              nav_duration.begin());
    std::copy(std::begin(io.NavInputsDownDurationPrev), std::end(io.NavInputsDownDurationPrev),
              nav_duration_prev.begin());
  }

  // Back to the thrown-away frame's start. A button the window still reports down stays down, a
  // wheel turned since adds to the one of that frame; keys come again from the input log.
  void put_back(Context& ui, ImGuiIO& io) const {
    if (clicks) put_back_popups(ui, popups);
    io.MousePos = mouse_pos;
    io.MousePosPrev = mouse_pos_prev;
    io.MouseWheel += wheel;
    io.MouseWheelH += wheel_h;
    for (std::size_t i = 0; i < 5; ++i) {
      io.MouseDown[i] = io.MouseDown[i] || mouse_down[i];
      io.MouseClickedPos[i] = clicked_pos[i];
      io.MouseClickedTime[i] = clicked_time[i];
      io.MouseClickedLastCount[i] = clicked_last_count[i];
      io.MouseDownOwned[i] = down_owned[i];
      io.MouseDownOwnedUnlessPopupClose[i] = down_owned_unless_popup_close[i];
      io.MouseDownDuration[i] = down_duration[i];
      io.MouseDownDurationPrev[i] = down_duration_prev[i];
      io.MouseDragMaxDistanceAbs[i] = drag_max_abs[i];
      io.MouseDragMaxDistanceSqr[i] = drag_max_sqr[i];
    }
    std::copy(keys_duration.begin(), keys_duration.end(), std::begin(io.KeysDownDuration));
    std::copy(keys_duration_prev.begin(), keys_duration_prev.end(),
              std::begin(io.KeysDownDurationPrev));
    std::copy(nav_duration.begin(), nav_duration.end(), std::begin(io.NavInputsDownDuration));
    std::copy(nav_duration_prev.begin(), nav_duration_prev.end(),
              std::begin(io.NavInputsDownDurationPrev));
  }
};

// The modifiers as they were before the editing keys of a text box's menu set their own.
void restore_modifiers(ImGuiIO& io, Memory& memory, Id modifiers_before_post) {
  if (auto m = memory.take<std::array<bool, 4>>(modifiers_before_post)) {
    io.KeyCtrl = (*m)[0];
    io.KeyShift = (*m)[1];
    io.KeyAlt = (*m)[2];
    io.KeySuper = (*m)[3];
  }
}

// The editing keys a text box's menu posted last frame, after the log's own: each pressed with
// the shortcut's modifier (kept to be restored, they last one frame) and released next frame.
void press_posted_keys(ImGuiIO& io, Memory& memory, Id modifiers_before_post,
                       std::vector<int>& release_next) {
  const auto posted = memory.take<std::vector<text_menu::Command>>(text_menu::posted_keys_id());
  if (!posted) return;
  for (text_menu::Command key : *posted) {
    if (!memory.get<std::array<bool, 4>>(modifiers_before_post))
      memory.put(modifiers_before_post,
                 std::array<bool, 4>{io.KeyCtrl, io.KeyShift, io.KeyAlt, io.KeySuper});
    const bool shortcut = key != text_menu::Command::Delete;
    io.KeyCtrl = shortcut && !io.ConfigMacOSXBehaviors;
    io.KeySuper = shortcut && io.ConfigMacOSXBehaviors;
    io.KeyShift = false;
    io.KeyAlt = false;
    ImGuiKey named = ImGuiKey_Delete;
    if (key == text_menu::Command::Cut) named = ImGuiKey_X;
    if (key == text_menu::Command::Copy) named = ImGuiKey_C;
    if (key == text_menu::Command::Paste) named = ImGuiKey_V;
    if (key == text_menu::Command::SelectAll) named = ImGuiKey_A;
    const int slot = io.KeyMap[named];
    if (slot < 0 || slot >= IM_ARRAYSIZE(io.KeysDown)) continue;
    io.KeysDown[slot] = true;
    release_next.push_back(slot);
  }
}

}  // namespace

void Context::feed_input() {
  ImGuiIO& io = ImGui::GetIO();
  auto& timing = memory_.get_or_insert<std::shared_ptr<InputTiming>>(id("input timing"), nullptr);
  if (!timing) timing = std::make_shared<InputTiming>();
  if (std::exchange(memory_.get_or_insert<bool>(id("input timing redrawn"), false), false))
    timing->put_back(*this, io);
  // The pointer ImGui holds from the last frame is on the screen again (a scaled layer's
  // position is the layer's own).
  if (pointer_layer_ != 0 && screen_pointer_ && io.MousePos.x == layer_pointer_.x &&
      io.MousePos.y == layer_pointer_.y)
    io.MousePos = {screen_pointer_->x, screen_pointer_->y};
  pointer_layer_ = 0;
  // The wheel turned before the log is read (the window's back end); the log's own comes again.
  const float wheel = io.MouseWheel;
  const float wheel_h = io.MouseWheelH;
  withheld_.clear();
  for (int slot : release_next_) io.KeysDown[slot] = false;
  release_next_.clear();
  // The modifiers as they were before editing keys of the menu of a text box set their own.
  const Id modifiers_before_post = id("text_menu modifiers before");
  restore_modifiers(io, memory_, modifiers_before_post);
  std::vector<int> pressed_now;
  bool& skip_text = skip_text_;
  auto slot_of = [&](KeyCode key, std::int32_t scancode) {
    if (!native_input_) return headless_slot(key);
    return scancode > 0 && scancode < IM_ARRAYSIZE(io.KeysDown) ? static_cast<int>(scancode) : -1;
  };
  auto modifiers = [&](const Modifiers& m) {
    io.KeyCtrl = m.ctrl;
    io.KeyShift = m.shift;
    io.KeyAlt = m.alt;
    io.KeySuper = m.mac_cmd;
  };
  auto press = [&](int slot) {
    if (slot < 0) return;
    io.KeysDown[slot] = true;
    pressed_now.push_back(slot);
  };
  bool& enter_to_field = memory_.get_or_insert<bool>(id(ENTER_TO_FIELD_MARK), false);
  enter_to_field = false;
  // A button of a window or dialog that Tab moved the focus to (the focus drawn round it), not
  // in the main window's menu bar or panels unless Tab put it there, nor in a dialog that reads
  // every key itself. (On a
  // check box or a list Enter stays the window's: its default button.)
  const bool focus_shown = [&] {
    if (modal_read_keys(*this) || !focus_highlighted(*this) || !focus_in_main_layer(*this) ||
        wants_text_input())
      return false;
    const Id root = focus_root(*this);
    if (root == 0) return false;
    if (root == background_layer() && !panel_focus_shown(*this)) return false;
    const AccessNode* node = access_.find(focus_item(*this));
    return node != nullptr && node->role == Role::Button;
  }();
  bool enter_to_focus = false;
  const bool menu_in_front = [&] {
    const std::optional<PopupWindow> front = front_popup(*this);
    return front && front->id != 0 && !front->modal;
  }();
  for (const auto& e : input_.events()) {
    std::visit(
        [&](const auto& ev) {
          using T = std::decay_t<decltype(ev)>;
          if constexpr (std::is_same_v<T, KeyEvent>) {
            modifiers(ev.modifiers);
            const int slot = slot_of(ev.key, ev.scancode);
            if (ev.pressed) {
              skip_text = withhold_ && withhold_(*this, e);
              if (skip_text) {
                withheld_.push_back(ev);
                return;
              }
              press(slot);
              // Enter runs the highlighted row of an open menu as Space does (the toolkit
              // activates with Space only), and the button the focus is drawn round (the one
              // Tab moved to, not the dialog's default one); a dialog keeps Enter for its
              // default button otherwise.
              const bool enter =
                  (ev.key == keys::ENTER || ev.key == keys::KP_ENTER) && ev.modifiers.none();
              if (enter && wants_text_input()) enter_to_field = true;
              if (enter && (menu_in_front || focus_shown) && !wants_text_input()) {
                if (!menu_in_front) enter_to_focus = true;
                const int space = io.KeyMap[ImGuiKey_Space];
                if (space >= 0 && space < IM_ARRAYSIZE(io.KeysDown)) {
                  io.KeysDown[space] = true;
                  release_next_.push_back(space);
                }
              }
            } else if (slot >= 0) {
              // A press and its release in one frame: ImGui sees the key down for this frame.
              if (native_input_ &&
                  std::find(pressed_now.begin(), pressed_now.end(), slot) != pressed_now.end()) {
                release_next_.push_back(slot);
              } else {
                io.KeysDown[slot] = false;
              }
            }
          } else if constexpr (std::is_same_v<T, CopyEvent> || std::is_same_v<T, CutEvent> ||
                               std::is_same_v<T, PasteEvent>) {
            modifiers(ev.modifiers);
            skip_text = false;
            press(slot_of(ev.key, ev.scancode));
          } else if constexpr (std::is_same_v<T, TextEvent>) {
            if (std::exchange(skip_text, false)) return;
            io.AddInputCharactersUTF8(ev.text.c_str());
            preedit_.clear();
          } else if constexpr (std::is_same_v<T, TextEditing>) {
            preedit_ = ev.text;
          } else if constexpr (std::is_same_v<T, FocusLost>) {
            preedit_.clear();
          } else if constexpr (std::is_same_v<T, PointerMoved>) {
            if (!native_input_) io.MousePos = {ev.position.x, ev.position.y};
          } else if constexpr (std::is_same_v<T, PointerButtonEvent>) {
            io.MousePos = {ev.position.x, ev.position.y};
            if (ev.pressed) skip_text = false;
            const int b = static_cast<int>(ev.button);
            if (b < 5) io.MouseDown[b] = ev.pressed;
          } else if constexpr (std::is_same_v<T, WheelEvent>) {
            io.MouseWheel += ev.delta.y;
            io.MouseWheelH += ev.delta.x;
          }
        },
        e);
  }
  if (!input_waiting_) skip_text = false;
  // The window's back end read the buttons as SDL holds them after every event delivered, also
  // those still queued for later frames: they are as this frame's input leaves them.
  if (native_input_) {
    for (int b = 0; b < 5; ++b) io.MouseDown[b] = input_.button_held(static_cast<PointerButton>(b));
  }
  // The focused widget took Enter: no dialog or command reads it again.
  if (enter_to_focus) {
    input_.consume_key(keys::ENTER, {});
    input_.consume_key(keys::KP_ENTER, {});
  }
  press_posted_keys(io, memory_, modifiers_before_post, release_next_);
  // Taken once the log is in: the buttons as this frame's NewFrame sees them.
  timing->take(*this, io);
  timing->wheel = wheel;
  timing->wheel_h = wheel_h;
  // The pointer as this frame's input leaves it, on the screen; it reaches a scaled layer's
  // widgets at the layer's scale while a widget of it is held or it lies on what the layer
  // painted (the front one of the layers it lies on, tooltips aside).
  screen_pointer_.reset();
  if (io.MousePos.x > -FLT_MAX / 2 && io.MousePos.y > -FLT_MAX / 2)
    screen_pointer_ = Vec2{io.MousePos.x, io.MousePos.y};
  if (layer_scales_.empty() || !screen_pointer_) return;
  Id target = active_item_root(*this);
  if (target == 0) {
    const auto layers = paint_order();
    for (auto it = layers.rbegin(); it != layers.rend(); ++it) {
      if (it->visible && it->order != LayerOrder::Tooltip && it->rect.contains(*screen_pointer_)) {
        target = it->id;
        break;
      }
    }
  }
  if (target != 0 && layer_scale(target) != 1.0F) map_pointer_to_layer(target);
}

void Context::finish_text_input() {
  const std::optional<Vec2> place = input_method_place(*this);
  if (!wants_text_input() || !place) {
    caret_.reset();
    preedit_.clear();
    return;
  }
  // The field puts the input method's place one point left of its caret, at the line's top.
  const ImVec2 at{place->x + 1.0F, place->y};
  const float line = font_size(*this);
  caret_ = Rect{{at.x, at.y}, {at.x + 1.0F, at.y + line}};
  if (preedit_.empty()) return;
  ImDrawList* draw = ImGui::GetForegroundDrawList();
  const ImVec2 size = ImGui::CalcTextSize(preedit_.c_str());
  const ImVec2 end{at.x + size.x, at.y + std::max(size.y, line)};
  draw->AddRectFilled(at, end, ImGui::GetColorU32(ImGuiCol_PopupBg));
  draw->AddText(at, ImGui::GetColorU32(ImGuiCol_Text), preedit_.c_str());
  draw->AddLine({at.x, end.y - 1.0F}, {end.x, end.y - 1.0F}, ImGui::GetColorU32(ImGuiCol_Text));
}

void Context::begin_headless_frame(Vec2 display_size, float delta_seconds) {
  make_current();
  ImGuiIO& io = ImGui::GetIO();
  io.DisplaySize = {display_size.x, display_size.y};
  io.DeltaTime = delta_seconds > 0.0F ? delta_seconds : 1.0F / 60.0F;
  feed_input();
  begin_frame();
  ImGui::NewFrame();
  after_new_frame();
}

void Context::end_headless_frame() {
  make_current();
  finish_text_input();
  ImGui::Render();
  paint_layer_scales();
  end_frame();
  ++*frame_number_;
  // Key releases only reach ImGui with the next frame's log; a headless press lasts one frame.
  ImGuiIO& io = ImGui::GetIO();
  for (bool& down : io.KeysDown) down = false;
  io.MouseWheel = 0;
  io.MouseWheelH = 0;
}

Id keyboard_held_id(Id window) { return id(window, "keyboard held"); }

}  // namespace tavro::ui::toolkit
