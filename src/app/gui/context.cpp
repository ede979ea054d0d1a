/*
 * Wraps one ImGui context and the per-frame state around it: fonts, repaint and discard requests,
 * window commands, plug-ins, input and widget records. Widgets register during a pass, and queries
 * about them read the pass before, which begin_frame has moved aside. Requests wait until a take_
 * method hands them over and clears them. A headless frame runs the whole cycle itself: input log
 * to ImGui, begin_frame, NewFrame, drawing, Render, end_frame.
 */
#include "app/gui/context.h"

#include <imgui.h>
#include <imgui_internal.h>

#include <algorithm>
#include <cfloat>

namespace tavro::gui {
namespace {

void delete_atlas(ImFontAtlas* atlas) { IM_DELETE(atlas); }
// The deleter for a shared atlas: it does nothing because the caller owns that atlas and must keep
// it alive longer than the Context.
void keep_atlas(ImFontAtlas*) {}

// Key slots of a headless context's io.KeysDown (the host's SDL back end uses scancodes).
constexpr int HEADLESS_KEYS[][2] = {
    {keys::ESCAPE, 1}, {keys::ENTER, 2}, {keys::SPACE, 3}, {0x4000004F, 4},
    {0x40000050, 5},   {0x40000051, 6},  {0x40000052, 7},  {8, 8}};

// Returns the KeysDown index that the constructor's KeyMap uses for the same key, or -1 for a key
// without a slot.
int headless_slot(KeyCode key) {
  for (const auto& k : HEADLESS_KEYS) {
    if (k[0] == key) return k[1];
  }
  return -1;
}

// The tests run from most to least specific, so a window with both the tooltip and popup flags
// counts as a tooltip.
LayerOrder order_of(const ImGuiWindow* w) {
  if ((w->Flags & ImGuiWindowFlags_Tooltip) != 0) return LayerOrder::Tooltip;
  if ((w->Flags & (ImGuiWindowFlags_Popup | ImGuiWindowFlags_ChildMenu)) != 0) {
    return LayerOrder::Foreground;
  }
  if (w->ID == Context::background_layer()) return LayerOrder::Background;
  return LayerOrder::Middle;
}

}  // namespace

Context::Context(ImFontAtlas* shared_atlas)
    : own_atlas_(shared_atlas != nullptr ? shared_atlas : IM_NEW(ImFontAtlas)(),
                 shared_atlas != nullptr ? &keep_atlas : &delete_atlas) {
  // Setup needs the new context current, so the caller's context is remembered and put back at the
  // end. If there was none, the new one stays current.
  ImGuiContext* previous = ImGui::GetCurrentContext();
  imgui_ = ImGui::CreateContext(own_atlas_.get());
  ImGui::SetCurrentContext(imgui_);
  ImGuiIO& io = ImGui::GetIO();
  io.IniFilename = nullptr;
  io.LogFilename = nullptr;
  io.ConfigFlags |= ImGuiConfigFlags_NavEnableKeyboard;
  if (shared_atlas == nullptr) {
    // A headless context: the toolkit's built-in font, no texture.
    io.Fonts->AddFontDefault();
    unsigned char* pixels = nullptr;
    int w = 0;
    int h = 0;
    // Asking for the pixels is what builds the atlas, and NewFrame asserts on an unbuilt one. The
    // pixels themselves are not used.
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
  }
  // Tab is the program's own (focus wraps inside the window that has the keyboard).
  io.KeyMap[ImGuiKey_Tab] = -1;
  ImGui::SetCurrentContext(previous != nullptr ? previous : imgui_);
}

Context::~Context() {
  ImGuiContext* previous = ImGui::GetCurrentContext();
  // The ImGui context is destroyed here, before the members, so own_atlas_ still exists while
  // ImGui shuts down.
  ImGui::DestroyContext(imgui_);
  // When the destroyed context was the current one, restoring it would leave ImGui with a dangling
  // pointer.
  if (previous != imgui_) ImGui::SetCurrentContext(previous);
}

void Context::make_current() const { ImGui::SetCurrentContext(imgui_); }
ImFontAtlas* Context::atlas() const { return own_atlas_.get(); }

ImFont* Context::font(FontRole role) const {
  ImFont* f = fonts_[static_cast<std::size_t>(role)];
  // A role without a font borrows the atlas's first one; the result is null only if the atlas has
  // no font either.
  if (f == nullptr && own_atlas_ && !own_atlas_->Fonts.empty()) f = own_atlas_->Fonts[0];
  return f;
}

void Context::set_fonts(FontDefinitions definitions) { pending_fonts_ = std::move(definitions); }
std::optional<FontDefinitions> Context::take_pending_fonts() {
  auto out = std::move(pending_fonts_);
  // A moved-from optional still holds a value, so without the reset the next call would report
  // fonts again.
  pending_fonts_.reset();
  return out;
}

Vec2 Context::measure_text(FontRole role, std::string_view text, float size,
                           float wrap_width) const {
  ImFont* f = font(role);
  // Without a loaded font there are no glyph widths to add up, so the text measures zero by zero.
  if (f == nullptr || !f->IsLoaded()) return {};
  if (size <= 0.0F) size = FONT_SIZES[static_cast<std::size_t>(role)];
  ImVec2 s = f->CalcTextSizeA(size, FLT_MAX, wrap_width > 0.0F ? wrap_width : 0.0F, text.data(),
                              text.data() + text.size());
  return {s.x, s.y};
}

void Context::request_repaint_after(std::chrono::milliseconds delay) {
  auto at = std::chrono::steady_clock::now() + delay;
  // The earliest deadline wins: after a request for 500 ms, one for 100 ms replaces it, and a
  // later one for 300 ms changes nothing.
  if (!repaint_at_ || at < *repaint_at_) repaint_at_ = at;
}

std::optional<std::chrono::steady_clock::time_point> Context::take_repaint() {
  std::optional<std::chrono::steady_clock::time_point> out = repaint_at_;
  // An immediate request overrides any timed one, and both are cleared, so a widget that still
  // needs the later repaint must ask again.
  if (repaint_now_) out = std::chrono::steady_clock::now();
  repaint_now_ = false;
  repaint_at_.reset();
  return out;
}

void Context::request_discard(std::string reason) {
  // The first reason stays until it is taken; later ones are dropped.
  if (!discard_) discard_ = std::move(reason);
}
std::optional<std::string> Context::take_discard() {
  auto out = std::move(discard_);
  discard_.reset();
  return out;
}

std::vector<WindowCommand> Context::take_commands() {
  std::vector<WindowCommand> out;
  out.swap(commands_);
  return out;
}

bool Context::add_plugin(std::string name, PassPlugin plugin) {
  // A name can be registered once. The first plug-in stays, and false tells the caller that the
  // new one was not added.
  if (std::any_of(plugins_.begin(), plugins_.end(),
                  [&](const auto& p) { return p.first == name; })) {
    return false;
  }
  plugins_.emplace_back(std::move(name), std::move(plugin));
  return true;
}

void Context::register_widget(WidgetRecord record) { widgets_now_.push_back(record); }

// Reads the previous pass, as the current one is still being filled; ids come in registration
// order.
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
    // Each pair leads with the widget's left edge, but the list stays in registration order.
    if (w.click && r.contains(w.rect)) out.emplace_back(w.rect.min.x, w.id);
  }
  return out;
}

Id Context::focused_widget() const {
  const ImGuiContext& g = *imgui_;
  // InputTextState keeps its ID after editing ends, so it counts only while it matches a non-zero
  // ActiveId. A field being edited takes precedence over the navigation focus.
  if (g.ActiveId != 0 && g.InputTextState.ID == g.ActiveId) return g.ActiveId;
  return g.NavWindow != nullptr ? g.NavId : 0;
}

bool Context::wants_text_input() const {
  const ImGuiContext& g = *imgui_;
  return g.ActiveId != 0 && g.InputTextState.ID == g.ActiveId;
}

bool Context::popup_open() const {
  const ImGuiContext& g = *imgui_;
  return !g.OpenPopupStack.empty();
}

void Context::release_text_focus() {
  ImGuiContext* previous = ImGui::GetCurrentContext();
  ImGui::SetCurrentContext(imgui_);
  // Only an active text field is released; another active item, such as a held button, keeps its
  // state. ClearActiveID acts on the current context, hence the switch around it.
  if (imgui_->ActiveId != 0 && imgui_->InputTextState.ID == imgui_->ActiveId)
    ImGui::ClearActiveID();
  ImGui::SetCurrentContext(previous);
}

bool Context::modal_open() const {
  const ImGuiContext& g = *imgui_;
  // The whole stack is searched because a modal may lie beneath another popup. An entry's Window
  // can be null until that popup is first begun.
  for (const auto& p : g.OpenPopupStack) {
    if (p.Window != nullptr && (p.Window->Flags & ImGuiWindowFlags_Modal) != 0) return true;
  }
  return false;
}

std::vector<Layer> Context::paint_order() const {
  std::vector<Layer> out;
  const ImGuiContext& g = *imgui_;
  for (ImGuiWindow* w : g.Windows) {
    // Child windows are painted as part of their parent and are no layers of their own, except
    // child menus, which float separately.
    if ((w->Flags & ImGuiWindowFlags_ChildWindow) != 0 &&
        (w->Flags & ImGuiWindowFlags_ChildMenu) == 0) {
      continue;
    }
    // NewFrame resets Active until a window is begun again, so WasActive keeps last frame's
    // windows visible early in a pass.
    out.push_back(
        Layer{.id = w->ID,
              .order = order_of(w),
              .rect = {{w->Pos.x, w->Pos.y}, {w->Pos.x + w->Size.x, w->Pos.y + w->Size.y}},
              .visible = w->Active || w->WasActive});
  }
  // ImGui lists windows back to front, and the stable sort keeps that order within each
  // LayerOrder. layer_at walks the result from its end to meet the topmost layer first.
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
  // An unknown id changes nothing.
  if (ImGuiWindow* w = ImGui::FindWindowByID(layer)) ImGui::BringWindowToDisplayFront(w);
  ImGui::SetCurrentContext(previous);
}

Id Context::background_layer() { return id("##tavro_background"); }

void Context::begin_frame() {
  // Must run once per pass, before any widget registers: a second call would replace the previous
  // records with an empty list.
  widgets_prev_ = std::move(widgets_now_);
  widgets_now_.clear();
  access_.begin_pass();
}

void Context::end_frame() {
  // Plug-ins run in registration order, before the log is cleared, so they can still read this
  // frame's events.
  for (auto& [name, plugin] : plugins_) plugin(*this);
  input_.end_frame();
}

void Context::feed_imgui_from_log() {
  ImGuiIO& io = ImGui::GetIO();
  // The log is read but not emptied, so code in the pass sees the same events. Later events
  // overwrite earlier state: a button's press and release in one log leave it up, so a click needs
  // two frames.
  for (const auto& e : input_.events()) {
    std::visit(
        [&](const auto& ev) {
          using T = std::decay_t<decltype(ev)>;
          if constexpr (std::is_same_v<T, KeyEvent>) {
            io.KeyCtrl = ev.modifiers.ctrl;
            io.KeyShift = ev.modifiers.shift;
            io.KeyAlt = ev.modifiers.alt;
            if (int slot = headless_slot(ev.key); slot >= 0) io.KeysDown[slot] = ev.pressed;
          } else if constexpr (std::is_same_v<T, TextEvent>) {
            io.AddInputCharactersUTF8(ev.text.c_str());
          } else if constexpr (std::is_same_v<T, PointerMoved>) {
            io.MousePos = {ev.position.x, ev.position.y};
          } else if constexpr (std::is_same_v<T, PointerButtonEvent>) {
            io.MousePos = {ev.position.x, ev.position.y};
            const int b = static_cast<int>(ev.button);
            // MouseDown has five entries, so a higher button number must not index it.
            if (b < 5) io.MouseDown[b] = ev.pressed;
          } else if constexpr (std::is_same_v<T, WheelEvent>) {
            io.MouseWheel += ev.delta.y;
            io.MouseWheelH += ev.delta.x;
          }
        },
        e);
  }
}

void Context::begin_headless_frame(Vec2 display_size, float delta_seconds) {
  make_current();
  ImGuiIO& io = ImGui::GetIO();
  io.DisplaySize = {display_size.x, display_size.y};
  // ImGui expects time to advance, so a zero or negative step becomes 1/60 s.
  io.DeltaTime = delta_seconds > 0.0F ? delta_seconds : 1.0F / 60.0F;
  // Input has to be in io before NewFrame, which works out clicks and key presses from it.
  feed_imgui_from_log();
  begin_frame();
  ImGui::NewFrame();
}

void Context::end_headless_frame() {
  make_current();
  // Render also ends the ImGui frame, so plug-ins run on a finished one.
  ImGui::Render();
  end_frame();
  ++*frame_number_;
  // Key releases only reach ImGui with the next frame's log; a headless press lasts one frame.
  ImGuiIO& io = ImGui::GetIO();
  for (bool& down : io.KeysDown) down = false;
  io.MouseWheel = 0;
  io.MouseWheelH = 0;
}

Id keyboard_held_id(Id window) { return id(window, "keyboard held"); }

}  // namespace tavro::gui
