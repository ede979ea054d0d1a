#pragma once
// tests/support/kept_check.h: a run of painting an area keeps from frame to frame, checked
// against painting it afresh. Frames in which something changed elsewhere append the run again
// and leave the frame byte for byte as it was; each change of what the run shows paints it again,
// and every frame is the one a window that had kept nothing paints.
//
//   testing::expect_kept_as_painted_afresh(
//       [&] { g.changed_frame(); }, [&] { return kept()->repeated; },
//       [&] { g.ui().memory().put(id, gui::KeptPaint{}); }, changes);
#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <span>

#include "support/draw_list_bytes.h"

namespace tavro::testing {

struct KeptChange {
  const char* what;
  std::function<void()> make;
};

inline void expect_kept_as_painted_afresh(const std::function<void()>& changed_frame,
                                          const std::function<std::uint64_t()>& repeated,
                                          const std::function<void()>& forget,
                                          std::span<const KeptChange> changes) {
  // The frame drawn with nothing kept, for the state the frames before left.
  const auto afresh = [&] {
    forget();
    changed_frame();
    return frame_bytes();
  };
  changed_frame();
  const std::uint64_t before = repeated();
  const auto at_rest = frame_bytes();
  for (int i = 0; i < 3; ++i) changed_frame();
  EXPECT_EQ(repeated(), before + 3);
  EXPECT_TRUE(frame_bytes() == at_rest) << "appended again";
  EXPECT_TRUE(afresh() == at_rest) << "painted afresh";
  auto shown_before = at_rest;
  for (const KeptChange& c : changes) {
    c.make();
    for (int i = 0; i < 3; ++i) changed_frame();
    const auto shown = frame_bytes();
    EXPECT_FALSE(shown == shown_before) << c.what << ": the frame shows the change";
    EXPECT_TRUE(afresh() == shown) << c.what << ": as painted afresh";
    shown_before = shown;
  }
}

}  // namespace tavro::testing
