// Files and text dropped on the window: the first file opens, the others are reported, an open
// still under way is abandoned so that its late result leaves the dropped game alone, and dropped
// text goes the way of a paste (a web link opens Open from URL), also when it is huge or binary.
#include <gtest/gtest.h>
#include <time.h>

#include <chrono>
#include <condition_variable>
#include <mutex>
#include <random>

#include "app/harness/harness.h"
#include "net/http.h"
#include "servers/client.h"

using namespace tavro;
using tavro::app::harness::Harness;

namespace {

constexpr std::string_view LINK = "https://pernavo.com/game/123";

// Answers every request with a record, but only once the test opens the gate.
class GatedTransport final : public net::HttpTransport {
 public:
  std::expected<net::HttpResponse, net::HttpError> perform(
      const net::HttpRequest& /*request*/, const net::HeadCallback& on_head) override {
    std::unique_lock lock(mutex_);
    ++requests_;
    asked_.notify_all();
    open_.wait(lock, [&] { return gate_open_; });
    if (on_head) on_head(200);
    net::HttpResponse r;
    r.status = 200;
    r.body = "(;GM[1]SZ[9]PB[Link]PW[Game];B[aa];W[bb];B[cc])";
    return r;
  }
  std::expected<std::unique_ptr<net::HttpTransport>, net::HttpError> new_session() override {
    return std::unexpected(net::HttpError{net::HttpError::Kind::Network, "no sessions"});
  }
  bool wait_asked() {
    std::unique_lock lock(mutex_);
    return asked_.wait_for(lock, std::chrono::seconds(10), [&] { return requests_ > 0; });
  }
  void open() {
    std::lock_guard lock(mutex_);
    gate_open_ = true;
    open_.notify_all();
  }
  int requests() {
    std::lock_guard lock(mutex_);
    return requests_;
  }

 private:
  std::mutex mutex_;
  std::condition_variable open_;
  std::condition_variable asked_;
  bool gate_open_ = false;
  int requests_ = 0;
};

bool opened(tavro::app::harness::Harness& h, const std::string& name) {
  return h.frames_until([&] {
    const auto& p = h.app().view().document().path;
    return p && p->filename() == name;
  });
}

TEST(DroppedFiles, TheFirstOpensAndTheOthersAreCountedInOneWarning) {
  struct Case {
    const char* name;
    int files;
    std::size_t warnings;
    const char* count;
  };
  for (const Case& c :
       {Case{"one file", 1, 0, ""}, Case{"two files", 2, 1, "1"}, Case{"three files", 3, 1, "2"}}) {
    tavro::app::harness::Harness h;
    auto& a = h.start();
    std::vector<std::filesystem::path> files;
    for (int i = 0; i < c.files; ++i) {
      files.push_back(h.write_file("drop" + std::to_string(i) + ".sgf",
                                   "(;SZ[9];B[ee]C[" + std::to_string(i) + "])"));
    }
    a.apply(app::documents::OpenDropped{files});
    ASSERT_TRUE(opened(h, "drop0.sgf")) << c.name;
    ASSERT_EQ(a.view().notices().count("files-drop-others"), c.warnings) << c.name;
    for (const auto& n : a.view().notices().items()) {
      if (n.text.message != "files-drop-others") continue;
      EXPECT_EQ(n.kind, tavro::app::core::NoticeKind::Warning) << c.name;
      EXPECT_EQ(n.arg("name"), "drop0.sgf") << c.name;
      EXPECT_EQ(n.arg("count"), c.count) << c.name;
    }
  }
}

TEST(DroppedFiles, ALinkDownloadUnderWayIsAbandonedAndItsLateResultIgnored) {
  tavro::app::harness::Harness h;
  auto transport = std::make_shared<GatedTransport>();
  h.services.link_http = servers::client::build_http_client(
      servers::client::default_endpoints(), nullptr, std::chrono::milliseconds(0),
      std::chrono::milliseconds(1), transport);
  auto& a = h.start();
  a.documents().open_link(std::string(LINK), a.documents_needs());
  ASSERT_TRUE(a.view().files().open_from_url.downloading);
  ASSERT_TRUE(transport->wait_asked());

  const auto dropped = h.write_file("dropped.sgf", "(;SZ[9];B[ee];W[dd])");
  a.apply(app::documents::OpenDropped{{dropped}});
  ASSERT_TRUE(opened(h, "dropped.sgf"));
  EXPECT_FALSE(a.view().files().open_from_url.downloading);  // the window is not left waiting

  // The download finishes now; its record must not replace the dropped game nor ask to.
  transport->open();
  const auto id = a.view().document().id;
  h.frames_until([] { return false; }, std::chrono::milliseconds(300));
  EXPECT_EQ(a.view().document().id, id);
  EXPECT_EQ(a.view().document().path->filename(), "dropped.sgf");
  EXPECT_FALSE(a.view().files().pending_open.has_value());
  EXPECT_EQ(transport->requests(), 1);
}

TEST(DroppedFiles, AGameWaitingBehindTheReplaceQuestionIsDropped) {
  tavro::app::harness::Harness h;
  auto& a = h.start();
  a.documents().paste_text("(;GM[1]SZ[9];B[aa];W[bb])", a.documents_needs());
  ASSERT_TRUE(h.frames_until([&] { return a.view().notices().count("files-pasted") > 0; }));
  // An edit makes the next arrival wait for the question.
  a.perform(keymap::Action::Pass);
  ASSERT_TRUE(a.view().document().modified);
  a.documents().paste_text("(;GM[1]SZ[9];B[cc])", a.documents_needs());
  ASSERT_TRUE(h.frames_until([&] { return a.view().files().pending_open.has_value(); }));

  a.apply(app::documents::OpenDropped{{h.write_file("x.sgf", "(;SZ[9];B[ee])")}});
  EXPECT_FALSE(a.view().files().pending_open.has_value());
  // The dropped file over the edits asks in its turn, with its own record.
  ASSERT_TRUE(h.frames_until([&] { return a.view().files().pending_open.has_value(); }));
  const auto* file =
      std::get_if<app::files::incoming::File>(&a.view().files().pending_open->incoming);
  ASSERT_NE(file, nullptr);
  EXPECT_EQ(file->path.filename(), "x.sgf");
}

TEST(DroppedText, AWebLinkOpensOpenFromUrl) {
  tavro::app::harness::Harness h;
  auto& a = h.start();
  a.apply(app::documents::DropText{std::string(LINK)});
  EXPECT_EQ(a.view().files().open_from_url.link, LINK);
}

// The calling thread's CPU time.
std::chrono::nanoseconds thread_cpu() {
  timespec t{};
  clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
  return std::chrono::seconds(t.tv_sec) + std::chrono::nanoseconds(t.tv_nsec);
}

TEST(DroppedText, HugeBinaryOrBrokenTextReturnsAtOnce) {
  std::mt19937 random(26);
  std::string binary(10U << 20, '\0');
  for (auto& ch : binary) ch = static_cast<char>(random() & 0xFF);
  std::string broken;
  while (broken.size() < (10U << 20)) broken += "(;B[aa]\xC3\x28\xFF\xFE";
  const std::string huge_link = "https://pernavo.com/game/" + std::string(10U << 20, '7');
  for (const std::string* text :
       std::initializer_list<const std::string*>{&binary, &broken, &huge_link}) {
    tavro::app::harness::Harness h;
    auto& a = h.start();
    // The interface thread's own time: what it did with the text, whatever the machine's load.
    const auto start = thread_cpu();
    a.apply(app::documents::DropText{*text});
    h.frame();
    const auto took = thread_cpu() - start;
    EXPECT_LT(took, std::chrono::milliseconds(250)) << text->substr(0, 20);
    // Whatever the reader makes of it later, the frames go on and the game stays.
    h.frames_until([] { return false; }, std::chrono::milliseconds(200));
  }
}

}  // namespace
