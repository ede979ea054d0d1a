// The written form: every key in declaration order, shortest floats, final line feed, and
// load(save(x)) == x for random records.

#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/file.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <fstream>
#include <nlohmann/json.hpp>
#include <random>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include "settings/settings_file.h"
#include "test_support.h"

namespace tavro::settings {
namespace {

using nlohmann::ordered_json;
using testing::TempDir;

// Pins the JSON text that settings are written as, and checks that reading it gives the same
// record back. Some tests inspect the text from to_json_text directly; others go through save_file
// and load in a temporary folder of their own. Key order is checked by parsing into ordered_json,
// which keeps keys as they stood in the text, and listing them with keys_of. For the round trip,
// Random supplies seeded values, random_settings fills a record with them, and the loaded record
// must compare equal. The last test forks a second process to check the lock around a save.
std::vector<std::string> keys_of(const ordered_json& object) {
  std::vector<std::string> keys;
  for (auto it = object.begin(); it != object.end(); ++it) {
    keys.push_back(it.key());
  }
  return keys;
}

using Keys = std::vector<std::string>;

TEST(SettingsWrite, EveryKeyInDeclarationOrder) {
  // The lists are compared whole, so adding, renaming or moving a key fails here until the
  // expected list is changed too. Parsing with plain nlohmann::json would sort the keys and hide
  // their order.
  const auto doc = ordered_json::parse(to_json_text(Settings::defaults()));
  EXPECT_EQ(keys_of(doc), (Keys{"engine", "analysis", "display", "ui", "update", "save", "keys",
                                "translate", "coach", "contribute", "privacy"}));
  EXPECT_EQ(
      keys_of(doc["engine"]),
      (Keys{"executable", "model", "own_executable", "added_models", "backend", "cache_memory_mb",
            "channel", "fast_visits", "max_visits", "max_time", "wide_root_noise", "report_every",
            "launch_options", "query_options", "catalogue_url"}));
  EXPECT_EQ(keys_of(doc["analysis"]), (Keys{"thresholds",
                                            "class_colors",
                                            "low_visits",
                                            "play_visits",
                                            "candidate_min_opacity_percent",
                                            "ownership_threshold",
                                            "ownership_max_alpha",
                                            "class_names",
                                            "candidate_text",
                                            "findings_target",
                                            "findings_floor_class",
                                            "highlight_margin",
                                            "highlight_prior_rank",
                                            "analyze_on_load",
                                            "stop_when_settled",
                                            "settle_winrate_percent",
                                            "settle_score",
                                            "settle_seconds",
                                            "settle_visits",
                                            "settle_max_seconds",
                                            "settle_max_visits"}));
  EXPECT_EQ(
      keys_of(doc["analysis"]["candidate_text"]),
      (Keys{"line1", "line2", "line3", "top_left", "top_right", "bottom_left", "bottom_right"}));
  EXPECT_EQ(keys_of(doc["display"]),
            (Keys{"candidate_count",  "candidate_threshold",   "candidate_min_visits",
                  "shape_names",      "shape_outlines",        "tree_line_style",
                  "animations",       "result_halos",          "animation_style",
                  "drawing_colors",   "recent_drawing_colors", "board_theme",
                  "stone_theme",      "last_move_mark",        "interface_theme",
                  "language",         "coordinates",           "label_sequence",
                  "accent_color",     "interface_scale",       "separate_windows",
                  "renderer",         "draw_changes_only",     "window_background",
                  "panel_background", "board_background"}));
  EXPECT_EQ(keys_of(doc["display"]["panel_background"]),
            (Keys{"color", "image", "tile", "opacity"}));
  EXPECT_EQ(keys_of(doc["ui"]),
            (Keys{"window_width", "window_height", "window_x", "window_y", "window_maximized",
                  "layout", "saved_layouts", "experience", "windows", "autoplay_interval_ms",
                  "guess_auto_advance", "last_directory", "recent_folders", "recent_files",
                  "file_browser", "new_game", "server_source"}));
  EXPECT_EQ(keys_of(doc["ui"]["file_browser"]),
            (Keys{"view", "show_hidden", "thumb_size", "sorts", "recent_collapsed",
                  "system_collapsed", "drives_collapsed"}));
  EXPECT_EQ(keys_of(doc["ui"]["new_game"]),
            (Keys{"event", "date", "width", "height", "handicap", "placement", "rules", "komi",
                  "main_time", "overtime"}));
  EXPECT_EQ(keys_of(doc["update"]),
            (Keys{"check", "last_check", "ignored_engines", "ignored_app_versions",
                  "last_offered_model", "bundle_tried"}));
  EXPECT_EQ(keys_of(doc["contribute"]), (Keys{"games", "running", "when", "idle_minutes"}));
  EXPECT_EQ(keys_of(doc["privacy"]), (Keys{"crash_reports", "statistics"}));
}

TEST(SettingsWrite, ShortestFloatsAndTheDefaultTexts) {
  // The checks search the raw text, because parsing would lose the difference between 8.0 and 8 or
  // 0.2 and a longer spelling of the same number. The comma after most values pins where the value
  // ends, and the two long arrays also fix the indentation of two spaces per level.
  const std::string text = to_json_text(Settings::defaults());
  for (const char* expected :
       {"\"max_time\": 8.0,",
        "\"wide_root_noise\": 0.04,",
        "\"report_every\": 0.2,",
        "\"ownership_threshold\": 0.12,",
        "\"candidate_threshold\": 1.2,",
        "\"interface_scale\": 1.0,",
        "\"opacity\": 0.75",
        "\"accent_color\": null,",
        "\"language\": \"\",",
        "\"coordinates\": \"\",",
        "\"window_width\": 1280.0,",
        "\"thumb_size\": 128.0,",
        "\"backend\": \"auto\",",
        "\"renderer\": \"auto\",",
        "\"view\": \"List\",",
        "\"launch_options\": {},",
        "\"added_models\": [],",
        "\"rules\": \"Japanese\",",
        "\"komi\": null,",
        "\"thresholds\": [\n      12.0,\n      6.0,\n      3.0,\n      1.5,\n      0.5,\n      "
        "0.0\n    ],",
        "\"drawing_colors\": [\n      \"#3070e0\",\n      \"#30b050\",\n      \"#9050d0\",\n      "
        "\"#e03030\",\n      \"#202020\",\n      \"#f4f4f4\"\n    ],"}) {
    EXPECT_NE(text.find(expected), std::string::npos) << expected;
  }
  // As a float, 0.12 is really about 0.1199999973. Widening it to double before printing would
  // show those digits, so floats must be printed with the shortest digits that identify the float.
  EXPECT_EQ(text.find("0.119999"), std::string::npos);
  EXPECT_EQ(text.back(), '\n');
}

TEST(SettingsWrite, MapsInAscendingOrderAndUnknownKeysDropped) {
  // The input has b before a, so the order checked below comes from the writer and not from the
  // file. Unknown keys are tried both inside a section and at the top level: reading accepts them,
  // and the next write leaves them out.
  auto read = from_json_text(
      R"({"engine": {"launch_options": {"b": "2", "a": "1"}, "future_key": 1}, "extra": {}})");
  ASSERT_TRUE(read);
  const std::string text = to_json_text(*read);
  EXPECT_LT(text.find("\"a\": \"1\""), text.find("\"b\": \"2\""));
  EXPECT_EQ(text.find("future_key"), std::string::npos);
  EXPECT_EQ(text.find("extra"), std::string::npos);
}

TEST(SettingsWrite, PopoutLeavesOutAnUnknownPosition) {
  Settings s;
  // An unknown position is written by leaving the key out, unlike komi or accent_color, which are
  // written as null. The two coordinates are independent: setting x alone adds x after height and
  // still no y.
  s.ui.windows.push_back(PopoutRecord{7, *JsonValue::parse(R"({"editor": "board"})"), 720.0F,
                                      520.0F, std::nullopt, std::nullopt});
  const auto doc = ordered_json::parse(to_json_text(s));
  EXPECT_EQ(keys_of(doc["ui"]["windows"][0]), (Keys{"key", "layout", "width", "height"}));
  s.ui.windows[0].x = 10.5F;
  const auto again = ordered_json::parse(to_json_text(s));
  EXPECT_EQ(keys_of(again["ui"]["windows"][0]), (Keys{"key", "layout", "width", "height", "x"}));
}

TEST(SettingsWrite, StoredLayoutsAreKeptAsTheyWereEvenWhenUnknown) {
  TempDir dir;
  const auto file = dir / "settings.json";
  // The layouts hold an unknown split, a number where a pane would be, and an unknown editor.
  // Settings must carry such layouts through without judging them, so loading gives no warning and
  // a save does not destroy a layout this program cannot show.
  testing::write_file(
      file,
      R"({"ui": {"layout": {"split": "diagonal", "fraction": 0.3, "first": {"editor": "board"}, "second": 7},
                   "saved_layouts": [{"name": "mine", "layout": {"editor": "panel_from_a_newer_version", "view": {"x": [1, null]}}}]}})");
  const LoadedSettings loaded = load(file);
  ASSERT_TRUE(loaded.warnings.empty());
  ASSERT_TRUE(save_file(loaded.settings, file));
  const auto doc = ordered_json::parse(testing::read_file(file));
  EXPECT_EQ(doc["ui"]["layout"]["split"], "diagonal");
  EXPECT_EQ(doc["ui"]["layout"]["second"], 7);
  EXPECT_EQ(doc["ui"]["saved_layouts"][0]["layout"]["editor"], "panel_from_a_newer_version");
  // Loading the saved file again must give the same record, so saving and loading repeatedly does
  // not change the layouts bit by bit.
  EXPECT_EQ(load(file).settings, loaded.settings);
}

TEST(SettingsWrite, PathsThatAreNotUtf8NeverBlockASave) {
  TempDir dir;
  const auto file = dir / "settings.json";
  Settings s;
  // The bytes ff and fe cannot occur in UTF-8, though a file name on this platform may contain
  // them. The folder used below fails differently: c3 opens a two-byte sequence, and the bracket
  // after it cannot continue one.
  const Path bad("/games/\xff\xfe.sgf");
  s.engine.executable = bad;
  s.engine.added_models = {"/models/good.bin.gz", bad};
  s.ui.recent_files = {bad, "/games/ok.sgf"};
  s.ui.recent_folders.record = {"/games", Path("/\xc3(")};
  s.display.board_background.image = ImageSource{bad};
  s.display.language = "\xff";  // a text the interface set to invalid bytes
  // A JSON text has to be valid UTF-8, so the save must deal with these bytes itself. One odd file
  // name must not cost the user all the other settings.
  ASSERT_TRUE(save_file(s, file));
  const LoadedSettings loaded = load(file);
  ASSERT_TRUE(loaded.warnings.empty()) << to_string(loaded.warnings[0]);
  // After the save and load a single path that cannot be written is absent, and a list loses just
  // that entry while its good neighbours stay.
  EXPECT_FALSE(loaded.settings.engine.executable);
  EXPECT_EQ(loaded.settings.engine.added_models, (std::vector<Path>{"/models/good.bin.gz"}));
  EXPECT_EQ(loaded.settings.ui.recent_files, (std::vector<Path>{"/games/ok.sgf"}));
  EXPECT_EQ(loaded.settings.ui.recent_folders.record, (std::vector<Path>{"/games"}));
  EXPECT_FALSE(loaded.settings.display.board_background.image);
  // Ordinary text is repaired and not dropped: the invalid byte comes back as U+FFFD, whose UTF-8
  // form is these three bytes.
  EXPECT_EQ(loaded.settings.display.language, "\xef\xbf\xbd");
}

// ---- random records ---------------------------------------------------------------------------

class Random {
 public:
  // All values come from this one engine, so a seed fixes the whole sequence within one standard
  // library. Adding or moving a call changes the values drawn after it. The standard does not fix
  // the distributions' algorithms, so another library may give other values for the same seed.
  explicit Random(unsigned seed) : rng_(seed) {}

  bool flip() { return std::uniform_int_distribution<int>(0, 1)(rng_) == 1; }
  // Gives 0 to n - 1, since the distribution includes both ends. n must be at least 1: for 0 the
  // unsigned subtraction would wrap to the largest value and make the range the full 64 bits.
  std::uint64_t below(std::uint64_t n) {
    return std::uniform_int_distribution<std::uint64_t>(0, n - 1)(rng_);
  }
  template <class T>
  T uint() {
    // Drawn as 64 bits and narrowed afterwards, because the standard distribution does not support
    // 8-bit types. The upper bound is the maximum of T, so the cast loses nothing; for uint8_t it
    // gives 0 to 255.
    return static_cast<T>(
        std::uniform_int_distribution<std::uint64_t>(0, std::numeric_limits<T>::max())(rng_));
  }
  double f64() {
    // Mixes whole numbers, wide fractions, values around 1e-300 and plain hundredths, so that the
    // text needs a forced decimal point, many digits and exponents as well as short forms.
    switch (below(4)) {
      case 0:
        return static_cast<double>(below(1000));
      case 1:
        return std::uniform_real_distribution<double>(-1e6, 1e6)(rng_);
      case 2:
        return std::uniform_real_distribution<double>(0, 1)(rng_) * 1e-300;
      default:
        return static_cast<double>(below(100)) / 100.0;
    }
  }
  float f32() {
    if (flip()) {
      return static_cast<float>(below(10000)) / 100.0F;
    }
    // The bounds lie inside the float range of about 3.4e38, so the cast cannot give infinity.
    // JSON has no form for infinity or NaN, and a NaN would also fail the comparison with itself.
    return static_cast<float>(std::uniform_real_distribution<double>(-3e38, 3e38)(rng_));
  }
  std::string text() {
    // The pieces cover what JSON must escape (quote, backslash, line feed, tab, a control
    // character) and UTF-8 sequences of two, three and four bytes. Whole pieces are joined, so the
    // result is valid UTF-8; invalid bytes would be changed by a save and break the comparison.
    static const std::vector<std::string> pieces{"a", "Z",  "0",  " ",    "\"", "\\", "\n", "\t",
                                                 "é", "碁", "가", "\x01", "/",  "{",  "😀"};
    std::string out;
    // Zero to seven pieces, so the empty text occurs too.
    const auto n = below(8);
    for (std::uint64_t i = 0; i < n; ++i) {
      out += pieces[below(pieces.size())];
    }
    return out;
  }
  Path path() {
    std::string p = text();
    // The leading slash makes the path absolute and never empty: an empty text gives the root
    // path.
    p.insert(p.begin(), '/');
    return Path(std::move(p));
  }
  template <class T>
  std::optional<T> maybe(T value) {
    // The value is built before the coin is flipped, so the engine moves on by the same amount
    // whether the value is kept or thrown away.
    return flip() ? std::optional<T>(std::move(value)) : std::nullopt;
  }
  template <SettingsEnum E>
  E pick() {
    // Relies on the enumerators being numbered from 0 without gaps, one for each entry in names.
    // With three names it yields 0, 1 or 2.
    return static_cast<E>(below(Spellings<E>::names.size()));
  }
  template <class F>
  auto list(F make) {
    std::vector<decltype(make())> out;
    // Zero to three elements, so the empty list is covered as well.
    const auto n = below(4);
    for (std::uint64_t i = 0; i < n; ++i) {
      out.push_back(make());
    }
    return out;
  }
  JsonValue json(int depth = 0) {
    ordered_json v;
    // Cases 0 to 3 are leaves and the later ones nest. Beyond depth 3 only leaves can be drawn,
    // which ends the recursion, so the deepest value sits at depth 4. A new leaf case must be
    // placed before the nesting ones, with both bounds adjusted.
    switch (depth > 3 ? below(4) : below(6)) {
      case 0:
        v = nullptr;
        break;
      case 1:
        v = flip();
        break;
      case 2:
        // Shifts the range to -500 to 499, so negative integers are covered.
        v = static_cast<std::int64_t>(below(1000)) - 500;
        break;
      case 3:
        v = text();
        break;
      case 4:
        v = ordered_json::array({json(depth + 1).get(), json(depth + 1).get()});
        break;
      default:
        v = ordered_json::object();
        v["editor"] = text();
        v["first"] = json(depth + 1).get();
        break;
    }
    return JsonValue(v);
  }
  Background background() {
    return Background{maybe(text()),
                      flip() ? std::optional<ImageSource>(ImageSource{path()}) : std::nullopt,
                      flip(), f32()};
  }
  Sort sort() { return Sort{pick<SortKey>(), flip()}; }

 private:
  std::mt19937_64 rng_;
};

// Sets the fields one by one on a default record. A field added to the settings must be added here
// too, or it keeps its default in every round and the round trip shows little about it. Values are
// not held to sensible ranges: a board width may be 0 or 255 and an interface scale may be
// negative, and loading has to return them as they were.
Settings random_settings(Random& r) {
  Settings s;
  auto& e = s.engine;
  e.executable = r.maybe(r.path());
  e.model = r.maybe(r.path());
  e.own_executable = r.maybe(r.path());
  e.added_models = r.list([&] { return r.path(); });
  e.backend = r.pick<BackendChoice>();
  // The full 64-bit range matters here. Above 2^53 a double can no longer hold every integer, so a
  // reader or writer that went through floating point would change such values.
  e.cache_memory_mb = r.maybe(r.uint<std::uint64_t>());
  e.channel = r.pick<Channel>();
  e.fast_visits = r.uint<std::uint32_t>();
  e.max_visits = r.uint<std::uint32_t>();
  e.max_time = r.f64();
  e.wide_root_noise = r.f64();
  e.report_every = r.f64();
  // The keys are random and may repeat or be empty, so each map ends up with one to three entries.
  for (int i = 0; i < 3; ++i) {
    e.launch_options[r.text()] = r.text();
    e.query_options[r.text()] = r.text();
  }
  auto& a = s.analysis;
  a.thresholds = r.list([&] { return r.f64(); });
  a.class_colors = r.list([&] { return r.text(); });
  a.low_visits = r.uint<std::uint32_t>();
  a.play_visits = r.uint<std::uint32_t>();
  a.candidate_min_opacity_percent = r.uint<std::uint8_t>();
  a.ownership_threshold = r.f32();
  a.ownership_max_alpha = r.uint<std::uint8_t>();
  // Single entries can be absent, so the list must keep its gaps: dropping an empty place would
  // shift the names after it to other classes.
  a.class_names = r.list([&] { return r.maybe(r.text()); });
  a.candidate_text = CandidateText{r.pick<TextField>(), r.pick<TextField>(), r.pick<TextField>(),
                                   r.pick<TextField>(), r.pick<TextField>(), r.pick<TextField>(),
                                   r.pick<TextField>()};
  a.findings_target = r.uint<std::uint64_t>();
  a.findings_floor_class = r.uint<std::uint64_t>();
  a.highlight_margin = r.f64();
  a.highlight_prior_rank = r.uint<std::uint64_t>();
  a.analyze_on_load = r.flip();
  a.stop_when_settled = r.flip();
  a.settle_winrate_percent = r.f64();
  a.settle_score = r.f64();
  a.settle_seconds = r.f64();
  a.settle_visits = r.uint<std::uint32_t>();
  a.settle_max_seconds = r.f64();
  a.settle_max_visits = r.uint<std::uint32_t>();
  auto& d = s.display;
  d.candidate_count = r.uint<std::uint32_t>();
  d.candidate_threshold = r.maybe(r.f32());
  d.candidate_min_visits = r.uint<std::uint32_t>();
  d.shape_names = r.flip();
  d.shape_outlines = r.flip();
  d.tree_line_style = r.pick<TreeLineStyle>();
  d.animations = r.flip();
  d.result_halos = r.flip();
  d.animation_style = r.pick<ActivityStyle>();
  d.drawing_colors = r.list([&] { return r.text(); });
  d.recent_drawing_colors = r.list([&] { return r.text(); });
  d.board_theme = r.text();
  d.stone_theme = r.text();
  d.last_move_mark = r.text();
  d.interface_theme = r.text();
  d.language = r.text();
  d.coordinates = r.text();
  d.label_sequence = r.pick<LabelSequence>();
  d.accent_color = r.maybe(r.text());
  d.interface_scale = r.f32();
  d.separate_windows = r.flip();
  d.renderer = r.pick<Renderer>();
  d.draw_changes_only = r.flip();
  d.window_background = r.background();
  d.panel_background = r.background();
  d.board_background = r.background();
  auto& u = s.ui;
  u.window_width = r.f32();
  u.window_height = r.f32();
  u.window_x = r.maybe(r.f32());
  u.window_y = r.maybe(r.f32());
  u.window_maximized = r.flip();
  u.layout = r.json();
  u.saved_layouts = r.list([&] { return SavedLayout{r.text(), r.json()}; });
  u.experience = r.maybe(r.pick<Experience>());
  // The two coordinates are drawn separately, so windows with just one known coordinate occur as
  // well.
  u.windows = r.list([&] {
    return PopoutRecord{r.uint<std::uint64_t>(), r.json(),        r.f32(), r.f32(),
                        r.maybe(r.f32()),        r.maybe(r.f32())};
  });
  u.autoplay_interval_ms = r.uint<std::uint64_t>();
  u.guess_auto_advance = r.flip();
  u.last_directory = r.maybe(r.path());
  u.recent_folders =
      RecentFolders{r.list([&] { return r.path(); }), r.list([&] { return r.path(); }),
                    r.list([&] { return r.path(); })};
  u.recent_files = r.list([&] { return r.path(); });
  u.file_browser =
      BrowserPrefs{r.pick<ViewMode>(), r.flip(), r.f32(), Sorts{r.sort(), r.sort(), r.sort()},
                   r.flip(),           r.flip(), r.flip()};
  u.new_game = NewGamePrefs{r.text(),
                            r.text(),
                            r.uint<std::uint8_t>(),
                            r.uint<std::uint8_t>(),
                            r.uint<std::uint32_t>(),
                            r.maybe(r.pick<Placement>()),
                            r.text(),
                            r.maybe(r.f64()),
                            r.f64(),
                            r.text()};
  // Absent or complete: the three parts are drawn together or not at all.
  u.server_source =
      r.flip() ? std::optional<PlayerRef>(PlayerRef{r.pick<ServerKind>(), r.text(), r.text()})
               : std::nullopt;
  s.update = UpdateSection{r.flip(),
                           r.maybe(r.uint<std::uint64_t>()),
                           r.list([&] { return r.text(); }),
                           r.list([&] { return r.text(); }),
                           r.maybe(r.text()),
                           r.maybe(r.text())};
  s.save.include_maps = r.flip();
  s.keys.preset = r.text();
  s.keys.custom[r.text()] = r.list([&] { return r.text(); });
  // The addresses are fixed and valid, because loading replaces a refused one with the default and
  // warns, which would fail the round trip. One is https and the other plain http to this
  // computer.
  s.translate.submit_url = r.flip() ? "https://example.org/t" : "http://localhost:9/t";
  // check_service_url reports an empty address as a problem, yet as a stored coach address it has
  // to come back unchanged and without a warning.
  s.coach.url = r.flip() ? "" : "https://coach.example/api";
  s.contribute = ContributeSection{r.uint<std::uint32_t>(), r.flip(), r.pick<ContributeWhen>(),
                                   r.uint<std::uint32_t>()};
  // Both answers have three states, absent, false and true, and an absent answer must not come
  // back as false.
  s.privacy = PrivacySection{r.maybe(r.flip()), r.maybe(r.flip())};
  return s;
}

TEST(SettingsWrite, LoadOfSaveGivesTheSameRecord) {
  TempDir dir;
  const auto file = dir / "settings.json";
  // The fixed seed lets a failing round be repeated under the same library.
  Random r(20261215);
  // The rounds write to the same file, so a save must replace the whole content. If a short record
  // left the tail of a longer one behind, the next load would not read a clean document.
  for (int i = 0; i < 200; ++i) {
    const Settings s = random_settings(r);
    ASSERT_TRUE(save_file(s, file));
    const LoadedSettings loaded = load(file);
    // Checked before the comparison, so that a file refused on loading shows its reason and not
    // just a long difference. The message reads warnings[0] only when the assertion fails, when
    // there is one.
    ASSERT_TRUE(loaded.warnings.empty()) << to_string(loaded.warnings[0]);
    ASSERT_EQ(loaded.settings, s) << "round " << i << "\n" << to_json_text(s);
  }
}

// Two real processes on one settings file: while one holds the write lock, the other's save waits
// and lands only after it; the lock is free again once the save is done.
TEST(SettingsWrite, TwoProcessesTakeTurnsWritingTheSettings) {
  TempDir dir;
  const auto file = dir / "settings.json";
  auto text_of = [&] { return testing::read_file(file); };
  ASSERT_TRUE(save_file(Settings::defaults(), file));
  const std::string before = text_of();
  // The lock is taken on a file beside the settings, not on the settings file itself, and the name
  // must match the one save_file locks or the two would not exclude each other.
  const int lock = ::open((dir / "settings.json.lock").c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0600);
  ASSERT_GE(lock, 0);
  ASSERT_EQ(::flock(lock, LOCK_EX), 0);  // the first copy is writing

  const pid_t child = ::fork();
  ASSERT_GE(child, 0);
  // A flock lock belongs to the open file, which parent and child share after the fork. If the
  // child kept its inherited descriptor, the parent's close would not release the lock, and the
  // child's save would wait for a lock that it holds open itself.
  if (child == 0) {
    ::close(lock);  // the first copy's descriptor, inherited: this copy opens its own
    auto changed = Settings::defaults();
    // A value unlike the default, so that the child's write can be recognised in the file. The
    // child then leaves through _exit, so the destructor of dir and the test framework's own exit
    // steps do not run a second time in the copied process.
    changed.engine.max_visits = 1234;
    ::_exit(save_file(changed, file) ? 0 : 1);
  }
  // Long enough that a child which did not wait would normally have written the file and ended by
  // now.
  std::this_thread::sleep_for(std::chrono::milliseconds(300));
  EXPECT_EQ(text_of(), before) << "the second copy wrote while the first held the lock";
  int status = 0;
  // With WNOHANG, waitpid returns 0 while the child is still running and its process id once it
  // has ended. This also catches a save that gave up at once and left the file untouched.
  EXPECT_EQ(::waitpid(child, &status, WNOHANG), 0) << "the second copy did not wait";
  ::close(lock);  // the first copy's write is done
  // The parent held the last descriptor of its lock, so closing it lets the child go on. This wait
  // blocks until the child has ended, so the file is read only after its write.
  ASSERT_EQ(::waitpid(child, &status, 0), child);
  // The exit status has a meaning only after a normal exit; a child killed by a signal stops the
  // test here.
  ASSERT_TRUE(WIFEXITED(status));
  EXPECT_EQ(WEXITSTATUS(status), 0);
  EXPECT_NE(text_of().find("1234"), std::string::npos);
  // Opened without O_CREAT, so the lock file must still be there after the save. The new open has
  // a lock of its own, and LOCK_NB makes a lock held elsewhere fail the check at once instead of
  // hanging the test.
  const int again = ::open((dir / "settings.json.lock").c_str(), O_RDWR | O_CLOEXEC);
  ASSERT_GE(again, 0);
  EXPECT_EQ(::flock(again, LOCK_EX | LOCK_NB), 0) << "the lock stays held after the save";
  ::close(again);
}

}  // namespace
}  // namespace tavro::settings
