#pragma once
// settings/settings.h: the settings record: everything the user sets, as kept in settings.json. The
// root `Settings` holds eleven sections in file order; each member below is declared in the order
// in which it is written. A default-constructed record is the default settings
// (`Settings::defaults()` says so by name); nothing is shared between two records. Two records
// compare equal when every member is equal. Reading and writing the file is in
// settings/settings_file.h.
#include <array>
#include <cstdint>
#include <filesystem>
#include <map>
#include <memory>
#include <nlohmann/json_fwd.hpp>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace tavro::settings {

// The spellings of an enumeration in the file, in the order of its values.
template <class E>
struct Spellings;

template <class E>
concept SettingsEnum = requires {
  Spellings<E>::names;
};

template <SettingsEnum E>
constexpr std::string_view to_string(E value) {
  return Spellings<E>::names[static_cast<std::size_t>(std::to_underlying(value))];
}

// The value whose spelling is `text`, matched exactly; none for an unknown spelling.
template <SettingsEnum E>
constexpr std::optional<E> from_string(std::string_view text) {
  for (std::size_t i = 0; i < Spellings<E>::names.size(); ++i) {
    if (Spellings<E>::names[i] == text) {
      return static_cast<E>(i);
    }
  }
  return std::nullopt;
}

enum class ServerKind : std::uint8_t { Pnr, Fox, Tencent, Kgs, Yike };
enum class Experience : std::uint8_t { Simple, Advanced, Developer };
enum class BackendChoice : std::uint8_t {
  Auto,
  Metal,
  OpenCl,
  Cuda,
  Rocm,
  DirectMl,
  Eigen,
  EigenAvx2
};
enum class Renderer : std::uint8_t { Auto, Opengl, Gpu };
enum class Channel : std::uint8_t { Stable, Beta };
enum class Placement : std::uint8_t { Fixed, Free };
enum class ContributeWhen : std::uint8_t { Always, Idle };
enum class ViewMode : std::uint8_t { List, Thumbnails };
enum class SortKey : std::uint8_t { Name, Size, Black, White, Result, Date, Network, Modified };
enum class LabelSequence : std::uint8_t { Upper, Lower, Iroha, Hangul, Numbers };
enum class TextField : std::uint8_t {
  None,
  ScoreDelta,
  WinrateDelta,
  Score,
  Winrate,
  Visits,
  VisitShare,
  BehindBest,
  Prior,
  Rank,
  Order
};
enum class TreeLineStyle : std::uint8_t { Curved, Manhattan, Straight, Angled };
enum class ActivityStyle : std::uint8_t {
  Rainbow,
  BlueWave,
  Solid,
  Pulse,
  SolidGray,
  SolidGreen,
  GrayWave,
  GrayPulse,
  GreenWave,
  GreenPulse
};

template <>
struct Spellings<ServerKind> {
  static constexpr std::array<std::string_view, 5> names{"pnr", "fox", "tencent", "kgs", "yike"};
};
template <>
struct Spellings<Experience> {
  static constexpr std::array<std::string_view, 3> names{"simple", "advanced", "developer"};
};
template <>
struct Spellings<BackendChoice> {
  static constexpr std::array<std::string_view, 8> names{
      "auto", "metal", "open_cl", "cuda", "rocm", "direct_ml", "eigen", "eigen_avx2"};
};
template <>
struct Spellings<Renderer> {
  static constexpr std::array<std::string_view, 3> names{"auto", "opengl", "gpu"};
};
template <>
struct Spellings<Channel> {
  static constexpr std::array<std::string_view, 2> names{"stable", "beta"};
};
template <>
struct Spellings<Placement> {
  static constexpr std::array<std::string_view, 2> names{"fixed", "free"};
};
template <>
struct Spellings<ContributeWhen> {
  static constexpr std::array<std::string_view, 2> names{"always", "idle"};
};
template <>
struct Spellings<ViewMode> {
  static constexpr std::array<std::string_view, 2> names{"List", "Thumbnails"};
};
template <>
struct Spellings<SortKey> {
  static constexpr std::array<std::string_view, 8> names{"Name",   "Size", "Black",   "White",
                                                         "Result", "Date", "Network", "Modified"};
};
template <>
struct Spellings<LabelSequence> {
  static constexpr std::array<std::string_view, 5> names{"upper", "lower", "iroha", "hangul",
                                                         "numbers"};
};
template <>
struct Spellings<TextField> {
  static constexpr std::array<std::string_view, 11> names{
      "none",        "score_delta", "winrate_delta", "score", "winrate", "visits",
      "visit_share", "behind_best", "prior",         "rank",  "order"};
};
template <>
struct Spellings<TreeLineStyle> {
  static constexpr std::array<std::string_view, 4> names{"curved", "manhattan", "straight",
                                                         "angled"};
};
template <>
struct Spellings<ActivityStyle> {
  static constexpr std::array<std::string_view, 10> names{
      "rainbow",     "blue_wave", "solid",      "pulse",      "solid_gray",
      "solid_green", "gray_wave", "gray_pulse", "green_wave", "green_pulse"};
};

// An arbitrary JSON value kept as it was read (the stored layouts, until the docking component
// reads them). Copies share the immutable value. Compares by JSON value.
class JsonValue {
 public:
  JsonValue();  // JSON null
  explicit JsonValue(const nlohmann::ordered_json& value);
  explicit JsonValue(nlohmann::ordered_json&& value);
  // Parses `text` as one JSON value; none when it is not JSON.
  static std::optional<JsonValue> parse(std::string_view text);

  const nlohmann::ordered_json& get() const;
  bool is_null() const;
  // Compact JSON text of the value.
  std::string dump() const;

  friend bool operator==(const JsonValue& a, const JsonValue& b);

 private:
  std::shared_ptr<const nlohmann::ordered_json> value_;  // empty for null
};

using Path = std::filesystem::path;
using StringMap = std::map<std::string, std::string>;

// ---- engine -------------------------------------------------------------------------------------

// The maker's file server: the engine catalogues (/katago/stable.json, beta.json), the model
// catalogue (/katago/models.json) and the release feeds (/tavro/stable.json, beta.json). What it
// serves must be signed with the release key built into the program (provision/signature.h); no
// setting can change that key. Files of earlier versions may still hold "release_key": it is read
// and dropped.
inline constexpr std::string_view DEFAULT_CATALOGUE_URL = "https://downloads.tavro.ai";

struct EngineSection {
  std::optional<Path> executable;
  std::optional<Path> model;
  std::optional<Path> own_executable;
  std::vector<Path> added_models;
  BackendChoice backend = BackendChoice::Auto;
  std::optional<std::uint64_t> cache_memory_mb;  // MiB; none means automatic
  Channel channel = Channel::Stable;
  std::uint32_t fast_visits = 25;
  std::uint32_t max_visits = 500;
  double max_time = 8.0;  // seconds
  double wide_root_noise = 0.04;
  double report_every = 0.2;  // seconds
  StringMap launch_options;
  StringMap query_options;
  std::string catalogue_url{DEFAULT_CATALOGUE_URL};

  bool operator==(const EngineSection&) const = default;
};

// ---- analysis -----------------------------------------------------------------------------------

struct CandidateText {
  TextField line1 = TextField::ScoreDelta;
  TextField line2 = TextField::Visits;
  TextField line3 = TextField::None;
  TextField top_left = TextField::None;
  TextField top_right = TextField::None;
  TextField bottom_left = TextField::None;
  TextField bottom_right = TextField::None;

  bool operator==(const CandidateText&) const = default;
};

// The review's built-in loss thresholds, worst class first.
inline constexpr std::array<double, 6> DEFAULT_THRESHOLDS{12.0, 6.0, 3.0, 1.5, 0.5, 0.0};

struct AnalysisSection {
  std::vector<double> thresholds{DEFAULT_THRESHOLDS.begin(), DEFAULT_THRESHOLDS.end()};
  std::vector<std::string> class_colors{"#d82d2d", "#e88c28", "#e2c828",
                                        "#a0d56c", "#46aa50", "#1c968c"};
  std::uint32_t low_visits = 10;
  std::uint32_t play_visits = 500;
  std::uint8_t candidate_min_opacity_percent = 30;
  float ownership_threshold = 0.12F;
  std::uint8_t ownership_max_alpha = 130;
  std::vector<std::optional<std::string>> class_names = std::vector<std::optional<std::string>>(6);
  CandidateText candidate_text;
  std::uint64_t findings_target = 10;
  std::uint64_t findings_floor_class = 3;
  double highlight_margin = 3.0;
  std::uint64_t highlight_prior_rank = 5;
  bool analyze_on_load = true;
  bool stop_when_settled = true;
  double settle_winrate_percent = 0.1;
  double settle_score = 0.1;
  double settle_seconds = 5.0;
  std::uint32_t settle_visits = 3000;
  double settle_max_seconds = 600.0;
  std::uint32_t settle_max_visits = 500000;

  bool operator==(const AnalysisSection&) const = default;
};

// ---- display ------------------------------------------------------------------------------------

// Where a picture comes from: a picture file (written {"file": "<path>"}).
struct ImageSource {
  Path file;

  bool operator==(const ImageSource&) const = default;
};

struct Background {
  std::optional<std::string> color;  // colour text, read with parse_hex_color where used
  std::optional<ImageSource> image;
  bool tile = false;
  float opacity = 1.0F;

  bool operator==(const Background&) const = default;
};

inline constexpr std::array<std::string_view, 6> DEFAULT_DRAWING_COLORS{
    "#3070e0", "#30b050", "#9050d0", "#e03030", "#202020", "#f4f4f4"};

struct DisplaySection {
  std::uint32_t candidate_count = 0;  // 0: no limit
  std::optional<float> candidate_threshold = 1.2F;
  std::uint32_t candidate_min_visits = 2;  // percent
  bool shape_names = true;
  bool shape_outlines = true;
  TreeLineStyle tree_line_style = TreeLineStyle::Curved;
  bool animations = true;
  bool result_halos = true;
  ActivityStyle animation_style = ActivityStyle::Rainbow;
  std::vector<std::string> drawing_colors{DEFAULT_DRAWING_COLORS.begin(),
                                          DEFAULT_DRAWING_COLORS.end()};
  std::vector<std::string> recent_drawing_colors;
  std::string board_theme = "kaya";
  std::string stone_theme = "worn";
  std::string last_move_mark = "ring";
  std::string interface_theme = "blender_dark";
  std::string language;
  std::string coordinates;
  LabelSequence label_sequence = LabelSequence::Upper;
  std::optional<std::string> accent_color;
  float interface_scale = 1.0F;
  bool separate_windows = false;
  Renderer renderer = Renderer::Auto;
  // Under software drawing (no graphics card), frames drawn again only where they changed; false
  // draws every frame whole. Read at start-up; the settings file alone holds it.
  bool draw_changes_only = true;
  Background window_background;
  Background panel_background{
      .color = std::nullopt, .image = std::nullopt, .tile = false, .opacity = 0.75F};
  Background board_background;

  bool operator==(const DisplaySection&) const = default;
};

// The label the board's Label tool starts on: "A", "a", "イ", "가" or "1".
std::string_view first_label(LabelSequence sequence);

// ---- ui and its records -------------------------------------------------------------------------

struct SavedLayout {
  std::string name;
  JsonValue layout;  // the saved-layout form, kept as stored

  bool operator==(const SavedLayout&) const = default;
};

struct PopoutRecord {
  std::uint64_t key = 0;
  JsonValue layout;
  float width = 720.0F;
  float height = 520.0F;
  std::optional<float> x;  // left out of the file when none
  std::optional<float> y;

  bool operator==(const PopoutRecord&) const = default;
};

// What the in-app file browser picks a file for.
enum class BrowsePurpose : std::uint8_t { Executable, Model, Record };

struct RecentFolders {
  static constexpr std::size_t LIMIT = 8;
  std::vector<Path> executable;
  std::vector<Path> model;
  std::vector<Path> record;

  std::vector<Path>& list(BrowsePurpose purpose);
  // Puts `folder` at the front of the purpose's list, without repeats (paths compared by
  // components), keeping at most LIMIT entries.
  void remember(BrowsePurpose purpose, const Path& folder);

  bool operator==(const RecentFolders&) const = default;
};

struct Sort {
  SortKey key = SortKey::Name;
  bool ascending = true;

  bool operator==(const Sort&) const = default;
};

struct Sorts {
  Sort executable;
  Sort model;
  Sort record;

  bool operator==(const Sorts&) const = default;
};

struct BrowserPrefs {
  ViewMode view = ViewMode::List;
  bool show_hidden = false;
  float thumb_size = 128.0F;
  Sorts sorts;
  bool recent_collapsed = false;
  bool system_collapsed = false;
  bool drives_collapsed = false;

  bool operator==(const BrowserPrefs&) const = default;
};

struct NewGamePrefs {
  std::string event;
  std::string date;
  std::uint8_t width = 19;
  std::uint8_t height = 19;
  std::uint32_t handicap = 0;
  std::optional<Placement> placement;
  std::string rules = "Japanese";
  std::optional<double> komi;
  double main_time = 0.0;  // minutes
  std::string overtime;

  bool operator==(const NewGamePrefs&) const = default;
};

struct PlayerRef {
  ServerKind server = ServerKind::Pnr;
  std::string id;
  std::string name;

  bool operator==(const PlayerRef&) const = default;
};

namespace recent_files {
inline constexpr std::size_t LIMIT = 10;
// Puts `record` at the front of `list`, without repeats, keeping at most LIMIT entries.
void remember(std::vector<Path>& list, const Path& record);
}  // namespace recent_files

// True when the two paths have the same components (a trailing or doubled separator makes no
// difference).
bool same_path(const Path& a, const Path& b);

struct UiSection {
  float window_width = 1280.0F;
  float window_height = 820.0F;
  std::optional<float> window_x;
  std::optional<float> window_y;
  bool window_maximized = false;
  // The main window's arrangement of areas in the saved-layout form, kept as stored. JSON null
  // stands for the built-in layout of the `advanced` experience.
  JsonValue layout;
  std::vector<SavedLayout> saved_layouts;
  std::optional<Experience> experience;
  std::vector<PopoutRecord> windows;
  std::uint64_t autoplay_interval_ms = 1000;
  bool guess_auto_advance = false;
  std::optional<Path> last_directory;
  RecentFolders recent_folders;
  std::vector<Path> recent_files;
  BrowserPrefs file_browser;
  NewGamePrefs new_game;
  std::optional<PlayerRef> server_source;

  bool operator==(const UiSection&) const = default;
};

// The step taken when a game record has been opened from a file: the record goes to the front of
// the recent files, and its folder (when it has one) to the front of the record folders.
void remember_opened_record(UiSection& ui, const Path& record);

// ---- the smaller sections -----------------------------------------------------------------------

struct UpdateSection {
  bool check = true;
  std::optional<std::uint64_t> last_check;  // seconds since 1970-01-01 00:00 UTC
  std::vector<std::string> ignored_engines;
  std::vector<std::string> ignored_app_versions;
  std::optional<std::string> last_offered_model;
  std::optional<std::string> bundle_tried;

  bool operator==(const UpdateSection&) const = default;
};

struct SaveSection {
  bool include_maps = true;

  bool operator==(const SaveSection&) const = default;
};

struct KeysSection {
  std::string preset = "katrain";
  std::map<std::string, std::vector<std::string>> custom;  // command id -> key texts

  bool operator==(const KeysSection&) const = default;
};

inline constexpr std::string_view DEFAULT_TRANSLATE_URL =
    "http://127.0.0.1:3180/api/v1/translations";
inline constexpr std::string_view DEFAULT_COACH_URL = "http://127.0.0.1:3180/api/v1/coach";

struct TranslateSection {
  std::string submit_url{DEFAULT_TRANSLATE_URL};

  bool operator==(const TranslateSection&) const = default;
};

struct CoachSection {
  std::string url{DEFAULT_COACH_URL};

  bool operator==(const CoachSection&) const = default;
};

struct ContributeSection {
  std::uint32_t games = 16;
  bool running = false;
  ContributeWhen when = ContributeWhen::Always;
  std::uint32_t idle_minutes = 5;

  bool operator==(const ContributeSection&) const = default;
};

struct PrivacySection {
  std::optional<bool> crash_reports;  // none: not answered yet
  std::optional<bool> statistics;

  bool operator==(const PrivacySection&) const = default;
};

// ---- the root -----------------------------------------------------------------------------------

struct Settings {
  EngineSection engine;
  AnalysisSection analysis;
  DisplaySection display;
  UiSection ui;
  UpdateSection update;
  SaveSection save;
  KeysSection keys;
  TranslateSection translate;
  CoachSection coach;
  ContributeSection contribute;
  PrivacySection privacy;

  // The default settings, built afresh.
  static Settings defaults() { return Settings{}; }

  bool operator==(const Settings&) const = default;
};

// True when the two records differ in the `ui` section and in nothing else.
bool only_ui_changed(const Settings& a, const Settings& b);

// ---- colours ------------------------------------------------------------------------------------

// An 8-bit colour with red, green and blue premultiplied by alpha.
struct Color {
  std::uint8_t r = 0;
  std::uint8_t g = 0;
  std::uint8_t b = 0;
  std::uint8_t a = 0;

  bool operator==(const Color&) const = default;
};

// Reads "#rrggbb" or "#rrggbbaa" (any number of leading '#', Unicode white space around it,
// hexadecimal digits in either case); none for any other text.
std::optional<Color> parse_hex_color(std::string_view text);

// The drawing tool's palette: the `drawing_colors` that parse, or the six defaults when none does.
std::vector<Color> drawing_palette(const DisplaySection& display);

// Records an opaque colour used for drawing: a palette colour is not recorded; otherwise equal
// entries are removed from `recent_drawing_colors`, the colour goes to the front as "#rrggbb" and
// the list keeps its first four entries.
void remember_drawing_color(DisplaySection& display, Color color);

}  // namespace tavro::settings
