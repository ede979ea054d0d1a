// The texts of the engine's configuration options: their message ids are made at run time from
// the option table ("katago-" and the key), so no scan of the sources finds them. Every option has
// its name and summary in every language, the words for its default exactly where the option's
// default is no value, and no message names an option the table lacks.
#include <gtest/gtest.h>

#include <map>
#include <set>
#include <string>

#include "i18n/assets.h"
#include "i18n/fluent.h"
#include "i18n/localizer.h"
#include "i18n/render.h"
#include "provision/katago_options.h"

namespace tavro::i18n {
namespace {

namespace ko = provision::katago_options;

// The options whose default is told in words (what decides the value while none is set).
const std::set<std::string> WITH_DEFAULT_WORDS{
    "numSearchThreads",
    "maxVisits",
    "maxPlayouts",
    "futileVisitsThreshold",
    "noisePruningCap",
    "rootPolicyTemperatureEarly",
    "rootFpuLossProp",
    "playoutDoublingAdvantagePla",
    "nnRandSeed",
    "nnForcedSymmetry",
    "nnCacheSizePowerOfTwo",
    "inputsUseNHWC",
    "deviceToUse",
    "cudaDeviceToUse",
    "trtDeviceToUse",
    "trtDumpDebugPlanToDir",
    "openclDeviceToUse",
    "openclTunerFile",
    "rocmDeviceToUse",
    "onnxDeviceToUse",
    "onnxProvider",
    "onnxOpenVINOCacheDir",
    "onnxOpenVINOPrecision",
    "onnxOpenVINONumStreams",
    "numEigenThreadsPerModel",
    "humanSLProfile",
};

// The attributes of every message of a language's katago.ftl that has no value of its own (the
// option messages) and their plain texts, by message id.
std::map<std::string, std::map<std::string, std::string>> option_messages(const std::string& tag) {
  std::map<std::string, std::map<std::string, std::string>> out;
  for (auto& [name, text] : assets::files_of_language(tag)) {
    if (name != "katago.ftl") continue;
    auto parsed = fluent::parse(text);
    EXPECT_TRUE(parsed.errors.empty()) << tag << ": " << fluent::errors_text(parsed.errors);
    for (auto& e : parsed.resource.body) {
      auto* m = std::get_if<fluent::Message>(&e);
      if (m == nullptr || m->value) continue;
      auto& attributes = out[m->id];
      for (const auto& a : m->attributes) {
        std::string text;
        for (const auto& element : a.value.elements) text += element.text;
        attributes[a.id] = text;
      }
    }
  }
  return out;
}

TEST(KatagoTexts, EveryOptionHasItsNameAndSummaryInEveryLanguage) {
  ASSERT_EQ(ko::options().size(), 153U);
  std::set<std::string> keys;
  for (const auto& option : ko::options()) keys.insert("katago-" + std::string(option.key));
  for (const std::string& tag : assets::languages()) {
    SCOPED_TRACE(tag);
    const auto messages = option_messages(tag);
    for (const auto& option : ko::options()) {
      const std::string key(option.key);
      SCOPED_TRACE(key);
      auto it = messages.find("katago-" + key);
      ASSERT_NE(it, messages.end()) << "no message";
      const auto& attributes = it->second;
      EXPECT_EQ(attributes.count("name"), 1U);
      EXPECT_EQ(attributes.count("summary"), 1U);
      EXPECT_EQ(attributes.contains("default"), WITH_DEFAULT_WORDS.contains(key));
      for (const auto& [attribute, text] : attributes) {
        EXPECT_TRUE(attribute == "name" || attribute == "summary" || attribute == "default")
            << attribute;
        EXPECT_FALSE(text.empty()) << attribute;
      }
    }
    // No text for an option the table does not know.
    for (const auto& [id, attributes] : messages) EXPECT_TRUE(keys.contains(id)) << id;
  }
}

TEST(KatagoTexts, TheOptionRowsReadTheirTexts) {
  set_languages({*LanguageId::parse("en")});
  const auto max_visits = render::katago_option("maxVisits");
  EXPECT_EQ(max_visits.name, "Max visits");
  EXPECT_EQ(max_visits.default_value,
            "Change Fast visits and Max visits under Settings › Analysis › Search budget");
  const auto cache = render::katago_option("nnCacheSizePowerOfTwo");
  EXPECT_EQ(cache.default_value, "set by Memory on the Engine tab");
  EXPECT_EQ(render::katago_option("numAnalysisThreads").name, "Positions searched at once");
  // An option whose default is a value of its own shows that value, not words.
  EXPECT_FALSE(render::katago_option("cpuctExploration").default_value);
  for (const std::string& tag : assets::languages()) {
    SCOPED_TRACE(tag);
    set_languages({*LanguageId::parse(tag)});
    for (const auto& option : ko::options()) {
      const auto texts = render::katago_option(option.key);
      EXPECT_FALSE(texts.name.starts_with("[")) << option.key;
      EXPECT_FALSE(texts.summary.starts_with("[")) << option.key;
    }
  }
  set_languages({*LanguageId::parse("en")});
}

}  // namespace
}  // namespace tavro::i18n
