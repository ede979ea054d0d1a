// The sections' keys, defaults and edge cases, read through the whole document.

#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "settings/settings_file.h"

namespace tavro::settings {
namespace {

// Cases go through the whole-document reader and not a section's own, so they also cover how a
// section is found under its key in the root object, and how its failure comes back as a Problem.
std::expected<Settings, Problem> read(std::string_view doc) { return from_json_text(doc); }

// Turns a result into text for messages and comparisons. Success gives "read" and a NotSettings
// problem gives its bare detail. Other problems fall back on to_string, so a case that fails in an
// unexpected way still shows what happened.
std::string detail_of(const std::expected<Settings, Problem>& r) {
  if (r) {
    return "read";
  }
  // The error may only be looked at once the check above has ruled out a value. The pointer leads
  // into r itself, and the detail is copied out on return.
  if (const auto* p = std::get_if<problem::NotSettings>(&r.error())) {
    return p->detail;
  }
  return std::string(to_string(r.error()));
}

// One document and what must come of it. The name becomes part of the gtest test name, so it may
// hold only letters, digits and underscores, and must be unique within its INSTANTIATE block.
// "empty_object" can recur because each block has its own prefix.
struct EdgeCase {
  const char* name;
  const char* doc;
  // Empty when the document must be refused as settings.
  std::function<void(const Settings&)> check;

  // gtest finds this by argument lookup when it prints a parameter. Without it, a failure would
  // show the struct's raw bytes in place of the case name.
  friend void PrintTo(const EdgeCase& c, std::ostream* os) { *os << c.name; }
};

class SectionEdges : public ::testing::TestWithParam<EdgeCase> {};

// The check function picks the branch. A refusal counts only when the problem is NotSettings, so a
// document turned down for another reason fails its case and does not pass as refused.
TEST_P(SectionEdges, ReadsOrRefusesTheWholeDocument) {
  const EdgeCase& c = GetParam();
  const auto result = read(c.doc);
  if (!c.check) {
    // This has to be an ASSERT: calling error() on a result that holds a value is undefined, so
    // the test must stop here.
    ASSERT_FALSE(result) << c.doc;
    EXPECT_TRUE(std::holds_alternative<problem::NotSettings>(result.error()));
    return;
  }
  // Stops before the dereference below, which is undefined on a failed result, and prints the
  // reader's reason for the failure.
  ASSERT_TRUE(result) << detail_of(result);
  c.check(*result);
}

// A std::function without a target converts to false, which is what the test body looks for.
// Naming it keeps a refusal visible in the tables, where a bare {} would be easy to miss.
const auto refused = std::function<void(const Settings&)>{};

// Number spelling matters here. An integer field refuses 25.0 and 2e1 although both are whole, yet
// takes -0 as 0, while a floating field takes a plain 8. The value 1e39 is refused because a
// 32-bit float ends near 3.4e38. Null empties an optional field such as cache_memory_mb but is
// refused for max_visits, which needs a number. Enumerated names are matched with their case, so
// capitals are refused.
INSTANTIATE_TEST_SUITE_P(
    Engine, SectionEdges,
    ::testing::Values(
        EdgeCase{"empty_object", R"({"engine": {}})",
                 [](const Settings& s) { EXPECT_EQ(s.engine, EngineSection{}); }},
        EdgeCase{"executable_null_or_absent", R"({"engine": {"executable": null}})",
                 [](const Settings& s) { EXPECT_FALSE(s.engine.executable); }},
        EdgeCase{"executable_empty", R"({"engine": {"executable": ""}})",
                 [](const Settings& s) { EXPECT_EQ(s.engine.executable, Path()); }},
        EdgeCase{"cache_null", R"({"engine": {"cache_memory_mb": null}})",
                 [](const Settings& s) { EXPECT_FALSE(s.engine.cache_memory_mb); }},
        EdgeCase{"cache_4096", R"({"engine": {"cache_memory_mb": 4096}})",
                 [](const Settings& s) { EXPECT_EQ(s.engine.cache_memory_mb, 4096U); }},
        EdgeCase{"cache_max", R"({"engine": {"cache_memory_mb": 18446744073709551615}})",
                 [](const Settings& s) {
                   // This is 2^64 - 1, the largest unsigned 64-bit value. It must not pass through
                   // a double on the way, since a double would round it to 2^64 and the exact
                   // comparison would fail.
                   EXPECT_EQ(s.engine.cache_memory_mb, 18446744073709551615ULL);
                 }},
        EdgeCase{"cache_negative", R"({"engine": {"cache_memory_mb": -1}})", refused},
        EdgeCase{"visits_with_fraction", R"({"engine": {"fast_visits": 25.0}})", refused},
        EdgeCase{"visits_with_exponent", R"({"engine": {"fast_visits": 2e1}})", refused},
        EdgeCase{"visits_minus_zero", R"({"engine": {"fast_visits": -0}})",
                 [](const Settings& s) { EXPECT_EQ(s.engine.fast_visits, 0U); }},
        EdgeCase{"visits_null", R"({"engine": {"max_visits": null}})", refused},
        EdgeCase{"time_as_integer", R"({"engine": {"max_time": 8}})",
                 [](const Settings& s) { EXPECT_EQ(s.engine.max_time, 8.0); }},
        EdgeCase{"f32_out_of_range", R"({"ui": {"window_width": 1e39}})", refused},
        EdgeCase{"backend_capitals", R"({"engine": {"backend": "CUDA"}})", refused},
        EdgeCase{"backend_cuda", R"({"engine": {"backend": "cuda"}})",
                 [](const Settings& s) { EXPECT_EQ(s.engine.backend, BackendChoice::Cuda); }},
        EdgeCase{"channel_unknown", R"({"engine": {"channel": "nightly"}})", refused},
        EdgeCase{"launch_option_string",
                 R"({"engine": {"launch_options": {"numSearchThreads": "8"}}})",
                 [](const Settings& s) {
                   // The value stays the text "8" and is not turned into a number. The next case
                   // gives the bare number 8 for the same key and is refused, so there is no
                   // conversion in the other direction either.
                   EXPECT_EQ(s.engine.launch_options.at("numSearchThreads"), "8");
                 }},
        EdgeCase{"launch_option_number",
                 R"({"engine": {"launch_options": {"numSearchThreads": 8}}})", refused},
        EdgeCase{"added_models_with_null", R"({"engine": {"added_models": ["/a", null]}})",
                 refused},
        EdgeCase{"array_form", R"({"engine": ["/opt/katago", null]})",
                 [](const Settings& s) {
                   // A section may also be a list, whose elements fill the fields by position:
                   // element 0 is the executable and element 1 the model. The order of the fields
                   // is therefore part of the file format.
                   EXPECT_EQ(s.engine.executable, Path("/opt/katago"));
                   EXPECT_FALSE(s.engine.model);
                   // The list ends after two elements, and a field beyond its end keeps its
                   // default, here 500. Too many elements are an error, though: the next case has
                   // fifteen and is refused.
                   EXPECT_EQ(s.engine.max_visits, 500U);
                 }},
        EdgeCase{
            "array_form_too_long",
            R"({"engine": [null, null, null, [], "auto", null, "stable", 1, 2, 3.0, 0.1, 0.2, {}, {}, 1]})",
            refused}),
    [](const auto& test_case) { return std::string(test_case.param.name); });

INSTANTIATE_TEST_SUITE_P(
    Analysis, SectionEdges,
    ::testing::Values(
        EdgeCase{"empty_object", R"({"analysis": {}})",
                 [](const Settings& s) {
                   EXPECT_EQ(s.analysis, AnalysisSection{});
                   // The comparison above would still hold if a default were changed, because both
                   // sides would change together. The literal values here and on the next line are
                   // what pin the defaults.
                   EXPECT_EQ(s.analysis.thresholds.size(), 6U);
                   // at() throws when there is no such entry, which gtest reports as a failure of
                   // this case; an unchecked index would be undefined.
                   EXPECT_EQ(s.analysis.class_colors.at(5), "#1c968c");
                 }},
        EdgeCase{"empty_thresholds", R"({"analysis": {"thresholds": []}})",
                 [](const Settings& s) { EXPECT_TRUE(s.analysis.thresholds.empty()); }},
        EdgeCase{"class_name_null", R"({"analysis": {"class_names": ["Awful", null, "Meh"]}})",
                 [](const Settings& s) {
                   // The indexing below needs three entries, so a wrong size has to end the case
                   // here.
                   ASSERT_EQ(s.analysis.class_names.size(), 3U);
                   // The null keeps its place as an entry without a value, so "Meh" stays at index
                   // 2. Dropping it would shift the later names down by one. The engine's
                   // added_models list, in contrast, refuses a null entry.
                   EXPECT_FALSE(s.analysis.class_names[1]);
                   EXPECT_EQ(s.analysis.class_names[2], "Meh");
                 }},
        EdgeCase{"low_visits_fraction", R"({"analysis": {"low_visits": 10.0}})", refused},
        EdgeCase{"threshold_integer", R"({"analysis": {"ownership_threshold": 0}})",
                 [](const Settings& s) { EXPECT_EQ(s.analysis.ownership_threshold, 0.0F); }},
        EdgeCase{"opacity_300", R"({"analysis": {"candidate_min_opacity_percent": 300}})", refused},
        EdgeCase{
            "opacity_150", R"({"analysis": {"candidate_min_opacity_percent": 150}})",
            [](const Settings& s) { EXPECT_EQ(s.analysis.candidate_min_opacity_percent, 150); }},
        EdgeCase{"candidate_text_line3",
                 R"({"analysis": {"candidate_text": {"line3": "winrate"}}})",
                 [](const Settings& s) {
                   const auto& text = s.analysis.candidate_text;
                   // Only line3 is in the document. The other fields must keep their own defaults,
                   // which shows that a partial object is filled in field by field and does not
                   // clear what it leaves out.
                   EXPECT_EQ(text.line1, TextField::ScoreDelta);
                   EXPECT_EQ(text.line2, TextField::Visits);
                   EXPECT_EQ(text.line3, TextField::Winrate);
                   EXPECT_EQ(text.bottom_right, TextField::None);
                 }},
        EdgeCase{"candidate_text_capital",
                 R"({"analysis": {"candidate_text": {"line1": "Visits"}}})", refused},
        EdgeCase{
            "candidate_text_array",
            R"({"analysis": {"candidate_text": ["rank", "order", "prior", "score", "winrate", "visits", "none"]}})",
            [](const Settings& s) {
              const auto& text = s.analysis.candidate_text;
              EXPECT_EQ(text.line1, TextField::Rank);
              // "winrate" is the fifth of the seven names, so top_right is the fifth field by
              // position, as line1 is the first and bottom_right the seventh. Reordering the
              // fields would silently change what a stored list means.
              EXPECT_EQ(text.top_right, TextField::Winrate);
              EXPECT_EQ(text.bottom_right, TextField::None);
            }},
        EdgeCase{
            "odd_values_kept",
            R"({"analysis": {"thresholds": [1, 5], "class_colors": ["", "nope"], "findings_floor_class": 40}})",
            [](const Settings& s) {
              // Two thresholds in place of six, a colour that is no colour code and a class number
              // of 40 all come through unchanged. Code that uses these values cannot rely on the
              // default lengths or on valid colours.
              EXPECT_EQ(s.analysis.thresholds, (std::vector<double>{1.0, 5.0}));
              EXPECT_EQ(s.analysis.class_colors.at(1), "nope");
              EXPECT_EQ(s.analysis.findings_floor_class, 40U);
            }},
        EdgeCase{"flag_as_number", R"({"analysis": {"analyze_on_load": 1}})", refused}),
    [](const auto& test_case) { return std::string(test_case.param.name); });

// Free text and enumerated names differ. An unknown keys.preset is kept as written, but
// contribute.when must match a known name exactly. Null is refused for plain text such as preset
// and coach.url, where an empty string is a valid value, while the update section's
// last_offered_model, bundle_tried and last_check accept null and end up equal to their defaults.
INSTANTIATE_TEST_SUITE_P(
    SmallSections, SectionEdges,
    ::testing::Values(
        EdgeCase{"no_privacy", R"({})",
                 [](const Settings& s) {
                   EXPECT_FALSE(s.privacy.crash_reports);
                   EXPECT_FALSE(s.privacy.statistics);
                 }},
        EdgeCase{"crash_reports_false", R"({"privacy": {"crash_reports": false}})",
                 [](const Settings& s) {
                   EXPECT_EQ(s.privacy.crash_reports, false);
                   EXPECT_FALSE(s.privacy.statistics);
                 }},
        EdgeCase{"save_empty", R"({"save": {}})",
                 [](const Settings& s) { EXPECT_TRUE(s.save.include_maps); }},
        EdgeCase{"keys_empty", R"({"keys": {}})",
                 [](const Settings& s) {
                   EXPECT_EQ(s.keys.preset, "katrain");
                   EXPECT_TRUE(s.keys.custom.empty());
                 }},
        EdgeCase{"keys_unknown_preset", R"({"keys": {"preset": "emacs"}})",
                 [](const Settings& s) { EXPECT_EQ(s.keys.preset, "emacs"); }},
        EdgeCase{"custom_single_string", R"({"keys": {"custom": {"undo": "Ctrl+Z"}}})", refused},
        EdgeCase{"custom_lists", R"({"keys": {"custom": {"undo": ["Ctrl+Z", "U"], "redo": []}}})",
                 [](const Settings& s) {
                   // Each custom entry holds a list of shortcuts in the order given. A single
                   // string is not promoted to a list of one: the case before this one is refused
                   // for that.
                   EXPECT_EQ(s.keys.custom.at("undo"), (std::vector<std::string>{"Ctrl+Z", "U"}));
                   // An empty list is still an entry. If the reader dropped it, at() would throw,
                   // and "redo" with no shortcuts could not be told from "redo" left out of the
                   // file.
                   EXPECT_TRUE(s.keys.custom.at("redo").empty());
                 }},
        EdgeCase{"contribute_empty", R"({"contribute": {}})",
                 [](const Settings& s) {
                   // The expected values are written out one by one, so a changed default shows up
                   // here by name. The document only has to contain an empty section for them to
                   // apply.
                   EXPECT_EQ(s.contribute.games, 16U);
                   EXPECT_FALSE(s.contribute.running);
                   EXPECT_EQ(s.contribute.when, ContributeWhen::Always);
                   EXPECT_EQ(s.contribute.idle_minutes, 5U);
                 }},
        EdgeCase{"when_capitals", R"({"contribute": {"when": "IDLE"}})", refused},
        EdgeCase{"coach_url_null", R"({"coach": {"url": null}})", refused},
        EdgeCase{"coach_url_empty", R"({"coach": {"url": ""}})",
                 [](const Settings& s) { EXPECT_EQ(s.coach.url, ""); }},
        EdgeCase{"preset_null", R"({"keys": {"preset": null}})", refused},
        EdgeCase{
            "optional_texts_null",
            R"({"update": {"last_offered_model": null, "bundle_tried": null, "last_check": null}})",
            [](const Settings& s) { EXPECT_EQ(s.update, UpdateSection{}); }},
        EdgeCase{"last_check_negative", R"({"update": {"last_check": -5}})", refused},
        EdgeCase{"last_check_fraction", R"({"update": {"last_check": 1.5}})", refused},
        EdgeCase{"section_array", R"({"update": [false, 17]})",
                 [](const Settings& s) {
                   // List form again: element 0 is check and element 1 is last_check. The fields
                   // after these two are simply left at their defaults.
                   EXPECT_FALSE(s.update.check);
                   EXPECT_EQ(s.update.last_check, 17U);
                 }}),
    [](const auto& test_case) { return std::string(test_case.param.name); });

// The renderer can be written as a name or as an object with one key whose value is null, so
// {"opengl": null} means the same as "opengl". An object with no key, two keys or a value other
// than null is refused, and so is a number. The board theme and the coordinates are plain text, so
// unknown names survive and have to be dealt with where they are used.
INSTANTIATE_TEST_SUITE_P(
    Display, SectionEdges,
    ::testing::Values(
        EdgeCase{"empty_object", R"({"display": {}})",
                 [](const Settings& s) {
                   EXPECT_EQ(s.display, DisplaySection{});
                   // This 0.75 belongs to the display section's own default for the panel. It
                   // differs from the 1.0 that a Background has by itself, which matters in the
                   // next case.
                   EXPECT_EQ(s.display.panel_background.opacity, 0.75F);
                 }},
        EdgeCase{"panel_background_empty", R"({"display": {"panel_background": {}}})",
                 [](const Settings& s) {
                   EXPECT_EQ(s.display.panel_background, Background{});
                   // Once panel_background is present, it is built from Background's defaults and
                   // not from the section's. An empty object therefore raises the opacity from
                   // 0.75 to 1.0, while leaving the key out keeps 0.75.
                   EXPECT_EQ(s.display.panel_background.opacity, 1.0F);
                 }},
        EdgeCase{"threshold_null", R"({"display": {"candidate_threshold": null}})",
                 [](const Settings& s) { EXPECT_FALSE(s.display.candidate_threshold); }},
        EdgeCase{"threshold_integer", R"({"display": {"candidate_threshold": 3}})",
                 [](const Settings& s) { EXPECT_EQ(s.display.candidate_threshold, 3.0F); }},
        EdgeCase{"count_negative", R"({"display": {"candidate_count": -1}})", refused},
        EdgeCase{"count_fraction", R"({"display": {"candidate_count": 2.5}})", refused},
        EdgeCase{"renderer_object_form", R"({"display": {"renderer": {"opengl": null}}})",
                 [](const Settings& s) { EXPECT_EQ(s.display.renderer, Renderer::Opengl); }},
        EdgeCase{"renderer_object_with_value", R"({"display": {"renderer": {"opengl": 1}}})",
                 refused},
        EdgeCase{"renderer_empty_object", R"({"display": {"renderer": {}}})", refused},
        EdgeCase{"renderer_two_keys",
                 R"({"display": {"renderer": {"auto": null, "opengl": null}}})", refused},
        EdgeCase{"renderer_number", R"({"display": {"renderer": 1}})", refused},
        EdgeCase{"unknown_board_theme_kept",
                 R"({"display": {"board_theme": "teak", "coordinates": "GTP"}})",
                 [](const Settings& s) {
                   EXPECT_EQ(s.display.board_theme, "teak");
                   EXPECT_EQ(s.display.coordinates, "GTP");
                 }},
        EdgeCase{
            "background_picture",
            R"({"display": {"window_background": {"image": {"file": "/pictures/sky.jpg"}, "tile": true}}})",
            [](const Settings& s) {
              const auto& b = s.display.window_background;
              EXPECT_FALSE(b.color);
              // The line below dereferences the image, so a missing one has to stop the case here.
              ASSERT_TRUE(b.image);
              // The picture is given as an object whose key tells its kind, here "file". A bare
              // string and the unknown kind "url" are both refused in the cases that follow.
              EXPECT_EQ(b.image->file, Path("/pictures/sky.jpg"));
              EXPECT_TRUE(b.tile);
              EXPECT_EQ(b.opacity, 1.0F);
            }},
        EdgeCase{"image_bare_string", R"({"display": {"window_background": {"image": "file"}}})",
                 refused},
        EdgeCase{"image_other_kind",
                 R"({"display": {"window_background": {"image": {"url": "x"}}}})", refused},
        EdgeCase{"accent_kept_as_text", R"({"display": {"accent_color": "#ff000080"}})",
                 [](const Settings& s) { EXPECT_EQ(s.display.accent_color, "#ff000080"); }},
        EdgeCase{"language_null", R"({"display": {"language": null}})", refused}),
    [](const auto& test_case) { return std::string(test_case.param.name); });

// Two lists in this section are read with different strictness. For windows, a value that is no
// list gives an empty list and a bad entry is skipped, so window data cannot cost the user the
// other settings. For saved_layouts, a wrong type or an entry without its name or layout refuses
// the whole document. A layout itself may be any JSON value and is kept as it stands, even 5 or
// null.
INSTANTIATE_TEST_SUITE_P(
    Ui, SectionEdges,
    ::testing::Values(
        EdgeCase{"empty_object", R"({"ui": {}})",
                 [](const Settings& s) {
                   EXPECT_EQ(s.ui, UiSection{});
                   EXPECT_EQ(s.ui.window_width, 1280.0F);
                   EXPECT_EQ(s.ui.window_height, 820.0F);
                   EXPECT_EQ(s.ui.autoplay_interval_ms, 1000U);
                 }},
        EdgeCase{"window_x_null", R"({"ui": {"window_x": null}})",
                 [](const Settings& s) { EXPECT_FALSE(s.ui.window_x); }},
        EdgeCase{"windows_not_a_list", R"({"ui": {"windows": 5}})",
                 [](const Settings& s) { EXPECT_TRUE(s.ui.windows.empty()); }},
        EdgeCase{"windows_null", R"({"ui": {"windows": null}})",
                 [](const Settings& s) { EXPECT_TRUE(s.ui.windows.empty()); }},
        EdgeCase{"one_popout",
                 R"({"ui": {"windows": [{"key": 7, "layout": {"editor": "board"}}]}})",
                 [](const Settings& s) {
                   ASSERT_EQ(s.ui.windows.size(), 1U);
                   const auto& w = s.ui.windows[0];
                   EXPECT_EQ(w.key, 7U);
                   // Width and height are absent from the document and come from the popout's own
                   // defaults, not from the 1280 by 820 of the main window fields. The position
                   // stays unset.
                   EXPECT_EQ(w.width, 720.0F);
                   EXPECT_EQ(w.height, 520.0F);
                   EXPECT_FALSE(w.x);
                   // The layout is kept as JSON and not interpreted while reading. dump() without
                   // arguments writes it without spaces, so the expected text must have none
                   // either.
                   EXPECT_EQ(w.layout.dump(), R"({"editor":"board"})");
                 }},
        EdgeCase{"bad_popout_skipped",
                 R"({"ui": {"windows": [{"key": -1}, [3, null, 100, 200, 1, 2]]}})",
                 [](const Settings& s) {
                   // The first entry has key -1, which an unsigned key cannot hold, so it alone is
                   // dropped and the second entry moves to index 0.
                   ASSERT_EQ(s.ui.windows.size(), 1U);
                   EXPECT_EQ(s.ui.windows[0].key, 3U);
                   // The surviving popout is in list form, where element 0 is the key and element
                   // 4 the x position: [3, null, 100, 200, 1, 2] gives key 3 and x 1.
                   EXPECT_EQ(s.ui.windows[0].x, 1.0F);
                 }},
        EdgeCase{"saved_layout_without_name",
                 R"({"ui": {"saved_layouts": [{"layout": {"editor": "board"}}]}})", refused},
        EdgeCase{"saved_layout_without_layout", R"({"ui": {"saved_layouts": [{"name": "mine"}]}})",
                 refused},
        EdgeCase{"saved_layouts_not_a_list", R"({"ui": {"saved_layouts": {}}})", refused},
        EdgeCase{"experience_unknown", R"({"ui": {"experience": "expert"}})", refused},
        EdgeCase{"experience_null", R"({"ui": {"experience": null}})",
                 [](const Settings& s) { EXPECT_FALSE(s.ui.experience); }},
        EdgeCase{"layout_number", R"({"ui": {"layout": 5}})",
                 [](const Settings& s) { EXPECT_EQ(s.ui.layout.dump(), "5"); }},
        EdgeCase{"layout_null", R"({"ui": {"layout": null}})",
                 [](const Settings& s) { EXPECT_TRUE(s.ui.layout.is_null()); }},
        EdgeCase{"autoplay_fraction", R"({"ui": {"autoplay_interval_ms": 1.5}})", refused},
        EdgeCase{"recent_files_null", R"({"ui": {"recent_files": null}})", refused},
        EdgeCase{"new_game_empty", R"({"ui": {"new_game": {}}})",
                 [](const Settings& s) {
                   const auto& g = s.ui.new_game;
                   EXPECT_EQ(g.width, 19);
                   EXPECT_EQ(g.height, 19);
                   EXPECT_EQ(g.handicap, 0U);
                   // No placement has been chosen, which is a state of its own and not the same as
                   // one of the named placements.
                   EXPECT_FALSE(g.placement);
                   EXPECT_EQ(g.rules, "Japanese");
                   EXPECT_FALSE(g.komi);
                   EXPECT_EQ(g.main_time, 0.0);
                   EXPECT_EQ(g.event, "");
                 }},
        EdgeCase{"new_game_width_300", R"({"ui": {"new_game": {"width": 300}}})", refused},
        EdgeCase{"new_game_width_9_komi",
                 R"({"ui": {"new_game": {"width": 9, "komi": 6.5, "placement": "free"}}})",
                 [](const Settings& s) {
                   // A width of 9 fits. The case above uses 300, which is refused because the
                   // field is an unsigned 8-bit number that ends at 255.
                   EXPECT_EQ(s.ui.new_game.width, 9);
                   EXPECT_EQ(s.ui.new_game.komi, 6.5);
                   EXPECT_EQ(s.ui.new_game.placement, Placement::Free);
                 }},
        EdgeCase{
            "record_sort_only",
            R"({"ui": {"file_browser": {"sorts": {"record": {"key": "Date", "ascending": false}}}}})",
            [](const Settings& s) {
              const auto& sorts = s.ui.file_browser.sorts;
              EXPECT_EQ(sorts.record, (Sort{SortKey::Date, false}));
              // A sort that is left out altogether falls back to Sort{}. One that is present must
              // be complete: the next case leaves out ascending and is refused, and does not
              // borrow the default.
              EXPECT_EQ(sorts.executable, Sort{});
              EXPECT_EQ(sorts.model, Sort{});
            }},
        EdgeCase{"sort_without_ascending",
                 R"({"ui": {"file_browser": {"sorts": {"record": {"key": "Date"}}}}})", refused},
        EdgeCase{"sort_array_form",
                 R"({"ui": {"file_browser": {"sorts": {"model": [{"Size": null}, true]}}}})",
                 [](const Settings& s) {
                   // Two alternative forms meet here: the sort is a list, and its key is an object
                   // with one null member. The list must have exactly two elements. One or three
                   // are refused, unlike the engine list, which may stop early because its missing
                   // fields have defaults.
                   EXPECT_EQ(s.ui.file_browser.sorts.model, (Sort{SortKey::Size, true}));
                 }},
        EdgeCase{"sort_array_one", R"({"ui": {"file_browser": {"sorts": {"model": ["Size"]}}}})",
                 refused},
        EdgeCase{"sort_array_three",
                 R"({"ui": {"file_browser": {"sorts": {"model": ["Size", true, 1]}}}})", refused},
        EdgeCase{"view_lower_case", R"({"ui": {"file_browser": {"view": "list"}}})", refused},
        EdgeCase{"server_source_missing_name",
                 R"({"ui": {"server_source": {"server": "kgs", "id": "123"}}})", refused},
        EdgeCase{"server_source",
                 R"({"ui": {"server_source": {"server": "kgs", "id": "123", "name": "Ann"}}})",
                 [](const Settings& s) {
                   // All three members are required. The case before this one lacks only the name
                   // and is refused, so a stored reference is never half filled.
                   EXPECT_EQ(s.ui.server_source, (PlayerRef{ServerKind::Kgs, "123", "Ann"}));
                 }}),
    [](const auto& test_case) { return std::string(test_case.param.name); });

// Compares the whole detail text, so both the path to the bad value and the wording are fixed. A
// change to either in the reader has to be matched here.
TEST(SectionErrors, DetailNamesTheKeyPathAndTheExpectedType) {
  struct Case {
    const char* doc;
    const char* path;
    const char* message;
  };
  // Paths use dots for keys and brackets for list positions counted from 0: the second saved
  // layout is ui.saved_layouts[1]. In a section written as a list the position is named and not
  // the field, hence engine[0]. A wrong kind of value is an "invalid type", but 300 for a u8 is
  // the right kind out of range and so an "invalid value".
  const Case cases[] = {
      {R"({"engine": {"fast_visits": 25.0}})", "engine.fast_visits",
       "invalid type: floating point `25.0`, expected u32"},
      {R"({"ui": {"saved_layouts": [{"name": "a", "layout": 1}, {"layout": 1}]}})",
       "ui.saved_layouts[1]", "missing field `name`"},
      {R"({"ui": {"new_game": {"width": 300}}})", "ui.new_game.width",
       "invalid value: integer `300`, expected u8"},
      {R"({"display": {"renderer": {}}})", "display.renderer",
       "invalid type: map, expected map with a single key"},
      {R"({"display": {"renderer": true}})", "display.renderer",
       "invalid type: boolean `true`, expected string or map"},
      {R"({"engine": [1]})", "engine[0]", "invalid type: integer `1`, expected a string"},
  };
  for (const auto& c : cases) {
    const auto result = read(c.doc);
    // Ends the test at the first document that is read by mistake, whereas a differing text below
    // only marks its own row and lets the others run.
    ASSERT_FALSE(result) << c.doc;
    EXPECT_EQ(detail_of(result), std::string(c.path) + ": " + c.message) << c.doc;
  }
}

}  // namespace
}  // namespace tavro::settings

namespace tavro::settings {
namespace {

// The engine section stores the chosen backend by name: the names settings.json files hold, each
// written and read back as the same choice.
TEST(EngineBackendNames, EachChoiceIsStoredUnderItsName) {
  // The table is kept by hand: a new backend choice is not covered until it has a row here.
  const std::pair<BackendChoice, const char*> NAMES[] = {
      {BackendChoice::Auto, "auto"},      {BackendChoice::Metal, "metal"},
      {BackendChoice::OpenCl, "open_cl"}, {BackendChoice::Cuda, "cuda"},
      {BackendChoice::Rocm, "rocm"},      {BackendChoice::DirectMl, "direct_ml"},
      {BackendChoice::Eigen, "eigen"},    {BackendChoice::EigenAvx2, "eigen_avx2"},
  };
  for (const auto& [choice, name] : NAMES) {
    Settings s;
    s.engine.backend = choice;
    const std::string text = to_json_text(s);
    // Checks the written text as well as the round trip. If writer and reader both took up a new
    // name, reading back would still work while existing files broke. The closing quote keeps
    // "eigen" from matching "eigen_avx2", and the single space after the colon ties the search to
    // the writer's layout.
    EXPECT_NE(text.find(std::string("\"backend\": \"") + name + "\""), std::string::npos) << name;
    const auto back = from_json_text(text);
    ASSERT_TRUE(back.has_value()) << name;
    EXPECT_EQ(back->engine.backend, choice) << name;
  }
}

}  // namespace
}  // namespace tavro::settings
