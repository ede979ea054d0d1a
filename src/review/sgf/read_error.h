#pragma once
// review/sgf/read_error.h: why one node's analysis properties could not be read. Reading
// analysis never stops a record from opening: the failure drops that node's analysis and becomes
// a warning whose text is version_error_text().

#include <string>
#include <variant>

namespace tavro::review {

namespace analysis_read_error {
// A format version this build does not read; the version as written.
struct UnsupportedVersion {
  std::string version;
  friend bool operator==(const UnsupportedVersion&, const UnsupportedVersion&) = default;
};
// Any other failure, with its untranslated English text ("TVA: ends early").
struct Message {
  std::string text;
  friend bool operator==(const Message&, const Message&) = default;
};
}  // namespace analysis_read_error

using AnalysisReadError =
    std::variant<analysis_read_error::UnsupportedVersion, analysis_read_error::Message>;

inline AnalysisReadError read_message(std::string text) {
  return analysis_read_error::Message{std::move(text)};
}

// "analysis format version 3 is not one this build reads", or the message unchanged.
std::string version_error_text(const AnalysisReadError& error);

}  // namespace tavro::review
