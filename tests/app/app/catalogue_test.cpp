// Catalogue slots and download sizes of the chosen setup.
#include "app/core/catalogue.h"

#include <gtest/gtest.h>

#include <fstream>

namespace fs = std::filesystem;
using namespace tavro::app;
using tavro::provision::Component;
using tavro::provision::EngineAsset;
using tavro::provision::ModelAsset;

namespace {
// The id serves as name, end of the address and folder name. The checksum only has the right
// length; no test downloads anything.
Component component(std::string id, std::uint64_t size) {
  Component c;
  c.id = std::move(id);
  c.name = c.id;
  c.url = "https://example.invalid/" + c.id;
  c.sha256 = std::string(64, 'a');
  c.size = size;
  c.license = {"MIT", "https://example.invalid/license"};
  return c;
}

// The reader captures this, so a copied or moved fixture would keep counting in the old object.
// Use it only where it was created.
struct Fixture {
  // The process id keeps test programs that run at the same time out of each other's folder.
  fs::path dir = fs::temp_directory_path() / ("tavro-sizes-" + std::to_string(::getpid()));
  EngineAsset build;
  ModelAsset model;
  int reads = 0;
  FileReader reader = [this](const fs::path& p) {
    ++reads;
    return read_small_file(p);
  };
  Fixture() {
    // Removes what an aborted run with the same process id may have left. The folder itself is
    // created only by install.
    fs::remove_all(dir);
    build.id = "cuda-1";
    build.size = 60'000'000;
    build.components = {component("cudnn", 5'000'000), component("cublas", 5'000'000)};
    model.id = "b18";
    model.size = 97'000'000;
  }
  ~Fixture() { fs::remove_all(dir); }
  // Writes the record that marks a component as installed. The text is free, so a test can also
  // store a damaged or a different one.
  void install(const Component& c, const std::string& text) {
    fs::create_directories(dir / "components" / c.id);
    std::ofstream(dir / "components" / c.id / "component.json") << text;
  }
};
}  // namespace

TEST(DownloadSizes, TotalsOfTheChosenSetup) {
  Fixture f;
  // Both components are recorded with exactly their own description, so their 5 MB each must not
  // be added to any total.
  for (const auto& c : f.build.components) f.install(c, c.serialize());
  struct Case {
    bool engine, engine_installed, model, model_installed;
    std::uint64_t total;
  } cases[] = {
      {false, false, false, false, 0},
      {true, false, true, false, 157'000'000},  // archive 60 MB, both components there, model 97 MB
      {true, true, true, false, 97'000'000},    // the build installed already
      {true, true, true, true, 0},
  };
  for (const auto& c : cases) {
    CatalogueRecord record;
    SetupChoice choice;
    choice.usable = {f.build};
    if (c.engine) choice.engine = f.build;
    choice.engine_installed = c.engine_installed;
    if (c.model) choice.model = f.model;
    choice.model_installed = c.model_installed;
    refresh_download_sizes(record, f.dir, choice, 0, f.reader);
    EXPECT_EQ(record.sizes.total, c.total);
    // The size of a usable build is known even when no engine is chosen, as in the first case.
    EXPECT_EQ(record.sizes.build_sizes.at("cuda-1"), 60'000'000U);
    EXPECT_EQ(record.sizes.installed_components.size(), 2U);
  }
}

TEST(DownloadSizes, ABadComponentRecordCountsAsNotInstalled) {
  Fixture f;
  auto other = f.build.components[1];
  // Same id but another checksum: a record counts only if it describes the very component that is
  // wanted.
  other.sha256 = std::string(64, 'b');
  f.install(f.build.components[0], "{ not json");       // unreadable
  f.install(f.build.components[1], other.serialize());  // another description
  CatalogueRecord record;
  SetupChoice choice{{f.build}, f.build, false, std::nullopt, false};
  refresh_download_sizes(record, f.dir, choice, 0, f.reader);
  // Nothing is installed, so the archive and both components count: 60 + 5 + 5 MB. No model is
  // chosen.
  EXPECT_EQ(record.sizes.total, 70'000'000U);
  EXPECT_TRUE(record.sizes.installed_components.empty());
  // A component name that would leave the components folder is never looked up.
  EXPECT_FALSE(component_installed(f.dir, component("../x", 1), f.reader));
}

TEST(DownloadSizes, AnUnchangedFrameReadsNoFile) {
  Fixture f;
  CatalogueRecord record;
  SetupChoice choice{{f.build}, f.build, false, f.model, false};
  refresh_download_sizes(record, f.dir, choice, 7, f.reader);
  // No component is installed here, but looking for the records already counts as reading.
  EXPECT_GT(f.reads, 0);
  f.reads = 0;
  refresh_download_sizes(record, f.dir, choice, 7, f.reader);
  EXPECT_EQ(f.reads, 0);
  // Any input change recomputes: the frame's figure, the revision, the choice.
  refresh_download_sizes(record, f.dir, choice, 8, f.reader);
  EXPECT_GT(f.reads, 0);
  f.reads = 0;
  // Replacing a catalogue raises the record's revision, which forces a new computation although
  // the frame's figure is still 8.
  set_model_catalog(record, catalogue_state::Empty{});
  refresh_download_sizes(record, f.dir, choice, 8, f.reader);
  EXPECT_GT(f.reads, 0);
}

TEST(CatalogueSlots, RevisionAndHeldValue) {
  CatalogueRecord r;
  set_engine_catalog(r, catalogue_state::Loaded<EngineAsset>{{}});
  set_model_catalog(r, catalogue_state::Failed{"offline"});
  EXPECT_EQ(r.revision, 2U);
  EXPECT_FALSE(r.engines.held);
  set_engine_catalog(r, catalogue_state::Checking{});
  EXPECT_TRUE(catalogue_checking(r));
  // A result that arrives while the slot is checking does not end the check. It is put aside as
  // the held value and the visible state stays.
  set_engine_catalog(r, catalogue_state::Failed{"late"});
  EXPECT_TRUE(std::holds_alternative<catalogue_state::Checking>(r.engines.state));
  ASSERT_TRUE(r.engines.held);
  EXPECT_EQ(std::get<catalogue_state::Failed>(*r.engines.held).error, "late");
  // Four calls, four steps: storing a held value raises the revision too.
  EXPECT_EQ(r.revision, 4U);
}

TEST(SipHash13, DependsOnEveryByteAndItsPlace) {
  // Starts a new hasher for each text, so equal texts begin from the same state.
  auto hash = [](std::string_view s) {
    SipHash13 h;
    h.write(s);
    return h.finish();
  };
  EXPECT_NE(hash("ab"), hash("ba"));
  // The length is given explicitly because a string made from the literal alone would end at the
  // zero byte and be empty.
  EXPECT_NE(hash(""), hash(std::string_view("\0", 1)));
  // The hash works on blocks of eight bytes, so this compares one full block with a block and one
  // byte left over.
  EXPECT_NE(hash("12345678"), hash("123456789"));
  EXPECT_EQ(hash("same"), hash("same"));
}
