// The Advanced KataGo configuration tab without a display: the build of a back-end choice, the
// search over the options, the section headings and reasons, what a row shows and stores, the
// must-be texts and the Other keys' Add.
#include "app/engine_setup/katago_tab.h"

#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "i18n/localizer.h"
#include "i18n/render.h"

namespace tavro::app::engine_setup {
namespace {

using S = ko::KatagoSection;

class KatagoTab : public ::testing::Test {
 protected:
  void SetUp() override {
    i18n::set_overlay({});
    i18n::set_languages({i18n::LanguageId::parse("en").value()});
  }
  static const ko::KatagoOption& option(std::string_view key) {
    for (const auto& o : ko::options())
      if (o.key == key) return o;
    ADD_FAILURE() << "no option " << key;
    return ko::options().front();
  }
  // The keys listed for a search, over the engine section's maps.
  static std::vector<std::string> listed(std::string_view search,
                                         const settings::EngineSection& engine = {}) {
    std::vector<std::string> keys;
    const auto words = search_words(search);
    for (const auto& o : ko::options())
      if (option_matches(o, words, route_map(engine, o.route))) keys.emplace_back(o.key);
    return keys;
  }
};

TEST_F(KatagoTab, BuildsOfTheBackEndChoices) {
  using B = settings::BackendChoice;
  EXPECT_EQ(build_of(B::Auto), std::nullopt);
  EXPECT_EQ(build_of(B::Eigen), ko::EngineBuild::Cpu);
  EXPECT_EQ(build_of(B::EigenAvx2), ko::EngineBuild::CpuAvx2);
  EXPECT_EQ(build_of(B::DirectMl), ko::EngineBuild::DirectMl);
  EXPECT_EQ(build_of(B::Cuda), ko::EngineBuild::Cuda);
}

TEST_F(KatagoTab, ReasonTexts) {
  using K = ko::SectionUnavailable::Kind;
  using E = ko::EngineBuild;
  EXPECT_EQ(unavailable_text({K::NoNvidia, std::nullopt, std::nullopt}),
            "Needs an NVIDIA GPU, and none was found.");
  EXPECT_EQ(unavailable_text({K::MacOnly, std::nullopt, std::nullopt}), "Only on macOS.");
  EXPECT_EQ(unavailable_text({K::WrongBuild, E::Cpu, E::OpenCl}),
            "Only for the OpenCL build; this engine is the CPU build.");
  EXPECT_EQ(unavailable_text({K::GpuBuild, E::CpuAvx2, std::nullopt}),
            "Only for a GPU build; this engine is the CPU build.");
  EXPECT_EQ(unavailable_text({K::WrongBuild, E::Cuda, E::TensorRt}),
            "Only for the TensorRT build; this engine is the CUDA build.");
}

TEST_F(KatagoTab, SearchFindsWholeSectionsAndWordsInAnyOrder) {
  // Every option is listed with an empty or blank search.
  EXPECT_EQ(listed("").size(), ko::options().size());
  EXPECT_EQ(listed("   ").size(), ko::options().size());
  // "cuda": the CUDA section whole (its title is searched), and others that mention it.
  const auto cuda = listed("cuda");
  std::set<std::string> found(cuda.begin(), cuda.end());
  for (const auto& o : ko::options()) {
    if (o.section == S::Cuda) {
      EXPECT_TRUE(found.contains(std::string(o.key))) << o.key;
    }
  }
  EXPECT_EQ(listed("CUDA"), cuda);
  // Two words in either order give the same rows.
  EXPECT_EQ(listed("exploration growth"), listed("growth exploration"));
  EXPECT_FALSE(listed("growth exploration").empty());
  // A word that matches nothing lists nothing.
  EXPECT_TRUE(listed("cuda zzqqxx").empty());
  // A set value is found; the default words of an unset option are found too.
  settings::EngineSection engine;
  engine.query_options["cpuctExplorationLog"] = "0.85";
  const auto set = listed("0.85", engine);
  EXPECT_NE(std::find(set.begin(), set.end(), "cpuctExplorationLog"), set.end());
  const auto unset = listed("0.85");
  EXPECT_EQ(std::find(unset.begin(), unset.end(), "cpuctExplorationLog"), unset.end());
  const auto limits = listed("no limit");
  EXPECT_NE(std::find(limits.begin(), limits.end(), "maxPlayouts"), limits.end());
}

TEST_F(KatagoTab, JapaneseSearch) {
  i18n::set_languages({i18n::LanguageId::parse("ja").value()});
  const auto name = i18n::render::katago_option("maxPlayouts").name;
  ASSERT_FALSE(name.empty());
  const auto rows = listed(name);
  EXPECT_NE(std::find(rows.begin(), rows.end(), "maxPlayouts"), rows.end());
  EXPECT_EQ(search_lower("ＣＵＤＡ Ünd"), "ｃｕｄａ ünd");
}

TEST_F(KatagoTab, HeadingsCountSetOptions) {
  EXPECT_EQ(section_heading(S::Exploration, 0), "Exploration");
  EXPECT_EQ(section_heading(S::Exploration, 2), "Exploration · 2 set");
}

TEST_F(KatagoTab, RowsShowAndStore) {
  settings::StringMap map;
  const auto& log = option("cpuctExplorationLog");
  const auto& range = std::get<ko::Float>(log.kind);
  // 0.45 unset; 0.46 stored; back to 0.45 removes the key.
  EXPECT_DOUBLE_EQ(float_shown(ko::starting_value(log), range), 0.45);
  EXPECT_TRUE(store_edit(map, log, ko::float_text(0.46, range)));
  EXPECT_EQ(map.at("cpuctExplorationLog"), "0.46");
  EXPECT_TRUE(store_edit(map, log, ko::float_text(0.45, range)));
  EXPECT_FALSE(map.contains("cpuctExplorationLog"));
  // On and Off: unchecking stores false, checking again removes the key.
  const auto& pass = option("conservativePass");
  EXPECT_TRUE(bool_shown(ko::starting_value(pass)));
  EXPECT_TRUE(bool_shown("TRUE"));
  EXPECT_TRUE(store_edit(map, pass, "false"));
  EXPECT_EQ(map.at("conservativePass"), "false");
  EXPECT_TRUE(store_edit(map, pass, "true"));
  EXPECT_FALSE(map.contains("conservativePass"));
  // Set is offered for a default of words, not for a set option nor a text option.
  EXPECT_TRUE(offers_set(option("maxPlayouts"), false));
  EXPECT_FALSE(offers_set(option("maxPlayouts"), true));
  EXPECT_FALSE(offers_set(option("humanSLProfile"), false));
  EXPECT_FALSE(offers_set(log, false));
  EXPECT_EQ(ko::starting_value(option("maxPlayouts")), "1");
  // What an integer editor shows for bad stored values.
  const auto& threads = option("numAnalysisThreads");
  const auto& ints = std::get<ko::Integer>(threads.kind);
  struct Shown {
    std::string text;
    std::int64_t value;
  };
  for (const auto& c : std::vector<Shown>{{"abc", 1},
                                          {"", 1},
                                          {"20000", 16384},
                                          {" 8 ", 8},
                                          {"+3", 3},
                                          {"-5", 1},
                                          {"9223372036854775808", 16384},
                                          {"-9223372036854775809", 1},
                                          {"1e400", 1}})
    EXPECT_EQ(integer_shown(c.text, ints), c.value) << c.text;
  EXPECT_DOUBLE_EQ(float_shown("nan", range), 0.0);
  EXPECT_DOUBLE_EQ(float_shown("1e400", range), 0.0);
  EXPECT_DOUBLE_EQ(float_shown("20", range), 10.0);
  // The must-be texts of the refused values.
  EXPECT_EQ(must_be_text(ko::check_value(threads, "abc").error()), "must be a whole number");
  EXPECT_EQ(must_be_text(ko::check_value(threads, "20000").error()), "must be between 1 and 16384");
  // A choice stored in capitals passes.
  EXPECT_TRUE(ko::check_value(option("useFP16"), "AUTO"));
  // maxVisits is the program's: its row is only words.
  EXPECT_TRUE(ko::is_written_by_program(option("maxVisits").key));
}

TEST_F(KatagoTab, OtherKeys) {
  using R = ko::OptionRoute;
  struct Case {
    R route;
    std::string key, value;
    bool enabled;
  };
  const std::vector<Case> cases = {
      {R::Launch, "cudaDeviceToUseThread1", "1", true},
      {R::Launch, "two words", "1", false},
      {R::Launch, "maxTime", "1", false},
      {R::Query, "maxTime", "1", false},
      {R::Launch, "numSearchThreads", "4", false},
      {R::Query, "useEvalCache", "true", false},
      {R::Launch, "cudaDeviceToUseThread1", "   ", false},
      {R::Launch, "  cudaDeviceToUseThread1  ", "1", true},
  };
  for (const auto& c : cases) EXPECT_EQ(can_add(c.route, c.key, c.value), c.enabled) << c.key;
  settings::StringMap launch;
  EXPECT_TRUE(add_key(launch, R::Launch, "  cudaDeviceToUseThread1 ", " 1 "));
  EXPECT_EQ(launch.at("cudaDeviceToUseThread1"), "1");
  EXPECT_TRUE(add_key(launch, R::Launch, "cudaDeviceToUseThread1", "2"));
  EXPECT_EQ(launch.at("cudaDeviceToUseThread1"), "2");
  EXPECT_EQ(launch.size(), 1U);
  EXPECT_FALSE(add_key(launch, R::Launch, "maxTime", "5"));
  // numSearchThreads in the launch map (from the file) is an other key there, not a row.
  launch["numSearchThreads"] = "8";
  launch["numAnalysisThreads"] = "2";  // the catalogue's Launch option
  EXPECT_EQ(other_keys_of_route(launch, R::Launch),
            (std::vector<std::string>{"cudaDeviceToUseThread1", "numSearchThreads"}));
  // 1,000 stored options are listed in key order without trouble.
  settings::StringMap many;
  for (int i = 0; i < 1000; ++i) many["key" + std::to_string(i)] = "v";
  EXPECT_EQ(other_keys_of_route(many, R::Query).size(), 1000U);
}

}  // namespace
}  // namespace tavro::app::engine_setup
