#pragma once
// app/updates/catalogue.h: what the App knows of the two signed catalogues (engine builds and
// networks), the revision number by which readers notice a change, and the cache of download
// sizes of the chosen setup, recomputed only when its inputs change.
//
//   updates::set_engine_catalog(record,
//   updates::catalogue_state::Loaded<provision::EngineAsset>{rows});
//   updates::refresh_download_sizes(record, data_dir, choice, frame_figure, reader);  // every
//   frame
#include <cstdint>
#include <filesystem>
#include <functional>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "provision/catalogue.h"
#include "provision/component.h"

namespace tavro::app::updates {

namespace catalogue_state {
struct Empty {
  bool operator==(const Empty&) const = default;
};
struct Checking {
  bool operator==(const Checking&) const = default;
};
template <class Row>
struct Loaded {
  std::vector<Row> rows;
  bool operator==(const Loaded&) const = default;
};
struct Failed {
  std::string error;
  bool operator==(const Failed&) const = default;
};
}  // namespace catalogue_state

template <class Row>
using CatalogueState = std::variant<catalogue_state::Empty, catalogue_state::Checking,
                                    catalogue_state::Loaded<Row>, catalogue_state::Failed>;

template <class Row>
struct CatalogueSlot {
  CatalogueState<Row> state;
  std::optional<CatalogueState<Row>> held;  // a value that arrived while the slot was checking
};

struct DownloadSizes {
  bool valid = false;
  std::uint64_t fingerprint = 0;
  std::map<std::string, std::uint64_t> build_sizes;  // usable build name -> bytes to download
  std::set<std::string> installed_components;
  std::uint64_t total = 0;
};

struct CatalogueRecord {
  std::uint64_t revision = 0;  // shared by both slots
  CatalogueSlot<provision::EngineAsset> engines;
  CatalogueSlot<provision::ModelAsset> models;
  DownloadSizes sizes;
  std::uint64_t overlay_kind = 0;  // the install overlay's state kind
  std::uint64_t extra_figure = 0;  // bumped when installed components may have changed
};

void set_engine_catalog(CatalogueRecord& record, CatalogueState<provision::EngineAsset> value);
void set_model_catalog(CatalogueRecord& record, CatalogueState<provision::ModelAsset> value);
// Whether either slot is checking (the First Run prompt says it is looking for newer ones).
bool catalogue_checking(const CatalogueRecord& record);

// The chosen setup whose download the windows show.
struct SetupChoice {
  std::vector<provision::EngineAsset> usable;  // usable builds, best first
  std::optional<provision::EngineAsset> engine;
  bool engine_installed = false;
  std::optional<provision::ModelAsset> model;
  bool model_installed = false;
};

// Reads a small file; none when it is missing, not a regular file or too large.
using FileReader = std::function<std::optional<std::string>(const std::filesystem::path&)>;
// Regular files of at most 1 MiB; never blocks on a FIFO.
std::optional<std::string> read_small_file(const std::filesystem::path& path);

// SipHash-1-3 with both keys zero (a cache fingerprint, not a security use).
class SipHash13 {
 public:
  void write(std::string_view bytes);
  void write_u64(std::uint64_t v);
  void write_u8(std::uint8_t v);
  std::uint64_t finish() const;

 private:
  std::uint64_t v0_ = 0x736f6d6570736575ULL, v1_ = 0x646f72616e646f6dULL,
                v2_ = 0x6c7967656e657261ULL, v3_ = 0x7465646279746573ULL;
  std::uint64_t tail_ = 0;
  std::size_t ntail_ = 0;
  std::uint64_t length_ = 0;
};

std::uint64_t size_fingerprint(const CatalogueRecord& record, const SetupChoice& choice,
                               std::uint64_t frame_figure);

// The component's folder under "components" holds a `component.json` equal to the catalogue's
// description of it.
bool component_installed(const std::filesystem::path& data_dir, const provision::Component& c,
                         const FileReader& reader);
// The build's archive plus its components that are not installed.
std::uint64_t download_size(const provision::EngineAsset& build,
                            const std::filesystem::path& data_dir, const FileReader& reader);

// Recomputes the cache when the fingerprint of its inputs changed; reads no file otherwise.
void refresh_download_sizes(CatalogueRecord& record, const std::filesystem::path& data_dir,
                            const SetupChoice& choice, std::uint64_t frame_figure,
                            const FileReader& reader = read_small_file);

}  // namespace tavro::app::updates
