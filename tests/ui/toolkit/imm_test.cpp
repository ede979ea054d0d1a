// The immediate-mode layer on a headless GUI context: the parts that do more than forward a call —
// a text field's callback reached through ImGui's with the caller's data, the list clipper kept in
// place, and the input state read and written back.
#include "ui/toolkit/imm.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "ui/toolkit/context.h"
#include "ui/toolkit/input.h"

namespace {

using namespace tavro::ui::toolkit;

struct Replace {
  std::string with;
  int calls = 0;
  bool saw_always = false;
};

int replace_text(InputTextCallbackData* data) {
  auto* r = static_cast<Replace*>(data->user_data());
  ++r->calls;
  r->saw_always = data->event_flag() == InputTextFlags::CallbackAlways;
  if (std::string(data->buf(), static_cast<std::size_t>(data->buf_text_len())) == r->with) return 0;
  data->delete_chars(0, data->buf_text_len());
  data->insert_chars(0, r->with.c_str(), r->with.c_str() + r->with.size());
  return 0;
}

TEST(Imm, ATextFieldsCallbackGetsTheCallersDataAndItsEditsReachTheText) {
  Context ui;
  std::string text = "old";
  Replace replace{.with = "new text"};
  for (int frame = 0; frame < 3; ++frame) {
    ui.begin_headless_frame({400, 300});
    begin_window("Form");
    if (frame == 0) set_keyboard_focus_here();
    input_text("##field", &text, InputTextFlags::CallbackAlways, &replace_text, &replace);
    end_window();
    ui.end_headless_frame();
  }
  EXPECT_GT(replace.calls, 0);
  EXPECT_TRUE(replace.saw_always);
  EXPECT_EQ(text, "new text");
}

TEST(Imm, TheListClipperShowsTheVisibleRowsOnce) {
  Context ui;
  std::vector<int> shown;
  for (int frame = 0; frame < 2; ++frame) {
    shown.clear();
    ui.begin_headless_frame({400, 300});
    begin_window("List", nullptr, WindowFlags::NoTitleBar | WindowFlags::NoSavedSettings);
    begin_child("rows", {200, 100});
    ListClipper clipper;
    clipper.begin(1000, 10.0F);
    while (clipper.step()) {
      for (int i = clipper.display_start(); i < clipper.display_end(); ++i) {
        shown.push_back(i);
        dummy({10, 10});
      }
    }
    end_child();
    end_window();
    ui.end_headless_frame();
  }
  ASSERT_FALSE(shown.empty());
  EXPECT_EQ(shown.front(), 0);
  EXPECT_LT(shown.size(), 30u);  // a child 100 high of rows 10 high: not the thousand rows
  for (std::size_t k = 1; k < shown.size(); ++k) EXPECT_EQ(shown[k], shown[k - 1] + 1);
}

TEST(Imm, TheInputStateIsReadAndTheTypedQueueWrittenBack) {
  Context ui;
  ui.input().push(TextEvent{"ab"});
  ui.begin_headless_frame({640, 480});
  EXPECT_EQ(io().display_size(), (Vec2{640, 480}));
  EXPECT_EQ(io().input_queue_characters(), (std::vector<Wchar>{'a', 'b'}));
  io().set_input_queue_characters({'b'});
  EXPECT_EQ(io().input_queue_characters(), (std::vector<Wchar>{'b'}));
  io().set_mouse_wheel(2.5F);
  EXPECT_EQ(io().mouse_wheel(), 2.5F);
  ui.end_headless_frame();
}

}  // namespace
