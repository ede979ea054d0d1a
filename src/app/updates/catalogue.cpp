/*
 * Keeps the state of two catalogues, engine builds and networks, and a cache of the download sizes
 * worked out for the chosen setup. Both setters go through one store step that raises a shared
 * revision. That revision, the ids of the setup and a few figures are hashed into a fingerprint,
 * and the sizes are worked out again, with component files read from disk, only when it differs
 * from the cached one.
 */
#include "app/updates/catalogue.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstring>

#include "base/file_read.h"

namespace tavro::app::updates {

namespace {
// The revision rises even when the value is only held, so sizes cached before the call no longer
// match. Outside a check the value takes over at once and any held one is dropped.
template <class Row>
void store(CatalogueRecord& record, CatalogueSlot<Row>& slot, CatalogueState<Row> value) {
  ++record.revision;
  if (std::holds_alternative<catalogue_state::Checking>(slot.state)) {
    slot.held = std::move(value);
    return;
  }
  slot.held.reset();
  slot.state = std::move(value);
}

// b must lie in 1 to 63, since a shift by 64 is undefined.
inline std::uint64_t rotl(std::uint64_t x, int b) { return (x << b) | (x >> (64 - b)); }

inline void sip_round(std::uint64_t& v0, std::uint64_t& v1, std::uint64_t& v2, std::uint64_t& v3) {
  v0 += v1;
  v1 = rotl(v1, 13);
  v1 ^= v0;
  v0 = rotl(v0, 32);
  v2 += v3;
  v3 = rotl(v3, 16);
  v3 ^= v2;
  v0 += v3;
  v3 = rotl(v3, 21);
  v3 ^= v0;
  v2 += v1;
  v1 = rotl(v1, 17);
  v1 ^= v2;
  v2 = rotl(v2, 32);
}
}  // namespace

void set_engine_catalog(CatalogueRecord& record, CatalogueState<provision::EngineAsset> value) {
  store(record, record.engines, std::move(value));
}

void set_model_catalog(CatalogueRecord& record, CatalogueState<provision::ModelAsset> value) {
  store(record, record.models, std::move(value));
}

bool catalogue_checking(const CatalogueRecord& record) {
  return std::holds_alternative<catalogue_state::Checking>(record.engines.state) ||
         std::holds_alternative<catalogue_state::Checking>(record.models.state);
}

std::optional<std::string> read_small_file(const std::filesystem::path& path) {
  auto bytes = base::fileio::read_file(path, 1 << 20);
  if (!bytes) return std::nullopt;
  return std::move(*bytes);
}

void SipHash13::write(std::string_view bytes) {
  for (unsigned char c : bytes) write_u8(c);
}

// Bytes fill the tail from its low end: 0x01 then 0x02 give 0x0201. The eighth byte mixes the word
// in and empties the tail, so ntail_ is 0 to 7 between calls and the shift never passes 56.
void SipHash13::write_u8(std::uint8_t b) {
  tail_ |= static_cast<std::uint64_t>(b) << (8 * ntail_);
  ++ntail_;
  ++length_;
  if (ntail_ == 8) {
    v3_ ^= tail_;
    sip_round(v0_, v1_, v2_, v3_);
    v0_ ^= tail_;
    tail_ = 0;
    ntail_ = 0;
  }
}

void SipHash13::write_u64(std::uint64_t v) {
  for (int i = 0; i < 8; ++i) write_u8(static_cast<std::uint8_t>(v >> (8 * i)));
}

// Works on copies of the state, so more can be written afterwards. At most seven bytes wait in the
// tail, which leaves the top byte free for the length modulo 256.
std::uint64_t SipHash13::finish() const {
  std::uint64_t v0 = v0_, v1 = v1_, v2 = v2_, v3 = v3_;
  std::uint64_t b = ((length_ & 0xff) << 56) | tail_;
  v3 ^= b;
  sip_round(v0, v1, v2, v3);
  v0 ^= b;
  v2 ^= 0xff;
  for (int i = 0; i < 3; ++i) sip_round(v0, v1, v2, v3);
  return v0 ^ v1 ^ v2 ^ v3;
}

// The 0xFF after each id keeps "ab", "c" apart from "a", "bc", as UTF-8 text never holds that
// byte. Only ids are hashed, so a new size under an old id shows only through the revision or
// another figure.
std::uint64_t size_fingerprint(const CatalogueRecord& record, const SetupChoice& choice,
                               std::uint64_t frame_figure) {
  SipHash13 h;
  h.write_u64(record.revision);
  for (const auto& b : choice.usable) {
    h.write(b.id);
    h.write_u8(0xFF);
    for (const auto& c : b.components) {
      h.write(c.id);
      h.write_u8(0xFF);
    }
  }
  if (choice.engine) {
    h.write_u64(1);
    h.write(choice.engine->id);
    h.write_u8(0xFF);
  } else {
    h.write_u64(0);
  }
  if (choice.model) {
    h.write_u64(1);
    h.write(choice.model->id);
    h.write_u8(0xFF);
  } else {
    h.write_u64(0);
  }
  h.write_u8(choice.engine_installed ? 1 : 0);
  h.write_u8(choice.model_installed ? 1 : 0);
  h.write_u64(record.overlay_kind);
  h.write_u64(record.extra_figure);
  h.write_u64(frame_figure);
  return h.finish();
}

bool component_installed(const std::filesystem::path& data_dir, const provision::Component& c,
                         const FileReader& reader) {
  // The id becomes a single folder name, so one that is empty, climbs up, adds a level or would
  // cut the path short counts as not installed.
  if (c.id.empty() || c.id == "." || c.id == ".." || c.id.find('/') != std::string::npos ||
      c.id.find('\0') != std::string::npos) {
    return false;
  }
  auto text = reader(data_dir / "components" / c.id / "component.json");
  if (!text) return false;
  auto meta = provision::Component::parse(*text);
  return meta && *meta == c;
}

// A build of 100 bytes with an installed component of 30 and a missing one of 20 gives 120.
std::uint64_t download_size(const provision::EngineAsset& build,
                            const std::filesystem::path& data_dir, const FileReader& reader) {
  std::uint64_t total = build.size;
  for (const auto& c : build.components) {
    if (!component_installed(data_dir, c, reader)) total += c.size;
  }
  return total;
}

void refresh_download_sizes(CatalogueRecord& record, const std::filesystem::path& data_dir,
                            const SetupChoice& choice, std::uint64_t frame_figure,
                            const FileReader& reader) {
  const auto fp = size_fingerprint(record, choice, frame_figure);
  if (record.sizes.valid && record.sizes.fingerprint == fp) return;
  DownloadSizes sizes;
  for (const auto& b : choice.usable) {
    sizes.build_sizes[b.id] = download_size(b, data_dir, reader);
    for (const auto& c : b.components) {
      if (component_installed(data_dir, c, reader)) sizes.installed_components.insert(c.id);
    }
  }
  std::uint64_t total = 0;
  // An installed engine adds nothing, not even for a component found missing.
  if (choice.engine && !choice.engine_installed)
    total += download_size(*choice.engine, data_dir, reader);
  if (choice.model && !choice.model_installed) total += choice.model->size;
  sizes.total = total;
  sizes.fingerprint = fp;
  sizes.valid = true;
  // The cache is replaced only once the new sizes are complete, so an exception on the way leaves
  // the old ones whole.
  record.sizes = std::move(sizes);
}

}  // namespace tavro::app::updates
