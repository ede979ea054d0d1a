// The pointer's shape over widgets and the backdrop beneath a context menu, on a headless context:
// the hand rule as a table, then through frames with a real ImGui hover test.
#include "ui/toolkit/pointer.h"

#include <gtest/gtest.h>
#include <imgui.h>

#include <functional>

#include "ui/toolkit/context.h"
#include "ui/toolkit/pointer_rule.h"
#include "ui/toolkit/widgets.h"

namespace {

using namespace tavro::ui::toolkit;

TEST(PointerRule, TheHandGoesOverEnabledClickOnlyWidgetsThatAreNoSurface) {
  struct Case {
    const char* name;
    std::vector<HoveredWidget> hovered;
    std::vector<Id> surfaces;
    bool hand;
  };
  // One hovered widget that qualifies is enough, whatever else lies under the pointer: with 7 and
  // 8 hovered and 7 listed as a surface, 8 still brings the hand. A widget that also senses drags
  // does not qualify, nor does one that senses no click.
  const Case cases[] = {
      {"nothing hovered", {}, {}, false},
      {"a button", {{.id = 1, .click = true}}, {}, true},
      {"a disabled button", {{.id = 1, .click = true, .enabled = false}}, {}, false},
      {"a slider senses drags", {{.id = 1, .click = true, .drag = true}}, {}, false},
      {"a label senses nothing", {{.id = 1}}, {}, false},
      {"an area body", {{.id = 7, .click = true}}, {7}, false},
      {"a button over an area body",
       {{.id = 7, .click = true}, {.id = 8, .click = true}},
       {7},
       true},
      {"a disabled button, then an enabled one",
       {{.id = 1, .click = true, .enabled = false}, {.id = 2, .click = true}},
       {},
       true},
  };
  for (const auto& c : cases) EXPECT_EQ(hand_over(c.hovered, c.surfaces), c.hand) << c.name;
}

TEST(PointerRule, SurfacesOfAnotherPassCountAsNone) {
  // The ids count only for the pass they were recorded in: asked for pass 4 both come back, asked
  // for pass 5 none do, and a null entry reads as an empty one.
  const PointerSurfaces entry{.pass = 4, .ids = {3, 5}};
  EXPECT_EQ(surfaces_of(&entry, 4).size(), 2u);
  EXPECT_TRUE(surfaces_of(&entry, 5).empty());
  EXPECT_TRUE(surfaces_of(nullptr, 4).empty());
}

// Runs frames with the pointer at `at`; `body` draws inside one window at the top left.
struct Frames {
  Context ui;
  // Over the button that the tests draw from {10, 10}, and inside the 400 by 300 panel.
  Vec2 at{40, 20};
  // Leaves the frame open, so each call needs one end() after it. Passing false for `rule` lets
  // the caller add layers before running pointer_surfaces itself.
  void frame(const std::function<void()>& body, bool rule = true) {
    ui.input().push(PointerMoved{at});
    ui.begin_headless_frame({800, 600});
    ImGui::SetNextWindowPos({0, 0});
    ImGui::SetNextWindowSize({400, 300});
    ImGui::Begin("panel", nullptr, ImGuiWindowFlags_NoDecoration);
    body();
    ImGui::End();
    // Runs after the body, once its widgets, surfaces and cursor requests are known.
    if (rule) pointer_surfaces(ui);
  }
  Cursor end() {
    const Cursor c = ui.cursor();
    ui.end_headless_frame();
    return c;
  }
};

TEST(PointerShape, AButtonGetsTheHandUnlessDisabledOrASurfaceOrShapedAlready) {
  struct Case {
    const char* name;
    bool enabled;
    bool surface;
    std::optional<Cursor> asked;
    Cursor shown;
  };
  const Case cases[] = {
      {"enabled button", true, false, std::nullopt, Cursor::Hand},
      {"disabled button", false, false, std::nullopt, Cursor::Default},
      {"an area body", true, true, std::nullopt, Cursor::Default},
      {"a caller's resize arrow", true, false, Cursor::ResizeHorizontal, Cursor::ResizeHorizontal},
  };
  for (const auto& c : cases) {
    Frames f;
    Cursor shown = Cursor::Default;
    // ImGui finds the hovered window among those of the frame before, so the first frame cannot
    // show the hand yet. Only the last frame's shape is compared.
    for (int i = 0; i < 3; ++i) {
      f.frame([&] {
        ImGui::SetCursorScreenPos({10, 10});
        button(f.ui, "Analyse", c.enabled);
        // Must directly follow the button, or last_item_id() would name another item.
        if (c.surface) add_pointer_surface(f.ui, last_item_id());
        if (c.asked) f.ui.set_cursor(*c.asked);
      });
      shown = f.end();
    }
    EXPECT_EQ(shown, c.shown) << c.name;
  }
}

TEST(PointerShape, OffTheWidgetsTheArrowStaysAndARequestLastsOneFrame) {
  Frames f;
  // Still inside the panel, but far from the button.
  f.at = {300, 250};
  for (int i = 0; i < 2; ++i) {
    f.frame([&] {
      ImGui::SetCursorScreenPos({10, 10});
      button(f.ui, "Analyse");
      if (i == 0) f.ui.set_cursor(Cursor::Grab);
    });
    EXPECT_EQ(f.end(), i == 0 ? Cursor::Grab : Cursor::Default);
  }
}

// Draws the panel's button and, while `menu` is set, opens a context menu at the far side.
struct MenuFrames : Frames {
  int presses = 0;
  bool menu = false;
  // Calls to context_menu_backdrop in each frame; two of them must still give one layer.
  int backdrops = 1;
  void draw() {
    frame(
        [&] {
          ImGui::SetCursorScreenPos({10, 10});
          if (button(ui, "Analyse")) ++presses;
          // Clearing `menu` does not close an open popup, it only stops it from being opened
          // again; a press beside it has to do the closing.
          if (menu && !ImGui::IsPopupOpen("context")) ImGui::OpenPopup("context");
          ImGui::SetNextWindowPos({250, 150});
          if (ImGui::BeginPopup("context")) {
            ImGui::TextUnformatted("Copy");
            ImGui::EndPopup();
          }
        },
        false);
    // After the panel has ended and before the pointer rule, while the frame is still open.
    for (int i = 0; i < backdrops; ++i) context_menu_backdrop(ui);
    pointer_surfaces(ui);
    end();
  }
  // Press and release go into separate frames, so a click takes two draws.
  void click() {
    ui.input().push(PointerButtonEvent{
        .button = PointerButton::Primary, .pressed = true, .position = at, .modifiers = {}});
    draw();
    ui.input().push(PointerButtonEvent{
        .button = PointerButton::Primary, .pressed = false, .position = at, .modifiers = {}});
    draw();
  }
  int layers_named(Id layer) {
    int n = 0;
    for (const auto& l : ui.paint_order()) n += l.id == layer && l.visible ? 1 : 0;
    return n;
  }
};

TEST(ContextMenuBackdrop, WithAMenuOpenAPressBesideItReachesNoPanel) {
  MenuFrames f;
  // Gives ImGui a panel to hover before the first press arrives.
  f.draw();
  f.click();
  EXPECT_EQ(f.presses, 1) << "with no popup open a click reaches the panel";
  f.menu = true;
  f.draw();
  f.draw();
  ASSERT_TRUE(f.ui.popup_open());
  // Otherwise the next draw would open the menu again after the press had closed it.
  f.menu = false;
  f.click();
  EXPECT_EQ(f.presses, 1) << "the press beside the menu reached the panel";
  EXPECT_FALSE(f.ui.popup_open()) << "the press beside the menu closes it";
  f.draw();
  f.click();
  EXPECT_EQ(f.presses, 2) << "with the menu closed the panel gets its clicks again";
}

TEST(ContextMenuBackdrop, IsAddedOncePerPassAndOnlyWithAPopupOpen) {
  MenuFrames f;
  f.backdrops = 2;
  // The count of 1 further down shows that this name is the right one, without which the count of
  // 0 would prove nothing.
  const Id backdrop = id("##context_menu_backdrop");
  f.draw();
  f.draw();
  EXPECT_EQ(f.layers_named(backdrop), 0) << "no popup: no backdrop";
  f.menu = true;
  f.draw();
  f.draw();
  EXPECT_EQ(f.layers_named(backdrop), 1);
  // Beneath the popup, above the panel.
  const auto order = f.ui.paint_order();
  std::size_t panel = 0;
  std::size_t under = 0;
  std::size_t popup = 0;
  // Positions in paint order, where a later layer lies above an earlier one. The last match is
  // kept, so `popup` ends as the topmost foreground layer.
  for (std::size_t i = 0; i < order.size(); ++i) {
    if (order[i].id == id("panel")) panel = i;
    if (order[i].id == backdrop) under = i;
    if (order[i].order == LayerOrder::Foreground) popup = i;
  }
  EXPECT_LT(panel, under);
  EXPECT_LT(under, popup);
}

}  // namespace
