/*
 * Covers the shared wording helpers: system errors, failed tasks, numbers, line numbers and record
 * warnings. Most checks compare whole English sentences, with German used where the wording or
 * decimal sign must follow the language. The language and the log layers are global, so the
 * fixture resets the first and the logging test removes the second itself.
 */
#include "i18n/describe.h"

#include <gtest/gtest.h>

#include <cerrno>

#include "base/log.h"
#include "i18n/localizer.h"

namespace tavro::i18n {
namespace {

LanguageId id(std::string_view tag) { return LanguageId::parse(tag).value(); }

class Describe : public ::testing::Test {
 protected:
  void SetUp() override {
    set_overlay({});
    set_languages({id("en")});
  }
  void TearDown() override { SetUp(); }
};

TEST_F(Describe, OperatingSystemErrors) {
  // Known codes get the application's own wording, and EACCES and EPERM share one text. ENODEV and
  // EPIPE have none, so the system's own message shows through, and these two expectations depend
  // on the C library's wording.
  struct Case {
    int err;
    const char* text;
  } cases[] = {
      {ENOENT, "there is no such file or folder"},
      {EACCES, "permission was refused"},
      {EPERM, "permission was refused"},
      {EROFS, "the disk is read-only"},
      {ETIMEDOUT, "it took too long to answer"},
      {ENOSPC, "the disk is full"},
      {ENODEV, "No such device"},
      {EPIPE, "Broken pipe"},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(describe::io_error(std::error_code(c.err, std::generic_category())), c.text) << c.err;
  }
  using describe::IoKind;
  // For a known kind the supplied text is ignored.
  EXPECT_EQ(describe::io_error_text(IoKind::NotFound, "whatever it says"),
            "there is no such file or folder");
  // Only an "(os error N)" at the very end is cut. In the middle it stays, and of two only the
  // last one goes.
  EXPECT_EQ(describe::io_error_text(IoKind::Other, "Broken pipe (os error 32)"), "Broken pipe");
  EXPECT_EQ(describe::io_error_text(IoKind::Other, "a (os error 1) b"), "a (os error 1) b");
  EXPECT_EQ(describe::io_error_text(IoKind::Other, "x (os error 1) y (os error 2)"),
            "x (os error 1) y");
  EXPECT_EQ(describe::io_error_text(IoKind::Other, ""), "");
  base::IoError write_failed = base::IoError::from_errno(ENOSPC, "write /x");
  EXPECT_EQ(describe::io_error(write_failed), "the disk is full");
  // EIO has no wording of its own, so the error's stored text is returned unchanged.
  base::IoError other = base::IoError::from_errno(EIO, "write /x");
  EXPECT_EQ(describe::io_error(other), other.text);
}

TEST_F(Describe, OperatingSystemErrorsInGerman) {
  set_languages({id("de")});
  EXPECT_EQ(describe::io_error(std::error_code(ENOENT, std::generic_category())),
            "diese Datei oder dieser Ordner existiert nicht");
}

// Collects log messages as "target: message" so that a test can compare whole lines; other fields
// are dropped.
class Capture : public base::log::Layer {
 public:
  void on_event(const base::log::Event& e) override {
    for (const auto& f : e.fields)
      if (f.name == "message") lines.push_back(std::string(e.target) + ": " + f.value);
  }
  std::vector<std::string> lines;
};

// The user sees the same sentence for a crash and a cancellation, while the log keeps the task's
// name and the cause.
TEST_F(Describe, TaskFailuresLogTheirWordsButShowOneText) {
  auto capture = std::make_shared<Capture>();
  base::log::add_layer(capture);
  std::string a =
      describe::task_failure("save", {describe::TaskFailure::Kind::Failed, "disk on fire"});
  std::string b =
      describe::task_failure("load", {describe::TaskFailure::Kind::Cancelled, std::nullopt});
  // Remove the layer before the checks: ASSERT_EQ leaves the test at once on failure, which would
  // leave the layer registered for later tests. The shared pointer keeps the lines readable.
  base::log::remove_all_layers();
  EXPECT_EQ(a, "something went wrong inside Tavro.AI; Help › Logs has the details");
  EXPECT_EQ(a, b);
  // Must be an ASSERT, because the lines below index the vector.
  ASSERT_EQ(capture->lines.size(), 2u);
  EXPECT_EQ(capture->lines[0],
            "tavro_app::i18n::describe: the save task failed: it failed abruptly: disk on fire");
  EXPECT_EQ(capture->lines[1], "tavro_app::i18n::describe: the load task failed: it was cancelled");
}

TEST_F(Describe, NumberText) {
  EXPECT_EQ(describe::number_text(0.5f), "0.5");
  EXPECT_EQ(describe::number_text(0.25f), "0.25");
  EXPECT_EQ(describe::number_text(3.0f), "3");
  // The float must not show its widened digits, such as 0.10000000149.
  EXPECT_EQ(describe::number_text(0.1f), "0.1");
  // A tiny value is written with six fixed decimals, not with an exponent or as a bare 0.
  EXPECT_EQ(describe::number_text(1e-7f), "0.000000");
  EXPECT_EQ(describe::number_text(2.0f), "2");
  set_languages({id("de")});
  EXPECT_EQ(describe::number_text(1.5f), "1,5");
}

TEST_F(Describe, LinesOfOffsets) {
  std::string_view text = "(;GM[1]\r\nSZ[19]\rKM[6.5]\n;B[aa])";
  EXPECT_EQ(describe::line_at_offset(text, 0), 1u);
  EXPECT_EQ(describe::line_at_offset(text, 9), 2u);       // just after the first line feed
  EXPECT_EQ(describe::line_at_offset(text, 20), 2u);      // a lone carriage return is no break
  EXPECT_EQ(describe::line_at_offset(text, 10'000), 3u);  // past the end: all line feeds
}

TEST_F(Describe, WarningTexts) {
  describe::WarningArgs no_value;
  no_value.kind = "no-value";
  no_value.line = 3;
  no_value.key = "SZ";
  EXPECT_EQ(describe::warning_text(no_value),
            "the Board size field (SZ) has no value and was left out (line 3)");
  // A key without a known name is shown bare, without the bracketed form.
  no_value.key = "XY";
  EXPECT_EQ(describe::warning_text(no_value),
            "the XY field has no value and was left out (line 3)");
  describe::WarningArgs extra;
  extra.kind = "extra-values";
  // The same value is used for line and count to show the difference: the count is grouped as
  // 1,200, the line number is not.
  extra.line = 1200;
  extra.key = "AB";
  extra.count = 1200;
  EXPECT_EQ(describe::warning_text(extra),
            "the Add Black field (AB) takes one value; all 1,200 were kept (line 1200)");
  describe::WarningArgs type;
  type.kind = "not-of-type";
  type.line = 2;
  type.key = "SZ";
  // The keyword is turned into words here: "size" reads as a width and height.
  type.type = "number-or-size";
  EXPECT_EQ(describe::warning_text(type),
            "the Board size field (SZ) holds something other than a number or a width and height; "
            "kept as written "
            "(line 2)");
  EXPECT_EQ(describe::import_warning_text("komi", 1, "real"),
            "the komi field holds something other than a number (line 1)");
}

}  // namespace
}  // namespace tavro::i18n
