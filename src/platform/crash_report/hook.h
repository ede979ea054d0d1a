#pragma once
// platform/crash_report/hook.h: the one place that decides whether a report leaves the machine and
// that strips what would identify the user.
#include <optional>
#include <string>
#include <string_view>

#include "platform/crash_report/event.h"

namespace tavro::platform::crash_report {

// The process-wide choice of the user; false until start-up reads the privacy settings. Changing it
// takes effect with the next event.
void set_crash_reports_allowed(bool allowed);
bool crash_reports_allowed();

// The program's process-wide report scope: contexts and tags added to every report, and the update
// channel in force (which names the report's environment).
namespace report_scope {
void set_context(const std::string& name, Context context);
void set_tag(const std::string& key, const std::string& value);
void remove_tag(const std::string& key);
void set_beta_channel(bool beta);
// Adds the stored contexts and tags the event lacks (the event's own win); an event without an
// environment gets "beta" or "stable" by the channel, and the tag "app.channel" the same word
// unless the event has that tag.
Event apply(Event event);
// Forgets every stored context and tag (for tests).
void clear();
}  // namespace report_scope

// The final component of an image path: the text after the last '/' or '\'; a path without either
// stays whole, a path ending in one becomes "".
std::string file_name_of(std::string_view path);

// Runs on every event just before it would be sent; none discards it. While reports are not allowed
// everything is discarded. Otherwise: the report scope is applied, the host name removed, the home
// directory replaced by "~" in every text of the event (messages, exception values, breadcrumbs,
// frame files, tags, contexts and extra data), and the paths of loaded images cut to file names.
std::optional<Event> crash_report_before_send(Event event);
// The same with an explicit home directory text ("" leaves the texts unchanged).
std::optional<Event> before_send(Event event, std::string_view home);

}  // namespace tavro::platform::crash_report
