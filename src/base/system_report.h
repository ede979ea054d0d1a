#pragma once
// base/system_report.h: the home directory taken out of texts that leave the machine (crash
// reports, feedback, engine failures), so that a report does not carry the user's name; and the
// home directory itself.
//   auto safe = system_report::redact_home(text, system_report::home_dir());   // "~/games/a.sgf"
#include <string>
#include <string_view>
#include <vector>

namespace tavro::base::system_report {

// Replaces every occurrence of the home directory in `text` by "~", except where the occurrence
// continues into a longer name (/home/user inside /home/userbel). Trailing separators of `home`
// are ignored; an empty home leaves the text unchanged.
std::string redact_home(std::string_view text, std::string_view home);

// redact_home applied to every line, in order.
std::vector<std::string> redact_lines(const std::vector<std::string>& lines, std::string_view home);

// The user's home directory as the platform reports it, or "" when there is none.
std::string home_dir();

}  // namespace tavro::base::system_report
