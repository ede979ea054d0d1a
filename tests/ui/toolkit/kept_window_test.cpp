// A kept child window put back in a later frame, and the frames a span asked for held aside while
// it draws.
#include "ui/toolkit/kept_window.h"

#include <gtest/gtest.h>
#include <imgui.h>

#include <chrono>
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "ui/toolkit/access.h"
#include "ui/toolkit/context.h"
#include "ui/toolkit/paced_repaint.h"

namespace tavro::ui::toolkit {
namespace {

using namespace std::chrono_literals;

TEST(HeldRepaints, ASpanSaysWhetherItAskedAndLosesNothingAskedBefore) {
  struct Case {
    const char* what;
    std::function<void(Context&)> before, span;
    bool asked;
  };
  const auto none = [](Context&) {};
  const std::vector<Case> cases = {
      {"nothing", none, none, false},
      {"a frame at once", none, [](Context& ui) { ui.request_repaint(); }, true},
      {"a frame later", none, [](Context& ui) { ui.request_repaint_after(200ms); }, true},
      {"a paced frame", none, [](Context& ui) { request_paced_repaint(ui); }, true},
      {"asked before only", [](Context& ui) { ui.request_repaint_after(50ms); }, none, false},
      {"asked before and in it", [](Context& ui) { ui.request_repaint(); },
       [](Context& ui) { ui.request_repaint_after(200ms); }, true},
  };
  for (const Case& c : cases) {
    Context ui;
    c.before(ui);
    const auto asked_before = ui.asked_repaint_delay();
    const bool paced_before = ui.memory().get<bool>(paced_repaint_slot()) != nullptr;
    const HeldRepaints held = hold_repaints(ui);
    EXPECT_FALSE(ui.asked_repaint_delay()) << c.what;
    c.span(ui);
    EXPECT_EQ(release_repaints(ui, held), c.asked) << c.what;
    // What was asked before is still asked, no later than before.
    if (asked_before) {
      ASSERT_TRUE(ui.asked_repaint_delay()) << c.what;
      EXPECT_LE(*ui.asked_repaint_delay(), *asked_before) << c.what;
    }
    if (!asked_before && !c.asked) {
      EXPECT_FALSE(ui.asked_repaint_delay()) << c.what;
    }
    if (paced_before) {
      EXPECT_TRUE(take_paced_repaint(ui)) << c.what;
    }
  }
}

// One frame of a window holding a child with a child of its own, drawn by `body` or put back.
struct Drawing {
  Context ui;
  std::optional<KeptWindow> kept;
  int drawn = 0;
  std::vector<std::uint64_t> sources;  // each list's, as the frame ended

  // A frame that puts the kept area back and leaves the host window open; whether it was put back.
  bool put_back_begun() {
    ui.begin_headless_frame({400, 300});
    ImGui::SetNextWindowPos({0, 0});
    ImGui::SetNextWindowSize({400, 300});
    ImGui::Begin("host", nullptr, ImGuiWindowFlags_NoDecoration);
    ImGui::SetCursorScreenPos({20, 20});
    ImGui::BeginChild("area", {200, 150}, false, ImGuiWindowFlags_NoScrollbar);
    const bool fit = kept && fits(*kept, current_window());
    EXPECT_TRUE(fit);
    if (fit) begin_kept_children(*kept);
    ImGui::EndChild();
    return fit && put_back(*kept);
  }
  void end() {
    ImGui::End();
    ui.end_headless_frame();
  }

  std::string frame(bool put_back_now) {
    ui.begin_headless_frame({400, 300});
    ImGui::SetNextWindowPos({0, 0});
    ImGui::SetNextWindowSize({400, 300});
    ImGui::Begin("host", nullptr, ImGuiWindowFlags_NoDecoration);
    const SpanMark mark = mark_span();
    ImGui::SetCursorScreenPos({20, 20});
    ImGui::BeginChild("area", {200, 150}, false, ImGuiWindowFlags_NoScrollbar);
    const Id w = current_window();
    const bool back = put_back_now && kept && fits(*kept, w);
    if (back) {
      begin_kept_children(*kept);
    } else {
      ++drawn;
      ImGui::GetWindowDrawList()->AddRectFilled({25, 25}, {60, 60}, 0xff00ff00);
      ImGui::BeginChild("list", {120, 60}, true);
      for (int i = 0; i < 12; ++i) ImGui::TextUnformatted(("row " + std::to_string(i)).c_str());
      ImGui::EndChild();
      ImGui::GetWindowDrawList()->AddCircle({150, 120}, 20, 0xffff0000);
    }
    ImGui::EndChild();
    if (back) {
      EXPECT_TRUE(put_back(*kept));
    } else {
      kept = keep_window(mark, w);
    }
    ImGui::End();
    ui.end_headless_frame();
    std::string out;
    const ImDrawData* data = ImGui::GetDrawData();
    sources.clear();
    for (int i = 0; i < data->CmdListsCount; ++i) {
      const ImDrawList* l = data->CmdLists[i];
      sources.push_back(put_back_source(l, static_cast<std::size_t>(l->VtxBuffer.Size),
                                        static_cast<std::size_t>(l->IdxBuffer.Size)));
      out += l->_OwnerName;
      for (const ImDrawCmd& c : l->CmdBuffer) {
        out.append(reinterpret_cast<const char*>(&c.ClipRect), sizeof c.ClipRect);
        out += std::to_string(c.ElemCount) + "/" + std::to_string(c.IdxOffset);
      }
      out.append(reinterpret_cast<const char*>(l->VtxBuffer.Data),
                 sizeof(ImDrawVert) * static_cast<std::size_t>(l->VtxBuffer.Size));
      out.append(reinterpret_cast<const char*>(l->IdxBuffer.Data),
                 sizeof(ImDrawIdx) * static_cast<std::size_t>(l->IdxBuffer.Size));
    }
    return out;
  }
};

TEST(KeptWindow, PutBackLeavesTheDrawDataAndTheWindowsOfAFrameThatDrewThem) {
  Drawing d;
  (void)d.frame(false);
  (void)d.frame(false);
  const std::string drawn = d.frame(false);
  ASSERT_TRUE(d.kept);
  ASSERT_EQ(d.kept->children.size(), 1U);
  EXPECT_GT(kept_bytes(*d.kept), 0U);
  const int bodies = d.drawn;
  EXPECT_EQ(d.frame(true), drawn);
  EXPECT_EQ(d.frame(true), drawn);
  EXPECT_EQ(d.drawn, bodies);
  // A frame that draws again after put-back frames draws the same: nothing of the windows moved.
  EXPECT_EQ(d.frame(false), drawn);
}

// A list put back names the bytes it was copied from, the same in every frame that puts them
// back; a list drawn names none, nor one drawn into after it was put back, whose kept bytes are
// then gone.
TEST(KeptWindow, AListPutBackNamesTheBytesItHolds) {
  Drawing d;
  for (int i = 0; i < 3; ++i) (void)d.frame(false);
  ASSERT_TRUE(d.kept);
  ASSERT_EQ(d.sources.size(), 3U);  // the host, the area, the list in it
  EXPECT_EQ(d.sources, std::vector<std::uint64_t>(3, 0));
  (void)d.frame(true);
  const std::vector<std::uint64_t> first = d.sources;
  EXPECT_EQ(first[0], 0U) << "the host is drawn";
  EXPECT_NE(first[1], 0U);
  EXPECT_NE(first[2], 0U);
  EXPECT_NE(first[1], first[2]);
  (void)d.frame(true);
  EXPECT_EQ(d.sources, first);
  // Kept again from a frame that drew: other bytes, another name.
  (void)d.frame(false);
  EXPECT_EQ(d.sources, std::vector<std::uint64_t>(3, 0));
  (void)d.frame(true);
  EXPECT_NE(d.sources[1], 0U);
  EXPECT_NE(d.sources[1], first[1]);

  // Drawn into after it was put back: it holds more than the kept bytes.
  ASSERT_TRUE(d.put_back_begun());
  ImGui::BeginChild("area", {200, 150}, false, ImGuiWindowFlags_NoScrollbar);
  ImGui::GetWindowDrawList()->AddRectFilled({30, 30}, {40, 40}, 0xffffffff);
  ImGui::EndChild();
  d.end();
  const ImDrawData* data = ImGui::GetDrawData();
  ASSERT_EQ(data->CmdListsCount, 3);
  const ImDrawList* area = data->CmdLists[1];
  EXPECT_EQ(put_back_source(area, static_cast<std::size_t>(area->VtxBuffer.Size),
                            static_cast<std::size_t>(area->IdxBuffer.Size)),
            0U);

  // The kept bytes were lent to that list for the frame and drawn into there: they are never put
  // back again, and a frame that draws shows nothing of what was drawn into them.
  EXPECT_FALSE(d.put_back_begun());
  d.end();
  Drawing fresh;
  (void)fresh.frame(false);
  (void)fresh.frame(false);
  const std::string drawn = fresh.frame(false);
  (void)d.frame(false);
  EXPECT_EQ(d.frame(false), drawn);
  EXPECT_EQ(d.frame(true), drawn);
}

TEST(KeptWindow, NothingIsKeptOfAWindowUnderThePointerOrOfASpanThatDrewElsewhere) {
  {
    Drawing d;
    (void)d.frame(false);
    d.ui.input().push(PointerMoved{{80, 60}});
    (void)d.frame(false);
    (void)d.frame(false);
    EXPECT_FALSE(d.kept) << "under the pointer";
  }
  {
    Context ui;
    for (int i = 0; i < 3; ++i) {
      ui.begin_headless_frame({400, 300});
      ImGui::Begin("host");
      const SpanMark mark = mark_span();
      ImGui::BeginChild("area", {200, 150});
      const Id w = current_window();
      ImGui::GetForegroundDrawList()->AddLine({0, 0}, {10, 10}, 0xffffffff);
      ImGui::EndChild();
      EXPECT_FALSE(keep_window(mark, w)) << "drew on the foreground";
      ImGui::End();
      ui.end_headless_frame();
    }
  }
}

// A span keeps the access nodes it appended; one that changes a node of before it (adding one
// again under its id, or taking it to change) would be put back without that change, and is told.
TEST(AccessWatch, ASpanIsToldWhenItChangesANodeOfBeforeIt) {
  struct Case {
    const char* what;
    std::function<void(AccessTree&)> span;
    bool touched;
  };
  const std::vector<Case> cases = {
      {"nothing", [](AccessTree&) {}, false},
      {"a node of its own", [](AccessTree& t) { t.add(make_node(30, Role::Button, "new")); },
       false},
      {"its own node added again",
       [](AccessTree& t) {
         t.add(make_node(30, Role::Button, "new"));
         t.add(make_node(30, Role::Button, "newer"));
         (void)t.find(30);
       },
       false},
      {"a node of before added again",
       [](AccessTree& t) { t.add(make_node(10, Role::Button, "changed")); }, true},
      {"a node of before taken to change", [](AccessTree& t) { t.find(20)->value = "2"; }, true},
      {"a node of before read", [](AccessTree& t) { (void)std::as_const(t).find(20); }, false},
  };
  for (const Case& c : cases) {
    AccessTree tree;
    tree.begin_pass();
    tree.add(make_node(10, Role::Group, "area"));
    tree.add(make_node(20, Role::Label, "before"));
    tree.watch_before(tree.nodes().size());
    c.span(tree);
    EXPECT_EQ(tree.touched_before(), c.touched) << c.what;
    // A new pass watches nothing.
    tree.begin_pass();
    tree.add(make_node(10, Role::Group, "area"));
    tree.add(make_node(10, Role::Group, "area"));
    EXPECT_FALSE(tree.touched_before()) << c.what;
  }
}

}  // namespace
}  // namespace tavro::ui::toolkit
