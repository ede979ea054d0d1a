/*
 * Follows an update of the program from finding out how it is installed to the swap and the
 * clean-up afterwards, on real files in temporary folders. Staging prepares the new copy beside
 * the installed one, and apply then exchanges the two; the tests check after each failure that the
 * old copy still stands. The flow tests join the parts with a local server: feed, signature,
 * download, staging and swap. A marker file tells folders an update made from those of the user.
 */
#include "services/self_update.h"

#include <fmt/format.h>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <sys/wait.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <thread>

#include "fixtures.h"
#include "local_server.h"
#include "services/localized.h"
#include "services/release.h"
#include "services/update_check.h"
#include "services/update_flow.h"
#include "support/https_server.h"

namespace tavro::services::self_update {
namespace {

using testing::read_file;
using testing::TarEntry;
using testing::TempDir;
using testing::write_file;

// Keeps the permission bits with set-user-id, set-group-id and sticky, and drops the file type:
// 0104755 gives 04755. Masking with 0777 would hide a set-user-id bit that the staging test looks
// for.
unsigned mode_of(const fs::path& p) {
  struct stat st {};
  ::stat(p.c_str(), &st);
  return st.st_mode & 07777;
}

fs::path make_tarball_install(const fs::path& root) {
  const fs::path d = root / "opt" / "tavro";
  write_file(d / "tavro", "old program");
  write_file(d / "tavro.desktop", "[Desktop Entry]\n");
  write_file(d / "lib" / "old.so", "old library");
  write_file(d / "MANIFEST", "tavro\n tavro.desktop \n\nlib/old.so\n");
  return d;
}

// InstallEnv lists the executable, APPIMAGE, APPDIR and the system. A tarball install needs a
// program named tavro with tavro.desktop beside it. An AppImage needs APPIMAGE to name an existing
// file and the executable to lie under APPDIR, which rules out variables inherited from another
// program. When they are inherited the result is nothing at all: the tarball rule is not tried
// instead.
TEST(DesktopEntry, Cases) {
  TempDir tmp;
  const fs::path d = make_tarball_install(tmp.path());
  write_file(tmp.path() / "other" / "tavro-bin", "x");
  write_file(tmp.path() / "nodesk" / "tavro", "x");
  write_file(tmp.path() / "Tavro.AppImage", "image");
  const fs::path mount = tmp.path() / "mount";
  write_file(mount / "usr" / "bin" / "tavro", "x");
  struct Case {
    const char* name;
    InstallEnv env;
    std::optional<Target> want;
  } cases[] = {
      {"tarball", {d / "tavro", {}, {}, "linux"}, target::Tarball{d / "tavro"}},
      {"other name", {tmp.path() / "other" / "tavro-bin", {}, {}, "linux"}, std::nullopt},
      {"no desktop file", {tmp.path() / "nodesk" / "tavro", {}, {}, "linux"}, std::nullopt},
      {"no executable", {std::nullopt, {}, {}, "linux"}, std::nullopt},
      {"appimage whatever the name",
       {mount / "usr" / "bin" / "tavro", (tmp.path() / "Tavro.AppImage").string(), mount.string(),
        "linux"},
       target::AppImage{tmp.path() / "Tavro.AppImage"}},
      {"appimage inherited from another program",
       {d / "tavro", (tmp.path() / "Tavro.AppImage").string(), mount.string(), "linux"},
       std::nullopt},
      {"appimage without APPDIR",
       {mount / "usr" / "bin" / "tavro", (tmp.path() / "Tavro.AppImage").string(), {}, "linux"},
       std::nullopt},
      {"APPIMAGE not a file",
       {mount / "usr" / "bin" / "tavro", (tmp.path() / "missing").string(), mount.string(),
        "linux"},
       std::nullopt},
      {"not linux", {d / "tavro", {}, {}, "macos"}, std::nullopt},
  };
  for (const auto& c : cases) EXPECT_EQ(desktop_entry(c.env), c.want) << c.name;
}

// Runs the probe as a real process. It is copied, not linked, because /proc/self/exe gives the
// path behind a symbolic link.
TEST(DesktopEntry, TheRunningProgramItself) {
  TempDir tmp;
  const fs::path probe = fs::path(TAVRO_BINARY_DIR) / "tests/services/tavro_services_install_probe";
  ASSERT_TRUE(fs::exists(probe));
  const fs::path d = tmp.path() / "install";
  fs::create_directories(d);
  fs::copy_file(probe, d / "tavro");
  write_file(d / "tavro.desktop", "[Desktop Entry]\n");
  auto run = [](const fs::path& exe, const std::string& env) {
    // Both variables are removed first, so a test run started from an AppImage does not change the
    // answer; env then sets the ones the case asks for.
    std::string cmd = fmt::format("env -u APPIMAGE -u APPDIR {} '{}'", env, exe.string());
    FILE* p = ::popen(cmd.c_str(), "r");
    char buf[4096] = {};
    std::string out;
    while (std::fgets(buf, sizeof buf, p) != nullptr) out += buf;
    ::pclose(p);
    return out;
  };
  EXPECT_EQ(run(d / "tavro", ""), fmt::format("tarball {}\n", (d / "tavro").string()));
  // Same folder, same desktop file, other program name: no longer an install.
  fs::copy_file(probe, d / "tavro-other");
  EXPECT_EQ(run(d / "tavro-other", ""), "none\n");
  write_file(tmp.path() / "T.AppImage", "img");
  // APPDIR is the install folder itself, so the program lies under it and the AppImage wins,
  // although the folder would also pass as a tarball install.
  EXPECT_EQ(run(d / "tavro", fmt::format("APPIMAGE='{}' APPDIR='{}'",
                                         (tmp.path() / "T.AppImage").string(), d.string())),
            fmt::format("appimage {}\n", (tmp.path() / "T.AppImage").string()));
}

// The last part of the address becomes a file name only if it is plain. An empty part, dots alone,
// or a colon, backslash, percent sign or space gives the fixed name, so an address cannot choose a
// place outside the download folder.
TEST(DownloadFileName, Table) {
  struct Case {
    const char* url;
    const char* name;
  } cases[] = {
      {"https://f/x/Tavro.AI-1.2.0-x86_64.AppImage", "Tavro.AI-1.2.0-x86_64.AppImage"},
      {"https://f/x/", "tavro-update"},
      {"https://f/x/a:b", "tavro-update"},
      {"https://f/x/a\\b", "tavro-update"},
      {"https://f/x/..", "tavro-update"},
      {"https://f/x/.", "tavro-update"},
      {"https://f/x/..%2Fevil", "tavro-update"},
      {"https://f/x/a b", "tavro-update"},
      {"https://f/x/app.tar.gz", "app.tar.gz"},
  };
  for (const auto& c : cases) EXPECT_EQ(download_file_name(c.url), c.name) << c.url;
}

TEST(Stage, AppImageIsCopiedBesideAndRunnable) {
  TempDir tmp;
  const fs::path image = tmp.path() / "Tavro.AppImage";
  write_file(image, "old image");
  const fs::path download = tmp.path() / "data" / "updates" / "new.AppImage";
  write_file(download, "new image");
  ::chmod(download.c_str(), 0600);
  // The download is readable by its owner only and lies in another folder. Staging has to copy it
  // next to the image under the added ending .update and make it 0755, and must leave the image
  // itself alone until apply.
  auto staged = stage(target::AppImage{image}, download, download.parent_path());
  ASSERT_TRUE(staged) << to_string(staged.error());
  EXPECT_EQ(staged->staged, tmp.path() / "Tavro.AppImage.update");
  EXPECT_EQ(read_file(staged->staged), "new image");
  EXPECT_EQ(mode_of(staged->staged), 0755u);
  EXPECT_EQ(read_file(image), "old image");
}

// One staging run checks two things at once: what is carried over from the installed folder, and
// which archive entries are refused. Refused entries are skipped and the rest is still unpacked,
// so the run as a whole succeeds.
TEST(Stage, TarballKeepsUserFilesAndRefusesEscapes) {
  TempDir tmp;
  const fs::path d = make_tarball_install(tmp.path());
  write_file(d / "notes" / "x.sgf", "(;GM[1])");
  // This name is also in the new archive, so the user's version must give way; notes/x.sgf is in
  // neither MANIFEST and has to survive.
  write_file(d / "shared.txt", "user's copy");
  fs::create_symlink("notes/x.sgf", d / "link-to-notes");
  fs::create_directories(tmp.path() / "outside");
  // Entering this link while carrying files over would copy big.bin from outside the install.
  fs::create_directory_symlink(tmp.path() / "outside", d / "linked-folder");
  write_file(tmp.path() / "outside" / "big.bin", "must not be copied");
  // Unpacking happens in opt/tavro.update, so "../evil" would land in opt/evil, and
  // "tavro-0.6.3/../../evil2" in opt/evil2. The entry "out" is a link to the temporary folder; if
  // it were made, the next entry would write through it to through-link there. Those places are
  // looked at below.
  const std::string archive = testing::make_tar_gz({
      {"tavro-0.6.3/", "", TarEntry::Type::Dir, 0755},
      {"tavro-0.6.3/tavro", "new program", TarEntry::Type::File, 0644},
      {"tavro-0.6.3/tavro.desktop", "[Desktop Entry]\n", TarEntry::Type::File, 0644},
      {"tavro-0.6.3/shared.txt", "release copy", TarEntry::Type::File, 0644},
      {"tavro-0.6.3/MANIFEST", "tavro\ntavro.desktop\nshared.txt\nMANIFEST\n", TarEntry::Type::File,
       0644},
      {"../evil", "escaped", TarEntry::Type::File, 0644},
      {"tavro-0.6.3/../../evil2", "escaped", TarEntry::Type::File, 0644},
      {"/tmp/tavro-absolute-evil", "escaped", TarEntry::Type::File, 0644},
      {"tavro-0.6.3/out", tmp.path().string(), TarEntry::Type::Symlink, 0777},
      {"tavro-0.6.3/out/through-link", "escaped", TarEntry::Type::File, 0644},
      {"tavro-0.6.3/hard", "/etc/passwd", TarEntry::Type::Hardlink, 0644},
      {"tavro-0.6.3/fifo", "", TarEntry::Type::Fifo, 0644},
      {"tavro-0.6.3/setuid", "x", TarEntry::Type::File, 04755},
  });
  const fs::path download = tmp.path() / "data" / "updates" / "app.tar.gz";
  write_file(download, archive);
  auto staged = stage(target::Tarball{d / "tavro"}, download, download.parent_path());
  ASSERT_TRUE(staged) << to_string(staged.error());
  // The archive's top folder is kept inside the staging folder, and the staged path points at it.
  const fs::path t = tmp.path() / "opt" / "tavro.update" / "tavro-0.6.3";
  EXPECT_EQ(staged->staged, t);
  EXPECT_EQ(read_file(t / "tavro"), "new program");
  // The archive stores the program as 0644, so staging itself has to make it runnable.
  EXPECT_EQ(mode_of(t / "tavro"), 0755u);
  EXPECT_EQ(mode_of(t / "setuid"), 0755u) << "no set-user-id bit";
  EXPECT_EQ(read_file(t / "notes" / "x.sgf"), "(;GM[1])") << "a user file is carried over";
  EXPECT_EQ(read_file(t / "shared.txt"), "release copy") << "the new release's file wins";
  EXPECT_FALSE(fs::exists(t / "lib" / "old.so")) << "a file the old MANIFEST lists is not carried";
  EXPECT_TRUE(fs::is_symlink(t / "link-to-notes"));
  EXPECT_TRUE(fs::is_symlink(t / "linked-folder"))
      << "a linked folder is linked again, not entered";
  EXPECT_FALSE(fs::exists(t / "linked-folder" / ".." / "big.bin.copy"));
  for (const auto* p : {"evil", "opt/evil", "opt/evil2", "evil2", "through-link"})
    EXPECT_FALSE(fs::exists(tmp.path() / p)) << p;
  EXPECT_FALSE(fs::exists("/tmp/tavro-absolute-evil"));
  EXPECT_FALSE(fs::is_symlink(t / "out")) << "a link entry is not made";
  // symlink_status looks at the entry itself and does not follow it, so even a link to nowhere
  // would count as present.
  EXPECT_FALSE(fs::exists(fs::symlink_status(t / "hard")));
  EXPECT_FALSE(fs::exists(fs::symlink_status(t / "fifo")));
  EXPECT_EQ(read_file(d / "tavro"), "old program") << "the installed copy is untouched";
}

// A well-formed archive without a program in it has to fail while staging, before anything is
// swapped. The entry relies on TarEntry's defaults, a plain file with mode 0644.
TEST(Stage, TarballWithoutProgramFailsAndLeavesTheInstall) {
  TempDir tmp;
  const fs::path d = make_tarball_install(tmp.path());
  const fs::path download = tmp.path() / "updates" / "app.tar.gz";
  write_file(download, testing::make_tar_gz({{"tavro-0.6.3/README", "no program here"}}));
  auto staged = stage(target::Tarball{d / "tavro"}, download, download.parent_path());
  ASSERT_FALSE(staged);
  EXPECT_TRUE(std::holds_alternative<StagingError::NoBinary>(staged.error().v));
  EXPECT_EQ(read_file(d / "tavro"), "old program");
}

// Bytes that are not gzip have to come back as an Io error and not as an empty archive, which
// would read as NoBinary.
TEST(Stage, DamagedArchiveIsAnError) {
  TempDir tmp;
  const fs::path d = make_tarball_install(tmp.path());
  const fs::path download = tmp.path() / "updates" / "app.tar.gz";
  write_file(download, "this is not a gzip file at all");
  auto staged = stage(target::Tarball{d / "tavro"}, download, download.parent_path());
  ASSERT_FALSE(staged);
  ASSERT_TRUE(std::holds_alternative<StagingError::Io>(staged.error().v))
      << to_string(staged.error());
}

// The name staging wants is already taken by a folder without the marker, so it may be the user's.
// Staging has to give up and leave its content.
TEST(Stage, AnUnmarkedFolderInTheWayIsNotDeleted) {
  TempDir tmp;
  const fs::path d = make_tarball_install(tmp.path());
  write_file(tmp.path() / "opt" / "tavro.update" / "keep.txt", "the user's own");
  const fs::path download = tmp.path() / "updates" / "app.tar.gz";
  write_file(download, testing::make_tar_gz({{"t/tavro", "p"}}));
  auto staged = stage(target::Tarball{d / "tavro"}, download, download.parent_path());
  ASSERT_FALSE(staged);
  EXPECT_EQ(read_file(tmp.path() / "opt" / "tavro.update" / "keep.txt"), "the user's own");
}

// The installed folder becomes tavro.old and the staged one takes its place, then the new program
// is started. It is a shell script here that writes down its arguments, which proves both that the
// new copy runs and what it was given.
TEST(Apply, SwapsAndRelaunchesWithArguments) {
  TempDir tmp;
  const fs::path d = tmp.path() / "opt" / "tavro";
  const fs::path record = tmp.path() / "argv.txt";
  write_file(d / "tavro", "old");
  const fs::path staged = tmp.path() / "opt" / "tavro.update" / "tavro-0.6.3";
  // The started program writes its arguments beside, then moves the file into place in one step.
  write_file(
      staged / "tavro",
      fmt::format(
          "#!/bin/sh\nfor a in \"$@\"; do echo \"$a\"; done > '{0}.tmp' && mv '{0}.tmp' '{0}'\n",
          record.string()));
  ::chmod((staged / "tavro").c_str(), 0755);
  write_file(tmp.path() / "opt" / "tavro.update" / std::string(STAGING_MARKER), "");
  // The first element, the old program's path, is dropped and --new-instance put in front:
  // {"/opt/tavro/tavro", "game.sgf", "--x"} becomes --new-instance, game.sgf, --x.
  const std::vector<std::string> args =
      updates::relaunch_arguments(std::vector<std::string>{"/opt/tavro/tavro", "game.sgf", "--x"});
  auto r = apply(Staged{target::Tarball{d / "tavro"}, staged}, true, args);
  ASSERT_TRUE(r) << to_string(r.error());
  EXPECT_TRUE(fs::exists(tmp.path() / "opt" / "tavro.old" / "tavro"));
  // apply does not wait for the started program, so the test does: up to 1000 × 10 ms = 10
  // seconds.
  for (int i = 0; i < 1000 && !fs::exists(record); ++i)
    std::this_thread::sleep_for(std::chrono::milliseconds(10));
  EXPECT_EQ(read_file(record), "--new-instance\ngame.sgf\n--x\n");
}

// The staged file does not exist, so moving the image aside works and moving the new one in fails.
// Without the step back there would be no program at the image's path.
TEST(Apply, AppImageRollsBackWhenTheSecondMoveFails) {
  TempDir tmp;
  const fs::path image = tmp.path() / "Tavro.AppImage";
  write_file(image, "old");
  auto r = apply(Staged{target::AppImage{image}, tmp.path() / "missing.update"}, false, {});
  ASSERT_FALSE(r);
  EXPECT_NE(to_string(r.error()).find(image.string()), std::string::npos);
  EXPECT_EQ(r.error().kind, SwapError::Kind::Move);
  // The error names the installed image, not the missing staged file.
  EXPECT_EQ(r.error().path, image);
  EXPECT_EQ(read_file(image), "old") << "the first move was undone";
}

TEST(Apply, AFolderInTheWayLeavesTheOldCopy) {
  TempDir tmp;
  const fs::path d = tmp.path() / "opt" / "tavro";
  write_file(d / "tavro", "old");
  write_file(tmp.path() / "opt" / "tavro.update" / "t" / "tavro", "new");
  // The user's own older copy, not made by an update: it is neither deleted nor replaced.
  write_file(tmp.path() / "opt" / "tavro.old" / "keep", "mine");
  // tavro.old is where the old copy has to go, and it holds a file but no marker. The swap
  // therefore stops before the installed program has moved for good.
  auto r = apply(Staged{target::Tarball{d / "tavro"}, tmp.path() / "opt" / "tavro.update" / "t"},
                 true, {});
  ASSERT_FALSE(r);
  EXPECT_TRUE(to_string(r.error()).starts_with(d.string() + ": ")) << to_string(r.error());
  EXPECT_EQ(r.error().kind, SwapError::Kind::Move);
  EXPECT_EQ(read_file(d / "tavro"), "old");
  EXPECT_EQ(read_file(tmp.path() / "opt" / "tavro.old" / "keep"), "mine");
}

// Three folders are left beside the install: a marked tavro.old, an unmarked tavro.update and the
// downloads. Only the first and the last may go.
TEST(CleanUp, RemovesOnlyWhatAnUpdateLeft) {
  TempDir tmp;
  const fs::path d = make_tarball_install(tmp.path());
  write_file(tmp.path() / "opt" / "tavro.old" / "tavro", "older");
  write_file(tmp.path() / "opt" / "tavro.old" / std::string(STAGING_MARKER), "");
  write_file(tmp.path() / "opt" / "tavro.update" / "keep", "a folder the user made");
  const fs::path data = tmp.path() / "data";
  write_file(data / "updates" / "app.tar.gz", "x");
  const InstallEnv env{d / "tavro", {}, {}, "linux"};
  {
    // While the lock is held, the clean-up has to leave the downloads, since the holder may still
    // be using them. The block's end releases it, and the second call then does the work.
    auto held = UpdateLock::try_acquire(data);
    ASSERT_TRUE(held);
    clean_up_at_start(data, env);
    EXPECT_TRUE(fs::exists(data / "updates" / "app.tar.gz")) << "another copy is updating";
    // Still refused: the clean-up did not release a lock that belongs to someone else.
    EXPECT_FALSE(UpdateLock::try_acquire(data));
  }
  clean_up_at_start(data, env);
  EXPECT_FALSE(fs::exists(data / "updates"));
  EXPECT_FALSE(fs::exists(tmp.path() / "opt" / "tavro.old"));
  EXPECT_TRUE(fs::exists(tmp.path() / "opt" / "tavro.update" / "keep"))
      << "an unmarked folder stays";
  EXPECT_TRUE(fs::exists(d / "tavro"));
}

// The whole path with nothing replaced but the server: signed feed, check, offer, download,
// staging, swap.
TEST(Flow, SignedFeedToNewTree) {
  TempDir tmp;
  testing::TestKey key;
  const fs::path d = make_tarball_install(tmp.path());
  write_file(d / "notes" / "x.sgf", "mine");
  const std::string archive = testing::make_tar_gz(
      {{"tavro-0.6.3/tavro", "new program"}, {"tavro-0.6.3/tavro.desktop", "[Desktop Entry]\n"}});
  // Declared before the server because the handler refers to it, and filled after the archive's
  // digest is known. It has to be complete before run_check sends the first request, since worker
  // threads read it.
  std::string feed;
  testing::LocalServer server([&](const testing::RecordedRequest& r) {
    if (r.target == "/tavro/stable.json") return testing::reply(200, feed);
    if (r.target == "/tavro/stable.json.sig") return testing::reply(200, key.sign(feed));
    if (r.target == "/tavro/builds/tavro-0.6.3.tar.gz") return testing::reply(200, archive);
    return testing::reply(404, "no");
  });
  // The relative address is resolved against the feed's and arrives at the server as
  // /tavro/builds/tavro-0.6.3.tar.gz.
  feed = fmt::format(
      R"({{"manifest_version":1,"version":"0.6.3","artifacts":[{{"os":"linux","arch":"x64","kind":"tarball","url":"builds/tavro-0.6.3.tar.gz","sha256":"{}"}}]}})",
      testing::sha_hex(archive));
  auto backend = updates::make_server_backend(
      {tmp.path() / "data", server.url(""), std::nullopt,
       provision::manifest::verification_keys(key.public_hex()), std::nullopt});
  auto check = updates::run_check(*backend, updates::Channel::Stable);
  ASSERT_TRUE(check.release);
  const updates::InstallFacts facts{updates::InstallKind::Tarball, d / "tavro"};
  // The server's address is plain http; it passes as loopback with a port. Machine{} has to match
  // linux and x64.
  auto offer = updates::app_update_offer(*check.release, "0.6.2", {}, facts, updates::Machine{});
  ASSERT_TRUE(offer && offer->install);
  std::vector<Progress> progress;
  // Two layers: the optional is empty until the result callback has run, the expected inside it
  // tells success from failure.
  std::optional<std::expected<Staged, FlowError>> done;
  flow(target::Tarball{d / "tavro"}, tmp.path() / "data", offer->install->url,
       offer->install->sha256,
       {[&](Progress p) {
          // The result has to be the last call, so progress that arrives later fails the test.
          EXPECT_FALSE(done) << "progress after the result";
          progress.push_back(p);
        },
        [&](std::expected<Staged, FlowError> r) { done = std::move(r); }});
  // flow has delivered its result by the time it returns, so nothing needs waiting for.
  ASSERT_TRUE(done && *done) << (done ? to_string(done->error()) : "no result");
  ASSERT_TRUE(apply(**done, false, {}));
  EXPECT_EQ(read_file(d / "tavro"), "new program");
  EXPECT_EQ(read_file(d / "notes" / "x.sgf"), "mine");
  // The old MANIFEST lists this file and the new release lacks it, so it is gone after the swap,
  // while the user's note stays.
  EXPECT_FALSE(fs::exists(d / "lib" / "old.so"));
}

TEST(Flow, WrongDigestFailsWithItsWords) {
  TempDir tmp;
  const fs::path d = make_tarball_install(tmp.path());
  testing::LocalServer server(
      [&](const testing::RecordedRequest&) { return testing::reply(200, "payload"); });
  std::optional<std::expected<Staged, FlowError>> done;
  // The digest has the 64 digits of a SHA-256 but is not that of "payload", so the download itself
  // succeeds and only the comparison fails. The progress callback is left empty, which flow has to
  // accept.
  flow(target::Tarball{d / "tavro"}, tmp.path() / "data", server.url("/a.tar.gz"),
       std::string(64, '0'),
       {{}, [&](std::expected<Staged, FlowError> r) { done = std::move(r); }});
  ASSERT_TRUE(done && !*done);
  EXPECT_EQ(localized::flow_error(done->error()),
            "the download was damaged and has been deleted; try again");
  EXPECT_EQ(read_file(d / "tavro"), "old program");
}

// A download hanging on a peer that never answers gives up once its cancel flag is set (the App
// sets it when it goes), so no download thread outlives the program's exit.
TEST(Flow, ACancelEndsADownloadHangingOnASilentPeer) {
  TempDir tmp;
  const fs::path d = make_tarball_install(tmp.path());
  tavro::testing::LocalHttpsServer server;
  server.route("GET", "/a.tar.gz", tavro::testing::Reply::silence());
  FlowOptions options;
  options.ca_file = tavro::testing::ca_file();
  options.cancel = std::make_shared<std::atomic<bool>>(false);
  // The thread holds its own share of the flag, so it does not depend on options. It waits 300 ms
  // to let the download reach the silent server first.
  std::thread canceller([flag = options.cancel] {
    std::this_thread::sleep_for(std::chrono::milliseconds(300));
    flag->store(true);
  });
  std::optional<std::expected<Staged, FlowError>> done;
  const auto start = std::chrono::steady_clock::now();
  flow(target::Tarball{d / "tavro"}, tmp.path() / "data", server.url("/a.tar.gz"),
       std::string(64, '0'), {{}, [&](std::expected<Staged, FlowError> r) { done = std::move(r); }},
       options);
  const auto took = std::chrono::steady_clock::now() - start;
  // Joined before the first ASSERT: a failed one returns from the test, and destroying a thread
  // that is still joinable ends the process.
  canceller.join();
  ASSERT_TRUE(done && !*done);
  EXPECT_TRUE(std::holds_alternative<provision::DownloadError>(done->error().v));
  // get_if gives null for another kind of error, so a wrong result is reported by the line above
  // and not dereferenced here.
  if (const auto* e = std::get_if<provision::DownloadError>(&done->error().v)) {
    EXPECT_TRUE(std::holds_alternative<provision::DownloadError::Canceled>(e->v))
        << provision::to_string(*e);
  }
  // The limit leaves wide room over the 300 ms, yet a download that ignored the flag and waited on
  // would pass it.
  EXPECT_LT(took, std::chrono::seconds(5)) << "one try, ended by the flag";
  EXPECT_EQ(read_file(d / "tavro"), "old program");
}

}  // namespace
}  // namespace tavro::services::self_update
