/*
 * Fixes the plain text that to_string gives for install errors, including the download and
 * manifest errors they wrap, by comparing one sample value per row with its full sentence.
 */
#include "provision/errors.h"

#include <gtest/gtest.h>

namespace tavro::provision {
namespace {

TEST(Errors, DisplayTexts) {
  struct Case {
    InstallError e;
    const char* text;
  };
  const Case cases[] = {
      {{InstallError::Download{{DownloadError::Http{"timeout"}}}}, "http timeout"},
      {{InstallError::Download{{DownloadError::Io{io_error("disk full")}}}}, "io: disk full"},
      {{InstallError::Download{{DownloadError::Checksum{"aa", "bb"}}}},
       "checksum mismatch: expected aa, got bb"},
      {{InstallError::Download{{DownloadError::Canceled{}}}}, "canceled"},
      {{InstallError::Manifest{{ManifestError::BadSignatureEncoding{"x"}}}},
       "bad signature encoding: x"},
      {{InstallError::Manifest{{ManifestError::SignatureMismatch{}}}}, "signature does not match"},
      {{InstallError::Manifest{{ManifestError::InvalidJson{"y"}}}}, "invalid manifest json: y"},
      {{InstallError::Manifest{{ManifestError::UnsupportedVersion{2}}}},
       "unsupported manifest version 2"},
      {{InstallError::Manifest{{ManifestError::UnresolvableUrl{"base", "rel"}}}},
       "rel does not resolve against base"},
      {{InstallError::Io{io_error("no file name in ..")}}, "no file name in .."},
      {{InstallError::Zip{"bad member"}}, "zip: bad member"},
      {{InstallError::NoExecutable{"katago"}}, "archive has no executable named katago"},
      {{InstallError::Http{"404 Not Found for u"}}, "http 404 Not Found for u"},
      {{InstallError::UnsafeName{"../x"}}, "unsafe asset name \"../x\""},
      {{InstallError::UnsafeName{"a\"b\\c\nd"}}, "unsafe asset name \"a\\\"b\\\\c\\nd\""},
  };
  // The whole text is compared, so a change of wording in to_string has to be made here too.
  for (const auto& c : cases) EXPECT_EQ(to_string(c.e), c.text);
}

}  // namespace
}  // namespace tavro::provision
