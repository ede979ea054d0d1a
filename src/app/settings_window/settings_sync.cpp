// The settings in force and saved (settings_sync.h): the numbers' repair, the languages asked
// for, the overlay's files, and the room's start, frame pass, save jobs and exit write.
#include "app/settings_window/settings_sync.h"

#include <fmt/format.h>

#include <cmath>

#include "app/settings_window/settings_window.h"
#include "base/log.h"
#include "i18n/coordinates.h"
#include "i18n/describe.h"
#include "i18n/localizer.h"
#include "i18n/overlay.h"
#include "platform/crash_report/hook.h"
#include "settings/settings_file.h"

namespace tavro::app::settings_window {

namespace {

// Catches NaN and both infinities only; a finite value outside its sensible range passes
// unchanged. The result tells whether the value was replaced, which the caller collects into one
// flag.
bool repair(float& value, float fallback, std::string_view name) {
  if (std::isfinite(value)) return false;
  base::log::warn(LOG_TARGET, "a setting that is not a number was put back to its default",
                  {{"setting", std::string(name)}});
  value = fallback;
  return true;
}

// An unset value is valid here and is not reported. A bad one becomes unset instead of taking a
// default number.
bool repair(std::optional<float>& value, std::string_view name) {
  if (!value || std::isfinite(*value)) return false;
  base::log::warn(LOG_TARGET, "a setting that is not a number was put back to its default",
                  {{"setting", std::string(name)}});
  value.reset();
  return true;
}

bool repair(double& value, double fallback, std::string_view name) {
  if (std::isfinite(value)) return false;
  base::log::warn(LOG_TARGET, "a setting that is not a number was put back to its default",
                  {{"setting", std::string(name)}});
  value = fallback;
  return true;
}

std::string_view first_label_of(settings::LabelSequence sequence) {
  return settings::first_label(sequence);
}

}  // namespace

std::vector<i18n::LanguageId> requested_languages(const std::optional<std::string>& override_tag,
                                                  std::string_view language,
                                                  std::optional<i18n::LanguageId> system) {
  // The order of the pushes is the order of preference: override "de", setting "fr" and system
  // "en" give de, fr, en. Duplicates are not removed, and the list is empty when no source yields
  // a language.
  std::vector<i18n::LanguageId> out;
  if (override_tag) {
    if (auto l = i18n::LanguageId::parse(*override_tag)) out.push_back(std::move(*l));
  }
  if (!language.empty()) {
    if (auto l = i18n::LanguageId::parse(language)) out.push_back(std::move(*l));
  }
  if (system) out.push_back(std::move(*system));
  return out;
}

std::vector<i18n::LanguageId> requested_languages(const std::optional<std::string>& override_tag,
                                                  std::string_view language) {
  return requested_languages(override_tag, language, i18n::system_language());
}

std::vector<std::pair<i18n::LanguageId, std::string>> read_overlay(
    const std::filesystem::path& folder) {
  auto entries = i18n::overlay::read_folder(i18n::overlay::OverlayStore{folder});
  // Only files can be read: a folder named like one is skipped.
  std::erase_if(entries, [&](const auto& e) {
    // The error code overload keeps a failed lookup from throwing; such an entry counts as not a
    // regular file and is dropped.
    std::error_code ec;
    return !std::filesystem::is_regular_file(folder / (e.first.to_string() + ".ftl"), ec);
  });
  return entries;
}

bool only_ui_changed(const settings::Settings& a, const settings::Settings& b) {
  return settings::only_ui_changed(a, b);
}

bool repair_interface_numbers(settings::Settings& s) {
  // The fallbacks are read from default-constructed sections, so changing a member's default in
  // the settings types changes the repair with it.
  static const settings::DisplaySection display_defaults;
  static const settings::UiSection ui_defaults;
  static const settings::BrowserPrefs browser_defaults;
  static const settings::PopoutRecord popout_defaults;
  auto& d = s.display;
  auto& u = s.ui;
  // `|=` evaluates its right side even when `any` is already true, so one bad number does not stop
  // the later ones from being repaired. Rewriting this with `||` would skip them.
  bool any = false;
  any |= repair(d.interface_scale, display_defaults.interface_scale, "display.interface_scale");
  any |= repair(d.candidate_threshold, "display.candidate_threshold");
  any |= repair(d.window_background.opacity, display_defaults.window_background.opacity,
                "display.window_background.opacity");
  any |= repair(d.panel_background.opacity, display_defaults.panel_background.opacity,
                "display.panel_background.opacity");
  any |= repair(d.board_background.opacity, display_defaults.board_background.opacity,
                "display.board_background.opacity");
  any |= repair(s.analysis.ownership_threshold, settings::AnalysisSection{}.ownership_threshold,
                "analysis.ownership_threshold");
  any |= repair(u.window_width, ui_defaults.window_width, "ui.window_width");
  any |= repair(u.window_height, ui_defaults.window_height, "ui.window_height");
  any |= repair(u.window_x, "ui.window_x");
  any |= repair(u.window_y, "ui.window_y");
  any |=
      repair(u.file_browser.thumb_size, browser_defaults.thumb_size, "ui.file_browser.thumb_size");
  // Each remembered window is repaired on its own: sizes go back to the record's defaults, while
  // positions become unset.
  for (auto& w : u.windows) {
    any |= repair(w.width, popout_defaults.width, "ui.windows.width");
    any |= repair(w.height, popout_defaults.height, "ui.windows.height");
    any |= repair(w.x, "ui.windows.x");
    any |= repair(w.y, "ui.windows.y");
  }
  // A komi that is not finite becomes unset, not zero; one that was already unset stays so.
  if (u.new_game.komi && !std::isfinite(*u.new_game.komi)) {
    base::log::warn(LOG_TARGET, "a setting that is not a number was put back to its default",
                    {{"setting", "ui.new_game.komi"}});
    u.new_game.komi.reset();
    any = true;
  }
  any |= repair(u.new_game.main_time, 0.0, "ui.new_game.main_time");
  return any;
}

// `before` refers to `sync_.applied` itself, so the caller must overwrite that copy only after
// this returns; otherwise every comparison below would find the two equal.
void SettingsWindow::reapply(const settings::Settings& before, Step& step, const Needs& needs) {
  const settings::Settings& s = needs.settings;
  needs.copy_update_cells(s);
  if (s.display.language != before.display.language) {
    // The start-up override no longer counts once the user picks a language.
    i18n::set_languages(requested_languages(std::nullopt, s.display.language));
    step.language_changed = true;
  }
  if (s.display.coordinates != before.display.coordinates) {
    i18n::coordinates::set_style_setting(s.display.coordinates);
    step.coordinates_changed = true;
  }
  // Restarting the labels goes back to the first one, so it happens only when the sequence itself
  // changed, not on every setting change.
  if (s.display.label_sequence != before.display.label_sequence) {
    const std::string first(first_label_of(s.display.label_sequence));
    needs.restart_labels(first);
  }
  // Consent that was never given counts as refused. This is set on each pass through here, without
  // a comparison with the old value.
  platform::crash_report::set_crash_reports_allowed(s.privacy.crash_reports.value_or(false));
  needs.show_board_theme(s.display);
  step.interface_due = true;
  // The keymap is rebuilt from the settings only when the keys differ.
  if (s.keys != before.keys) needs.set_keymap(keymap::Keymap::from_settings(s.keys));
  // Budgets and query options when the engine's numbers changed; then the move classes.
  needs.apply_analysis_settings();
}

// Both records are repaired before either is used: a NaN left in one would make the first
// comparison report a change nobody made. A genuine difference between the applied copy and the
// record in force is kept, and the first `apply_changes` treats it as a change.
void SettingsWindow::start(Start start, const Needs& needs) {
  settings::Settings applied = std::move(start.applied);
  (void)repair_interface_numbers(applied);
  (void)repair_interface_numbers(needs.settings);
  sync_.applied = std::move(applied);
  sync_.save_deadline.reset();
  sync_.persist_withheld = start.persist_withheld;
  sync_.settings_path = std::move(start.settings_path);
  sync_.save_task.reset();
  sync_.report_to = std::move(start.report_to);
  const settings::Settings& s = needs.settings;
  needs.copy_update_cells(s);
  i18n::coordinates::set_style_setting(s.display.coordinates);
  needs.show_board_theme(s.display);
  const std::string first(first_label_of(s.display.label_sequence));
  needs.restart_labels(first);
}

// Each change moves the deadline, so a run of edits ends in one save. With the 600 ms delay, edits
// at 0 and 400 ms put the deadline at 1000 ms, and the first frame at or after that starts the
// job.
Step SettingsWindow::apply_changes(const Needs& needs) {
  Step step;
  // A number that is not finite never equals itself: put it back before comparing.
  (void)repair_interface_numbers(needs.settings);
  const auto now = needs.now;
  if (needs.settings != sync_.applied) {
    step.changed = true;
    step.only_ui = settings_window::only_ui_changed(needs.settings, sync_.applied);
    // This has to come before the copy below, since it compares the record with the old one. A
    // change in `ui` alone skips it but is still copied and scheduled for saving.
    if (!step.only_ui) reapply(sync_.applied, step, needs);
    sync_.applied = needs.settings;
    sync_.save_deadline = now + SAVE_DELAY;
  }
  if (!sync_.save_deadline) return step;
  if (*sync_.save_deadline > now) {
    // Rounded up so the repaint does not come before the deadline: 0.4 ms left gives 1 ms, where
    // rounding down would give 0 and ask for a frame too early.
    step.repaint_after = std::chrono::ceil<std::chrono::milliseconds>(*sync_.save_deadline - now);
    return step;
  }
  const bool write = !sync_.persist_withheld && sync_.settings_path.has_value();
  // Cleared whether or not a write follows; a deadline left in the past would make every later
  // frame try again.
  sync_.save_deadline.reset();
  if (write) {  // else the change lives until exit only
    // The old handle is moved into the new job, which waits for it, so an older record cannot land
    // after this one. The record is passed by value, and later edits do not reach a job already
    // started.
    sync_.save_task = save_job(needs.settings, *sync_.settings_path, std::move(sync_.save_task),
                               needs.runtime, sync_.report_to);
    ++sync_.saves_started;
  }
  step.save_started = write;
  return step;
}

namespace {
// Lets the settings code post work without knowing the runtime. It holds the runtime by reference
// and so must not outlive it.
class RuntimeExecutor final : public settings::Executor {
 public:
  explicit RuntimeExecutor(runtime::BackgroundRuntime& rt) : rt_(rt) {}
  void post(std::function<void()> work) override { rt_.spawn_blocking(std::move(work)); }

 private:
  runtime::BackgroundRuntime& rt_;
};
}  // namespace

settings::SaveJobHandle save_job(settings::Settings settings, std::filesystem::path path,
                                 settings::SaveJobHandle previous,
                                 runtime::BackgroundRuntime& runtime,
                                 const runtime::UiEventSender& report_to) {
  RuntimeExecutor executor(runtime);
  // The sender is copied into the callback because the report can come after this function has
  // returned, when the `report_to` reference may no longer be valid.
  auto report = [sender = report_to](settings::SaveOutcome outcome) {
    // Starts out as success and is replaced only for the two failure outcomes. A failed write and
    // a job that itself failed are described differently.
    runtime::Outcome<> result;
    if (const auto* failed = std::get_if<settings::save_outcome::Failed>(&outcome)) {
      result = std::unexpected(i18n::describe::io_error(failed->error));
    } else if (const auto* task = std::get_if<settings::save_outcome::TaskFailed>(&outcome)) {
      result = std::unexpected(runtime::report_task_failure(
          runtime::TaskFailure{std::string(settings::SAVE_JOB_LABEL), task->failure}));
    }
    runtime::post_ui_event(sender, runtime::ui_event::SettingsSaved{std::move(result)});
  };
  return settings::start_save_job(executor, std::move(settings), std::move(path),
                                  std::move(previous), std::move(report));
}

std::optional<std::expected<void, base::IoError>> SettingsWindow::save_at_exit(
    const Needs& needs, std::chrono::milliseconds wait_limit) {
  // A save still running could otherwise land after this write and leave an older record.
  if (sync_.save_task && !sync_.save_task->wait_for(wait_limit)) {
    base::log::warn(LOG_TARGET, "a settings save was still running at exit",
                    {{"waited_ms", fmt::format("{}", wait_limit.count())}});
  }
  (void)repair_interface_numbers(needs.settings);
  // Two cases need a write: a change already applied whose save is still waiting, and an edit made
  // since the last `apply_changes`, which has no deadline yet.
  if (!sync_.save_deadline && needs.settings == sync_.applied) return std::nullopt;
  const bool write = !sync_.persist_withheld && sync_.settings_path.has_value();
  const std::optional<std::filesystem::path> path = sync_.settings_path;
  // The state is settled before the write is decided, so a second call with an unchanged record
  // returns nothing and does not write again.
  sync_.save_deadline.reset();
  sync_.applied = needs.settings;
  // An empty result means no write was attempted; a failed attempt returns its error instead. Past
  // this point `path` is known to hold a value.
  if (!write) return std::nullopt;
  auto written = settings::save_file(needs.settings, *path);
  if (!written) {
    base::log::warn(LOG_TARGET,
                    fmt::format("could not write {}: {}", path->string(), written.error().text));
  }
  return written;
}

}  // namespace tavro::app::settings_window
