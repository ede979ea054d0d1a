// The field tables of the settings records, and the document's text form.

#include "base/log.h"
#include "settings/json_codec.h"
#include "settings/service_url.h"
#include "settings/settings_file.h"

namespace tavro::settings::detail {

// Ties the JSON keys of one record to its members, as the other Record tables here do for theirs.
// The quoted string is what stands in the file and the member pointer is where its value lives, so
// a C++ member can be renamed freely, while a changed string changes the document's format. A
// member without an entry has no key in the document. An explicit specialization has to be
// declared before the first use that would instantiate the template, so a new table belongs above
// the functions that read or write its record.
template <>
struct Record<EngineSection> {
  static constexpr std::string_view name = "EngineSection";
  // The entries have different types, since each carries a pointer to a member of its own type;
  // hence a std::tuple with a deduced return type and not an array. The written keys follow
  // declaration order, so moving an entry reorders the file.
  static constexpr auto fields() {
    using R = EngineSection;
    // The last entry, catalogue_url, is a service address. This table does not check it;
    // from_json_text does so after the whole record has been read. Another address added here
    // needs its own check_url call there.
    return std::tuple{
        field("executable", &R::executable),
        field("model", &R::model),
        field("own_executable", &R::own_executable),
        field("added_models", &R::added_models),
        field("backend", &R::backend),
        field("cache_memory_mb", &R::cache_memory_mb),
        field("channel", &R::channel),
        field("fast_visits", &R::fast_visits),
        field("max_visits", &R::max_visits),
        field("max_time", &R::max_time),
        field("wide_root_noise", &R::wide_root_noise),
        field("report_every", &R::report_every),
        field("launch_options", &R::launch_options),
        field("query_options", &R::query_options),
        field("catalogue_url", &R::catalogue_url),
    };
  }
};

template <>
struct Record<CandidateText> {
  static constexpr std::string_view name = "CandidateText";
  static constexpr auto fields() {
    using R = CandidateText;
    return std::tuple{
        field("line1", &R::line1),
        field("line2", &R::line2),
        field("line3", &R::line3),
        field("top_left", &R::top_left),
        field("top_right", &R::top_right),
        field("bottom_left", &R::bottom_left),
        field("bottom_right", &R::bottom_right),
    };
  }
};

// The units of the settle and opacity values are carried by the key names alone, as in
// settle_winrate_percent and settle_seconds. A change of unit therefore needs a new key, or
// numbers already stored would be read on the wrong scale.
template <>
struct Record<AnalysisSection> {
  static constexpr std::string_view name = "AnalysisSection";
  static constexpr auto fields() {
    using R = AnalysisSection;
    return std::tuple{
        field("thresholds", &R::thresholds),
        field("class_colors", &R::class_colors),
        field("low_visits", &R::low_visits),
        field("play_visits", &R::play_visits),
        field("candidate_min_opacity_percent", &R::candidate_min_opacity_percent),
        field("ownership_threshold", &R::ownership_threshold),
        field("ownership_max_alpha", &R::ownership_max_alpha),
        field("class_names", &R::class_names),
        field("candidate_text", &R::candidate_text),
        field("findings_target", &R::findings_target),
        field("findings_floor_class", &R::findings_floor_class),
        field("highlight_margin", &R::highlight_margin),
        field("highlight_prior_rank", &R::highlight_prior_rank),
        field("analyze_on_load", &R::analyze_on_load),
        field("stop_when_settled", &R::stop_when_settled),
        field("settle_winrate_percent", &R::settle_winrate_percent),
        field("settle_score", &R::settle_score),
        field("settle_seconds", &R::settle_seconds),
        field("settle_visits", &R::settle_visits),
        field("settle_max_seconds", &R::settle_max_seconds),
        field("settle_max_visits", &R::settle_max_visits),
    };
  }
};

template <>
struct Record<Background> {
  static constexpr std::string_view name = "Background";
  static constexpr auto fields() {
    using R = Background;
    return std::tuple{
        field("color", &R::color),
        field("image", &R::image),
        field("tile", &R::tile),
        field("opacity", &R::opacity),
    };
  }
};

template <>
struct Record<DisplaySection> {
  static constexpr std::string_view name = "DisplaySection";
  static constexpr auto fields() {
    using R = DisplaySection;
    return std::tuple{
        field("candidate_count", &R::candidate_count),
        field("candidate_threshold", &R::candidate_threshold),
        field("candidate_min_visits", &R::candidate_min_visits),
        field("shape_names", &R::shape_names),
        field("shape_outlines", &R::shape_outlines),
        field("tree_line_style", &R::tree_line_style),
        field("animations", &R::animations),
        field("result_halos", &R::result_halos),
        field("animation_style", &R::animation_style),
        field("drawing_colors", &R::drawing_colors),
        field("recent_drawing_colors", &R::recent_drawing_colors),
        field("board_theme", &R::board_theme),
        field("stone_theme", &R::stone_theme),
        field("last_move_mark", &R::last_move_mark),
        field("interface_theme", &R::interface_theme),
        field("language", &R::language),
        field("coordinates", &R::coordinates),
        field("label_sequence", &R::label_sequence),
        field("accent_color", &R::accent_color),
        field("interface_scale", &R::interface_scale),
        field("separate_windows", &R::separate_windows),
        field("renderer", &R::renderer),
        field("draw_changes_only", &R::draw_changes_only),
        field("window_background", &R::window_background),
        field("panel_background", &R::panel_background),
        field("board_background", &R::board_background),
    };
  }
};

// Both entries go through required, where the tables of the document's sections use field
// throughout. Sort and PlayerRef treat their entries the same way.
template <>
struct Record<SavedLayout> {
  static constexpr std::string_view name = "SavedLayout";
  static constexpr auto fields() {
    using R = SavedLayout;
    return std::tuple{required("name", &R::name), required("layout", &R::layout)};
  }
};

// The two coordinates go through omit_none and the other four entries through field, so a popout
// without a position is handled apart from one with ordinary values. UiSection does not make this
// distinction for window_x and window_y, which are plain fields.
template <>
struct Record<PopoutRecord> {
  static constexpr std::string_view name = "PopoutRecord";
  static constexpr auto fields() {
    using R = PopoutRecord;
    return std::tuple{
        field("key", &R::key),       field("layout", &R::layout), field("width", &R::width),
        field("height", &R::height), omit_none("x", &R::x),       omit_none("y", &R::y),
    };
  }
};

template <>
struct Record<RecentFolders> {
  static constexpr std::string_view name = "RecentFolders";
  static constexpr auto fields() {
    using R = RecentFolders;
    return std::tuple{
        field("executable", &R::executable),
        field("model", &R::model),
        field("record", &R::record),
    };
  }
};

template <>
struct Record<Sort> {
  static constexpr std::string_view name = "Sort";
  static constexpr auto fields() {
    using R = Sort;
    return std::tuple{required("key", &R::key), required("ascending", &R::ascending)};
  }
};

// Uses the same three keys as RecentFolders: executable, model and record. Keep the two tables in
// step when a kind of file is added or renamed, so that a folder and its sort order stay under the
// same key.
template <>
struct Record<Sorts> {
  static constexpr std::string_view name = "Sorts";
  static constexpr auto fields() {
    using R = Sorts;
    return std::tuple{
        field("executable", &R::executable),
        field("model", &R::model),
        field("record", &R::record),
    };
  }
};

template <>
struct Record<BrowserPrefs> {
  static constexpr std::string_view name = "BrowserPrefs";
  static constexpr auto fields() {
    using R = BrowserPrefs;
    return std::tuple{
        field("view", &R::view),
        field("show_hidden", &R::show_hidden),
        field("thumb_size", &R::thumb_size),
        field("sorts", &R::sorts),
        field("recent_collapsed", &R::recent_collapsed),
        field("system_collapsed", &R::system_collapsed),
        field("drives_collapsed", &R::drives_collapsed),
    };
  }
};

template <>
struct Record<NewGamePrefs> {
  static constexpr std::string_view name = "NewGamePrefs";
  static constexpr auto fields() {
    using R = NewGamePrefs;
    return std::tuple{
        field("event", &R::event),         field("date", &R::date),
        field("width", &R::width),         field("height", &R::height),
        field("handicap", &R::handicap),   field("placement", &R::placement),
        field("rules", &R::rules),         field("komi", &R::komi),
        field("main_time", &R::main_time), field("overtime", &R::overtime),
    };
  }
};

template <>
struct Record<PlayerRef> {
  static constexpr std::string_view name = "PlayerRef";
  static constexpr auto fields() {
    using R = PlayerRef;
    return std::tuple{
        required("server", &R::server),
        required("id", &R::id),
        required("name", &R::name),
    };
  }
};

template <>
struct Record<UiSection> {
  static constexpr std::string_view name = "UiSection";
  static constexpr auto fields() {
    using R = UiSection;
    return std::tuple{
        field("window_width", &R::window_width),
        field("window_height", &R::window_height),
        field("window_x", &R::window_x),
        field("window_y", &R::window_y),
        field("window_maximized", &R::window_maximized),
        field("layout", &R::layout),
        field("saved_layouts", &R::saved_layouts),
        field("experience", &R::experience),
        field("windows", &R::windows),
        field("autoplay_interval_ms", &R::autoplay_interval_ms),
        field("guess_auto_advance", &R::guess_auto_advance),
        field("last_directory", &R::last_directory),
        field("recent_folders", &R::recent_folders),
        field("recent_files", &R::recent_files),
        field("file_browser", &R::file_browser),
        field("new_game", &R::new_game),
        field("server_source", &R::server_source),
    };
  }
};

template <>
struct Record<UpdateSection> {
  static constexpr std::string_view name = "UpdateSection";
  static constexpr auto fields() {
    using R = UpdateSection;
    return std::tuple{
        field("check", &R::check),
        field("last_check", &R::last_check),
        field("ignored_engines", &R::ignored_engines),
        field("ignored_app_versions", &R::ignored_app_versions),
        field("last_offered_model", &R::last_offered_model),
        field("bundle_tried", &R::bundle_tried),
    };
  }
};

template <>
struct Record<SaveSection> {
  static constexpr std::string_view name = "SaveSection";
  static constexpr auto fields() {
    return std::tuple{field("include_maps", &SaveSection::include_maps)};
  }
};

template <>
struct Record<KeysSection> {
  static constexpr std::string_view name = "KeysSection";
  static constexpr auto fields() {
    return std::tuple{field("preset", &KeysSection::preset), field("custom", &KeysSection::custom)};
  }
};

// Together with the "translate" key in the Settings table this gives the key path
// "translate.submit_url". from_json_text repeats that path as a literal for its warning, so
// renaming either key means changing the literal as well.
template <>
struct Record<TranslateSection> {
  static constexpr std::string_view name = "TranslateSection";
  static constexpr auto fields() {
    return std::tuple{field("submit_url", &TranslateSection::submit_url)};
  }
};

// The same holds here: "coach" and "url" make up the path "coach.url" that a refused address is
// reported under.
template <>
struct Record<CoachSection> {
  static constexpr std::string_view name = "CoachSection";
  static constexpr auto fields() { return std::tuple{field("url", &CoachSection::url)}; }
};

template <>
struct Record<ContributeSection> {
  static constexpr std::string_view name = "ContributeSection";
  static constexpr auto fields() {
    using R = ContributeSection;
    return std::tuple{
        field("games", &R::games),
        field("running", &R::running),
        field("when", &R::when),
        field("idle_minutes", &R::idle_minutes),
    };
  }
};

template <>
struct Record<PrivacySection> {
  static constexpr std::string_view name = "PrivacySection";
  static constexpr auto fields() {
    return std::tuple{field("crash_reports", &PrivacySection::crash_reports),
                      field("statistics", &PrivacySection::statistics)};
  }
};

// The root of the document: each entry is one top-level key holding a section. A new section needs
// its own Record table and an entry here; with the table alone it would have no place in the file.
template <>
struct Record<Settings> {
  static constexpr std::string_view name = "Settings";
  static constexpr auto fields() {
    using R = Settings;
    return std::tuple{
        field("engine", &R::engine),   field("analysis", &R::analysis),
        field("display", &R::display), field("ui", &R::ui),
        field("update", &R::update),   field("save", &R::save),
        field("keys", &R::keys),       field("translate", &R::translate),
        field("coach", &R::coach),     field("contribute", &R::contribute),
        field("privacy", &R::privacy),
    };
  }
};

// Reads the list one element at a time, so that a bad entry costs only itself: of three elements
// whose second does not convert, the first and third are returned in their stored order. The
// caller gets no error, only a shorter list, and the reasons go to the log.
std::vector<PopoutRecord> read_popouts(const J& v) {
  std::vector<PopoutRecord> out;
  // A value of another kind, such as a number or an object, gives an empty list instead of a
  // failure. Without this test the loop would walk the members of an object as if they were
  // popouts.
  if (!v.is_array()) {
    base::log::warn("tavro_settings::ui", "stored popouts are not a list; none restored");
    return out;
  }
  for (const auto& element : v) {
    // A failed read_from stops at this element. In from_json_text the same kind of failure rejects
    // the whole document, which load then treats as damaged.
    auto record = read_from<PopoutRecord>(element, Mode::Settings);
    if (!record) {
      base::log::warn("tavro_settings::ui",
                      fmt::format("stored popout ignored: {}", record.error().text()));
      continue;
    }
    // The record was made in this pass of the loop and is not used again, so its strings can be
    // moved out instead of copied.
    out.push_back(std::move(*record));
  }
  return out;
}

}  // namespace tavro::settings::detail

namespace tavro::settings {

namespace {

// Refuses a service address that is neither https nor http to this machine: the section's
// default takes its place and a warning names it.
void check_url(std::string& url, std::string_view key, std::string_view fallback,
               std::vector<SettingsWarning>* notes) {
  // Works on the record's own string: an accepted or empty address stays exactly as it was stored,
  // and a refused one is overwritten at the end.
  const auto checked = check_service_url(url);
  // The order of the two tests matters. error() may be called only when the expected holds no
  // value, and the short circuit of || guarantees that here.
  if (checked || checked.error() == UrlProblem::Empty) {
    return;  // an empty address leaves the service unconfigured
  }
  // The log entry and the note both quote the refused address, so they have to be made before url
  // is overwritten below; afterwards they would name the default instead.
  base::log::warn("tavro_settings::file", "service address refused",
                  {base::log::field("key", key), base::log::field("url", url),
                   base::log::field("reason", to_string(checked.error()))});
  // The list is optional. A caller that passes nullptr still gets the replacement and the log
  // entry and only misses the note.
  if (notes != nullptr) {
    // The key and the reason are copied into strings of their own, because the warning is kept by
    // the caller and must not depend on views passed to this call.
    notes->push_back(
        warning::UrlRefused{std::string(key), url, std::string(to_string(checked.error()))});
  }
  // For example, a coach.url that uses plain http to another host ends up as DEFAULT_COACH_URL,
  // with a note whose key is "coach.url". The fallback is not checked again, so the default
  // constants have to be acceptable addresses themselves.
  url = std::string(fallback);
}

}  // namespace

// Builds the JSON value first and then its text. Either step may throw, at least for lack of
// memory, and nothing is caught here; save_file turns an exception into an error result.
std::string to_json_text(const Settings& settings) {
  std::string text = detail::dump_pretty(detail::write_to_json(settings));
  text += '\n';
  return text;
}

// The text passes three gates in a fixed order, and each failure has its own Problem: not JSON
// gives Parse, JSON of another kind gives NotObject, and an object that does not convert gives
// NotSettings. Notes are added only after all three, so a rejected document leaves the list as it
// was.
std::expected<Settings, Problem> from_json_text(std::string_view text,
                                                std::vector<SettingsWarning>* notes) {
  auto parsed = detail::parse_json(text);
  if (!parsed) {
    // The parser's message is moved into the result, since the failed parse is not needed any
    // more.
    return std::unexpected(problem::Parse{std::move(parsed.error())});
  }
  // A text such as [] or 7 is valid JSON and gets past the parser. Testing for it here gives it a
  // plain problem of its own, before any field is looked up.
  if (!parsed->is_object()) {
    return std::unexpected(problem::NotObject{});
  }
  // All or nothing: one value that makes this fail rejects the document, and no partly filled
  // record reaches the caller.
  auto read = detail::read_from<Settings>(*parsed, detail::Mode::Settings);
  if (!read) {
    return std::unexpected(problem::NotSettings{read.error().text()});
  }
  // The addresses are checked last, on the converted record, because a refused one is repaired and
  // not a reason to reject the file. The user's other settings survive, and one document can give
  // up to three notes, in the order of these calls.
  check_url(read->translate.submit_url, "translate.submit_url", DEFAULT_TRANSLATE_URL, notes);
  check_url(read->coach.url, "coach.url", DEFAULT_COACH_URL, notes);
  check_url(read->engine.catalogue_url, "engine.catalogue_url", DEFAULT_CATALOGUE_URL, notes);
  // Moves the record out of the local expected; returning *read as it stands would copy every
  // section.
  return std::move(*read);
}

}  // namespace tavro::settings
