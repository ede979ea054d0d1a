// The blocked-build notice's texts: one clause for devices refused alike or one per device, the
// group fix and its command, the new login, the fallback, and the headline's count.
#include "app/engine_setup/blocked_notice.h"

#include <gtest/gtest.h>

#include <system_error>

#include "i18n/localizer.h"

namespace tavro::app::engine_setup {
namespace {

// A device refused for lack of permission. An empty group stands for an owner group that isn't
// known, and joined marks an account added to the group after this login began.
provision::DeniedDevice denied(std::string path, std::optional<std::string> group,
                               bool joined = false) {
  provision::DeniedDevice d;
  d.path = std::move(path);
  // The notice words this case from the kind: the expected clauses say "permission denied" in
  // lower case, not the error text below.
  d.kind = std::make_error_code(std::errc::permission_denied);
  d.error = "Permission denied";
  d.group = std::move(group);
  d.joined_after_login = joined;
  return d;
}

// A device that failed for another reason. The group stays unset, so a test that needs one sets it
// afterwards.
provision::DeniedDevice failed(std::string path, std::string error) {
  provision::DeniedDevice d;
  d.path = std::move(path);
  // One kind serves every such failure, even "I/O error" and "busy", because the clause shows the
  // error text as given.
  d.kind = std::make_error_code(std::errc::no_such_device);
  d.error = std::move(error);
  return d;
}

// An empty device list is allowed and leads to the fallback closing.
BlockedBuild rocm(std::vector<std::string> targets, std::vector<provision::DeniedDevice> devices) {
  BlockedBuild b;
  b.build.version = "1.16.0";
  b.build.backend = provision::Backend::Rocm;
  b.targets = std::move(targets);
  b.denied = std::move(devices);
  return b;
}

class BlockedNotice : public ::testing::Test {
 protected:
  void SetUp() override {
    // The localizer's state outlives a test, and one test below switches to Japanese, so each test
    // sets its language again before comparing English texts.
    i18n::set_overlay({});
    i18n::set_languages({i18n::LanguageId::parse("en").value()});
  }
  // The build offered instead has the same version as the blocked one, so only the back end tells
  // them apart in the texts.
  static BlockedNoticeTexts texts(const BlockedBuild& b) {
    return blocked_notice_texts(b, "1.16.0", provision::Backend::Opencl);
  }
};

TEST_F(BlockedNotice, Texts) {
  // The headline is checked by a part of it, the other texts whole. An intro and command of
  // nullopt mean that no group change is offered.
  struct Case {
    std::string name;
    BlockedBuild build;
    std::string headline_part, cause;
    std::optional<std::string> intro, command;
    std::string closing;
  };
  const std::string fix_after =
      "Then log out and back in, since a group change reaches only new login sessions, and open "
      "Tavro.AI again. The build above works in the meantime.";
  // The first case shares one clause because reason and group both match. In the second only the
  // refused device has a group, so the command names render alone. An unknown group gives both
  // render and video. When the account has already joined, another usermod would change nothing,
  // so there is no command and the closing asks for a new login.
  const std::vector<Case> cases = {
      {"two devices alike, one clause",
       rocm({"gfx1100"}, {denied("/dev/kfd", "render"), denied("/dev/dri/renderD128", "render")}),
       "your AMD GPU (gfx1100)",
       "ROCm needs to open /dev/kfd, /dev/dri/renderD128 (permission denied; group render), so "
       "KataGo 1.16.0 (opencl) is offered instead.",
       "To use it, add your account to the render group:", "sudo usermod -aG render $USER",
       fix_after},
      {"different reasons, one clause each",
       rocm({"gfx1100", "gfx1030"},
            {denied("/dev/kfd", "render"), failed("/dev/dri/renderD128", "No such device")}),
       "your AMD GPUs (gfx1100, gfx1030)",
       "ROCm needs to open /dev/kfd (permission denied; group render), /dev/dri/renderD128 (No "
       "such device), so KataGo 1.16.0 (opencl) is offered instead.",
       "To use it, add your account to the render group:", "sudo usermod -aG render $USER",
       fix_after},
      {"no group known: render and video", rocm({"gfx1100"}, {denied("/dev/kfd", std::nullopt)}),
       "your AMD GPU",
       "ROCm needs to open /dev/kfd (permission denied), so KataGo 1.16.0 (opencl) is offered "
       "instead.",
       "To use it, add your account to the render, video groups:",
       "sudo usermod -aG render,video $USER", fix_after},
      {"already joined: log in again",
       rocm({"gfx1100"},
            {denied("/dev/kfd", "render", true), denied("/dev/dri/card0", "video", true)}),
       "your AMD GPU",
       "ROCm needs to open /dev/kfd (permission denied; group render), /dev/dri/card0 "
       "(permission denied; group video), so KataGo 1.16.0 (opencl) is offered instead.",
       std::nullopt, std::nullopt,
       "Your account is already in render, video, but this login session began before it "
       "joined. Log out and back in, then open Tavro.AI again."},
      {"other errors only: the fallback", rocm({"gfx1100"}, {failed("/dev/kfd", "I/O error")}),
       "your AMD GPU",
       "ROCm needs to open /dev/kfd (I/O error), so KataGo 1.16.0 (opencl) is offered instead.",
       std::nullopt, std::nullopt, "The build above works in the meantime."},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    const auto t = texts(c.build);
    EXPECT_NE(t.headline.find(c.headline_part), std::string::npos) << t.headline;
    // The headline names the blocked build, while the cause names the one offered in its place.
    EXPECT_NE(t.headline.find("KataGo 1.16.0 (rocm)"), std::string::npos) << t.headline;
    EXPECT_EQ(t.cause, c.cause);
    // An absent intro must be nullopt: an empty string would not compare equal.
    EXPECT_EQ(t.fix_intro, c.intro);
    EXPECT_EQ(t.fix_command, c.command);
    EXPECT_EQ(t.closing, c.closing);
  }
}

TEST_F(BlockedNotice, ReasonsAndSeparators) {
  EXPECT_EQ(BlockedReason::from_device(denied("/dev/kfd", std::nullopt)).kind_id(),
            "permission-denied");
  EXPECT_EQ(BlockedReason::from_device(denied("/dev/kfd", "render")).kind_id(),
            "permission-denied-group");
  // Error kind and group are independent, so a failure other than a refusal can still name a
  // group.
  auto with_group = failed("/dev/kfd", "busy");
  with_group.group = "render";
  EXPECT_EQ(BlockedReason::from_device(with_group).kind_id(), "error-group");
  EXPECT_EQ(blocked_device_reason("/dev/kfd", BlockedReason::from_device(with_group)),
            "/dev/kfd (busy; group render)");
  // No device at all: one clause of the error kind with empty texts, and the fallback.
  const auto none = texts(rocm({"gfx1100"}, {}));
  EXPECT_EQ(none.closing, "The build above works in the meantime.");
  // The targets are joined by ", " in every language.
  i18n::set_languages({i18n::LanguageId::parse("ja").value()});
  // A refused device with a known group, so that there is a command to compare below.
  const auto ja = texts(rocm({"gfx1100", "gfx1030"}, {denied("/dev/kfd", "render")}));
  EXPECT_NE(ja.headline.find("gfx1100, gfx1030"), std::string::npos) << ja.headline;
  // The command is typed into a shell, so it stays the same in every language, with $USER left for
  // the shell to fill in.
  EXPECT_EQ(ja.fix_command, "sudo usermod -aG render $USER");
}

}  // namespace
}  // namespace tavro::app::engine_setup
