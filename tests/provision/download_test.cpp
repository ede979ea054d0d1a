/*
 * Runs download_file against a scripted local server and against file addresses, and checks the
 * finished file, the partial file beside it, the error and the Range headers sent. A transfer
 * writes to the partial path, which becomes the destination once the body is whole and any digest
 * matches. What a broken transfer leaves there sets the offset of the next request, so many tests
 * seed that file or read it afterwards. The header parser, progress figures and path helpers are
 * also tested directly.
 */
#include "provision/download.h"

#include <fmt/format.h>
#include <gtest/gtest.h>

#include <filesystem>

#include "raw_server.h"
#include "support/files.h"
#include "support/sha.h"

namespace tavro::provision::download {
namespace {

namespace fs = std::filesystem;
using provision::testing::RawAnswer;
using provision::testing::RawRequest;
using provision::testing::RawServer;
using tavro::testing::read_file;
using tavro::testing::sha_hex;
using tavro::testing::write_file;

// The letters run a, h, o, v, c and so on, repeating after 26 bytes. A piece written 100 bytes off
// therefore does not match, which a constant filler would hide.
const std::string CONTENT = [] {
  std::string s;
  for (int i = 0; i < 2000; ++i) s += static_cast<char>('a' + (i * 7) % 26);
  return s;
}();

// The last field is the number of body bytes after which the server closes the connection; nullopt
// sends the whole body.
RawAnswer ok_full() { return {"HTTP/1.1 200 OK\r\nContent-Length: 2000", CONTENT, std::nullopt}; }
// The body runs from the given offset to the end of CONTENT whatever the header text claims, so a
// row can make header, length and body disagree.
RawAnswer partial(std::uint64_t from, const std::string& range_header,
                  std::optional<std::size_t> length) {
  std::string head = "HTTP/1.1 206 Partial Content\r\nContent-Range: " + range_header;
  if (length) head += "\r\nContent-Length: " + std::to_string(*length);
  return {head, CONTENT.substr(from), std::nullopt};
}

class DownloadTest : public ::testing::Test {
 protected:
  void SetUp() override {
    dir = fs::temp_directory_path() / fmt::format("tavro-dl-{}-{}", ::getpid(), counter++);
    fs::remove_all(dir);
    fs::create_directories(dir);
    // SetUp does not create "sub", so a download into a new folder has to make it.
    dest = dir / "sub" / "file.zip";
  }
  void TearDown() override { fs::remove_all(dir); }
  fs::path dir;
  fs::path dest;
  static inline int counter = 0;
  HttpClient client;
};

TEST(ContentRange, Parse) {
  struct Case {
    std::optional<std::string> header;
    std::uint64_t offset;
    std::optional<std::uint64_t> length;
    std::optional<ContentRange> want;
  };
  // The wanted end is exclusive: "bytes 100-199/200" gives end 200, and its length must be 199 -
  // 100 + 1 = 100, so 99 is refused. Last byte 200 of size 200 is one too far. The size with
  // twenty nines does not fit in 64 bits. The literal with \x01 is split because a hex escape
  // would otherwise take in the zeros that follow.
  const Case cases[] = {
      {"bytes 100-199/200", 100, std::nullopt, ContentRange{200, 200}},
      {"BYTES +100-199/200", 100, 100, ContentRange{200, 200}},
      {"bytes 100-149/200", 100, 50, ContentRange{150, 200}},
      {"bytes 100-199/200", 100, 99, std::nullopt},
      {"bytes 0-199/200", 100, std::nullopt, std::nullopt},
      {"bytes 100-199/*", 100, std::nullopt, std::nullopt},
      {"bytes 100-200/200", 100, std::nullopt, std::nullopt},
      {"bytes 150-120/200", 150, std::nullopt, std::nullopt},
      {"items 100-199/200", 100, std::nullopt, std::nullopt},
      {"bytes  100-199/200", 100, std::nullopt, std::nullopt},
      {"bytes 100-/200", 100, std::nullopt, std::nullopt},
      {"bytes +-199/200", 100, std::nullopt, std::nullopt},
      {"bytes 100-199/99999999999999999999", 100, std::nullopt, std::nullopt},
      {"bytes 100-199/2\x01"
       "00",
       100, std::nullopt, std::nullopt},
      {std::nullopt, 100, std::nullopt, std::nullopt},
  };
  for (const auto& c : cases) {
    auto got = parse_content_range(
        c.header ? std::optional<std::string_view>(*c.header) : std::nullopt, c.offset, c.length);
    // Asserted first, so that want can be read below whenever got holds a value.
    ASSERT_EQ(got.has_value(), c.want.has_value()) << c.header.value_or("<none>");
    if (got) {
      EXPECT_EQ(got->end, c.want->end);
      EXPECT_EQ(got->size, c.want->size);
    }
  }
}

TEST_F(DownloadTest, ServerAnswers) {
  struct Case {
    const char* name;
    std::size_t kept;  // bytes of CONTENT already in the partial file
    // The number is the index of the request within the row, which lets a first answer be refused
    // and a second one succeed.
    std::function<RawAnswer(int, const RawRequest&)> answer;
    std::string error;                               // empty: success
    std::vector<std::optional<std::string>> ranges;  // Range headers the server saw, in order
    std::optional<std::size_t> partial_after;        // length of the partial file afterwards
  };
  // An empty optional stands for a request that carried no Range header.
  auto never = std::optional<std::string>();
  // A usable 206 is appended to the kept bytes. A 206 whose range cannot be trusted, or a 416,
  // leads to one more request without a range. A 200 replaces what was kept.
  const Case cases[] = {
      {"fresh 200", 0, [](int, const RawRequest&) { return ok_full(); }, "", {never}, std::nullopt},
      {"resume 206",
       100,
       [](int, const RawRequest&) { return partial(100, "bytes 100-1999/2000", 1900); },
       "",
       {"bytes=100-"},
       std::nullopt},
      {"resume 206 upper case unit, plus sign",
       100,
       [](int, const RawRequest&) { return partial(100, "BYTES +100-1999/2000", 1900); },
       "",
       {"bytes=100-"},
       std::nullopt},
      {"206 from elsewhere restarts",
       100,
       [](int i, const RawRequest&) {
         // Appending this answer would put the start of the file at offset 100.
         return i == 0 ? partial(0, "bytes 0-1999/2000", 2000) : ok_full();
       },
       "",
       {"bytes=100-", never},
       std::nullopt},
      {"206 with star size restarts",
       100,
       [](int i, const RawRequest&) {
         // With a star there is no total size to check the end against, so the range is refused.
         return i == 0 ? partial(100, "bytes 100-1999/*", 1900) : ok_full();
       },
       "",
       {"bytes=100-", never},
       std::nullopt},
      {"206 with wrong length restarts",
       100,
       [](int i, const RawRequest&) {
         // The range covers 1999 - 100 + 1 = 1900 bytes, one more than the length states.
         return i == 0 ? partial(100, "bytes 100-1999/2000", 1899) : ok_full();
       },
       "",
       {"bytes=100-", never},
       std::nullopt},
      {"416 restarts",
       2000,
       [](int i, const RawRequest&) {
         // All 2000 bytes are already kept, so the range starts at the very end of the file and
         // the server has nothing to send.
         return i == 0 ? RawAnswer{"HTTP/1.1 416 Range Not Satisfiable\r\nContent-Length: 0", "",
                                   std::nullopt}
                       : ok_full();
       },
       "",
       {"bytes=2000-", never},
       std::nullopt},
      {"200 to a range request truncates",
       100,
       [](int, const RawRequest&) { return ok_full(); },
       "",
       {"bytes=100-"},
       std::nullopt},
      {"early close",
       0,
       [](int, const RawRequest&) {
         // The 700 bytes that arrived stay in the partial file, ready for a later resume.
         return RawAnswer{"HTTP/1.1 200 OK\r\nContent-Length: 2000", CONTENT, 700};
       },
       "connection closed after 700 of 2000 bytes",
       {never},
       700},
      {"206 ending early",
       100,
       [](int, const RawRequest&) {
         // As an HTTP response this one is complete, with 400 bytes promised and sent. The
         // shortfall shows only against the size in the range: 100 kept + 400 received = 500 of
         // 2000.
         return RawAnswer{
             "HTTP/1.1 206 Partial Content\r\nContent-Range: bytes 100-499/2000\r\nContent-Length: "
             "400",
             CONTENT.substr(100, 400), std::nullopt};
       },
       "connection closed after 500 of 2000 bytes",
       {"bytes=100-"},
       500},
      {"overrun",
       100,
       [](int, const RawRequest&) {
         // The range declares 100 bytes but 1900 follow, and with no Content-Length the excess has
         // to be noticed while the body is read.
         return RawAnswer{"HTTP/1.1 206 Partial Content\r\nContent-Range: bytes 100-199/2000",
                          CONTENT.substr(100), std::nullopt};
       },
       "response body exceeds its declared range",
       {"bytes=100-"},
       std::nullopt},
      {"404",
       30,
       [](int, const RawRequest&) {
         // An error status says nothing about the kept bytes, so the 30 already there remain.
         return RawAnswer{"HTTP/1.1 404 Not Found\r\nContent-Length: 0", "", std::nullopt};
       },
       "404 Not Found for",
       {"bytes=30-"},
       30},
      {"206 without a range asked",
       0,
       [](int, const RawRequest&) { return partial(0, "bytes 0-1999/2000", 2000); },
       "206 Partial Content for",
       {never},
       std::nullopt},
      {"no content length",
       0,
       [](int, const RawRequest&) {
         // Here the closing of the connection ends the body, so it is the digest that shows the
         // file is whole.
         return RawAnswer{"HTTP/1.1 200 OK", CONTENT, std::nullopt};
       },
       "",
       {never},
       std::nullopt},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    // SetUp ran once for the table, so files of the row before are cleared here.
    fs::remove_all(dir);
    fs::create_directories(dest.parent_path());
    if (c.kept > 0) write_file(partial_path(dest), CONTENT.substr(0, c.kept));
    int index = 0;
    RawServer server([&](const RawRequest& r) { return c.answer(index++, r); });
    Request req;
    req.address = server.url("/k.zip");
    req.destination = dest;
    // The digest covers the whole of CONTENT, so a resumed row passes only if the kept bytes are
    // hashed along with the new ones.
    req.expected_sha256 = sha_hex(CONTENT);
    auto r = download_file(client, req);
    if (c.error.empty()) {
      ASSERT_TRUE(r) << to_string(r.error());
      EXPECT_EQ(read_file(dest), CONTENT);
      EXPECT_FALSE(fs::exists(partial_path(dest)));
    } else {
      ASSERT_FALSE(r);
      // A partial match, because some messages go on with the address, whose port changes from run
      // to run.
      EXPECT_NE(to_string(r.error()).find(c.error), std::string::npos) << to_string(r.error());
      EXPECT_TRUE(std::holds_alternative<DownloadError::Http>(r.error().v));
      EXPECT_FALSE(fs::exists(dest));
    }
    // Without a value nothing more is checked: successful rows have already shown that the partial
    // file is gone, and for failed ones its content is left open.
    if (c.partial_after) {
      ASSERT_TRUE(fs::exists(partial_path(dest)));
      EXPECT_EQ(read_file(partial_path(dest)), CONTENT.substr(0, *c.partial_after));
    }
    auto log = server.log();
    // Catches extra or absent requests and keeps the indexing below in bounds.
    ASSERT_EQ(log.size(), c.ranges.size());
    for (std::size_t i = 0; i < log.size(); ++i) EXPECT_EQ(log[i].range, c.ranges[i]) << i;
  }
}

TEST_F(DownloadTest, EarlyCloseThenResume) {
  int index = 0;
  RawServer server([&](const RawRequest&) {
    // The first connection drops after 1234 bytes, which leaves 2000 - 1234 = 766 for the second.
    if (index++ == 0) return RawAnswer{"HTTP/1.1 200 OK\r\nContent-Length: 2000", CONTENT, 1234};
    return partial(1234, "bytes 1234-1999/2000", 766);
  });
  Request req{server.url("/k.zip"), dest, sha_hex(CONTENT), std::nullopt, {}, nullptr,
              std::nullopt};
  EXPECT_FALSE(download_file(client, req));
  // The same request is simply made again; the offset comes from the partial file on disk, not
  // from the request.
  ASSERT_TRUE(download_file(client, req));
  EXPECT_EQ(read_file(dest), CONTENT);
  auto log = server.log();
  ASSERT_EQ(log.size(), 2u);
  EXPECT_EQ(log[1].range, "bytes=1234-");
}

// Bodies of several MiB go through the gathering buffers and the writer thread: what is kept after
// a drop or a refused chunk is exactly a prefix of the body, nothing gathered is lost, and the
// resumed file and its digest are whole.
const std::string BIG = [] {
  // The odd 12345 bytes leave the last buffer partly filled, so a missing final flush would show.
  std::string s(5 * 1024 * 1024 + 12345, '\0');
  std::uint32_t x = 1;
  for (auto& c : s) {
    // Unsigned arithmetic wraps at 32 bits, so the bytes are the same in each run. The top byte is
    // taken because the low bits of such a generator repeat after few steps.
    x = x * 1664525u + 1013904223u;
    c = static_cast<char>(x >> 24);
  }
  return s;
}();

TEST_F(DownloadTest, LargeBodiesKeepAnExactPrefix) {
  const std::size_t drop_at = 3333333;  // not on a buffer boundary
  const std::string size = std::to_string(BIG.size());
  int index = 0;
  RawServer server([&](const RawRequest&) {
    if (index++ == 0) return RawAnswer{"HTTP/1.1 200 OK\r\nContent-Length: " + size, BIG, drop_at};
    return RawAnswer{
        fmt::format(
            "HTTP/1.1 206 Partial Content\r\nContent-Range: bytes {}-{}/{}\r\nContent-Length: {}",
            drop_at, BIG.size() - 1, BIG.size(), BIG.size() - drop_at),
        BIG.substr(drop_at), std::nullopt};
  });
  Request req{server.url("/big.bin"), dest, sha_hex(BIG), std::nullopt, {}, nullptr, std::nullopt};
  EXPECT_FALSE(download_file(client, req));
  // Full equality means that bytes still gathered in memory at the drop must reach the disk before
  // the call returns.
  EXPECT_EQ(read_file(partial_path(dest)), BIG.substr(0, drop_at));
  ASSERT_TRUE(download_file(client, req));
  EXPECT_EQ(read_file(dest), BIG);
  EXPECT_FALSE(fs::exists(partial_path(dest)));
  auto log = server.log();
  ASSERT_EQ(log.size(), 2u);
  EXPECT_EQ(log[1].range, fmt::format("bytes={}-", drop_at));
}

TEST_F(DownloadTest, LargeBodyPastItsCapKeepsWhatCameBefore) {
  // The server gives no length, so the cap of 3145733 bytes can be exceeded only while the body is
  // arriving.
  const std::uint64_t cap = 3 * 1024 * 1024 + 5;
  RawServer server([](const RawRequest&) {
    return RawAnswer{"HTTP/1.1 200 OK", BIG, std::nullopt};
  });
  Request req{server.url("/big.bin"), dest, std::nullopt, std::nullopt, {}, nullptr, cap};
  auto r = download_file(client, req);
  ASSERT_FALSE(r);
  EXPECT_EQ(to_string(r.error()), "http response body exceeds its declared range");
  std::string kept = read_file(partial_path(dest));
  // The kept size may lie from just above 3145733 - 614400 = 2531333 up to the cap, since how the
  // body splits into chunks is not fixed.
  EXPECT_LE(kept.size(), cap);
  EXPECT_GT(kept.size(), cap - 600 * 1024);  // at most the refused chunk is missing
  EXPECT_EQ(kept, BIG.substr(0, kept.size()));
}

TEST_F(DownloadTest, DigestRules) {
  RawServer server([](const RawRequest&) { return ok_full(); });
  std::string upper = sha_hex(CONTENT);
  // The cast matters because toupper is undefined for negative char values.
  for (auto& ch : upper) ch = static_cast<char>(std::toupper(static_cast<unsigned char>(ch)));
  Request req{server.url("/k.zip"), dest, upper, std::nullopt, {}, nullptr, std::nullopt};
  ASSERT_TRUE(download_file(client, req));

  // Removed so that the check further down shows that the failed download created no file here.
  fs::remove(dest);
  // Well formed but wrong, so the transfer runs to its end and fails on the comparison. The error
  // gives the expected digest in lower case.
  req.expected_sha256 = std::string(64, 'A');
  auto bad = download_file(client, req);
  ASSERT_FALSE(bad);
  auto* sum = std::get_if<DownloadError::Checksum>(&bad.error().v);
  ASSERT_NE(sum, nullptr);
  EXPECT_EQ(sum->expected, std::string(64, 'a'));
  EXPECT_EQ(sum->got, sha_hex(CONTENT));
  EXPECT_FALSE(fs::exists(dest));
  // Damaged bytes must not be kept, or the next attempt would resume from them.
  EXPECT_FALSE(fs::exists(partial_path(dest)));

  // Too short to be a SHA-256 digest, so the download fails; with no digest at all, next, the
  // content is not checked.
  req.expected_sha256 = "abc";
  EXPECT_FALSE(download_file(client, req));
  req.expected_sha256.reset();
  EXPECT_TRUE(download_file(client, req));
  EXPECT_EQ(read_file(dest), CONTENT);
}

TEST_F(DownloadTest, SizeCapRefusesLargerBody) {
  RawServer server([](const RawRequest&) {
    return RawAnswer{"HTTP/1.1 200 OK", CONTENT, std::nullopt};
  });
  // The cap of 1000 is half the body, and no digest is given, so the size alone causes the
  // refusal.
  Request req{server.url("/k.zip"), dest, std::nullopt, std::nullopt, {}, nullptr, 1000};
  auto r = download_file(client, req);
  ASSERT_FALSE(r);
  EXPECT_EQ(to_string(r.error()), "http response body exceeds its declared range");
}

TEST_F(DownloadTest, ProgressIsThrottledAndSpanned) {
  RawServer server([](const RawRequest&) { return ok_full(); });
  std::vector<DownloadProgress> seen;
  Request req{server.url("/k.zip"),
              dest,
              sha_hex(CONTENT),
              ProgressSpan{1000, 5000},
              [&](const DownloadProgress& p) { seen.push_back(p); },
              nullptr,
              std::nullopt};
  ASSERT_TRUE(download_file(client, req));
  ASSERT_GE(seen.size(), 2u);  // the first chunk and the end
  EXPECT_LE(seen.size(), 3u);  // a fast local answer gives no more
  EXPECT_EQ(seen.back().received, 3000u);
  EXPECT_EQ(seen.back().total, 5000u);
  EXPECT_GT(seen.back().rate, 0);

  auto start = std::chrono::steady_clock::now();
  // No time has passed and no bytes count towards the rate, which must come out as 0 and not as a
  // division by zero.
  auto p = DownloadProgress::make(10, 20, 0, start, std::nullopt, start);
  EXPECT_EQ(p.rate, 0);
  auto sat =
      DownloadProgress::make(10, std::nullopt, 10, start, ProgressSpan{UINT64_MAX - 5, 1}, start);
  // A plain sum of UINT64_MAX - 5 and 10 would wrap round to 4; it stops at the maximum instead.
  EXPECT_EQ(sat.received, UINT64_MAX);
  // The elapsed time is zero here too, and is taken as at least 0.001 seconds, which gives 10000
  // bytes a second.
  EXPECT_EQ(sat.rate, 10 / 0.001);
}

TEST_F(DownloadTest, FileAddressesCopyLocally) {
  // The space in the folder name makes the copy depend on decoding %20 in the address.
  fs::path src = dir / "src dir" / "k.zip";
  fs::create_directories(src.parent_path());
  write_file(src, CONTENT);
  write_file(partial_path(dest).string() + "-unrelated", "x");
  std::vector<DownloadProgress> seen;
  Request req{"file://" + (dir / "src%20dir" / "k.zip").string(),
              dest,
              sha_hex(CONTENT),
              std::nullopt,
              [&](const DownloadProgress& p) { seen.push_back(p); },
              nullptr,
              std::nullopt};
  ASSERT_TRUE(download_file(client, req));
  EXPECT_EQ(read_file(dest), CONTENT);
  ASSERT_FALSE(seen.empty());
  // No server states a length here; the total is the size of the source file.
  EXPECT_EQ(seen.back().total, 2000u);

  EXPECT_EQ(file_url_to_path("file://localhost/a/b"), fs::path("/a/b"));
  // A file address may name localhost or no host; another host gives no path, and the download
  // below reports that as an Http error.
  EXPECT_FALSE(file_url_to_path("file://otherhost/a/b"));
  Request remote{
      "file://otherhost/a/b", dir / "x", std::nullopt, std::nullopt, {}, nullptr, std::nullopt};
  auto r = download_file(client, remote);
  ASSERT_FALSE(r);
  EXPECT_TRUE(std::holds_alternative<DownloadError::Http>(r.error().v));

  Request missing{"file://" + (dir / "none").string(),
                  dir / "y",
                  std::nullopt,
                  std::nullopt,
                  {},
                  nullptr,
                  std::nullopt};
  auto m = download_file(client, missing);
  ASSERT_FALSE(m);
  // A missing source is a disk error, unlike the refused host above.
  EXPECT_TRUE(std::holds_alternative<DownloadError::Io>(m.error().v));
}

TEST_F(DownloadTest, CancelledBeforeStartTouchesNothing) {
  // The flag is already set when the call starts.
  auto flag = std::make_shared<std::atomic<bool>>(true);
  Request req{"http://127.0.0.1:1/x", dest, std::nullopt, std::nullopt, {}, flag, std::nullopt};
  auto r = download_file(client, req);
  ASSERT_FALSE(r);
  EXPECT_EQ(to_string(r.error()), "canceled");
  // The cancel check comes before the folder is created and before any connection, whose failure
  // would have given another message.
  EXPECT_FALSE(fs::exists(dest.parent_path()));
}

TEST_F(DownloadTest, ConnectionRefusedIsHttp) {
  // Relies on nothing listening on port 1 of the local machine.
  Request req{"http://127.0.0.1:1/x", dest, std::nullopt, std::nullopt, {}, nullptr, std::nullopt};
  auto r = download_file(client, req);
  ASSERT_FALSE(r);
  EXPECT_TRUE(std::holds_alternative<DownloadError::Http>(r.error().v));
}

TEST_F(DownloadTest, Sha256File) {
  write_file(dir / "a", CONTENT);
  EXPECT_EQ(sha256_file(dir / "a"), sha_hex(CONTENT));
  EXPECT_FALSE(sha256_file(dir / "missing"));
  // The suffix is added to the whole name and does not replace ".zip".
  EXPECT_EQ(partial_path("/x/download.zip"), fs::path("/x/download.zip.part"));
}

}  // namespace
}  // namespace tavro::provision::download
