// Pasted text and web links in the App: the clipboard's text read as a record in the background
// (its notices, the question for a salvaged paste, unreadable text), links from the clipboard, the
// command line and the Open from URL window downloaded through the link client (200, 404, 500s
// with back-off, a body that is no record, text that is no link, a second submit while one runs),
// and the save dialog that answers later while the frames go on.
#include "app/files/links.h"

#include <gtest/gtest.h>

#include <atomic>
#include <map>
#include <mutex>
#include <thread>

#include "app/harness/harness.h"
#include "i18n/localizer.h"
#include "net/http.h"
#include "servers/client.h"

using namespace tavro;
using tavro::app::harness::Harness;

namespace {

// A transport that answers each address from a script and counts the requests.
class ScriptedTransport final : public net::HttpTransport {
 public:
  // A scripted answer. perform() hands out the body only when the status is in the 200s; with
  // another status the client sees the status and an empty body.
  struct Reply {
    std::uint16_t status = 200;
    std::string body;
  };
  // Answers from the script by exact address, without waiting. The one lock covers both the script
  // and the list of requests, so the client may call this on another thread while the test reads
  // urls(). The same reply is given each time an address is asked for, which is how a scripted 500
  // fails every retry too.
  std::expected<net::HttpResponse, net::HttpError> perform(
      const net::HttpRequest& request, const net::HeadCallback& on_head) override {
    std::lock_guard lock(mutex_);
    // Noted before the lookup, so a request to an address without a reply is counted as well.
    urls_.push_back(request.url);
    auto it = replies_.find(request.url);
    // An address without a reply is a failed connection, not a 404. A test that wants a 404 has to
    // script it.
    if (it == replies_.end())
      return std::unexpected(net::HttpError{net::HttpError::Kind::Network, "refused"});
    // The status is reported before the body is filled in. The lock is still held here, so the
    // callback must not call back into this transport: std::mutex is not recursive.
    if (on_head) on_head(it->second.status);
    net::HttpResponse r;
    r.status = it->second.status;
    if (r.status >= 200 && r.status < 300) r.body = it->second.body;
    return r;
  }
  // Hands out no second transport, since requests sent through one would be missing from urls_.
  std::expected<std::unique_ptr<net::HttpTransport>, net::HttpError> new_session() override {
    return std::unexpected(net::HttpError{net::HttpError::Kind::Network, "no sessions"});
  }
  // Sets the answer for one address; a second call for the same address replaces the first. It has
  // to run before the request it is meant for, or that request is refused.
  void reply(std::string url, std::uint16_t status, std::string body = {}) {
    std::lock_guard lock(mutex_);
    replies_[std::move(url)] = Reply{status, std::move(body)};
  }
  // Returns a copy made under the lock, so the caller can compare it while further requests come
  // in.
  std::vector<std::string> urls() const {
    std::lock_guard lock(mutex_);
    return urls_;
  }

 private:
  mutable std::mutex mutex_;
  std::map<std::string, Reply> replies_;
  std::vector<std::string> urls_;
};

// The page address as a user would paste it, and below it the address the client must turn it
// into: the 123 of the page is the 123 of the record. Replies are scripted for the second one, so
// a change in that conversion shows up as a refused connection.
constexpr std::string_view LINK = "https://pernavo.com/game/123";
constexpr std::string_view RECORD_URL = "https://pernavo.com/api/v1/games/123/sgf";

// A harness whose link client talks to the scripted transport. The client is put in place by the
// constructor, before the test calls h.start(). The test keeps its own share of the transport to
// script replies and to read the requests afterwards.
struct LinkHarness {
  Harness h;
  std::shared_ptr<ScriptedTransport> transport = std::make_shared<ScriptedTransport>();
  LinkHarness() {
    // No pause between requests, back-offs of 1, 2 and 4 ms.
    h.services.link_http = servers::client::build_http_client(
        servers::client::default_endpoints(), nullptr, std::chrono::milliseconds(0),
        std::chrono::milliseconds(1), transport);
  }
  // Runs frames until no download is marked as running. It tells neither success from failure nor
  // whether a download was started at all, so call it after open_link() and then check the error
  // or the game.
  bool settled() {
    return h.frames_until([&] { return !h.app().view().files().open_from_url.downloading; });
  }
};

// Runs frames until the notice has appeared at least once. One that is already there satisfies it,
// so it can't be used to wait for a second one with the same id.
bool wait_for_notice(tavro::app::harness::Harness& h, std::string_view id) {
  return h.frames_until([&] { return h.app().view().notices().count(id) >= 1; });
}

// The game's name begins with "site: Black vs White" (what follows tells how it was opened).
bool starts_with(const std::string& name, const std::string& prefix) {
  // Searching backwards from position 0 can match only at position 0, so "Pernavo: A vs B" is
  // found at the front of a longer name but not further inside it.
  return name.rfind(prefix, 0) == 0;
}

// Lists the notices for failure messages, each id followed by its words in brackets when it has
// some, as in "files-opened files-paste-failed(words) ".
std::string notice_ids(const app::core::Inside& a) {
  std::string ids;
  for (const auto& n : a.view().notices().items())
    ids += n.text.message + (n.text.words.empty() ? "" : "(" + n.text.words + ")") + " ";
  return ids;
}

// Goes through the whole list without stopping, so the latest match wins; null when there is none.
// The result points to the notice itself, so use it before another frame can change the list.
const tavro::app::core::Notice* last_notice(const app::core::Inside& a, std::string_view id) {
  const tavro::app::core::Notice* found = nullptr;
  for (const auto& n : a.view().notices().items()) {
    if (n.text.message == id) found = &n;
  }
  return found;
}

}  // namespace

// ---- Links -------------------------------------------------------------------------------------

TEST(AppLinks, ARecordAtTheLinkOpensAsAGameFromThatSite) {
  LinkHarness l;
  l.transport->reply(std::string(RECORD_URL), 200, "(;GM[1]SZ[19]PB[Alice]PW[Bob];B[pd];W[dp])");
  auto& a = l.h.start();
  a.documents().open_link(std::string(LINK), a.documents_needs());
  EXPECT_TRUE(a.view().files().open_from_url.open);
  // The flag is set by open_link() itself: no frame has run yet.
  EXPECT_TRUE(a.view().files().open_from_url.downloading);
  ASSERT_TRUE(wait_for_notice(l.h, "files-opened"));
  EXPECT_FALSE(a.view().files().open_from_url.downloading);
  EXPECT_FALSE(a.view().files().open_from_url.error);
  EXPECT_FALSE(a.view().files().open_from_url.open);  // the window closes once the game is applied
  EXPECT_TRUE(starts_with(app::files::document_name(a.view().document()), "Pernavo: Alice vs Bob"));
  EXPECT_EQ(a.view().game().main_line().size(), 3U);  // the root and two moves
  // Exactly one request: the page itself is not fetched, and a success is not asked for again.
  EXPECT_EQ(l.transport->urls(), std::vector<std::string>{std::string(RECORD_URL)});
}

TEST(AppLinks, ARecordWithoutPlayerNamesOpensUnderTheColourWords) {
  LinkHarness l;
  // Neither PB nor PW is in the record, so the name has to be made up from the two colour words.
  l.transport->reply(std::string(RECORD_URL), 200, "(;GM[1]SZ[9];B[aa])");
  auto& a = l.h.start();
  a.documents().open_link(std::string(LINK), a.documents_needs());
  ASSERT_TRUE(wait_for_notice(l.h, "files-opened"));
  EXPECT_TRUE(starts_with(app::files::document_name(a.view().document()),
                          "Pernavo: " + i18n::tr("files-url-unnamed-black") + " vs " +
                              i18n::tr("files-url-unnamed-white")));
}

TEST(AppLinks, FailuresAreTheLineUnderTheFieldAndLeaveTheGame) {
  struct Case {
    const char* name;
    std::uint16_t status;
    std::string body;
    std::size_t requests;  // what the client sent, retries included
  };
  // A 500 is tried again after each of the three back-offs (1, 2 and 4 ms), which makes 1 + 3 = 4
  // requests. A 404 and a body that can't be read are final after the first.
  const std::vector<Case> cases = {
      {"nothing there", 404, "", 1},
      {"server error every time", 500, "", 4},
      {"a body that is no record", 200, "<html>not a game</html>", 1},
  };
  for (const auto& c : cases) {
    // A new harness for each case, so that requests and notices are counted from zero.
    LinkHarness l;
    l.transport->reply(std::string(RECORD_URL), c.status, c.body);
    l.h.startup.sgf = l.h.write_file("open.sgf", "(;SZ[9];B[aa])");
    auto& a = l.h.start();
    auto before = a.view().document().path;
    a.documents().open_link(std::string(LINK), a.documents_needs());
    // Waits for the end of the download rather than for a notice, because a failure is reported in
    // the window's error field.
    ASSERT_TRUE(l.settled()) << c.name;
    ASSERT_TRUE(a.view().files().open_from_url.error.has_value()) << c.name;
    EXPECT_FALSE(a.view().files().open_from_url.error->empty()) << c.name;
    EXPECT_TRUE(a.view().files().open_from_url.open) << c.name;  // the window stays, showing why
    EXPECT_EQ(a.view().document().path, before) << c.name;
    EXPECT_EQ(a.view().notices().count("files-opened"), 0U) << c.name;
    EXPECT_EQ(l.transport->urls().size(), c.requests) << c.name;
    // The wording is checked for the 404 alone; the other cases only need some text to show.
    if (c.status == 404) {
      EXPECT_EQ(*a.view().files().open_from_url.error, i18n::tr("files-url-not-found"));
    }
  }
}

TEST(AppLinks, TextThatIsNoLinkIsRefusedWithTheTextAsTyped) {
  LinkHarness l;
  auto& a = l.h.start();
  a.documents().open_link("ftp://example.org/x y", a.documents_needs());
  // Checked without running a frame: the text is refused inside open_link(), before a download is
  // marked as running.
  EXPECT_FALSE(a.view().files().open_from_url.downloading);
  ASSERT_TRUE(a.view().files().open_from_url.error.has_value());
  EXPECT_EQ(*a.view().files().open_from_url.error,
            app::files::links::not_a_link_text("ftp://example.org/x y"));
  EXPECT_TRUE(l.transport->urls().empty());
}

TEST(AppLinks, ASubmitWhileADownloadRunsOrAGameWaitsIsIgnored) {
  LinkHarness l;
  l.transport->reply(std::string(RECORD_URL), 200, "(;GM[1]SZ[9]PB[A]PW[B];B[aa])");
  auto& a = l.h.start();
  // The draft must be committed to count as an unsaved change. That change is what makes the
  // downloaded game wait for an answer further down.
  a.set_comment_draft("an unsaved edit");
  a.commit_pending_edits();
  a.documents().open_link(std::string(LINK), a.documents_needs());
  a.documents().open_link("https://pernavo.com/game/456",
                          a.documents_needs());  // ignored: the first download runs
  // The second link still takes over the field, although no download is started for it.
  EXPECT_EQ(a.view().files().open_from_url.link, "https://pernavo.com/game/456");
  ASSERT_TRUE(l.settled());
  // One more frame after the download has ended, before the question is expected.
  l.h.frame();
  ASSERT_TRUE(a.view().files().pending_open.has_value());  // the edited game asks first
  a.documents().submit_link(a.documents_needs());  // ignored: a game waits behind the question
  EXPECT_FALSE(a.view().files().open_from_url.downloading);
  // Covers both ignored submits. The field holds the link to game 456 by now, and a request for it
  // would be listed here even though no reply is scripted for it.
  EXPECT_EQ(l.transport->urls(), std::vector<std::string>{std::string(RECORD_URL)});
  a.documents().replace_pending(a.documents_needs());
  EXPECT_TRUE(starts_with(app::files::document_name(a.view().document()), "Pernavo: A vs B"));
}

TEST(AppLinks, ALinkFromTheCommandLineIsDownloadedOnTheFirstFrame) {
  LinkHarness l;
  l.transport->reply(std::string(RECORD_URL), 200, "(;GM[1]SZ[9]PB[A]PW[B];B[aa])");
  // Has to be set before start(), which reads the startup options.
  l.h.startup.link = std::string(LINK);
  auto& a = l.h.start();
  ASSERT_TRUE(wait_for_notice(l.h, "files-opened"));
  // The request is cleared once the loader has taken it, so later frames don't download the link
  // again.
  EXPECT_FALSE(a.view().questions().requests().link);
  EXPECT_TRUE(starts_with(app::files::document_name(a.view().document()), "Pernavo: A vs B"));
}

// ---- Paste -------------------------------------------------------------------------------------

TEST(AppPaste, PastedRecordsOpenWithThePasteNotices) {
  // One kind of pasted text and the notice it must lead to. An empty format means that the
  // notice's arguments are not checked.
  struct Case {
    const char* name;
    std::string text;
    std::string notice;
    std::string format;  // the notice's $format, when it has one
  };
  const std::vector<Case> cases = {
      {"an SGF record", "(;GM[1]FF[4]SZ[9];B[aa];W[bb])", "files-pasted", ""},
      {"a fragment without a root", "(;B[aa];W[bb])", "files-pasted", ""},
      {"a GIB record",
       "\\HS\\\n\\[GAMEBLACKNAME=Kim(3D)\\]\n\\HE\\\nSTO 0 1 1 3 3\nSTO 0 2 2 15 15\n",
       "files-paste-imported", "GIB"},
  };
  for (const auto& c : cases) {
    tavro::app::harness::Harness h;
    auto& a = h.start();
    a.documents().paste_text(c.text, a.documents_needs());
    ASSERT_TRUE(wait_for_notice(h, c.notice)) << c.name << ": " << notice_ids(a);
    const auto* n = last_notice(a, c.notice);
    ASSERT_NE(n, nullptr);
    if (!c.format.empty()) {
      EXPECT_EQ(n->text.args,
                (std::vector<std::pair<std::string, std::string>>{{"format", c.format}}))
          << c.name;
    }
    // The Pasted source is required of the cases without a format; the GIB case passes through its
    // format.
    EXPECT_TRUE(std::holds_alternative<app::files::source::Pasted>(
                    app::files::DocumentSource::of_document(a.view().document()).value) ||
                !c.format.empty())
        << c.name;
    // A lower bound that suits every case: the fragment's text has only two nodes, the full record
    // three.
    EXPECT_GE(a.view().game().main_line().size(), 2U) << c.name;
    EXPECT_FALSE(a.view().files().pending_open) << c.name;
  }
}

TEST(AppPaste, ASalvagedPasteAsksEvenOverAnUneditedGame) {
  tavro::app::harness::Harness h;
  auto& a = h.start();
  a.documents().paste_text("(;GM[1]SZ[9];B[aa])(;GM[1]SZ[9];B[bb])",
                           a.documents_needs());  // the second game is a warning
  ASSERT_TRUE(h.frames_until([&] { return a.view().files().pending_open.has_value(); }))
      << notice_ids(a);
  // The start game has no edits, so the question can come only from the warning about the second
  // game.
  EXPECT_TRUE(a.view().files().pending_open->pasted_with_warnings());
  EXPECT_TRUE(a.view().document().untitled());
  a.documents().replace_pending(a.documents_needs());
  // Counted right after the answer, with no frame in between: replace_pending() puts the game in
  // place itself.
  EXPECT_EQ(a.view().notices().count("files-pasted-with-warnings"), 1U);
}

TEST(AppPaste, TextThatIsNoRecordIsAWarningAndChangesNothing) {
  tavro::app::harness::Harness h;
  h.startup.sgf = h.write_file("open.sgf", "(;SZ[9];B[aa])");
  auto& a = h.start();
  auto before = a.view().document().path;
  a.documents().paste_text("just some words", a.documents_needs());
  ASSERT_TRUE(wait_for_notice(h, "files-paste-failed"));
  EXPECT_EQ(last_notice(a, "files-paste-failed")->kind, tavro::app::core::NoticeKind::Warning);
  EXPECT_EQ(a.view().document().path, before);
  EXPECT_FALSE(a.view().files().pending_open);
}

TEST(AppPaste, ALinkOnTheClipboardGoesToTheLinkLoader) {
  LinkHarness l;
  l.transport->reply(std::string(RECORD_URL), 200, "(;GM[1]SZ[9]PB[A]PW[B];B[aa])");
  auto& a = l.h.start();
  a.documents().paste_text("  " + std::string(LINK) + "\n", a.documents_needs());
  EXPECT_EQ(a.view().files().open_from_url.link, LINK);  // trimmed
  ASSERT_TRUE(wait_for_notice(l.h, "files-opened"));
  // A link is not a pasted record, so it gets the notice of an opened game and not the one for a
  // paste.
  EXPECT_EQ(a.view().notices().count("files-pasted"), 0U);
}

// ---- Paste SGF and Paste Branch through the clipboard -------------------------------------------

TEST(AppPasteCommand, PasteSgfAsksTheClipboardAndItsAnswerOpensAsAPastedGame) {
  // The two failing cases expect a main line of 1, the root of the untouched start game; the two
  // records have a root and two moves, which makes 3.
  struct Case {
    const char* name;
    std::string text;
    std::string notice;
    std::size_t main_line;  // nodes of the main line afterwards
  };
  const std::vector<Case> cases = {
      {"an SGF record", "(;GM[1]FF[4]SZ[9]PB[Ann]PW[Ben];B[aa];W[bb])", "files-pasted", 3},
      {"a GIB record", "\\HS\\\n\\HE\\\nSTO 0 1 1 3 3\nSTO 0 2 2 15 15\n", "files-paste-imported",
       3},
      {"no record", "just some words", "files-paste-failed", 1},
      {"an empty clipboard", "", "files-paste-failed", 1},
  };
  for (const auto& c : cases) {
    tavro::app::harness::Harness h;
    auto& a = h.start();
    h.press(keymap::Action::PasteSgf);
    EXPECT_EQ(h.clipboard->paste_requests(), 1) << c.name;
    // paste_frame is what Paste Branch sets while it waits for the clipboard. Were it set here,
    // the answer would be taken for a branch instead of a game.
    EXPECT_FALSE(a.view().questions().requests().paste_frame) << c.name;  // no branch is waited for
    h.frame();
    EXPECT_TRUE(a.view().document().untitled())
        << c.name;  // nothing happens before the clipboard answers
    // answer_paste() returns how many waiting requests it answered: 1 now, and 0 when it is called
    // again below.
    EXPECT_EQ(h.clipboard->answer_paste(c.text), 1) << c.name;
    ASSERT_TRUE(wait_for_notice(h, c.notice)) << c.name << ": " << notice_ids(a);
    EXPECT_EQ(a.view().game().main_line().size(), c.main_line) << c.name;
    EXPECT_FALSE(a.view().files().pending_open) << c.name;
    EXPECT_EQ(h.clipboard->answer_paste(c.text), 0) << c.name;  // one answer per request
  }
}

TEST(AppPasteCommand, APastedGameNamesItsPlayersAndComesFromTheClipboard) {
  tavro::app::harness::Harness h;
  auto& a = h.start();
  h.press(keymap::Action::PasteSgf);
  h.clipboard->answer_paste("(;GM[1]FF[4]SZ[19]PB[Ann]PW[Ben];B[pd];W[dp])");
  ASSERT_TRUE(wait_for_notice(h, "files-pasted"));
  // The game is marked as pasted and has no path, so it is not tied to a file on disk.
  EXPECT_TRUE(std::holds_alternative<app::files::source::Pasted>(
      app::files::DocumentSource::of_document(a.view().document()).value));
  EXPECT_FALSE(a.view().document().path);
  EXPECT_EQ(a.view().game().info().black, "Ann");
}

TEST(AppPasteCommand, PasteSgfOverUnsavedEditsWaitsForTheReplaceQuestion) {
  tavro::app::harness::Harness h;
  h.startup.sgf = h.write_file("open.sgf", "(;GM[1]SZ[9];B[aa])");
  auto& a = h.start();
  // Waits for the file to be loaded; otherwise the edit below could land in the untitled start
  // game.
  ASSERT_TRUE(h.frames_until([&] { return a.view().document().path.has_value(); }));
  a.set_comment_draft("unsaved");
  a.commit_pending_edits();
  // The test rests on this: over an unmodified game, a paste without warnings opens without a
  // question.
  ASSERT_TRUE(a.view().document().modified);
  h.press(keymap::Action::PasteSgf);
  // A complete record without warnings, so the question is due to the unsaved edit alone.
  h.clipboard->answer_paste("(;GM[1]SZ[19];B[pd];W[dp];B[pp])");
  ASSERT_TRUE(h.frames_until([&] { return a.view().files().pending_open.has_value(); }))
      << notice_ids(a);
  EXPECT_EQ(a.view().document().path->filename(),
            "open.sgf");  // the edited game stays until the answer
  EXPECT_EQ(a.view().notices().count("files-pasted"), 0U);
  a.documents().replace_pending(a.documents_needs());
  EXPECT_EQ(a.view().notices().count("files-pasted"), 1U);
  // The root and three moves. The file's own main line has two nodes, so 4 also shows that the
  // game was replaced.
  EXPECT_EQ(a.view().game().main_line().size(), 4U);
  EXPECT_FALSE(a.view().document().path);
}

TEST(AppPasteCommand, ALinkFromPasteSgfGoesToTheLinkLoader) {
  LinkHarness l;
  l.transport->reply(std::string(RECORD_URL), 200, "(;GM[1]SZ[9]PB[A]PW[B];B[aa])");
  auto& a = l.h.start();
  l.h.press(keymap::Action::PasteSgf);
  l.h.clipboard->answer_paste(std::string(LINK) + "\n");
  ASSERT_TRUE(wait_for_notice(l.h, "files-opened")) << notice_ids(a);
  EXPECT_EQ(a.view().files().open_from_url.link, LINK);
  EXPECT_TRUE(starts_with(app::files::document_name(a.view().document()), "Pernavo: A vs B"));
}

TEST(AppPasteCommand, PasteBranchTextNeverReplacesTheGame) {
  tavro::app::harness::Harness h;
  h.startup.sgf = h.write_file("open.sgf", "(;GM[1]SZ[9];B[aa])");
  auto& a = h.start();
  ASSERT_TRUE(h.frames_until([&] { return a.view().document().path.has_value(); }));
  h.press(keymap::Action::PasteSubtree);
  // Marks the coming clipboard text as a branch. The next answer is handled by this request and
  // not by the one for Paste SGF.
  EXPECT_TRUE(a.view().questions().requests().paste_frame);
  // A whole record, which Paste SGF would open.
  EXPECT_EQ(h.clipboard->answer_paste("(;GM[1]SZ[19];B[pd];W[dp])"), 1);
  ASSERT_TRUE(h.frames_until([&] { return !a.view().questions().requests().paste_frame; }));
  // Extra frames after the request is done, so that a game opened by mistake in the background
  // would have time to arrive before the file name is checked.
  for (int i = 0; i < 20; ++i) h.frame();
  EXPECT_EQ(a.view().document().path->filename(), "open.sgf");
  // Its moves come in as a branch under the current node (the last one), its game information not.
  ASSERT_TRUE(h.frames_until([&] { return a.view().game().main_line().size() == 4U; }));
  // The pasted text says SZ[19], but the board keeps the file's 9. The main line above is 4
  // because the file's root and one move are joined by the two pasted moves, without the pasted
  // root.
  EXPECT_EQ(a.view().game().width(), 9);
  EXPECT_FALSE(a.view().files().pending_open);
  EXPECT_EQ(a.view().notices().count("files-pasted"), 0U);
}

TEST(AppPasteCommand, WithoutAClipboardPasteSgfDoesNothing) {
  tavro::app::harness::Harness h;
  // Taken away before start(), so the App runs without a clipboard from its first frame.
  h.services.clipboard = nullptr;
  auto& a = h.start();
  h.press(keymap::Action::PasteSgf);  // no crash, nothing read
  // A few frames, so that a notice from work in the background would have appeared before the
  // counts are read.
  for (int i = 0; i < 5; ++i) h.frame();
  EXPECT_EQ(a.view().notices().count("files-paste-failed"), 0U) << notice_ids(a);
  EXPECT_EQ(a.view().notices().count("files-pasted"), 0U);
  EXPECT_TRUE(a.view().document().untitled());
}

// ---- The save dialog that answers later ------------------------------------------------------

namespace {

// Keeps each request; the test answers it later, from another thread as a desktop portal would.
class LaterSaveDialog final : public base::dialogs::FileDialogs {
 public:
  // Stores the request with its callback and returns without answering, so the caller can't rely
  // on having a path when this returns.
  void save_file(base::dialogs::DialogRequest request, base::dialogs::Answer answer) override {
    std::lock_guard lock(mutex_);
    requests.push_back(std::move(request));
    answers_.push_back(std::move(answer));
  }
  // These tests only save. Another kind of dialog fails the test at once, and its callback is not
  // called.
  void open_file(base::dialogs::DialogRequest, base::dialogs::Answer) override { ADD_FAILURE(); }
  void pick_folder(base::dialogs::DialogRequest, base::dialogs::Answer) override { ADD_FAILURE(); }
  // Answers the oldest waiting request; nullopt stands for a cancelled dialog. A request must be
  // waiting, because front() of an empty vector is undefined.
  void answer(std::optional<std::filesystem::path> path) {
    std::function<void(std::optional<std::filesystem::path>)> next;
    {
      // The lock is released before the callback runs. If the callback led to another save_file(),
      // that would wait for the same mutex for ever. Removing the entry first also means that no
      // callback is called twice.
      std::lock_guard lock(mutex_);
      next = std::move(answers_.front());
      answers_.erase(answers_.begin());
    }
    // Joined at once, so the callback has returned when answer() returns. The App shows the result
    // only after further frames, which the test has to run.
    std::thread([next, path] { next(path); }).join();
  }
  std::vector<base::dialogs::DialogRequest> requests;

 private:
  std::mutex mutex_;
  std::vector<std::function<void(std::optional<std::filesystem::path>)>> answers_;
};

// A harness with the late dialog installed before start(). The test keeps its own share of the
// dialog to look at the requests and to answer them.
struct DialogHarness {
  Harness h;
  std::shared_ptr<LaterSaveDialog> dialog = std::make_shared<LaterSaveDialog>();
  DialogHarness() { h.services.dialogs = dialog; }
};

}  // namespace

TEST(AppSaveDialog, SaveAsReturnsAtOnceAndTheAnswerStartsTheWrite) {
  DialogHarness d;
  auto& a = d.h.start();
  a.set_comment_draft("unsaved");
  a.commit_pending_edits();
  EXPECT_TRUE(a.documents().save_as(a.documents_needs()));
  EXPECT_TRUE(a.view().files().save_dialog_shown);
  ASSERT_EQ(d.dialog->requests.size(), 1U);
  EXPECT_TRUE(d.dialog->requests[0].default_name.ends_with(".sgf"));
  EXPECT_EQ(d.dialog->requests[0].filters.at(0).extensions, std::vector<std::string>{"sgf"});
  EXPECT_FALSE(a.documents().save_as(a.documents_needs()));  // one dialog at a time
  d.h.frame();  // the frame goes on while the dialog is shown
  // No path is set while the dialog is open; the document gets one only after the answer.
  EXPECT_FALSE(a.view().document().path);

  auto target = d.h.data_dir / "games" / "chosen.sgf";
  std::filesystem::create_directories(target.parent_path());
  d.dialog->answer(target);
  // The answer merely starts the write. The notice marks its end, so the path, the modified flag
  // and the file are checked after it.
  ASSERT_TRUE(wait_for_notice(d.h, "files-saved"));
  EXPECT_FALSE(a.view().files().save_dialog_shown);
  EXPECT_EQ(a.view().document().path, target);
  EXPECT_FALSE(a.view().document().modified);
  EXPECT_TRUE(std::filesystem::exists(target));
  EXPECT_EQ(a.view().settings().ui.last_directory, target.parent_path());
}

TEST(AppSaveDialog, ACancelledDialogChangesNothingAndDropsSaveFirst) {
  DialogHarness d;
  auto& a = d.h.start();
  a.set_comment_draft("unsaved");
  a.commit_pending_edits();
  auto other = d.h.write_file("other.sgf", "(;SZ[9];B[aa])");
  // The edited game holds this file back behind the replace question, which is the state that
  // save_first() needs.
  a.open_path(other);
  ASSERT_TRUE(d.h.frames_until([&] { return a.view().files().pending_open.has_value(); }));
  EXPECT_TRUE(
      a.documents().save_first(a.documents_needs()));  // the untitled game asks for a path first
  d.dialog->answer(std::nullopt);
  // Gives the App a frame to take in the cancelled answer.
  d.h.frame();
  EXPECT_FALSE(a.view().files().save_dialog_shown);
  // Cancelling must not count as saved: the waiting file would then replace the unsaved edits.
  EXPECT_TRUE(a.view().files().pending_open.has_value());  // still waiting for the user's answer
  EXPECT_TRUE(a.view().document().modified);
  EXPECT_FALSE(a.view().document().path);
  EXPECT_EQ(a.view().notices().count("files-saved"), 0U);
}

TEST(AppSaveDialog, SaveWithoutAnalysisAsksLaterToo) {
  DialogHarness d;
  auto& a = d.h.start();
  a.apply(app::documents::SaveWithoutAnalysis{});
  ASSERT_EQ(d.dialog->requests.size(), 1U);
  // The suggested name differs from that of a normal save, which keeps the copy apart from the
  // full record.
  EXPECT_TRUE(d.dialog->requests[0].default_name.ends_with("-no-analysis.sgf"));
  auto target = d.h.data_dir / "plain.sgf";
  d.dialog->answer(target);
  ASSERT_TRUE(wait_for_notice(d.h, "files-saved-without-analysis"));
  EXPECT_TRUE(std::filesystem::exists(target));
  EXPECT_FALSE(a.view().document().path);  // a copy: the document keeps its own name
}
