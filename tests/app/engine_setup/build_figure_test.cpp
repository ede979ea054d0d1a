// The manual's sample builds without a display: the rows the Engine tab's own row builder makes of
// the sample catalogue for the sample computer, the row that carries each part's number, and the
// figure's choice, which a click moves and nothing else.
#include "app/engine_setup/build_figure.h"

#include <gtest/gtest.h>

#include "i18n/localizer.h"

namespace tavro::app::engine_setup::figure {
namespace {

class BuildFigure : public ::testing::Test {
 protected:
  void SetUp() override {
    i18n::set_overlay({});
    i18n::set_languages({i18n::LanguageId::parse("en").value()});
  }
};

TEST_F(BuildFigure, TheRowsOfTheSampleCatalogue) {
  const struct {
    std::string_view title;
    std::string_view note;
    std::string_view status;
    bool in_use;
    bool removable;
    bool chosen;
  } expected[] = {
      {"CUDA (NVIDIA GPU)", "Recommended for your NVIDIA GeForce RTX 3060", "Downloaded", true,
       false, true},
      {"TensorRT", "For your NVIDIA GeForce RTX 3060", "612.0 MB", false, false, false},
      {"OpenCL (GPU)", "For your NVIDIA GeForce RTX 3060", "Downloaded", false, true, false},
      {"Eigen AVX2 (CPU)", "For this computer's processor", "41.0 MB", false, false, false},
  };
  const auto rows = build_rows({});
  ASSERT_EQ(rows.size(), std::size(expected));
  for (std::size_t i = 0; i < rows.size(); ++i) {
    SCOPED_TRACE(i);
    const auto& r = rows[i];
    const auto& e = expected[i];
    EXPECT_EQ(r.title, e.title);
    EXPECT_EQ(r.device_note.value_or(""), e.note);
    EXPECT_EQ(r.status.value_or(""), e.status);
    EXPECT_EQ(r.in_use, e.in_use);
    EXPECT_EQ(r.removable, e.removable);
    EXPECT_EQ(r.chosen, e.chosen);
    EXPECT_EQ(r.version.value_or(""), "KataGo 1.18.2 build 1");
    EXPECT_TRUE(r.description.has_value());
    EXPECT_TRUE(r.enabled);
    EXPECT_FALSE(r.installing);
  }
}

TEST_F(BuildFigure, EachPartIsNumberedOnTheFirstRowThatShowsIt) {
  const auto rows = build_rows({});
  const struct {
    RowPart part;
    std::size_t row;
  } cases[] = {
      {RowPart::Backend, 0}, {RowPart::Device, 0}, {RowPart::Description, 0},
      {RowPart::Version, 0}, {RowPart::Status, 1},  // a download size rather than Downloaded
      {RowPart::InUse, 0},   {RowPart::Remove, 2},
  };
  for (const auto& c : cases)
    EXPECT_EQ(marked_row(rows, c.part), c.row) << static_cast<int>(c.part);
  // With no row that shows it, a part carries no number.
  EXPECT_FALSE(marked_row({}, RowPart::Backend));
  auto downloaded_only = rows;
  downloaded_only.erase(downloaded_only.begin() + 1);
  downloaded_only.pop_back();
  EXPECT_FALSE(marked_row(downloaded_only, RowPart::Status));
}

TEST_F(BuildFigure, AClickMovesTheFiguresChoiceOnly) {
  BuildPick pick;
  click(pick, 1, 4);
  auto rows = build_rows(pick);
  for (std::size_t i = 0; i < rows.size(); ++i) EXPECT_EQ(rows[i].chosen, i == 1) << i;
  // The chosen build not on the computer offers its Download; the one in use stays in use.
  EXPECT_TRUE(rows[1].offer_download);
  EXPECT_TRUE(rows[0].in_use);
  // A row past the list is no choice.
  click(pick, 9, 4);
  EXPECT_EQ(pick.row, std::optional<std::size_t>(1));
  click(pick, 0, 4);
  rows = build_rows(pick);
  EXPECT_TRUE(rows[0].chosen);
  EXPECT_FALSE(rows[1].chosen);
}

}  // namespace
}  // namespace tavro::app::engine_setup::figure
