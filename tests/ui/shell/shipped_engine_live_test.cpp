// The engine shipped beside the program failing to set up, in a real window: the warning notice
// that says so and the First Run prompt that offers a download instead, each drawn whole in
// English and Japanese (no message id in brackets on screen). The window's picture is written into
// <build>/review-sheets for a person to look at.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <optional>
#include <string>

#include "../../app/core/shipped_folder.h"
#include "i18n/localizer.h"
#include "support/window_run.h"
#include "ui/frame/scenes.h"

namespace tavro::ui::shell {
namespace {

namespace fs = std::filesystem;

class ShippedEngineLive : public ::testing::TestWithParam<const char*> {};

TEST_P(ShippedEngineLive, TheFailedShippedEngineIsSaidOnceAndTheFirstRunPromptOffersADownload) {
  if (std::getenv("DISPLAY") == nullptr) GTEST_SKIP() << "no display";
  const std::string language = GetParam();
  i18n::set_languages({*i18n::LanguageId::parse(language)});
  gui_testing::LiveWindow w;
  auto& h = w.harness();
  h.startup.settings.display.language = language;
  tavro::testing::Shipped shipped(
      h, {{"plain", "eigen", "#!/bin/sh\necho 'this build cannot start' >&2\nexit 3\n"}},
      "a model");
  std::string notice;
  std::optional<toolkit::Picture> picture;
  std::optional<int> shown_at;
  auto status = w.run(
      [&](toolkit::Context& ui, int frame) {
        ui.request_repaint();
        auto* a = w.app();
        if (a == nullptr) return true;
        if (!shown_at && a->view().notices().count("wizard-bundle-failed") == 1 &&
            a->view().window_open(app::core::WindowId::FirstRun)) {
          shown_at = frame;
          for (const auto& n : a->view().notices().items())
            if (n.text.message == "wizard-bundle-failed") notice = n.text.render();
        }
        // A few frames for the prompt to settle, then the picture.
        if (shown_at && frame == *shown_at + 10)
          ui.push_command(
              toolkit::command::Screenshot{[&](toolkit::Picture p) { picture = std::move(p); }});
        return !picture.has_value();
      },
      std::chrono::seconds(120));
  ASSERT_TRUE(status.has_value()) << status.error();
  ASSERT_TRUE(shown_at.has_value());
  ASSERT_TRUE(picture.has_value());
  // The notice in the window's language, with the set-up's reason after its words.
  EXPECT_EQ(notice.rfind(i18n::tr("wizard-bundle-failed", {{"error", ""}}), 0), 0U) << notice;
  EXPECT_EQ(notice.find("[wizard-"), std::string::npos) << notice;
  EXPECT_GT(notice.size(), i18n::tr("wizard-bundle-failed", {{"error", ""}}).size()) << notice;
  const fs::path out = fs::path(TAVRO_BINARY_DIR) / "review-sheets";
  fs::create_directories(out);
  const auto error =
      ui::frame::scenes::write_png(*picture, out / ("shipped-engine-failed-" + language + ".png"));
  EXPECT_FALSE(error.has_value()) << *error;
}

INSTANTIATE_TEST_SUITE_P(Languages, ShippedEngineLive, ::testing::Values("en", "ja"),
                         [](const auto& info) { return std::string(info.param); });

}  // namespace
}  // namespace tavro::ui::shell
