// How Open Recent shows a recent record: a name, the path on hover, greyed when the file is gone.
#include "ui/menus/recent_entries.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <fstream>

namespace tavro::ui::menus {
namespace {

namespace fs = std::filesystem;

TEST(RecentEntries, NamesAndWhetherTheFileIsThere) {
  const fs::path dir = fs::path(::testing::TempDir()) / "recent_entries";
  fs::remove_all(dir);
  fs::create_directories(dir / "folder");
  std::ofstream(dir / "game.sgf") << "(;)";
  const fs::path fifo = dir / "pipe.sgf";
  ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);
  struct Case {
    fs::path path;
    std::string text;
    bool usable;
  };
  const Case cases[] = {
      {dir / "game.sgf", "game.sgf", true},
      {dir / "gone.sgf", "gone.sgf", false},
      // A FIFO or a folder is looked up, never opened: neither is a record.
      {fifo, "pipe.sgf", false},
      {dir / "folder", "folder", false},
      // No file name: the whole path.
      {"/", "/", false},
      {dir / "folder" / "..", (dir / "folder" / "..").string(), false},
      // Bytes that are no UTF-8 are shown as replacement characters.
      {dir / "bad\xff.sgf", "bad\xEF\xBF\xBD.sgf", false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.path.string());
    const auto e = recent_entry(c.path);
    EXPECT_EQ(e.text, c.text);
    EXPECT_EQ(e.usable, c.usable);
  }
  EXPECT_EQ(recent_entry(dir / "game.sgf").hover, (dir / "game.sgf").string());
  // A 4 KB path is shown, not refused.
  const auto long_entry = recent_entry(dir / std::string(4096, 'a'));
  EXPECT_FALSE(long_entry.usable);
  EXPECT_EQ(long_entry.text.size(), 4096U);
  fs::remove_all(dir);
}

}  // namespace
}  // namespace tavro::ui::menus
