/*
 * Holds the catalogue of KataGo options and decides which user values may reach the engine and in
 * what form. The catalogue is built once from four lists and is then read by lookup, validation,
 * default comparison and the choice of a starting value. A user's pair takes one of two paths, a
 * launch item or a per-query value; both trim the text, check the key for the route and, if the
 * key is in the catalogue, check the value against its kind and range. Keys outside the catalogue
 * still pass if their spelling is allowed. Separately, section_availability judges whether a group
 * of options applies to the engine build and machine.
 */
#include "provision/katago_options.h"

#include <fmt/format.h>

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>
#include <cstdlib>

#include "base/text.h"
#include "provision/katago_keys.h"

namespace tavro::provision::katago_options {
namespace {

constexpr std::int64_t P50 = 1125899906842624;  // 2^50

// The number is the section's position, which section_message_id also uses as an index into its id
// list: S(12) and ids[12] both mean the CUDA section. Inserting a section in the middle means
// renumbering the rows after it as well as extending that list.
KatagoSection S(int n) { return static_cast<KatagoSection>(n); }

// How the analysis is run and how far and how wide the search goes: analysis, limits, threads,
// exploration, the root and the ranking of moves.
std::vector<KatagoOption> search_options() {
  // A row gives the key, its kind with inclusive bounds, the default as shown to the user, the
  // route and the section. The default may be words instead of a value, as in "no limit";
  // check_value then fails on it, is_default matches no number against it, and starting_value has
  // to pick something else. A row does not by itself make a key passable: maxVisits is listed
  // here, yet is_passable_key refuses it on both routes.
  return {
      {"numAnalysisThreads", Integer{1, 16384}, "1", OptionRoute::Launch, S(0)},
      {"numSearchThreadsPerAnalysisThread", Integer{1, 4096}, "32", OptionRoute::Launch, S(0)},
      {"numSearchThreads", Integer{1, 4096},
       "32 in continuous analysis, else numSearchThreadsPerAnalysisThread", OptionRoute::Query,
       S(0)},
      {"analysisPVLen", Integer{1, 100}, "15", OptionRoute::Launch, S(0)},
      {"warnUnusedFields", Bool{}, "true", OptionRoute::Launch, S(0)},
      {"assumeMultipleStartingBlackMovesAreHandicap", Bool{}, "true", OptionRoute::Launch, S(0)},
      {"preventCleanupPhase", Bool{}, "true", OptionRoute::Launch, S(0)},
      {"ignorePreRootHistory", Bool{}, "true", OptionRoute::Query, S(0)},
      {"ignoreAllHistory", Bool{}, "false", OptionRoute::Query, S(0)},
      {"maxVisits", Integer{1, P50}, "set by tavro on every query", OptionRoute::Query, S(1)},
      {"maxPlayouts", Integer{1, P50}, "no limit", OptionRoute::Query, S(1)},
      {"searchFactorAfterOnePass", Float{0, 1}, "1.0", OptionRoute::Query, S(1)},
      {"searchFactorAfterTwoPass", Float{0, 1}, "1.0", OptionRoute::Query, S(1)},
      {"futileVisitsThreshold", Float{0.01, 1}, "off", OptionRoute::Query, S(1)},
      {"minPlayoutsPerThread", Float{0, 1e20}, "8.0", OptionRoute::Query, S(2)},
      {"numVirtualLossesPerThread", Float{0.01, 1000}, "1.0", OptionRoute::Query, S(2)},
      {"cpuctExploration", Float{0, 10}, "1.0", OptionRoute::Query, S(3)},
      {"cpuctExplorationLog", Float{0, 10}, "0.45", OptionRoute::Query, S(3)},
      {"cpuctExplorationBase", Float{10, 100000}, "500.0", OptionRoute::Query, S(3)},
      {"cpuctUtilityStdevPrior", Float{1e-8, 10}, "0.4", OptionRoute::Query, S(3)},
      {"cpuctUtilityStdevPriorWeight", Float{0, 100}, "2.0", OptionRoute::Query, S(3)},
      {"cpuctUtilityStdevScale", Float{0, 1}, "0.85", OptionRoute::Query, S(3)},
      {"fpuReductionMax", Float{0, 2}, "0.2", OptionRoute::Query, S(3)},
      {"fpuLossProp", Float{0, 1}, "0.0", OptionRoute::Query, S(3)},
      {"fpuParentWeightByVisitedPolicy", Bool{}, "true", OptionRoute::Query, S(3)},
      {"fpuParentWeightByVisitedPolicyPow", Float{0, 5}, "2.0", OptionRoute::Query, S(3)},
      {"fpuParentWeight", Float{0, 1}, "0.0", OptionRoute::Query, S(3)},
      {"policyOptimism", Float{0, 1}, "1.0", OptionRoute::Query, S(3)},
      {"valueWeightExponent", Float{0, 1}, "0.25", OptionRoute::Query, S(3)},
      {"useNoisePruning", Bool{}, "true", OptionRoute::Query, S(3)},
      {"noisePruneUtilityScale", Float{0.001, 10}, "0.15", OptionRoute::Query, S(3)},
      {"noisePruningCap", Float{0, 1e50}, "no limit", OptionRoute::Query, S(3)},
      {"useUncertainty", Bool{}, "true", OptionRoute::Query, S(3)},
      {"uncertaintyCoeff", Float{0.0001, 1}, "0.25", OptionRoute::Query, S(3)},
      {"uncertaintyExponent", Float{0, 2}, "1.0", OptionRoute::Query, S(3)},
      {"uncertaintyMaxWeight", Float{1, 100}, "8.0", OptionRoute::Query, S(3)},
      {"nnPolicyTemperature", Float{0.01, 5}, "1.0", OptionRoute::Query, S(3)},
      {"subtreeValueBiasFactor", Float{0, 1}, "0.45", OptionRoute::Query, S(3)},
      {"subtreeValueBiasFreeProp", Float{0, 1}, "0.8", OptionRoute::Query, S(3)},
      {"subtreeValueBiasWeightExponent", Float{0, 1}, "0.85", OptionRoute::Query, S(3)},
      {"rootNoiseEnabled", Bool{}, "false", OptionRoute::Query, S(4)},
      {"rootDirichletNoiseTotalConcentration", Float{0.001, 10000}, "10.83", OptionRoute::Query,
       S(4)},
      {"rootDirichletNoiseWeight", Float{0, 1}, "0.25", OptionRoute::Query, S(4)},
      {"rootPolicyTemperature", Float{0.01, 100}, "1.0", OptionRoute::Query, S(4)},
      {"rootPolicyTemperatureEarly", Float{0.01, 100}, "the root policy temperature",
       OptionRoute::Query, S(4)},
      {"rootFpuReductionMax", Float{0, 2}, "0.1", OptionRoute::Query, S(4)},
      {"rootFpuLossProp", Float{0, 1}, "the unvisited-move loss share", OptionRoute::Query, S(4)},
      {"rootDesiredPerChildVisitsCoeff", Float{0, 100}, "0.0", OptionRoute::Query, S(4)},
      {"rootPolicyOptimism", Float{0, 1}, "0.2", OptionRoute::Query, S(4)},
      {"useLcbForSelection", Bool{}, "true", OptionRoute::Query, S(5)},
      {"lcbStdevs", Float{1, 12}, "5.0", OptionRoute::Query, S(5)},
      {"minVisitPropForLCB", Float{0, 1}, "0.15", OptionRoute::Query, S(5)},
      {"useNonBuggyLcb", Bool{}, "true", OptionRoute::Query, S(5)},
      {"chosenMoveSubtract", Float{0, 1e10}, "0.0", OptionRoute::Query, S(5)},
      {"chosenMovePrune", Float{0, 1e10}, "1.0", OptionRoute::Query, S(5)},
  };
}

// What the search values and how it treats passes, symmetries and repeated positions: utility,
// passing, symmetry and the tree.
std::vector<KatagoOption> evaluation_options() {
  // Settings with a third state, "auto", are a Choice and not a Bool, because the Bool check
  // accepts only "true" and "false".
  return {
      {"winLossUtilityFactor", Float{0, 1}, "1.0", OptionRoute::Query, S(6)},
      {"staticScoreUtilityFactor", Float{0, 1}, "0.1", OptionRoute::Query, S(6)},
      {"dynamicScoreUtilityFactor", Float{0, 1}, "0.3", OptionRoute::Query, S(6)},
      {"dynamicScoreCenterZeroWeight", Float{0, 1}, "0.2", OptionRoute::Query, S(6)},
      {"dynamicScoreCenterScale", Float{0.2, 5}, "0.75", OptionRoute::Query, S(6)},
      {"noResultUtilityForWhite", Float{-1, 1}, "0.0", OptionRoute::Query, S(6)},
      {"drawEquivalentWinsForWhite", Float{0, 1}, "0.5", OptionRoute::Query, S(6)},
      {"playoutDoublingAdvantage", Float{-3, 3}, "0.0", OptionRoute::Query, S(6)},
      {"playoutDoublingAdvantagePla", Choice{{"BLACK", "WHITE"}}, "the side to move",
       OptionRoute::Query, S(6)},
      {"conservativePass", Bool{}, "true", OptionRoute::Query, S(7)},
      {"fillDameBeforePass", Bool{}, "false", OptionRoute::Query, S(7)},
      {"enablePassingHacks", Bool{}, "true", OptionRoute::Query, S(7)},
      {"enableMorePassingHacks", Bool{}, "true", OptionRoute::Query, S(7)},
      {"rootEndingBonusPoints", Float{-1, 1}, "0.5", OptionRoute::Query, S(7)},
      {"rootPruneUselessMoves", Bool{}, "true", OptionRoute::Query, S(7)},
      {"alwaysComputePassAliveUnderSuicideRules", Choice{{"auto", "true", "false"}}, "auto",
       OptionRoute::Query, S(7)},
      {"excludeTerritoryAdjacentToAtari", Choice{{"auto", "true", "false"}}, "auto",
       OptionRoute::Query, S(7)},
      {"rootNumSymmetriesToSample", Integer{1, 8}, "1", OptionRoute::Query, S(8)},
      {"rootSymmetryPruning", Bool{}, "true", OptionRoute::Query, S(8)},
      {"nnRandomize", Bool{}, "true", OptionRoute::Launch, S(8)},
      {"nnRandSeed", Text{}, "random", OptionRoute::Launch, S(8)},
      {"nnForcedSymmetry", Integer{0, 7}, "unset", OptionRoute::Launch, S(8)},
      {"useGraphSearch", Bool{}, "true", OptionRoute::Query, S(9)},
      {"graphSearchRepBound", Integer{3, 50}, "11", OptionRoute::Query, S(9)},
      {"graphSearchCatchUpLeakProb", Float{0, 1}, "0.0", OptionRoute::Query, S(9)},
      {"nodeTableShardsPowerOfTwo", Integer{8, 24}, "16", OptionRoute::Launch, S(9)},
      {"useEvalCache", Bool{}, "false", OptionRoute::Launch, S(9)},
      {"evalCacheMinVisits", Integer{1, P50}, "100", OptionRoute::Launch, S(9)},
  };
}

// The neural network and its backends: buffers and batches, CUDA, TensorRT, OpenCL, Metal, ROCm,
// ONNX and Eigen.
std::vector<KatagoOption> network_options() {
  // Device rows with a default such as "device 0" show words, not a number. Typing 0 there is
  // therefore not seen as the default by is_default, although 0 is what starting_value offers.
  return {
      {"nnCacheSizePowerOfTwo", Integer{-1, 48}, "sized to the memory allowed on the Engine tab",
       OptionRoute::Launch, S(10)},
      {"nnMutexPoolSizePowerOfTwo", Integer{-1, 24}, "16", OptionRoute::Launch, S(10)},
      {"maxBoardSizeForNNBuffer", Integer{2, 19}, "19", OptionRoute::Launch, S(10)},
      {"maxBoardXSizeForNNBuffer", Integer{2, 19}, "19", OptionRoute::Launch, S(10)},
      {"maxBoardYSizeForNNBuffer", Integer{2, 19}, "19", OptionRoute::Launch, S(10)},
      {"requireMaxBoardSize", Bool{}, "false", OptionRoute::Launch, S(10)},
      {"inputsUseNHWC", Bool{}, "backend-dependent", OptionRoute::Launch, S(10)},
      {"useFP16", Choice{{"auto", "true", "false"}}, "auto", OptionRoute::Launch, S(10)},
      {"nnMaxBatchSize", Integer{1, 65536}, "32", OptionRoute::Launch, S(11)},
      {"numNNServerThreadsPerModel", Integer{1, 1024}, "1", OptionRoute::Launch, S(11)},
      {"deviceToUse", Integer{0, 1023}, "device 0", OptionRoute::Launch, S(11)},
      {"cudaDeviceToUse", Integer{0, 1023}, "device 0", OptionRoute::Launch, S(12)},
      {"cudaUseFP16", Choice{{"auto", "true", "false"}}, "auto", OptionRoute::Launch, S(12)},
      {"cudaUseNHWC", Choice{{"auto", "true", "false"}}, "auto", OptionRoute::Launch, S(12)},
      {"cudaUse1x1Matmul", Choice{{"auto", "true", "false"}}, "auto", OptionRoute::Launch, S(12)},
      {"cudaDisableGraphSDPA", Bool{}, "false", OptionRoute::Launch, S(12)},
      {"cudaUseMmaAttention", Choice{{"auto", "true", "false"}}, "auto", OptionRoute::Launch,
       S(12)},
      {"cudaShareModelWeights", Bool{}, "false", OptionRoute::Launch, S(12)},
      {"cudaFuseResidualNorm", Bool{}, "true", OptionRoute::Launch, S(12)},
      {"cudaCombineQKV", Bool{}, "true", OptionRoute::Launch, S(12)},
      {"cudaUseFusedFFN", Choice{{"auto", "true", "false"}}, "auto", OptionRoute::Launch, S(12)},
      {"trtDeviceToUse", Integer{0, 1023}, "device 0", OptionRoute::Launch, S(13)},
      {"trtUseFP16", Choice{{"auto", "true", "false"}}, "auto", OptionRoute::Launch, S(13)},
      {"trtTransformerNHWC", Bool{}, "true", OptionRoute::Launch, S(13)},
      {"trtDisableOnnx", Bool{}, "false", OptionRoute::Launch, S(13)},
      {"trtDumpDebugPlanToDir", Text{}, "unset", OptionRoute::Launch, S(13)},
      {"openclDeviceToUse", Integer{0, 1023}, "the best device", OptionRoute::Launch, S(14)},
      {"openclUseFP16", Choice{{"auto", "true", "false"}}, "auto", OptionRoute::Launch, S(14)},
      {"openclTunerFile", Text{}, "automatic", OptionRoute::Launch, S(14)},
      {"openclReTunePerBoardSize", Bool{}, "false", OptionRoute::Launch, S(14)},
      {"metalDeviceToUse", Choice{{"0", "100"}}, "0", OptionRoute::Launch, S(15)},
      {"metalUseFP16", Choice{{"auto", "true", "false"}}, "auto", OptionRoute::Launch, S(15)},
      {"rocmDeviceToUse", Integer{0, 1023}, "device 0", OptionRoute::Launch, S(16)},
      {"rocmUseFP16", Choice{{"auto", "true", "false"}}, "auto", OptionRoute::Launch, S(16)},
      {"rocmUseNHWC", Choice{{"auto", "true", "false"}}, "auto", OptionRoute::Launch, S(16)},
      {"rocmUse1x1Matmul", Choice{{"auto", "true", "false"}}, "auto", OptionRoute::Launch, S(16)},
      {"rocmDisableFusedAttention", Bool{}, "false", OptionRoute::Launch, S(16)},
      {"rocmShareModelWeights", Bool{}, "false", OptionRoute::Launch, S(16)},
      {"rocmFuseResidualNorm", Bool{}, "true", OptionRoute::Launch, S(16)},
      {"onnxDeviceToUse", Integer{0, 1023}, "device 0", OptionRoute::Launch, S(17)},
      {"onnxUseFP16", Choice{{"auto", "true", "false"}}, "auto", OptionRoute::Launch, S(17)},
      {"onnxProvider",
       Choice{{"openvino", "directml", "cuda", "tensorrt", "migraphx", "cpu", "coreml"}}, "unset",
       OptionRoute::Launch, S(17)},
      {"onnxOpenVINODeviceType", Text{}, "GPU", OptionRoute::Launch, S(17)},
      {"onnxOpenVINOCacheDir", Text{}, "unset", OptionRoute::Launch, S(17)},
      {"onnxOpenVINOPrecision", Choice{{"FP16", "FP32", "ACCURACY"}}, "the provider's",
       OptionRoute::Launch, S(17)},
      {"onnxOpenVINONumStreams", Text{}, "the provider's", OptionRoute::Launch, S(17)},
      {"onnxPadBatch", Choice{{"auto", "true", "false"}}, "auto", OptionRoute::Launch, S(17)},
      {"onnxSkipScale8", Bool{}, "false", OptionRoute::Launch, S(17)},
      {"onnxTransformerNHWC", Bool{}, "true", OptionRoute::Launch, S(17)},
      {"numEigenThreadsPerModel", Integer{1, 1024}, "one per core", OptionRoute::Launch, S(18)},
      {"eigenUseFP16", Choice{{"auto", "false"}}, "auto", OptionRoute::Launch, S(18)},
  };
}

// The human-style profile, logging and the rest.
std::vector<KatagoOption> other_options() {
  return {
      {"humanSLProfile", Text{}, "unset", OptionRoute::Query, S(19)},
      {"humanSLCpuctExploration", Float{0, 1000}, "1.0", OptionRoute::Query, S(19)},
      {"humanSLCpuctPermanent", Float{0, 1000}, "0.0", OptionRoute::Query, S(19)},
      {"humanSLRootExploreProbWeightless", Float{0, 1}, "0.0", OptionRoute::Query, S(19)},
      {"humanSLRootExploreProbWeightful", Float{0, 1}, "0.0", OptionRoute::Query, S(19)},
      {"humanSLPlaExploreProbWeightless", Float{0, 1}, "0.0", OptionRoute::Query, S(19)},
      {"humanSLPlaExploreProbWeightful", Float{0, 1}, "0.0", OptionRoute::Query, S(19)},
      {"humanSLOppExploreProbWeightless", Float{0, 1}, "0.0", OptionRoute::Query, S(19)},
      {"humanSLOppExploreProbWeightful", Float{0, 1}, "0.0", OptionRoute::Query, S(19)},
      {"logToStderr", Bool{}, "true", OptionRoute::Launch, S(20)},
      {"logTimeStamp", Bool{}, "true", OptionRoute::Launch, S(20)},
      {"logConfigContents", Bool{}, "true", OptionRoute::Launch, S(20)},
      {"logAllRequests", Bool{}, "false", OptionRoute::Launch, S(20)},
      {"logAllResponses", Bool{}, "false", OptionRoute::Launch, S(20)},
      {"logErrorsAndWarnings", Bool{}, "true", OptionRoute::Launch, S(20)},
      {"logSearchInfo", Bool{}, "false", OptionRoute::Launch, S(20)},
      {"antiMirror", Bool{}, "false", OptionRoute::Query, S(21)},
      {"avoidRepeatedPatternUtility", Float{-3, 3}, "0.0", OptionRoute::Query, S(21)},
      {"forDeterministicTesting", Bool{}, "false", OptionRoute::Launch, S(21)},
  };
}

// Built on first use and kept until the program ends, so the span from options() stays valid. The
// lists are joined in section order, 0 to 21, which keeps the rows of one section next to each
// other. Nothing here looks for a repeated key; find() would return the first.
const std::vector<KatagoOption>& table() {
  static const std::vector<KatagoOption> all = [] {
    std::vector<KatagoOption> out = search_options();
    for (const auto& part : {evaluation_options(), network_options(), other_options()})
      out.insert(out.end(), part.begin(), part.end());
    return out;
  }();
  return all;
}

// Folds only A to Z, so the result does not depend on the locale, and other bytes must match
// exactly.
bool ascii_equal_ignoring_case(std::string_view a, std::string_view b) {
  if (a.size() != b.size()) return false;
  for (std::size_t i = 0; i < a.size(); ++i) {
    auto lower = [](char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; };
    if (lower(a[i]) != lower(b[i])) return false;
  }
  return true;
}

// Takes one optional sign and then digits only, so "+7" and "007" both give 7, while "+-7", "7.0"
// and a bare "-" give nothing. The text must already be trimmed, as a space counts as a non-digit.
std::optional<std::int64_t> parse_whole(std::string_view s) {
  bool negative = false;
  if (!s.empty() && (s.front() == '+' || s.front() == '-')) {
    negative = s.front() == '-';
    s.remove_prefix(1);
  }
  if (s.empty() || !std::all_of(s.begin(), s.end(), [](char c) { return c >= '0' && c <= '9'; }))
    return std::nullopt;
  // The minus goes back on before conversion so that the lowest 64-bit value can be read; its
  // digits alone would overflow. Anything beyond 64 bits gives nothing.
  std::string digits = negative ? "-" + std::string(s) : std::string(s);
  std::int64_t v = 0;
  auto [p, ec] = std::from_chars(digits.data(), digits.data() + digits.size(), v);
  if (ec != std::errc{} || p != digits.data() + digits.size()) return std::nullopt;
  return v;
}

// from_chars takes no leading plus, so one is removed here, and a second sign after it is refused
// to keep "+-1" from reading as -1. Words such as "inf" and "nan" do convert, which is why callers
// that need a usable number test isfinite themselves.
std::optional<double> parse_number(std::string_view s) {
  if (!s.empty() && s.front() == '+') {
    s.remove_prefix(1);
    if (!s.empty() && (s.front() == '+' || s.front() == '-')) return std::nullopt;
  }
  if (s.empty()) return std::nullopt;
  double v = 0;
  auto [p, ec] = std::from_chars(s.data(), s.data() + s.size(), v, std::chars_format::general);
  // Out of range still reads: a huge value is out of every option's bounds anyway.
  if (ec == std::errc::result_out_of_range && p == s.data() + s.size()) {
    // from_chars leaves v untouched when the value does not fit, so the result is chosen from the
    // text's sign and exponent: "1e-400" gives 0 and "1e400" gives infinity. check_value can then
    // answer with the allowed range instead of saying that the text is no number.
    bool negative = s.front() == '-';
    bool tiny = s.find_first_of("eE") != std::string_view::npos &&
                s.substr(s.find_first_of("eE") + 1).starts_with('-');
    return tiny ? (negative ? -0.0 : 0.0) : (negative ? -HUGE_VAL : HUGE_VAL);
  }
  if (ec != std::errc{} || p != s.data() + s.size()) return std::nullopt;
  return v;
}

}  // namespace

// The order of the ids must follow the section numbers. A section past the end gives an empty view
// instead of reading outside the array.
std::string_view section_message_id(KatagoSection section) {
  static constexpr std::string_view ids[SECTION_COUNT] = {
      "katago-section-analysis",    "katago-section-limits",     "katago-section-threads",
      "katago-section-exploration", "katago-section-root",       "katago-section-ranking",
      "katago-section-utility",     "katago-section-passing",    "katago-section-symmetry",
      "katago-section-tree",        "katago-section-neural-net", "katago-section-gpu",
      "katago-section-cuda",        "katago-section-tensor-rt",  "katago-section-open-cl",
      "katago-section-metal",       "katago-section-rocm",       "katago-section-onnx",
      "katago-section-eigen",       "katago-section-human-sl",   "katago-section-logging",
      "katago-section-misc",
  };
  auto i = static_cast<std::size_t>(section);
  return i < SECTION_COUNT ? ids[i] : std::string_view{};
}

std::span<const KatagoOption> options() { return table(); }

// Matches the key exactly, case included, and returns a copy of the row. An empty result means
// only that the key is not in the catalogue; the override functions still let such keys through.
std::optional<KatagoOption> find(std::string_view key) {
  for (const auto& o : table())
    if (o.key == key) return o;
  return std::nullopt;
}

// Trims first, then lets the visitor apply the rule of the option's kind. The error tells the
// caller which rule was broken: for numAnalysisThreads, "two" yields WholeNumber and "0" yields
// Between with the bounds 1 and 16384.
std::expected<void, MustBe> check_value(const KatagoOption& option, std::string_view text) {
  std::string_view v = base::text::trim_unicode(text);
  struct Check {
    std::string_view v;
    std::expected<void, MustBe> operator()(const Integer& k) const {
      auto n = parse_whole(v);
      if (!n) return std::unexpected(MustBe{WholeNumber{}});
      if (*n < k.min || *n > k.max) return std::unexpected(MustBe{Between{k}});
      return {};
    }
    std::expected<void, MustBe> operator()(const Float& k) const {
      auto n = parse_number(v);
      if (!n) return std::unexpected(MustBe{Number{}});
      // The finiteness test cannot be dropped: "nan" parses, and NaN compares false with both
      // bounds, so it would pass as being in range.
      if (!std::isfinite(*n) || *n < k.min || *n > k.max)
        return std::unexpected(MustBe{Between{k}});
      return {};
    }
    std::expected<void, MustBe> operator()(const Bool&) const {
      // Case matters here, unlike in a Choice: "True" is refused for a Bool but accepted where
      // "true" is one of the choices.
      if (v == "true" || v == "false") return {};
      return std::unexpected(MustBe{MustBeBool{}});
    }
    std::expected<void, MustBe> operator()(const Choice& k) const {
      for (auto c : k.choices)
        if (ascii_equal_ignoring_case(v, c)) return {};
      return std::unexpected(MustBe{OneOf{k.choices}});
    }
    std::expected<void, MustBe> operator()(const Text&) const {
      if (v.empty()) return std::unexpected(MustBe{MustBeText{}});
      return {};
    }
  };
  return std::visit(Check{v}, option.kind);
}

// Compares by value where the kind is numeric, so "1" equals a default of "1.0" and "032" equals
// "32". If either side does not parse, as with a default of "no limit", the answer is false. It
// does not check validity; that remains the work of check_value.
bool is_default(const KatagoOption& option, std::string_view text) {
  std::string_view v = base::text::trim_unicode(text);
  std::string_view d = base::text::trim_unicode(option.default_text);
  if (std::holds_alternative<Integer>(option.kind)) {
    auto a = parse_whole(v);
    auto b = parse_whole(d);
    return a && b && *a == *b;
  }
  if (std::holds_alternative<Float>(option.kind)) {
    auto a = parse_number(v);
    auto b = parse_number(d);
    // The small tolerance lets two spellings that differ only by rounding count as the same
    // number.
    return a && b && std::fabs(*a - *b) < 1e-12;
  }
  // For a Text option an empty value means it was left alone, so it counts as the default even if
  // the default is a word such as "random".
  if (std::holds_alternative<Text>(option.kind)) return v.empty() || v == d;
  return ascii_equal_ignoring_case(v, d);
}

// Gives an editor a first value that check_value can accept where the default is only a
// description. A usable default is returned as it stands. Otherwise numbers start at 0 moved into
// the range: maxVisits, bounded below by 1, starts at "1", and futileVisitsThreshold, whose
// default is "off", starts at "0.01". Text starts empty, which check_value refuses until something
// is typed.
std::string starting_value(const KatagoOption& option) {
  if (std::holds_alternative<Text>(option.kind)) return {};
  if (check_value(option, option.default_text)) return std::string(option.default_text);
  if (const auto* k = std::get_if<Float>(&option.kind))
    return number_text(std::clamp(0.0, k->min, k->max));
  if (const auto* k = std::get_if<Integer>(&option.kind))
    return std::to_string(std::clamp<std::int64_t>(0, k->min, k->max));
  // Relies on a Choice having at least one entry, as each one in the catalogue does. For
  // onnxProvider, whose default "unset" is not a choice, this gives "openvino".
  if (const auto* k = std::get_if<Choice>(&option.kind)) return std::string(k->choices.front());
  return "false";
}

// Writes at most three decimals: 0.45 becomes "0.450" and then "0.45". The decimal point stops the
// loop that strips zeros, so 100 goes from "100.000" to "100" and keeps its own zeros.
std::string number_text(double value) {
  std::string s = fmt::format("{:.3f}", value);
  while (!s.empty() && s.back() == '0') s.pop_back();
  if (!s.empty() && s.back() == '.') s.pop_back();
  if (s.empty() || s == "-") return "0";
  return s;
}

}  // namespace tavro::provision::katago_options

// ---- The key check and the values handed to the engine (katago_keys.h) ------------------------

namespace tavro::provision::katago_options {

namespace {
// Refused on both routes, so that a user's value cannot compete with the one the program writes.
// The array size is spelled out: raise it with each new name, since a size larger than the list
// would leave empty entries at the end.
constexpr std::array<std::string_view, 11> WRITTEN_BY_PROGRAM = {"logDir",
                                                                 "logFile",
                                                                 "maxTime",
                                                                 "numBots",
                                                                 "maxVisits",
                                                                 "homeDataDir",
                                                                 "logDirDated",
                                                                 "logToStdout",
                                                                 "wideRootNoise",
                                                                 "debugSkipNeuralNet",
                                                                 "reportAnalysisWinratesAs"};
// Refused for queries only; the catalogue lists these four as launch options, and they still pass
// on that route.
constexpr std::array<std::string_view, 4> NOT_BY_QUERY = {"nodeTableShardsPowerOfTwo",
                                                          "useEvalCache", "evalCacheMinVisits",
                                                          "numSearchThreadsPerAnalysisThread"};

template <std::size_t N>
bool among(const std::array<std::string_view, N>& keys, std::string_view key) {
  return std::find(keys.begin(), keys.end(), key) != keys.end();
}
}  // namespace

bool is_written_by_program(std::string_view key) { return among(WRITTEN_BY_PROGRAM, key); }

// The ASCII ranges are tested by hand, so the result does not change with the locale, and they
// keep '=', ',' and white space out of the launch text. The route listed in the catalogue is not
// consulted: apart from the names refused here, a key passes on either route, known to the
// catalogue or not.
bool is_passable_key(OptionRoute route, std::string_view key) {
  if (key.empty()) return false;
  for (char c : key) {
    const bool ok =
        (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '_';
    if (!ok) return false;
  }
  if (is_written_by_program(key)) return false;
  if (route == OptionRoute::Launch) return key != "numSearchThreads";
  return !among(NOT_BY_QUERY, key);
}

// Nothing is returned for each kind of refusal, so a caller that needs the reason has to ask
// check_value itself. As an example, "nnMaxBatchSize" with " 16 " gives "nnMaxBatchSize=16", while
// "0" is below that option's minimum and gives nothing.
std::optional<std::string> launch_override_item(std::string_view key, std::string_view value) {
  const std::string_view v = base::text::trim_unicode(value);
  if (v.empty() || !is_passable_key(OptionRoute::Launch, key)) return std::nullopt;
  // Runs after trimming, so a line break at the end of the input does no harm. Inside the value
  // these characters would break up KataGo's comma-separated list of key=value pairs, and a
  // catalogue check would not catch them in a Text option such as openclTunerFile.
  if (v.find_first_of("\n\r,=") != std::string_view::npos) return std::nullopt;
  if (auto option = find(key); option && !check_value(*option, v)) return std::nullopt;
  std::string out(key);
  out += '=';
  out += v;
  return out;
}

// The order of the attempts sets the type: "2" is a whole number, while "2.0" fails parse_whole
// and becomes a double. A whole number beyond 64 bits also falls through to a double. "inf" and
// "nan" parse but are not finite, so they stay text, as does "True", since the boolean words must
// match exactly.
QueryValue query_value(std::string_view text) {
  const std::string_view v = base::text::trim_unicode(text);
  if (v == "true") return true;
  if (v == "false") return false;
  if (auto n = parse_whole(v)) return *n;
  if (auto d = parse_number(v); d && std::isfinite(*d)) return *d;
  return std::string(v);
}

// The option's kind decides only whether the value is allowed; its type comes from the text alone.
// So cpuctExploration with "1" carries an integer and with "1.1" a double, and a Choice value of
// "true" carries a boolean where "auto" carries text.
std::optional<QueryValue> query_override(std::string_view key, std::string_view value) {
  const std::string_view v = base::text::trim_unicode(value);
  if (v.empty() || !is_passable_key(OptionRoute::Query, key)) return std::nullopt;
  if (auto option = find(key); option && !check_value(*option, v)) return std::nullopt;
  return query_value(v);
}

std::string float_text(double value, const Float& range) {
  // Has to come before the clamp, which would hand NaN straight back because its comparisons are
  // all false. Infinity also ends up at the minimum, not at the nearer bound.
  if (!std::isfinite(value)) value = range.min;
  // Six significant digits drop the noise of a drag's sums (0.45 + 0.01) but keep small values
  // (0.0004) that three decimals would round to 0; clamping afterwards keeps the text in range.
  const std::string rounded = fmt::format("{:.6g}", value);
  // Reading the rounded text back gives the double that the shortest form is later made from.
  // Larger values lose digits too: 1234567 becomes 1234570.
  value = std::strtod(rounded.c_str(), nullptr);
  value = std::clamp(value, range.min, range.max);
  if (value == 0.0) value = 0.0;  // no "-0"
  char buffer[400];
  // Fixed notation is asked for because the plain shortest form may use an exponent, giving
  // "4e-04" for 0.0004. Very large or very small doubles need over 300 characters in this
  // notation, hence the size of the buffer.
  auto [end, ec] = std::to_chars(buffer, buffer + sizeof buffer, value, std::chars_format::fixed);
  if (ec != std::errc{}) return number_text(value);
  return std::string(buffer, end);
}

std::string_view build_name(EngineBuild build) {
  switch (build) {
    case EngineBuild::Metal:
      return "Metal";
    case EngineBuild::OpenCl:
      return "OpenCL";
    case EngineBuild::Cuda:
      return "CUDA";
    case EngineBuild::TensorRt:
      return "TensorRT";
    case EngineBuild::Rocm:
      return "ROCm";
    case EngineBuild::DirectMl:
      return "DirectML";
    // Both processor builds leave the switch for the shared "CPU" below, which also covers a value
    // outside the enumeration.
    case EngineBuild::Cpu:
    case EngineBuild::CpuAvx2:
      break;
  }
  return "CPU";
}

// Tests run from the most basic obstacle to the least, and the first one found is the reason
// given. On a Mac the CUDA section reports NvidiaOnMac whatever the driver or build; elsewhere,
// with a driver but the OpenCL build, it reports WrongBuild, having OpenCl and needing Cuda.
std::optional<SectionUnavailable> section_availability(KatagoSection section,
                                                       std::optional<EngineBuild> build, bool mac,
                                                       bool nvidia_driver) {
  using K = SectionUnavailable::Kind;
  // An unknown build satisfies this test. The checks on the platform and driver come before it and
  // still apply when no build is known.
  auto needs = [&](EngineBuild needed) -> std::optional<SectionUnavailable> {
    if (!build || *build == needed) return std::nullopt;
    return SectionUnavailable{K::WrongBuild, build, needed};
  };
  // False when the build is unknown, so the Gpu section then counts as available; the Eigen case
  // has to test for a missing build on its own.
  const bool cpu = build && (*build == EngineBuild::Cpu || *build == EngineBuild::CpuAvx2);
  switch (section) {
    case KatagoSection::Gpu:
      if (cpu) return SectionUnavailable{K::GpuBuild, build, std::nullopt};
      return std::nullopt;
    case KatagoSection::Cuda:
    case KatagoSection::TensorRt:
      if (mac) return SectionUnavailable{K::NvidiaOnMac, build, std::nullopt};
      if (!nvidia_driver) return SectionUnavailable{K::NoNvidia, build, std::nullopt};
      return needs(section == KatagoSection::Cuda ? EngineBuild::Cuda : EngineBuild::TensorRt);
    case KatagoSection::OpenCl:
      return needs(EngineBuild::OpenCl);
    case KatagoSection::Metal:
      if (!mac) return SectionUnavailable{K::MacOnly, build, std::nullopt};
      return needs(EngineBuild::Metal);
    case KatagoSection::Rocm:
      return needs(EngineBuild::Rocm);
    case KatagoSection::Onnx:
      return needs(EngineBuild::DirectMl);
    case KatagoSection::Eigen:
      if (!build || cpu) return std::nullopt;
      // Names Cpu as the build needed, although CpuAvx2 would also do; build_name gives the same
      // word for both.
      return SectionUnavailable{K::WrongBuild, build, EngineBuild::Cpu};
    case KatagoSection::HumanSl:
      // Returned whatever the build, system or driver, so this section is never reported as
      // available.
      return SectionUnavailable{K::HumanSl, build, std::nullopt};
    // The remaining sections, such as limits, exploration and logging, do not depend on the build
    // or the machine. A newly added section also lands here and counts as available until it gets
    // its own case.
    default:
      return std::nullopt;
  }
}

}  // namespace tavro::provision::katago_options
