// A comment of megabytes in the Comment area is shown where it lies in the record: reaching its
// node, drawing it and leaving it copy none of it (every block of a megabyte or more the program
// asks for is counted, so the test measures work, not time). Typing into it, or into the node's
// title, writes back the whole note with the change.
#include <gtest/gtest.h>

#include <atomic>
#include <cstdlib>
#include <new>
#include <string>
#include <vector>

#include "app/core/command.h"
#include "i18n/localizer.h"
#include "support/gui_harness.h"
#include "support/huge_records.h"
#include "ui/panels/kit/line_builds.h"
#include "ui/toolkit/access.h"

namespace {
constexpr std::size_t BIG = std::size_t{1} << 20;
std::atomic<std::size_t> big_blocks{0};

void* counted(std::size_t size) {
  if (size >= BIG) big_blocks.fetch_add(1, std::memory_order_relaxed);
  if (void* p = std::malloc(size == 0 ? 1 : size)) return p;
  throw std::bad_alloc();
}
}  // namespace

void* operator new(std::size_t size) { return counted(size); }
void* operator new[](std::size_t size) { return counted(size); }
void operator delete(void* p) noexcept { std::free(p); }
void operator delete[](void* p) noexcept { std::free(p); }
void operator delete(void* p, std::size_t) noexcept { std::free(p); }
void operator delete[](void* p, std::size_t) noexcept { std::free(p); }

namespace tavro::ui::shell {
namespace {

using gui_testing::GuiHarness;

TEST(LongComment, ItsNodeIsShownWithoutACopyAndTypingWritesTheWholeNoteBack) {
  // Eight megabytes of note, one line after another.
  std::string note;
  while (note.size() < (std::size_t{8} << 20)) note += "a long note, line after line.\n";
  note += "end.";
  const std::string record = "(;GM[1]SZ[9];B[aa]C[first];W[bb]C[" + note + "];B[cc])";
  gui_testing::GuiOptions o;
  o.clock_step = std::chrono::milliseconds(16);
  GuiHarness g(o);
  g.harness().startup.sgf = g.harness().write_file("long.sgf", record);
  g.start();
  ASSERT_TRUE(g.frames_until([&] { return g.app().view().document().path.has_value(); }));
  g.settle();
  const auto& game = g.app().view().game();
  const auto end = game.line_end(game.root());
  const auto long_one = game.parent(end);
  ASSERT_TRUE(long_one.has_value());
  const auto before = game.parent(*long_one);
  ASSERT_TRUE(before.has_value());
  g.app().apply(app::session::SelectNode{*before});
  g.settle();

  const auto box = [&] {
    return g.find(toolkit::Role::TextField, i18n::tr("board-comment-note-name"));
  };
  // Reaching the node: the note is drawn where it lies in the stored comment, neither the App's
  // editor nor the box taking a copy.
  big_blocks = 0;
  g.app().apply(app::session::SelectNode{*long_one});
  g.settle();
  EXPECT_EQ(big_blocks.load(), 0u) << "blocks of a megabyte or more while the node was reached";
  ASSERT_NE(box(), nullptr);
  // A reader is told the start of the note, not all of it.
  EXPECT_LE(box()->value.size(), toolkit::ACCESS_VALUE_LIMIT);
  EXPECT_EQ(note.compare(0, 1000, box()->value, 0, 1000), 0);

  // Frames drawn afresh over it copy none of it.
  big_blocks = 0;
  for (int i = 0; i < 10; ++i) g.frame();
  EXPECT_EQ(big_blocks.load(), 0u) << "blocks of a megabyte or more in 10 frames at rest";

  // Leaving the node untouched writes nothing back and copies none of it.
  big_blocks = 0;
  g.app().apply(app::session::SelectNode{end});
  g.settle();
  EXPECT_EQ(big_blocks.load(), 0u) << "blocks of a megabyte or more while the node was left";
  EXPECT_FALSE(g.app().view().document().modified);

  const auto stored = [&] {
    return std::string(game.node(*long_one).first_value("C").value_or(""));
  };
  // A title typed on the node leaves its note as it is.
  g.app().apply(app::session::SelectNode{*long_one});
  g.settle();
  const auto title = g.find(toolkit::Role::TextField, i18n::tr("board-comment-title-name"));
  ASSERT_NE(title, nullptr);
  g.tap_at(title->bounds.center());
  g.settle();
  g.type("Joseki");
  g.settle();
  g.app().apply(app::session::SelectNode{end});
  g.settle();
  EXPECT_EQ(game.node(*long_one).name().value_or(""), "Joseki");
  EXPECT_TRUE(stored() == note) << "the note kept whole (" << stored().size() << " bytes)";

  // A character typed into the note: the node's comment is the note with it.
  g.app().apply(app::session::SelectNode{*long_one});
  g.settle();
  ASSERT_NE(box(), nullptr);
  g.tap_at(box()->bounds.center());
  g.settle();
  g.type("Z");
  g.settle();
  const std::string after = stored();
  ASSERT_EQ(after.size(), note.size() + 1);
  const auto z = after.find('Z');
  ASSERT_NE(z, std::string::npos);
  EXPECT_TRUE(after.substr(0, z) + after.substr(z + 1) == note);
  EXPECT_TRUE(g.app().view().document().modified);
}

TEST(LongComment, TheTreeKeepsAValueWholeUpToItsLimitAndCutsALongerOneOnACharacter) {
  const std::size_t limit = toolkit::ACCESS_VALUE_LIMIT;
  struct Case {
    const char* name;
    std::string value;
    bool whole;
  };
  const std::string kana = "\xE3\x81\x82";  // three bytes
  const Case cases[] = {
      {"empty", "", true},
      {"short", "a note", true},
      {"at the limit", std::string(limit, 'a'), true},
      {"one byte over", std::string(limit + 1, 'a'), false},
      {"three-byte characters over",
       [&] {
         std::string s;
         while (s.size() <= limit + 10) s += kana;
         return s;
       }(),
       false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    const std::string kept = toolkit::access_value(c.value);
    if (c.whole) {
      EXPECT_EQ(kept, c.value);
      continue;
    }
    EXPECT_LE(kept.size(), limit);
    ASSERT_TRUE(kept.ends_with("\xE2\x80\xA6"));
    const std::string head = kept.substr(0, kept.size() - 3);
    EXPECT_EQ(c.value.compare(0, head.size(), head), 0);
    // The cut falls between characters.
    EXPECT_EQ(head.size() % (c.value[0] == 'a' ? 1 : 3), 0u);
    EXPECT_GT(head.size(), limit - 8);
  }
}

// A line of a few hundred thousand moves: the areas that read the whole line (the chart, the
// Moves list, the Summary, the players' clocks) make their records of it one a frame, each frame
// asking for the next at once, and once the window rests every one of them is drawn; the Moves
// list's heading, missing from the first frame that shows the record, is there.
TEST(LongLine, TheAreasMakeTheirRecordsOfALongLineOneAFrameAndAllAreDrawn) {
  const std::size_t moves = ui::panels::kit::LONG_LINE * 2;
  gui_testing::GuiOptions o;
  o.window = {1500, 950};
  GuiHarness g(o);
  g.harness().startup.settings.ui.experience = settings::Experience::Advanced;
  g.harness().startup.sgf = g.harness().write_file("line.sgf", testing::main_line_record(moves));
  g.start();
  ASSERT_TRUE(g.frames_until([&] { return g.app().view().document().path.has_value(); }));
  const std::string heading = i18n::tr("board-position-column-loss");
  std::vector<bool> heading_painted{g.painted(heading)};
  int asked_at_once = 0;
  for (int i = 0;
       i < 20 && g.repaint_asked() && g.repaint_delay() && g.repaint_delay()->count() == 0; ++i) {
    ++asked_at_once;
    g.frame();
    heading_painted.push_back(g.painted(heading));
  }
  EXPECT_GE(asked_at_once, 2) << "the areas take a frame each";
  EXPECT_LT(asked_at_once, 20) << "and the window comes to rest";
  EXPECT_FALSE(heading_painted.front()) << "the first frame leaves the Moves list for a later one";
  EXPECT_TRUE(heading_painted.back());
}

}  // namespace
}  // namespace tavro::ui::shell
