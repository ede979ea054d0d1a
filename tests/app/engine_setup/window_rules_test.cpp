// The Engine & Model window's rules without a display: the hardware texts, the default width and
// the tab shown, the own-KataGo path field's effect on the settings, the memory slider's steps, the
// frame's one action, the back-end names and the Model tab's rows and their cache.
#include "app/engine_setup/window_rules.h"

#include <gtest/gtest.h>
#include <unistd.h>
#include <zlib.h>

#include <fstream>
#include <limits>

#include "app/engine_setup/hardware_text.h"
#include "i18n/localizer.h"

namespace tavro::app::engine_setup {
namespace {

namespace fs = std::filesystem;
using provision::Backend;
using provision::Device;
using provision::Requirement;

// Fixes the language to English with an empty overlay, so that the exact texts compared below do
// not depend on the environment or on an earlier test. Tests that compare displayed wording use
// this fixture.
class EngineSetupTexts : public ::testing::Test {
 protected:
  void SetUp() override {
    i18n::set_overlay({});
    i18n::set_languages({i18n::LanguageId::parse("en").value()});
  }
};

Device nvidia_card() {
  Device d;
  d.name = "NVIDIA GeForce RTX 3070";
  d.memory = 8ULL << 30;
  d.nvidia = std::pair{8U, 6U};
  return d;
}

// Details are joined in a fixed order, and a missing one disappears together with its separator,
// down to an empty text for a device with nothing known. Sizes drop a zero decimal: 512 MiB reads
// 0.5 GB, while 1 GiB reads 1 GB and not 1.0 GB.
TEST_F(EngineSetupTexts, DeviceDetails) {
  Device integrated;
  integrated.integrated = true;
  integrated.memory = 512ULL << 20;
  Device one_gib = integrated;
  one_gib.memory = 1ULL << 30;
  Device amd;
  amd.amd = provision::AmdDevice{"gfx1100", false};
  Device amd_ok;
  amd_ok.amd = provision::AmdDevice{"gfx1100", true};
  struct Case {
    Device device;
    std::optional<std::string_view> driver;
    std::string text;
  } cases[] = {
      {nvidia_card(), "580.65.06", "8 GB · driver 580.65.06 · CUDA 8.6"},
      {nvidia_card(), std::nullopt, "8 GB · CUDA 8.6"},
      {integrated, std::nullopt, "integrated · 0.5 GB"},
      {one_gib, std::nullopt, "integrated · 1 GB"},
      {amd, std::nullopt, "gfx1100 · this account cannot open it"},
      {amd_ok, std::nullopt, "gfx1100"},
      {Device{}, std::nullopt, ""},
  };
  for (const auto& c : cases) EXPECT_EQ(device_details(c.device, c.driver), c.text) << c.text;
}

TEST_F(EngineSetupTexts, ProcessorAndMemory) {
  provision::Gpus named;
  named.cpu = "AMD Ryzen 9";
  EXPECT_EQ(avx2_text(named, true), "AMD Ryzen 9 · AVX2");
  EXPECT_EQ(avx2_text(provision::Gpus{}, false), "no AVX2");
  EXPECT_EQ(memory_total_text(32ULL << 30), "32 GB");
  // 31 times 2^29 bytes is 15.5 times 2^30, which shows that half a gigabyte is kept and not
  // rounded away.
  EXPECT_EQ(memory_total_text((31ULL << 29)), "15.5 GB");
}

// The text names what on the machine led to the build. The checks go from requirements alone,
// through a machine that matches nothing, to a named card.
TEST_F(EngineSetupTexts, ChosenFor) {
  provision::Machine bare;  // no GPU, no processor name
  provision::EngineAsset eigen;
  eigen.backend = Backend::Eigenavx2;
  eigen.requires_ = {Requirement{Requirement::Avx2{}}};
  EXPECT_EQ(detected_for_text(eigen, bare), "AVX2 CPU, no supported GPU");

  provision::EngineAsset amd_build;
  amd_build.backend = Backend::Rocm;
  amd_build.requires_ = {Requirement{Requirement::AmdGpu{{"gfx90a"}}}};
  provision::Machine amd_machine;
  amd_machine.gpus.amd_gfx_targets = {"gfx1100"};
  // The build wants gfx90a and the machine has gfx1100, so no card can be named and the text falls
  // back to system and architecture.
  EXPECT_EQ(detected_for_text(amd_build, amd_machine), "linux x64");
  amd_machine.arm64 = true;
  EXPECT_EQ(detected_for_text(amd_build, amd_machine), "linux arm64");

  provision::EngineAsset cuda;
  cuda.backend = Backend::Cuda;
  cuda.requires_ = {Requirement{Requirement::Nvidia{"7.5", "520"}}};
  provision::Machine with_card;
  with_card.gpus.devices = {nvidia_card()};
  with_card.gpus.nvidia = provision::NvidiaGpus{"580.65.06", {{8, 6}}};
  // A detected card that meets the requirement is named as it is, in preference to a text made
  // from its capability.
  EXPECT_EQ(detected_for_text(cuda, with_card), "NVIDIA GeForce RTX 3070");
  // Built from the requirements when no card is picked: the highest capability.
  provision::Machine facts_only;
  facts_only.gpus.nvidia = provision::NvidiaGpus{"580", {{7, 5}, {8, 9}}};
  EXPECT_EQ(detected_for_text(cuda, facts_only), "NVIDIA GPU, compute 8.9");

  const std::vector<std::string> computer{"gfx1030", "gfx1100", "gfx1030"};
  const std::vector<std::string> accepted{"gfx1030"};
  // The result follows the computer's list, not the accepted one: two equal cards give two
  // entries, and gfx1100 is dropped.
  EXPECT_EQ(matching_amd_targets(computer, accepted),
            (std::vector<std::string>{"gfx1030", "gfx1030"}));
}

TEST(EngineSetupWindow, WidthAndTabs) {
  // Raising the second argument from 10 to 14 widens the window by the same 4, from 878 to 882.
  EXPECT_EQ(default_width(8, 10), 878);
  EXPECT_EQ(default_width(8, 14), 882);
  EXPECT_EQ(default_width(10, 10) - default_width(8, 10), 20);  // ten times the increase
  EXPECT_EQ(shown_tab(4), 4);
  // A tab number past the last one, such as a stale stored value, falls back to the first tab
  // instead of being clamped to the last.
  EXPECT_EQ(shown_tab(5), 0);
  EXPECT_EQ(shown_tab(200), 0);
  for (std::uint8_t t = 0; t < SHOWN_TABS; ++t) EXPECT_EQ(shown_tab(t), t);
}

// The second argument of apply_own_path is the field's earlier path and the third its new one. The
// result tells whether the program in use changed, not whether any setting did. The steps share
// one section, so each starts from the state the previous one left.
TEST(EngineSetupWindow, OwnPathField) {
  // A field of spaces counts as empty, yet a real path keeps its trailing space, since a space is
  // a legal character in a file name.
  EXPECT_EQ(path_from_field("   "), std::nullopt);
  EXPECT_EQ(path_from_field(""), std::nullopt);
  EXPECT_EQ(path_from_field("/opt/katago "), fs::path("/opt/katago "));  // kept as typed

  settings::EngineSection e;
  e.backend = settings::BackendChoice::Cuda;
  e.executable = "/old/katago";
  // A typed path: the executable, automatic.
  EXPECT_TRUE(apply_own_path(e, std::nullopt, fs::path("/opt/katago")));
  EXPECT_EQ(e.executable, fs::path("/opt/katago"));
  EXPECT_EQ(e.own_executable, fs::path("/opt/katago"));
  // The back end returns to Auto because the earlier Cuda choice belonged to the replaced program.
  EXPECT_EQ(e.backend, settings::BackendChoice::Auto);
  // The same path again changes nothing.
  e.backend = settings::BackendChoice::Eigen;
  // Eigen was set just before to show that an unchanged path leaves a later back-end choice alone.
  EXPECT_FALSE(apply_own_path(e, fs::path("/opt/katago"), fs::path("/opt/katago")));
  EXPECT_EQ(e.backend, settings::BackendChoice::Eigen);
  // The same path handed over again while another program is in use takes it back.
  e.executable = "/other/katago";
  EXPECT_TRUE(apply_own_path(e, fs::path("/opt/katago"), fs::path("/opt/katago")));
  EXPECT_EQ(e.executable, fs::path("/opt/katago"));
  // Clearing the own program in use leaves the discovery to the program.
  EXPECT_TRUE(apply_own_path(e, fs::path("/opt/katago"), std::nullopt));
  // Both paths are cleared together, because the program in use was the user's own; keeping either
  // would leave the old program selected.
  EXPECT_EQ(e.own_executable, std::nullopt);
  EXPECT_EQ(e.executable, std::nullopt);
  EXPECT_EQ(e.backend, settings::BackendChoice::Auto);
  // Clearing while a build chosen from the list runs leaves that build.
  e.own_executable = "/opt/katago";
  e.executable = "/data/engines/cuda/katago";
  // The result is false although own_executable is cleared: the running build has a different
  // path, so what is in use stays the same.
  EXPECT_FALSE(apply_own_path(e, fs::path("/opt/katago"), std::nullopt));
  EXPECT_EQ(e.executable, fs::path("/data/engines/cuda/katago"));
  EXPECT_EQ(e.own_executable, std::nullopt);
}

// The slider's gigabytes become megabytes in steps of 256, rounded to the nearest. 3.1 GB is
// 3174.4 MB or 12.4 steps, giving 12 x 256 = 3072; 1.125 GB is exactly 4.5 steps and rounds up to
// 5 x 256 = 1280. Negative values and NaN give 0, and a value too large for the integer gives its
// maximum, since converting such doubles directly would be undefined behaviour.
TEST(EngineSetupWindow, MemorySliderSteps) {
  struct Case {
    double gb;
    std::uint64_t mb;
  } cases[] = {
      {3.1, 3072},
      {1.0, 1024},
      {1.125, 1280},
      {8.0, 8192},
      {-2.0, 0},
      {0.0, 0},
      {std::numeric_limits<double>::quiet_NaN(), 0},
      {1e30, std::numeric_limits<std::uint64_t>::max()},
  };
  for (const auto& c : cases) EXPECT_EQ(cache_mb_from_slider(c.gb), c.mb) << c.gb;
}

TEST(EngineSetupWindow, FirstActionWins) {
  ActionSlot slot;
  slot.offer(action::ShowLogs{});
  // The second offer in the same frame is dropped, neither queued nor allowed to replace the
  // first.
  slot.offer(action::UseModel{"/m.bin.gz"});
  ASSERT_TRUE(slot.get());
  // Taking empties the slot, so an action cannot be carried out twice.
  EXPECT_TRUE(std::holds_alternative<action::ShowLogs>(*slot.take()));
  EXPECT_FALSE(slot.get());
}

TEST_F(EngineSetupTexts, BackendNames) {
  EXPECT_EQ(build_title(Backend::Tensorrt), "TensorRT");
  EXPECT_EQ(build_title(Backend::Cuda), "CUDA (NVIDIA GPU)");
  // A back end that is not recognised still gets a readable title.
  EXPECT_EQ(build_title(Backend::Unknown), "Unknown build");
  EXPECT_EQ(backend_choice_label(settings::BackendChoice::Auto), "Automatic");
  EXPECT_EQ(backend_choice_label(settings::BackendChoice::EigenAvx2), "Eigen AVX2 (CPU)");
}

provision::ModelAsset model(std::string id, std::optional<double> elo, std::string when,
                            bool recommended = false) {
  provision::ModelAsset m;
  m.id = std::move(id);
  m.elo = elo;
  m.upload_time = std::move(when);
  m.recommended = recommended;
  return m;
}

std::vector<std::string> names(const std::vector<ModelRow>& rows) {
  std::vector<std::string> out;
  for (const auto& r : rows) out.push_back(r.name);
  return out;
}

// Rows come from the catalogue, the installed models and the added files, merged so that a model
// found in two places has one row. The expected order exercises each sorting rule in turn.
TEST(ModelRows, OrderSourcesAndBestOfArchitecture) {
  const std::vector<provision::ModelAsset> catalogue{
      model("kata1-b18c384nbt-s1-d1", 13000, "2024-01-01"),
      model("kata1-b18c384nbt-s2-d1", 13200, "2024-02-01"),
      model("kata1-b28c512nbt-s3-d1", std::nullopt, "2024-03-01"),
      model("kata1-b18c384nbt-s4-d1", 13200, "2024-04-01"),
      model("kata1-b10c128-s5-d1", 9000, "2023-01-01", true),
  };
  // The first entry shares its name with a catalogue model, so it supplies that row's file. The
  // second is not in the catalogue and is also among the added files by path, yet it must appear
  // once.
  const std::vector<provision::InstalledModel> installed{
      {"kata1-b18c384nbt-s1-d1", "/data/models/a.bin.gz", 0, ""},
      {"old-model", "/data/models/old.bin.gz", 0, ""},
  };
  const std::vector<fs::path> added{"/home/u/mine.bin.gz", "/data/models/old.bin.gz"};
  const ModelSources s{catalogue, installed, added, fs::path("/home/u/mine.bin.gz")};
  const auto rows = model_rows(s);
  // In use, recommended, Elo (none last), newer first; the installed one not in the catalogue and
  // the added file once each.
  EXPECT_EQ(names(rows), (std::vector<std::string>{
                             "mine.bin.gz", "kata1-b10c128-s5-d1", "kata1-b18c384nbt-s4-d1",
                             "kata1-b18c384nbt-s2-d1", "kata1-b18c384nbt-s1-d1",
                             "kata1-b28c512nbt-s3-d1", "old-model"}));
  // The file in use comes first, ahead even of the recommended model, which itself precedes
  // stronger ones despite its Elo of 9000.
  EXPECT_TRUE(rows[0].in_use && rows[0].added);
  // The catalogue row takes its path from the installed model of the same name; a catalogue model
  // that is not on this computer has no file.
  EXPECT_EQ(rows[4].file, fs::path("/data/models/a.bin.gz"));
  EXPECT_FALSE(rows[2].file);
  // Equal Elo: the newer upload is the best of its architecture.
  EXPECT_TRUE(rows[2].best_of_architecture);
  EXPECT_FALSE(rows[3].best_of_architecture);
  EXPECT_FALSE(rows[4].best_of_architecture);
  // A model without an Elo is still the best of its architecture when it is the sole one there.
  EXPECT_TRUE(rows[5].best_of_architecture);
  EXPECT_FALSE(rows[0].best_of_architecture);  // no network part in its name
}

// The rebuild counter makes the cache visible: equal sources must leave it unchanged, and a change
// to the added files or to the model in use must raise it by exactly one.
TEST(ModelRows, RebuiltOnlyWhenTheirInputsChange) {
  std::vector<provision::ModelAsset> catalogue{model("kata1-b18c384nbt-s1-d1", 1, "x")};
  std::vector<fs::path> added;
  ModelRowCache cache;
  ModelSources s{catalogue, {}, added, std::nullopt};
  cache.rows(s);
  cache.rows(s);
  EXPECT_EQ(cache.rebuilds(), 1U);
  added.push_back("/m.bin.gz");
  // The list has grown, so the sources must be given it again before the next lookup.
  s.added = added;
  EXPECT_EQ(cache.rows(s).size(), 2U);
  EXPECT_EQ(cache.rebuilds(), 2U);
  // The model in use decides both a flag and the order, so it counts as an input even when the
  // lists are the same.
  s.in_use = fs::path("/m.bin.gz");
  EXPECT_TRUE(cache.rows(s).front().in_use);
  EXPECT_EQ(cache.rebuilds(), 3U);
  cache.rows(s);
  EXPECT_EQ(cache.rebuilds(), 3U);
}

// A model file on this computer tells its network from its header when its name does not (files
// are often just "model.bin.gz"), and its size; a file that is not a model tells only its size.
// The speed is against the recommended model of the catalogue.
TEST(ModelRows, FilesOfTheirOwnShowTheirNetworkSizeAndSpeed) {
  // The process id in the name keeps test processes running at the same time out of each other's
  // files.
  const fs::path dir =
      fs::temp_directory_path() / ("tavro-model-rows-" + std::to_string(::getpid()));
  fs::create_directories(dir);
  const auto gz = [&](const std::string& name, const std::string& body) {
    const fs::path p = dir / name;
    gzFile f = gzopen(p.c_str(), "wb");
    gzwrite(f, body.data(), static_cast<unsigned>(body.size()));
    gzclose(f);
    return p;
  };
  // The file name says nothing about the network; b6c96 can be read only from the first line
  // inside the compressed data.
  const fs::path real =
      gz("model.bin.gz", "g170-b6c96-s175395328-d26788732\n8\nconv\ntrunk\n6\n96\n");
  // The explicit length is needed because the bytes contain a zero: without it the string would
  // end after two bytes instead of six.
  const fs::path noise = gz("noise.bin.gz", std::string("\x13\xa7\x00\xff\x42\x99", 6));
  const fs::path raw = dir / "raw.bin";
  // The temporary stream is destroyed at the end of this statement, which flushes and closes the
  // file before model_rows reads it.
  std::ofstream(raw) << "not a model at all";
  // As the recommended model, this one is the reference for the speeds, so its network of 10
  // blocks and 128 channels appears in the expected ratio.
  std::vector<provision::ModelAsset> catalogue{model("kata1-b10c128-s5-d1", 9000, "x", true)};
  catalogue[0].min_engine_version = "1.16.0";
  catalogue[0].notes = "Small and quick";
  const std::vector<fs::path> added{real, noise, raw};
  const auto rows = model_rows(ModelSources{catalogue, {}, added, std::nullopt});
  ASSERT_EQ(rows.size(), 4U);
  // Finds a row by name and returns a copy. An unknown name records a failure and gives an empty
  // row, so the remaining checks still run.
  auto row = [&](const std::string& name) {
    for (const auto& r : rows)
      if (r.name == name) return r;
    ADD_FAILURE() << name;
    return ModelRow{};
  };
  EXPECT_EQ(row("model.bin.gz").architecture, "b6c96");
  EXPECT_EQ(row("model.bin.gz").size, fs::file_size(real));
  ASSERT_TRUE(row("model.bin.gz").speed);
  // Cost is taken as blocks times channels squared: 163840 for the reference against 55296 for
  // b6c96, so the smaller network is about 2.96 times as fast.
  EXPECT_NEAR(*row("model.bin.gz").speed, (10.0 * 128 * 128) / (6.0 * 96 * 96), 1e-9);
  // One file is valid gzip with meaningless content and the other is not gzip at all; both keep
  // their row and size but get no network or speed.
  for (const char* other : {"noise.bin.gz", "raw.bin"}) {
    EXPECT_EQ(row(other).architecture, "") << other;
    EXPECT_FALSE(row(other).speed) << other;
    EXPECT_GT(row(other).size, 0U) << other;
  }
  // The lambda returns by value, and binding the copy to a const reference keeps it alive to the
  // end of the test.
  const auto& listed = row("kata1-b10c128-s5-d1");
  EXPECT_EQ(listed.min_katago, std::optional<std::string>("1.16.0"));
  ASSERT_TRUE(listed.speed);
  EXPECT_DOUBLE_EQ(*listed.speed, 1.0);

  // The search: trimmed, case ignored, over the name and the catalogue's notes.
  const struct {
    const char* search;
    bool keeps;
  } cases[] = {{"", true},      {"   ", true},  {" B10 ", true},
               {"QUICK", true}, {"b28", false}, {"model", false}};
  // "QUICK" is found in the notes alone, while "model" is in neither the name nor the notes, so
  // being a model is not enough to match.
  for (const auto& c : cases) EXPECT_EQ(matches_search(listed, c.search), c.keeps) << c.search;
  EXPECT_TRUE(matches_search(row("model.bin.gz"), "MODEL"));
  fs::remove_all(dir);
}

}  // namespace
}  // namespace tavro::app::engine_setup
