/*
 * Feeds fixed text and small temporary folders to the helpers for places, links, pasted records,
 * dates and installed models, and compares exact results. The mount table and the user folder list
 * are passed in as strings, so those cases do not depend on the machine's own drives or settings.
 * Refusals are checked as well: they come back as an empty result, or for links as a typed reason.
 */
#include "app/files/places.h"

#include "app/files/dates.h"
#include "app/files/models.h"
#include "support.h"

namespace tavro::app::files {
namespace {

using tavro::testing::TempDir;
using tavro::testing::write_file;

TEST(Places, MountTableFixture) {
  const std::string mounts =
      "/dev/sda1 / ext4 rw 0 0\n"
      "/dev/sdb1 /run/media/ana/MY\\040STICK vfat rw 0 0\r\n"
      "/dev/sdb2 /run/media/ana/MY\\040STICK/inner vfat rw 0 0\n"
      "/dev/sdc1 /media/ana/CARD vfat rw 0 0\n"
      "/dev/sdc1 /media/ana/CARD vfat rw 0 0\n"
      "/dev/sdd1 /mnt/backup ext4 rw 0 0\n"
      "/dev/sde1 /run/media/bob/THEIRS vfat rw 0 0\n"
      "tmpfs /tmp tmpfs rw 0 0\n"
      "garbage-without-a-space\n"
      "/dev/x /mnt/odd\\\\name\\9x ext4 rw 0 0\n";
  using V = std::vector<std::filesystem::path>;
  EXPECT_EQ(places::removable_drives(mounts, "ana"),
            (V{"/", "/run/media/ana/MY STICK", "/media/ana/CARD", "/mnt/backup",
               "/mnt/odd\\\\name\\9x"}));
  EXPECT_EQ(places::removable_drives(mounts, std::nullopt),
            (V{"/", "/mnt/backup", "/mnt/odd\\\\name\\9x"}));
  EXPECT_EQ(places::removable_drives("", "ana"), (V{"/"}));
}

class PlacesEnglish : public testing::English {};

TEST_F(PlacesEnglish, DrivesAndUserFolders) {
  auto drives = places::drive_places({"/", "/media/ana/STICK"});
  ASSERT_EQ(drives.size(), 2u);
  EXPECT_EQ(drives[0].label, "Computer");
  EXPECT_EQ(drives[1].label, "STICK");
  EXPECT_EQ(drives[1].kind, PlaceKind::Drive);

  TempDir home;
  // No Music folder is made although the list below names one. The documents folder is called
  // Docs, which shows that the label Documents comes from the XDG key and not from the folder's
  // name.
  for (const char* d : {"Desktop", "Docs", "Pictures"}) std::filesystem::create_directory(home / d);
  auto list = places::system_places(
      home.path(),
      "# comment\nXDG_DESKTOP_DIR=\"$HOME/Desktop\"\nXDG_DOCUMENTS_DIR=\"$HOME/Docs\"\n"
      "XDG_MUSIC_DIR=\"$HOME/Music\"\nXDG_PICTURES_DIR=\"$HOME/Pictures\"\n");
  std::vector<std::string> labels;
  std::vector<PlaceKind> kinds;
  for (const auto& p : list) {
    labels.push_back(p.label);
    kinds.push_back(p.kind);
  }
  EXPECT_EQ(labels, (std::vector<std::string>{"Home", "Desktop", "Documents", "Pictures"}));
  EXPECT_EQ(kinds, (std::vector<PlaceKind>{PlaceKind::Home, PlaceKind::Desktop,
                                           PlaceKind::Documents, PlaceKind::Pictures}));
  EXPECT_TRUE(places::system_places(std::nullopt, "").empty());
}

TEST(Places, StartFolder) {
  TempDir dir;
  std::filesystem::create_directory(dir / "games");
  write_file(dir / "games" / "a.sgf", "x");
  EXPECT_EQ(places::start_folder(dir / "games" / "a.sgf", {}), dir / "games");
  // The file's folder is gone, so the fallbacks are tried in order: the empty one is passed over
  // and the existing folder wins.
  EXPECT_EQ(places::start_folder(dir / "gone" / "a.sgf", {std::nullopt, dir.path()}), dir.path());
  EXPECT_EQ(places::start_folder(std::nullopt, {dir / "missing"}), "/");
}

TEST(Links, Syntax) {
  using R = links::LinkRefusal;
  struct Case {
    const char* text;
    std::optional<R> refusal;
  };
  // A scheme starts with a letter and goes on with letters, digits, +, - or a dot, so 1http and
  // ht_tp are no links at all, while git+ssh is well formed and gets the other reason. The bytes
  // e3 80 80 are U+3000, a wide space, refused inside a link like the plain one.
  const Case cases[] = {
      {"  https://www.dragongoserver.net/sgf.php?gid=123  ", std::nullopt},
      {"https://example.org/a b", R::NoLinkSyntax},
      {"www.example.org/game.sgf", R::NoLinkSyntax},
      {"1http://example.org/x", R::NoLinkSyntax},
      {"https://", R::NoLinkSyntax},
      {"://example.org", R::NoLinkSyntax},
      {"ht_tp://example.org/x", R::NoLinkSyntax},
      {"git+ssh://example.org/x", R::NotARecordAddress},
      {"https://example.org/\xe3\x80\x80x", R::NoLinkSyntax},
  };
  for (const auto& c : cases) {
    auto r = links::link_from_text(c.text);
    if (c.refusal) {
      ASSERT_FALSE(r) << c.text;
      EXPECT_EQ(r.error(), *c.refusal) << c.text;
    } else {
      ASSERT_TRUE(r) << c.text;
      EXPECT_EQ(*r, "https://www.dragongoserver.net/sgf.php?gid=123");
    }
  }
  // A link of megabytes is no link: it is read as a record, away from the interface thread.
  const std::string base = "https://www.dragongoserver.net/sgf.php?gid=";
  // Padded to exactly MAX_LINK_BYTES, the link still passes: the limit is inclusive.
  EXPECT_TRUE(links::link_from_text(base + std::string(links::MAX_LINK_BYTES - base.size(), '1')));
  auto huge = links::link_from_text(base + std::string(10U << 20, '1'));
  ASSERT_FALSE(huge);
  EXPECT_EQ(huge.error(), R::NoLinkSyntax);
}

TEST(Paste, RecordFragments) {
  auto one = paste::record_fragments("(;GM[1]FF[4]SZ[19];B[pd];W[dp])");
  ASSERT_TRUE(one);
  // The root holds nothing but GM, FF and SZ, so it is dropped: B[pd] becomes the top node, with
  // W[dp] as its one child.
  ASSERT_EQ(one->size(), 1u);
  EXPECT_TRUE(game::props::has((*one)[0].properties, "B"));
  EXPECT_EQ((*one)[0].children.size(), 1u);

  auto plain = paste::record_fragments("(;B[aa];W[bb])");
  ASSERT_TRUE(plain);
  EXPECT_TRUE(game::props::has((*plain)[0].properties, "B"));

  auto kept = paste::record_fragments("(;GM[1]SZ[19]C[note];B[aa])(;SZ[9];W[cc])");
  ASSERT_TRUE(kept);
  // The comment keeps the first root, with SZ taken out; the second root held SZ alone, so W[cc]
  // moves up.
  ASSERT_EQ(kept->size(), 2u);
  EXPECT_TRUE(game::props::has((*kept)[0].properties, "C"));
  EXPECT_FALSE(game::props::has((*kept)[0].properties, "SZ"));
  EXPECT_TRUE(game::props::has((*kept)[1].properties, "W"));

  EXPECT_FALSE(paste::record_fragments("(;GM[1]SZ[19])"));
  EXPECT_FALSE(paste::record_fragments("(;C[never closed"));
  EXPECT_TRUE(paste::looks_like_record("(;GM[1]SZ[19];B[aa])"));
  // A bare move without GM or SZ is not enough here, though record_fragments above takes such
  // text.
  EXPECT_FALSE(paste::looks_like_record("(;B[aa])"));
  EXPECT_FALSE(paste::looks_like_record("hello"));
}

TEST(Dates, Reading) {
  struct Case {
    const char* text;
    std::optional<SgfDate> expected;
  };
  using D = SgfDate;
  // Parts not given stay empty, and of a list the first date counts. The year needs four digits,
  // month and day two, and the day must exist: 1900 was no leap year, as a century year must
  // divide by 400.
  const Case cases[] = {
      {"2026", D{2026, {}, {}}},
      {" 2026-10 ", D{2026, 10, {}}},
      {"2026-10-12,13", D{2026, 10, 12}},
      {"2024-05-31,2024-06-01", D{2024, 5, 31}},
      {"2026-10-12T08:00", D{2026, 10, 12}},
      {"2024-02-29", D{2024, 2, 29}},
      {"2026-02-30", std::nullopt},
      {"1900-02-29", std::nullopt},
      {"26-10-12", std::nullopt},
      {"2026-1-5", std::nullopt},
      {"2026-10-12-1", std::nullopt},
      {"2026-13", std::nullopt},
      {"", std::nullopt},
  };
  for (const auto& c : cases) EXPECT_EQ(SgfDate::parse(c.text), c.expected) << c.text;
  EXPECT_LT((D{2020, {}, {}}), (D{2020, 5, {}}));
  EXPECT_LT((D{2020, 5, {}}), (D{2020, 5, 3}));
}

TEST(Dates, MonthGrid) {
  using calendar::Month;
  EXPECT_EQ(calendar::days_in_month(2024, 2), 29u);
  EXPECT_EQ(calendar::days_in_month(1900, 2), 28u);
  EXPECT_EQ(calendar::days_in_month(2000, 2), 29u);
  // 1 June 2026 is a Monday.
  EXPECT_EQ(calendar::weekday(2026, 6, 1), 0u);
  // Weekdays count from Monday as 0, and the last argument is the day a week starts on. With 6 the
  // Monday lands in the second column: (0 - 6 + 7) % 7 = 1 blank.
  EXPECT_EQ(calendar::leading_blanks(2026, 6, 0), 0u);
  EXPECT_EQ(calendar::leading_blanks(2026, 6, 6), 1u);  // a week starting on Sunday
  EXPECT_EQ(calendar::weekday(1970, 1, 1), 3u);
  EXPECT_EQ(calendar::step(Month{2026, 1}, -1), (Month{2025, 12}));
  EXPECT_EQ(calendar::step(Month{2025, 12}, 1), (Month{2026, 1}));
  EXPECT_EQ(calendar::step(Month{9999, 12}, 1), (Month{9999, 12}));
  Month today{2026, 7};
  EXPECT_EQ(calendar::shown_month_for("2024-02", today), (Month{2024, 2}));
  EXPECT_EQ(calendar::shown_month_for("2024", today), today);
  EXPECT_EQ(calendar::shown_month_for("1900-02-29", today), today);
  EXPECT_EQ(calendar::day_text(2026, 10, 2), "2026-10-02");
}

TEST(InstalledModels, OnlySoundRecordsAreRead) {
  TempDir dir;
  auto models = dir / "models";
  std::filesystem::create_directory(models);
  auto net = models / "abc.bin.gz";
  write_file(net, "net");
  auto record = [&](const std::string& id, const std::filesystem::path& file) {
    return "{\"id\":\"" + id + "\",\"file\":\"" + file.string() +
           "\",\"sha256\":\"00\",\"installed_at\":1}";
  };
  write_file(models / "abc.json", record("abc", net) + " \n\t");
  write_file(models / "other.json", record("abc", net));  // copied under another name
  write_file(models / "gone.json", record("gone", models / "gone.bin.gz"));  // network deleted
  write_file(models / "abc.JSON", record("abc", net));
  write_file(models / "abc.json.bak", record("abc", net));
  write_file(models / "trail.json", record("trail", net) + " x");
  write_file(models / "outside.json", record("outside", "/etc/hostname"));
  // read_entry has to pass over refused records by itself: an empty result ends the loop below, so
  // one returned for a bad record would hide the sound ones after it.
  ModelRecordReader reader(models);
  std::vector<std::string> ids;
  while (auto m = reader.read_entry()) ids.push_back(m->id);
  EXPECT_EQ(ids, std::vector<std::string>{"abc"});
  EXPECT_FALSE(reader.read_entry());
  ModelRecordReader empty(dir / "missing");
  EXPECT_FALSE(empty.read_entry());
}

}  // namespace
}  // namespace tavro::app::files
