/*
 * Holds the decisions behind the window's fields, labels and model list, apart from any drawing.
 * Most functions are small conversions between what a field shows and what the settings store. The
 * larger part builds the model rows: it merges catalogue, installed and added models, completes
 * them from their files, sorts them and marks the best of each architecture. A cache in front of
 * that work hashes its sources on each call and rebuilds the rows when the hash differs.
 */
#include "app/engine_setup/window_rules.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "base/text.h"
#include "engine/model_info.h"
#include "i18n/localizer.h"

namespace tavro::app::engine_setup {

namespace fs = std::filesystem;

// With a spacing of 8 and a scrollbar of 14 this gives 16 + (14 + 64 + 788) = 882.
float default_width(float item_spacing_x, float scrollbar_size) {
  return 2 * item_spacing_x + (scrollbar_size + (8 * item_spacing_x + 788));
}

// A stored number outside the shown tabs falls back to the first tab.
std::uint8_t shown_tab(std::uint8_t stored) { return stored < SHOWN_TABS ? stored : 0; }

std::optional<fs::path> path_from_field(std::string_view text) {
  // Empty text passes this test too and so gives no path. Other text becomes the path exactly as
  // typed, spaces at its ends included.
  const bool blank = std::all_of(text.begin(), text.end(), [](char c) {
    return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\f' || c == '\v';
  });
  if (blank) return std::nullopt;
  return fs::path(std::string(text));
}

// Returns whether the program to run or its back end was set anew. The field's own value is stored
// in every case, even when the result is false.
bool apply_own_path(settings::EngineSection& engine, std::optional<fs::path> before,
                    std::optional<fs::path> after) {
  engine.own_executable = after;
  if (!after) {
    // An empty field reads "Discover automatically": the own program it held is dropped, and a
    // build chosen from the list stays.
    if (!before || !engine.executable || *engine.executable != *before) return false;
    engine.executable.reset();
    engine.backend = settings::BackendChoice::Auto;
    return true;
  }
  // An unchanged field still takes effect when another program is in force: with the same path
  // before and after but a listed build as executable, the own path takes over again.
  if (after == before && engine.executable == after) return false;
  engine.executable = after;
  engine.backend = settings::BackendChoice::Auto;
  return true;
}

std::uint64_t cache_mb_from_slider(double gigabytes) {
  if (!(gigabytes > 0)) return 0;  // negative, zero and NaN
  // The slider moves in quarters of a gigabyte, 256 MB each: 1.3 gives 5.2, rounded to 5, so 1280
  // MB. Values below 0.125 round to 0.
  const double quarters = std::round(gigabytes * 4);
  // As a double this limit rounds up to 2^56. Smaller counts times 256 stay below 2^64, and larger
  // ones, infinity included, are capped before the cast, which would otherwise be undefined.
  constexpr double LIMIT = static_cast<double>(std::numeric_limits<std::uint64_t>::max() / 256);
  if (quarters >= LIMIT) return std::numeric_limits<std::uint64_t>::max();
  return static_cast<std::uint64_t>(quarters) * 256;
}

std::string backend_choice_label(settings::BackendChoice choice) {
  using C = settings::BackendChoice;
  switch (choice) {
    case C::Auto:
      return i18n::tr("wizard-backend-automatic");
    case C::Metal:
      return i18n::tr("wizard-backend-metal");
    case C::OpenCl:
      return i18n::tr("wizard-backend-opencl");
    case C::Cuda:
      return i18n::tr("wizard-backend-cuda");
    case C::Rocm:
      return i18n::tr("wizard-backend-rocm");
    case C::DirectMl:
      return i18n::tr("wizard-backend-directml");
    case C::Eigen:
      return i18n::tr("wizard-backend-eigen");
    case C::EigenAvx2:
      return i18n::tr("wizard-backend-eigen-avx2");
  }
  // Reached only by a value outside the enumeration; it reads as automatic.
  return i18n::tr("wizard-backend-automatic");
}

std::string build_title(provision::Backend backend) {
  using B = provision::Backend;
  switch (backend) {
    case B::Cuda:
      return i18n::tr("wizard-backend-cuda");
    case B::Tensorrt:
      return "TensorRT";
    case B::Rocm:
      return i18n::tr("wizard-backend-rocm");
    case B::Opencl:
      return i18n::tr("wizard-backend-opencl");
    case B::Directml:
      return i18n::tr("wizard-backend-directml");
    case B::Metal:
      return i18n::tr("wizard-backend-metal");
    case B::Eigen:
      return i18n::tr("wizard-backend-eigen");
    case B::Eigenavx2:
      return i18n::tr("wizard-backend-eigen-avx2");
    case B::Unknown:
      break;
  }
  return i18n::tr("wizard-build-unknown");
}

std::string architecture_of(std::string_view name) {
  return engine::model_info::parse_model_name(name).network.value_or("");
}

namespace {

// Compares component by component, so "/a//b" equals "/a/b". The disk is not consulted: a link and
// its target count as different.
bool same_path(const fs::path& a, const fs::path& b) {
  return std::equal(a.begin(), a.end(), b.begin(), b.end());
}

// A missing Elo ranks below every number, and two missing ones are equal, which keeps this a valid
// order for sorting.
bool elo_less(const std::optional<double>& a, const std::optional<double>& b) {
  if (!a) return b.has_value();
  if (!b) return false;
  return *a < *b;
}

struct Built {
  ModelRow row;
  std::string architecture;
};

// What a model file on this computer tells of itself: its network from its header when the name
// has none, and its size.
void read_file_facts(ModelRow& r) {
  if (!r.file) return;
  std::error_code ec;
  // Only a regular file is read: a pipe or a device would hold the frame up.
  if (!fs::is_regular_file(*r.file, ec)) return;
  // Zero stands for an unknown size; a size from the catalogue is kept. If the query fails, the
  // row stays at zero.
  if (r.size == 0) {
    const auto bytes = fs::file_size(*r.file, ec);
    if (!ec) r.size = bytes;
  }
  // The header is read only when the name gave no network, which spares opening most well-named
  // files.
  if (!r.architecture.empty()) return;
  auto described = engine::model_info::describe_model_file(*r.file);
  if (!described) return;
  if (described->info.network) {
    r.architecture = *described->info.network;
  } else if (described->blocks > 0 && described->channels > 0) {
    r.architecture =
        "b" + std::to_string(described->blocks) + "c" + std::to_string(described->channels);
  }
}

// blocks × channels², the search cost of a network; none when the architecture has no numbers.
std::optional<double> cost_of(const std::string& architecture) {
  engine::model_info::ModelInfo info;
  info.network = architecture;
  const auto bc = engine::model_info::blocks_and_channels(info);
  if (!bc || bc->first == 0 || bc->second == 0) return std::nullopt;
  // The first factor is a double, so the whole product is computed in floating point and cannot
  // overflow an integer.
  return static_cast<double>(bc->first) * bc->second * bc->second;
}

// Changes only the letters A to Z; other bytes, such as those of UTF-8 characters, pass through
// untouched.
std::string lower_ascii(std::string_view s) {
  std::string out(s);
  for (auto& c : out)
    if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
  return out;
}

}  // namespace

bool matches_search(const ModelRow& row, std::string_view search) {
  search = base::text::trim(search);
  if (search.empty()) return true;
  const std::string wanted = lower_ascii(search);
  return lower_ascii(row.name).find(wanted) != std::string::npos ||
         lower_ascii(row.notes).find(wanted) != std::string::npos;
}

// Rows are gathered in the order catalogue, installed, added, and that order settles ties in the
// sort below.
std::vector<ModelRow> model_rows(const ModelSources& s) {
  std::vector<Built> built;
  auto in_use = [&](const std::optional<fs::path>& file) {
    return file && s.in_use && same_path(*file, *s.in_use);
  };
  for (const auto& m : s.catalogue) {
    ModelRow r;
    r.name = m.id;
    for (const auto& i : s.installed)
      if (i.id == m.id) {
        r.file = i.file;
        break;
      }
    r.elo = m.elo;
    r.size = m.size;
    r.upload_time = m.upload_time;
    r.recommended = m.recommended;
    r.min_katago = m.min_engine_version;
    r.notes = m.notes;
    built.push_back({std::move(r), architecture_of(m.id)});
  }
  for (const auto& i : s.installed) {
    // Installed models that the catalogue lists already have their row from the loop above.
    const bool listed = std::any_of(s.catalogue.begin(), s.catalogue.end(),
                                    [&](const auto& m) { return m.id == i.id; });
    if (listed) continue;
    ModelRow r;
    r.name = i.id;
    r.file = i.file;
    built.push_back({std::move(r), architecture_of(i.id)});
  }
  for (const auto& p : s.added) {
    const bool installed = std::any_of(s.installed.begin(), s.installed.end(),
                                       [&](const auto& i) { return same_path(i.file, p); });
    // A path ending in a separator has no file name to show, so it is skipped.
    if (installed || !p.has_filename()) continue;
    ModelRow r;
    r.name = p.filename().string();
    r.file = p;
    r.added = true;
    // Worked out before the row is moved, because the move may empty its name.
    std::string architecture = architecture_of(r.name);
    built.push_back({std::move(r), std::move(architecture)});
  }
  // Speeds are relative to the first recommended model. Without one, or when its name gives no
  // network, no row gets a speed.
  std::optional<double> recommended_cost;
  for (const auto& m : s.catalogue) {
    if (!m.recommended) continue;
    recommended_cost = cost_of(architecture_of(m.id));
    break;
  }
  for (auto& b : built) {
    b.row.in_use = in_use(b.row.file);
    b.row.architecture = b.architecture;
    read_file_facts(b.row);
    // The file header may have supplied the network, so it is copied back for the comparison of
    // architectures below.
    b.architecture = b.row.architecture;
    const auto cost = cost_of(b.row.architecture);
    if (recommended_cost && cost) b.row.speed = *recommended_cost / *cost;
  }
  // In use comes first, then recommended, then higher Elo, then the later upload. Elo is tested
  // both ways so that only equal values reach the upload time.
  std::stable_sort(built.begin(), built.end(), [](const Built& a, const Built& b) {
    if (a.row.in_use != b.row.in_use) return a.row.in_use;
    if (a.row.recommended != b.row.recommended) return a.row.recommended;
    if (elo_less(b.row.elo, a.row.elo)) return true;
    if (elo_less(a.row.elo, b.row.elo)) return false;
    return a.row.upload_time > b.row.upload_time;
  });
  // The best of each architecture: highest Elo, then newest, then the earlier row.
  for (std::size_t i = 0; i < built.size(); ++i) {
    if (built[i].architecture.empty()) continue;
    bool best = true;
    for (std::size_t j = 0; j < built.size() && best; ++j) {
      if (j == i || built[j].architecture != built[i].architecture) continue;
      const auto& a = built[i].row;
      const auto& b = built[j].row;
      if (elo_less(a.elo, b.elo))
        best = false;
      else if (!elo_less(b.elo, a.elo)) {
        if (b.upload_time > a.upload_time)
          best = false;
        else if (b.upload_time == a.upload_time && j < i)
          best = false;
      }
    }
    built[i].row.best_of_architecture = best;
  }
  std::vector<ModelRow> rows;
  rows.reserve(built.size());
  for (auto& b : built) rows.push_back(std::move(b.row));
  return rows;
}

namespace {
// FNV-1a, 64 bits: enough to notice a change of the inputs.
struct KeyHash {
  std::uint64_t h = 0xcbf29ce484222325ULL;
  void bytes(std::string_view s) {
    for (unsigned char c : s) {
      h ^= c;
      h *= 0x100000001b3ULL;
    }
    // The length closes each text, so "ab" then "c" feeds different bytes from "a" then "bc".
    number(s.size());
  }
  void number(std::uint64_t v) {
    for (int i = 0; i < 8; ++i) {
      h ^= (v >> (8 * i)) & 0xFF;
      h *= 0x100000001b3ULL;
    }
  }
};
}  // namespace

const std::vector<ModelRow>& ModelRowCache::rows(const ModelSources& s) {
  KeyHash k;
  // The count before each list marks where it ends, so an entry moving from one list to the next
  // alters the input.
  k.number(s.catalogue.size());
  for (const auto& m : s.catalogue) {
    k.bytes(m.id);
    k.bytes(m.upload_time);
  }
  k.number(s.installed.size());
  for (const auto& i : s.installed) {
    k.bytes(i.id);
    k.bytes(i.file.native());
  }
  k.number(s.added.size());
  for (const auto& p : s.added) k.bytes(p.native());
  // The flag tells a missing path from an empty one.
  k.number(s.in_use ? 1 : 0);
  if (s.in_use) k.bytes(s.in_use->native());
  // The valid flag forces the first build, whatever the key holds.
  if (!valid_ || k.h != key_) {
    rows_ = model_rows(s);
    key_ = k.h;
    valid_ = true;
    ++rebuilds_;
  }
  // The reference shows the cache's own list, which the next rebuild replaces.
  return rows_;
}

}  // namespace tavro::app::engine_setup
