/*
 * Runs install_engine_task from download to finished folders against a local HTTPS server. SetUp
 * packs three small archives, loads their bytes into FileServer and describes them in an
 * EngineAsset whose sizes and digests are computed from those same bytes. Tests then change the
 * build or tell the server to cut answers short, and check the files on disk, the requests made
 * and the pauses between attempts. The pauses go to a recording sleeper, so no test waits for
 * them.
 */
#include "provision/install_job.h"

#include <fmt/format.h>
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <filesystem>
#include <iterator>
#include <map>
#include <mutex>
#include <set>

#include "archive_writer.h"
#include "provision/unpack.h"
#include "support/files.h"
#include "support/https_server.h"
#include "support/sha.h"

namespace tavro::provision::install {
namespace {

namespace fs = std::filesystem;
using provision::testing::ArchiveWriter;
using tavro::testing::read_file;
using tavro::testing::sha_hex;

// Serves files over HTTPS with ranges; a path can be set to drop its next answers part-way.
class FileServer {
 public:
  std::map<std::string, std::string> files;
  std::map<std::string, int> drops;  // path -> answers still to cut short
  std::mutex mutex;
  // Declared after the maps and the mutex, so it is destroyed first and its handler cannot outlive
  // what it uses.
  tavro::testing::LocalHttpsServer server;

  FileServer() {
    server.set_handler([this](const tavro::testing::Request& r) {
      std::lock_guard lock(mutex);
      auto it = files.find(r.path);
      if (it == files.end()) return tavro::testing::Reply::empty(404);
      auto reply = tavro::testing::range_reply(r, it->second);
      // Only the number of answers set in drops is cut, and each one at half of its own body. For
      // a range request that is half of the remaining bytes, not of the file.
      if (drops[r.path] > 0) {
        --drops[r.path];
        reply.close_after_body(reply.body.size() / 2);
      }
      return reply;
    });
  }
};

class InstallJobTest : public ::testing::Test {
 protected:
  void SetUp() override {
    dir = fs::temp_directory_path() / fmt::format("tavro-install-{}-{}", ::getpid(), counter++);
    fs::remove_all(dir);
    fs::create_directories(dir / "src");
    source.data_dir = dir / "data";
    source.client.ca_file = tavro::testing::ca_file();
    {
      // Each writer is destroyed at the end of its block, before the loop below reads its archive
      // back.
      ArchiveWriter w(dir / "src" / "k.zip", true);
      // Mode 0644 has no execute bit, so the installer has to add it for the program to run.
      w.file("katago", "#!/bin/sh\necho katago\n", 0644);
      w.file("default_gtp.cfg", "cfg");
    }
    {
      ArchiveWriter w(dir / "src" / "cudnn.tar.xz", false);
      w.file("cudnn/lib/libcudnn.so.9", "CUDNN");
      w.file("cudnn/LICENSE", "L");
    }
    {
      ArchiveWriter w(dir / "src" / "trt.zip", true);
      w.file("lib/libnvinfer.so.10", std::string(4000, 'T'));
    }
    for (auto name : {"k.zip", "cudnn.tar.xz", "trt.zip"})
      server.files[std::string("/katago/") + name] = read_file(dir / "src" / name);
    // Has to follow the loop above: make_build takes digests and sizes from server.files, where a
    // missing entry would silently become an empty one.
    build = make_build();
  }
  void TearDown() override { fs::remove_all(dir); }

  Component component(const std::string& id, const std::string& file, const std::string& path,
                      const std::string& install_as, const std::string& content) {
    const std::string& bytes = server.files["/katago/" + file];
    // Two digests are involved: one of the whole archive as downloaded, and one of the single file
    // after unpacking.
    return Component{id,
                     id,
                     server.server.url("/katago/" + file),
                     sha_hex(bytes),
                     bytes.size(),
                     {"L", "u"},
                     {ComponentFile{path, install_as, sha_hex(content)}}};
  }
  EngineAsset make_build() {
    EngineAsset b;
    b.id = "k-1.16-trt";
    b.version = "1.16.0";
    b.backend = Backend::Tensorrt;
    b.os = "linux";
    b.arch = "x64";
    b.url = server.server.url("/katago/k.zip");
    b.sha256 = sha_hex(server.files["/katago/k.zip"]);
    b.size = server.files["/katago/k.zip"].size();
    b.executable = "katago";
    b.components = {
        component("cudnn", "cudnn.tar.xz", "cudnn/lib/libcudnn.so.9", "libcudnn.so.9", "CUDNN"),
        component("trt", "trt.zip", "lib/libnvinfer.so.10", "libnvinfer.so.10",
                  std::string(4000, 'T'))};
    return b;
  }
  // Directory iteration has no fixed order, hence the sort. Folders get a trailing slash, so a
  // file in place of a folder would not match.
  std::vector<std::string> listing() {
    std::vector<std::string> out;
    for (auto it = fs::recursive_directory_iterator(source.data_dir);
         it != fs::recursive_directory_iterator(); ++it)
      out.push_back(fs::relative(it->path(), source.data_dir).string() +
                    (it->is_directory() ? "/" : ""));
    std::sort(out.begin(), out.end());
    return out;
  }

  static inline int counter = 0;
  fs::path dir;
  FileServer server;
  ManifestSource source;
  EngineAsset build;
  std::vector<std::chrono::nanoseconds> pauses;
  // Takes the place of a real wait and keeps the requested length.
  job::Sleeper sleeper = [this](std::chrono::nanoseconds p) { pauses.push_back(p); };
};

TEST_F(InstallJobTest, InstallsBuildAndComponents) {
  std::vector<download::DownloadProgress> seen;
  auto rec = install_engine_task(
      source, build, [&](const download::DownloadProgress& p) { seen.push_back(p); }, {}, sleeper);
  ASSERT_TRUE(rec) << to_string(rec.error());
  // The exact list also shows what must be absent: no archive or partial download stays behind,
  // and the LICENSE from the cudnn archive is not installed because the component does not list
  // it. Component files appear twice, in their own folder and next to the program.
  EXPECT_EQ(
      listing(),
      (std::vector<std::string>{
          "components/", "components/cudnn/", "components/cudnn/component.json",
          "components/cudnn/libcudnn.so.9", "components/trt/", "components/trt/component.json",
          "components/trt/libnvinfer.so.10", "configs/", "engines/", "engines/k-1.16-trt/",
          "engines/k-1.16-trt/default_gtp.cfg", "engines/k-1.16-trt/install.json",
          "engines/k-1.16-trt/katago", "engines/k-1.16-trt/libcudnn.so.9",
          "engines/k-1.16-trt/libnvinfer.so.10", "katago-home/", "logs/", "models/"}));
  fs::path folder = source.data_dir / "engines" / "k-1.16-trt";
  struct stat st {};
  ::stat((folder / "katago").c_str(), &st);
  EXPECT_EQ(st.st_mode & 0700, 0700u);
  EXPECT_EQ(rec->components, (std::vector<std::string>{"cudnn", "trt"}));
  EXPECT_FALSE(rec->verified);
  EXPECT_EQ(read_file(folder / "install.json"), *rec->serialize());
  EXPECT_TRUE(pauses.empty());
  // Progress covers the build and its components as one total, so the last report has to reach the
  // sum of all three sizes.
  std::uint64_t total = build.size + build.components[0].size + build.components[1].size;
  ASSERT_FALSE(seen.empty());
  EXPECT_EQ(seen.back().total, total);
  EXPECT_EQ(seen.back().received, total);
  EXPECT_EQ(usable_engines(DataDirs{source.data_dir}).size(), 1u);
}

TEST_F(InstallJobTest, DropMidComponentRetriesAndResumes) {
  // The build and cudnn are complete when the first answer for trt.zip breaks off, so the second
  // attempt shows what is kept from the first.
  server.drops["/katago/trt.zip"] = 1;
  auto rec = install_engine_task(source, build, {}, {}, sleeper);
  ASSERT_TRUE(rec) << to_string(rec.error());
  ASSERT_EQ(pauses.size(), 1u);
  EXPECT_EQ(pauses[0], std::chrono::seconds(1));
  std::vector<std::string> trt_ranges;
  int build_fetches = 0, cudnn_fetches = 0;
  for (const auto& r : server.server.requests()) {
    if (r.path == "/katago/trt.zip") trt_ranges.push_back(r.header("range").value_or("-"));
    build_fetches += r.target == "/katago/k.zip";
    cudnn_fetches += r.target == "/katago/cudnn.tar.xz";
  }
  std::size_t half = server.files["/katago/trt.zip"].size() / 2;
  // The first request has no range. The second one starts at the byte where the first was cut, so
  // the received half is not fetched again.
  EXPECT_EQ(trt_ranges, (std::vector<std::string>{"-", fmt::format("bytes={}-", half)}));
  EXPECT_EQ(build_fetches, 2);  // removed after unpacking, fetched again in full
  EXPECT_EQ(cudnn_fetches, 1);  // installed by the first attempt
}

struct LogCapture : base::log::Layer {
  std::vector<std::string> lines;
  void on_event(const base::log::Event& e) override {
    for (const auto& f : e.fields)
      if (f.name == "message" && e.target == "tavro_app::engine_setup::job")
        lines.push_back(f.value);
  }
};

TEST_F(InstallJobTest, NetworkFailuresBackOffThenGiveUp) {
  // Ten cut answers are more than the four attempts, the first try and three retries, can use up.
  server.drops["/katago/k.zip"] = 10;
  auto capture = std::make_shared<LogCapture>();
  base::log::add_layer(capture);
  auto rec = install_engine_task(source, build, {}, {}, sleeper);
  base::log::remove_all_layers();
  ASSERT_EQ(capture->lines.size(), 3u);
  for (int i = 0; i < 3; ++i) {
    EXPECT_EQ(capture->lines[static_cast<std::size_t>(i)].rfind("engine download failed (http ", 0),
              0u);
    // The shift gives the wait in seconds: 1, 2 and 4 for retries 1, 2 and 3.
    EXPECT_NE(capture->lines[static_cast<std::size_t>(i)].find(
                  fmt::format("); retry {} of 3 in {}s", i + 1, 1 << i)),
              std::string::npos)
        << capture->lines[static_cast<std::size_t>(i)];
  }
  ASSERT_FALSE(rec);
  EXPECT_TRUE(job::is_retryable(rec.error()));
  EXPECT_EQ(pauses,
            (std::vector<std::chrono::nanoseconds>{std::chrono::seconds(1), std::chrono::seconds(2),
                                                   std::chrono::seconds(4)}));
  EXPECT_FALSE(fs::exists(source.data_dir / "engines" / build.id / "install.json"));
}

TEST_F(InstallJobTest, DigestErrorIsNotRetried) {
  // The right length for a SHA-256 digest, but not the one of this archive. Fetching again would
  // bring the same bytes, so the error has to be final.
  build.sha256 = std::string(64, '0');
  auto rec = install_engine_task(source, build, {}, {}, sleeper);
  ASSERT_FALSE(rec);
  EXPECT_NE(to_string(rec.error()).find("checksum mismatch"), std::string::npos);
  EXPECT_TRUE(pauses.empty());
  // The partial file has to go as well, or a later attempt could continue from bytes that were
  // already refused.
  EXPECT_FALSE(fs::exists(source.data_dir / "engines" / build.id / "download.zip.part"));
}

TEST_F(InstallJobTest, RefusalsBeforeDownloading) {
  struct Case {
    const char* name;
    std::function<void(EngineAsset&)> change;
    std::string text;
  };
  // An empty text marks the case whose message contains the server's address, which is known only
  // at run time; the loop builds that text itself.
  const Case cases[] = {
      {"unsafe id", [](EngineAsset& b) { b.id = "../x"; }, "unsafe asset name \"../x\""},
      {"reserved executable", [](EngineAsset& b) { b.executable = "install.json"; },
       "unsafe asset name \"install.json\""},
      {"component as program",
       [](EngineAsset& b) { b.components[0].files[0].install_as = "katago"; },
       "unsafe asset name \"katago\""},
      {"component gzip tar", [](EngineAsset& b) { b.components[0].url += ".gz"; }, ""},
      {"missing program", [](EngineAsset& b) { b.executable = "katago2"; },
       "archive has no executable named katago2"},
  };
  for (const auto& c : cases) {
    // Starting without a data folder lets the check for the unsafe id prove that nothing was
    // created before the refusal.
    fs::remove_all(source.data_dir);
    EngineAsset b = make_build();
    c.change(b);
    auto rec = install_engine_task(source, b, {}, {}, sleeper);
    ASSERT_FALSE(rec) << c.name;
    std::string want = c.text.empty() ? b.components[0].url + ": not a .tar.xz or .zip" : c.text;
    if (c.text.empty()) want = "zip: " + want;
    EXPECT_EQ(to_string(rec.error()), want) << c.name;
    if (std::string_view(c.name) == "unsafe id") {
      EXPECT_FALSE(fs::exists(source.data_dir));
    }
  }
  // None of these errors may lead to a retry.
  EXPECT_TRUE(pauses.empty());
}

TEST_F(InstallJobTest, BareProgramAndUpperCaseZip) {
  // The ending is compared with case, so .ZIP is not taken for an archive and the 13 bytes become
  // the program file as they are.
  server.files["/katago/katago.ZIP"] = "program bytes";
  build.url = server.server.url("/katago/katago.ZIP");
  build.sha256 = sha_hex("program bytes");
  build.size = 13;
  build.components.clear();
  auto rec = install_engine_task(source, build, {}, {}, sleeper);
  ASSERT_TRUE(rec) << to_string(rec.error());
  EXPECT_EQ(read_file(source.data_dir / "engines" / build.id / "katago"), "program bytes");
  EXPECT_TRUE(rec->components.empty());
}

TEST(RetryPolicy, Pauses) {
  job::RetryPolicy p;
  EXPECT_EQ(job::retry_pause(p, 0), std::chrono::seconds(1));
  EXPECT_EQ(job::retry_pause(p, 2), std::chrono::seconds(4));
  // Doubling 40 times would need more than 32 bits, so the factor stops at UINT32_MAX instead of
  // wrapping to a short pause.
  EXPECT_EQ(job::retry_pause(p, 40), std::chrono::seconds(UINT32_MAX));
  // A hundred years still fits into 64-bit nanoseconds, but not when multiplied by that factor, so
  // the product is held at the largest value.
  p.base_delay = std::chrono::hours(24 * 365 * 100);
  EXPECT_EQ(job::retry_pause(p, 40), std::chrono::nanoseconds::max());
  EXPECT_EQ(component::archive_kind("a.tar.xz"), component::ArchiveKind::TarXz);
  EXPECT_EQ(component::archive_kind("a.zip"), component::ArchiveKind::Zip);
  EXPECT_FALSE(component::archive_kind("a.tar.gz"));
}

}  // namespace
}  // namespace tavro::provision::install
