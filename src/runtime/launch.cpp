/*
 * Turns the start-up arguments into one Launch request and gives launches and UI events a text
 * form. Both work on variants: the launch text visits the held alternative, while the event name
 * is looked up by the alternative's index.
 */
#include "runtime/launch.h"

#include <system_error>

#include "base/overloaded.h"
#include "runtime/ui_event.h"

namespace tavro::runtime {

Launch Launch::from_args(const std::optional<std::filesystem::path>& sgf,
                         const std::optional<std::string>& link) {
  // Only presence counts: a link given as an empty string still wins over a path.
  if (link) return Launch{Link{*link}};
  if (sgf) {
    std::error_code ec;
    auto abs = std::filesystem::absolute(*sgf, ec);
    return Launch{Path{ec ? *sgf : abs}};
  }
  return Launch{Show{}};
}

std::string to_string(const Launch& launch) {
  return std::visit(base::overloaded{
                        [](const Launch::Path& p) { return "Path " + p.path.string(); },
                        [](const Launch::Link& l) { return "Link " + l.url; },
                        [](const Launch::Show&) { return std::string("Show"); },
                    },
                    launch.request);
}

std::string_view event_name(const UiEvent& event) {
  // Entry i must name alternative i of UiEvent. The assertion below compares only the counts, so
  // two swapped names would still compile; a new event needs its name at the same position.
  static constexpr std::string_view NAMES[] = {
      "EngineDied",          "EngineReady",        "EnginePhase",          "EngineBootTimeout",
      "SetupLaneOne",        "SetupLaneTwo",       "SetupJobReport",       "SetupProgress",
      "SmokeTestResult",     "SetupCheck",         "EngineResolved",       "RemovalDone",
      "UpdateCheckDone",     "SelfUpdateProgress", "SelfUpdateDone",       "RecordLoaded",
      "FolderListed",        "PreviewLoaded",      "RecordSaved",          "Pasted",
      "ServerRecordLoaded",  "LinkLoaded",         "LaunchReceived",       "GameCopied",
      "FeedbackGameWritten", "SettingsSaved",      "SavedWithoutAnalysis", "RecoveryLoaded",
      "ServerUpdate",        "TranslationsSent",   "CoachAnswered",        "Training",
      "EngineRestarting"};
  static_assert(std::size(NAMES) == std::variant_size_v<UiEvent>);
  return NAMES[event.index()];
}

}  // namespace tavro::runtime
