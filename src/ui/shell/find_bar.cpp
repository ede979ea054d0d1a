// The find bar at the top right of the areas: the query box, which match the board is on, the
// previous and next buttons and the close button. Enter steps forward, Shift+Enter back; Escape
// closes the bar and keeps the query (the box never sees the Escape, which would put back the
// text it had when it took the keyboard).
#include "app/core/find_bar.h"

#include <imgui.h>
#include <imgui_stdlib.h>

#include <cstdint>
#include <string>
#include <vector>

#include "app/core/states.h"
#include "app/files/text.h"
#include "i18n/localizer.h"
#include "ui/frame/key_chord.h"
#include "ui/shell/passes.h"
#include "ui/toolkit/color.h"
#include "ui/toolkit/theme.h"
#include "ui/toolkit/widgets.h"

namespace tavro::shell::passes {

namespace {

// Letters typed with the key that opens the bar, or before its box takes the keyboard (the box is
// focused a frame or two later), are held and handed to the box once it has the keyboard, in
// their order: a quick typist loses none of them.
void hold_early_letters(gui::Context& ui, bool focus_asked, bool box_had_keyboard) {
  struct Early {
    bool awaiting = false;
    std::uint64_t asked_at = 0;
    std::vector<ImWchar> letters;
  };
  constexpr std::uint64_t WAIT_FRAMES = 10;
  auto& early = ui.memory().get_or_insert<Early>(gui::id("find bar early letters"));
  ImGuiIO& io = ImGui::GetIO();
  if (focus_asked) {
    early.awaiting = true;
    early.asked_at = ui.frame_number();
  }
  if (box_had_keyboard) {
    if (!early.letters.empty()) {
      std::vector<ImWchar> all = std::move(early.letters);
      all.insert(all.end(), io.InputQueueCharacters.begin(), io.InputQueueCharacters.end());
      io.InputQueueCharacters.resize(0);
      for (const ImWchar c : all) io.InputQueueCharacters.push_back(c);
    }
    early = Early{};
    return;
  }
  // The box never took the keyboard (a click went elsewhere): nothing is held any longer.
  if (early.awaiting && ui.frame_number() > early.asked_at + WAIT_FRAMES) early = Early{};
  if (!early.awaiting) return;
  // A bound of its own: nobody types a book before the box is focused.
  for (const ImWchar c : io.InputQueueCharacters)
    if (early.letters.size() < 256) early.letters.push_back(c);
  io.InputQueueCharacters.resize(0);
}

// A query longer than this is cut (at a character's start): nothing in a game record needs more.
constexpr std::size_t QUERY_LIMIT = 256;

void cut_query(std::string& q) {
  if (q.size() <= QUERY_LIMIT) return;
  std::size_t end = QUERY_LIMIT;
  while (end > 0 && (static_cast<unsigned char>(q[end]) & 0xC0) == 0x80) --end;
  q.resize(end);
}

// Whether a press of the key was among this frame's input.
bool pressed(const gui::Context& ui, keymap::Key key, bool& shift) {
  for (const auto& e : ui.input().events()) {
    const auto* k = std::get_if<gui::KeyEvent>(&e);
    if (k == nullptr || !k->pressed) continue;
    if (auto chord = key_chord(*k); chord && chord->key == key) {
      shift = k->modifiers.shift;
      return true;
    }
  }
  return false;
}
}  // namespace

void find_bar(FrameScope& scope) {
  app::App& app = scope.app;
  // The Tree areas drew this frame's reveal before this pass; a new one is handed on below.
  app.states_mut().find.reveal.reset();
  app::refresh_find(app);
  const bool had_box = app.view().states().find.box_active;
  if (!app.view().states().find.open) return;

  gui::Context& ui = scope.ui;
  const float z = ui.zoom();
  const ImGuiViewport* vp = ImGui::GetMainViewport();
  const ImVec2 corner{vp->WorkPos.x + vp->WorkSize.x - 12 * z,
                      vp->WorkPos.y + ImGui::GetFrameHeight() + 12 * z};
  ImGui::SetNextWindowPos(corner, ImGuiCond_Always, {1, 0});
  gui::Color fill = gui::theme_colors(ui).panel_fill;
  fill = {static_cast<std::uint8_t>(fill.r / 2), static_cast<std::uint8_t>(fill.g / 2),
          static_cast<std::uint8_t>(fill.b / 2), static_cast<std::uint8_t>(fill.a / 2)};
  ImGui::PushStyleColor(ImGuiCol_WindowBg, gui::to_imgui(fill));
  ImGui::PushStyleVar(ImGuiStyleVar_WindowPadding, {6 * z, 6 * z});
  ImGui::PushStyleVar(ImGuiStyleVar_WindowRounding, 6 * z);
  std::optional<int> step;
  bool close = false;
  if (ImGui::Begin("find bar", nullptr,
                   ImGuiWindowFlags_NoDecoration | ImGuiWindowFlags_AlwaysAutoResize |
                       ImGuiWindowFlags_NoSavedSettings | ImGuiWindowFlags_NoFocusOnAppearing)) {
    std::string query = app.view().states().find.search.query;
    const bool focus = app.view().states().find.search.focus_request;
    if (focus) ImGui::SetKeyboardFocusHere();
    hold_early_letters(ui, focus, app.view().states().find.box_active);
    const std::string hint = i18n::tr("files-find-hint");
    ImGui::SetNextItemWidth(180 * z);
    const bool entered = ImGui::InputTextWithHint(
        "##find bar query", hint.c_str(), &query,
        ImGuiInputTextFlags_EnterReturnsTrue | ImGuiInputTextFlags_AutoSelectAll);
    cut_query(query);
    gui::record_last_item(ui, gui::Role::TextField, hint, true, true, query);
    const bool active = ImGui::IsItemActive();
    bool shift = false;
    if (entered) {
      pressed(ui, keymap::Key::Enter, shift);
      step = shift || ImGui::GetIO().KeyShift ? -1 : 1;
      // Enter let go of the box; it takes the keyboard back at once.
      ImGui::SetKeyboardFocusHere(-1);
    }
    bool esc_shift = false;
    if ((active || had_box) && pressed(ui, keymap::Key::Escape, esc_shift)) close = true;
    {
      app::FindState& s = app.states_mut().find;
      s.search.query = query;
      s.search.focus_request = false;
      s.box_active = active || entered;
    }
    app::refresh_find(app);
    const auto& search = app.view().states().find.search;
    if (auto text = files::search::position_text(search)) {
      ImGui::SameLine();
      ImGui::AlignTextToFramePadding();
      ImGui::TextUnformatted(text->c_str());
    }
    const bool two = search.hits.size() >= 2;
    ImGui::SameLine();
    if (gui::button(ui, "\u2039", two)) step = -1;
    if (ImGui::IsItemHovered()) ImGui::SetTooltip("%s", i18n::tr("files-find-previous").c_str());
    ImGui::SameLine();
    if (gui::button(ui, "\u203a", two)) step = 1;
    if (ImGui::IsItemHovered()) ImGui::SetTooltip("%s", i18n::tr("files-find-next").c_str());
    ImGui::SameLine();
    if (ImGui::SmallButton("\u00d7")) close = true;
    gui::record_last_item(ui, gui::Role::Button, i18n::tr("files-find-close"), true, true);
    if (ImGui::IsItemHovered()) ImGui::SetTooltip("%s", i18n::tr("files-find-close").c_str());
  }
  ImGui::End();
  ImGui::PopStyleVar(2);
  ImGui::PopStyleColor();
  if (close) {
    app::close_find(app);
    return;
  }
  if (step) app::find_step(app, *step);
  app::hand_on_reveal(app);
}

}  // namespace tavro::shell::passes
