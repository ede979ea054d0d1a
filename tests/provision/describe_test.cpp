// The on-screen words for failed installs, catalogues and downloads.
#include "i18n/describe.h"

#include <gtest/gtest.h>

#include <memory>

#include "base/log.h"
#include "describe/describe_provision.h"
#include "i18n/localizer.h"

namespace tavro::provision {
namespace {

// Placeables may be wrapped in direction isolates; compare without them.
std::string bare(const std::string& text) {
  // Works on bytes: each of the two isolate marks takes three bytes in UTF-8.
  std::string out;
  for (std::size_t i = 0; i < text.size(); ++i) {
    // Near the end compare takes the shorter rest of the text, which cannot equal a mark of three
    // bytes, so no length check is needed.
    if (text.compare(i, 3, "\u2068") == 0 || text.compare(i, 3, "\u2069") == 0) {
      // Two here and one from the loop step pass the three bytes of the mark.
      i += 2;
      continue;
    }
    out += text[i];
  }
  return out;
}

// Keeps the text of each log event in order, so a test can read what was logged.
struct LogCapture : base::log::Layer {
  std::vector<std::string> lines;
  void on_event(const base::log::Event& e) override {
    lines.push_back(base::log::message_text(e.fields));
  }
};

class ProvisionErrorWords : public ::testing::Test {
 protected:
  // The expected sentences are English, so the language is set here and not left to the
  // environment.
  void SetUp() override { i18n::set_languages({*i18n::LanguageId::parse("en")}); }
};

TEST_F(ProvisionErrorWords, EachKindInEnglish) {
  using I = InstallError;
  using M = ManifestError;
  using D = DownloadError;
  struct Case {
    InstallError error;
    std::string expected;
  };
  // The version has five digits on purpose: number formatting with grouping would show it as
  // 12,345 and fail the row.
  const Case cases[] = {
      {{I::Download{{D::Http{"Timeout was reached"}}}},
       "the connection failed: Timeout was reached"},
      {{I::Download{{D::Canceled{}}}}, "the download was canceled"},
      {{I::Download{{D::Checksum{"aa", "bb"}}}},
       "the download was damaged and has been deleted; try again"},
      {{I::Manifest{{M::BadSignatureEncoding{"bad padding"}}}},
       "the manifest's signature is not valid: bad padding"},
      {{I::Manifest{{M::SignatureMismatch{}}}}, "the manifest's signature does not match"},
      {{I::Manifest{{M::InvalidJson{"missing field `id`"}}}},
       "the manifest could not be read: missing field `id`"},
      {{I::Manifest{{M::UnsupportedVersion{12345}}}},
       "this copy of Tavro.AI does not understand manifest version 12345"},
      {{I::Manifest{{M::UnresolvableUrl{"https://x/katago/", "::"}}}},
       "the manifest names a download that is not a web address: ::"},
      {{I::Zip{"truncated archive"}}, "the archive could not be unpacked: truncated archive"},
      {{I::NoExecutable{"katago"}}, "the download has no program named katago"},
      {{I::Http{"404 Not Found for https://x/k.zip"}},
       "the connection failed: 404 Not Found for https://x/k.zip"},
      {{I::UnsafeName{"../x"}}, "the asset name ../x is not safe to install with"},
  };
  for (const auto& c : cases) EXPECT_EQ(bare(describe::install_error(c.error)), c.expected);

  // The system's own words for EACCES can differ, so the expected text comes from io_error and is
  // not spelled out. An I/O error must read the same through the install and the download route.
  auto denied = base::IoError::from_errno(EACCES, "/data/engines");
  std::string io_words = bare(describe::install_error({I::Io{denied}}));
  EXPECT_EQ(io_words, bare(i18n::describe::io_error(denied)));
  EXPECT_EQ(bare(describe::download_error({D::Io{denied}})), io_words);
}

TEST_F(ProvisionErrorWords, ChecksumDigestsGoToTheLogOnly) {
  auto capture = std::make_shared<LogCapture>();
  base::log::add_layer(capture);
  std::string text = describe::download_error({DownloadError::Checksum{"ab12", "cd34"}});
  // The layer comes off before the checks, since a failing ASSERT returns at once and would leave
  // it in place for later tests.
  base::log::remove_all_layers();
  EXPECT_EQ(text.find("ab12"), std::string::npos);
  // One event is expected, so a digest mismatch is not logged twice on its way to the screen text.
  ASSERT_EQ(capture->lines.size(), 1u);
  EXPECT_EQ(capture->lines[0], "checksum mismatch: expected ab12, got cd34");
}

}  // namespace
}  // namespace tavro::provision
