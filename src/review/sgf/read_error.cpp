/*
 * Picks the text by the error's variant alternative: a version goes into a fixed sentence, a
 * message passes through unchanged.
 */
#include "review/sgf/read_error.h"

#include <fmt/format.h>

#include "base/overloaded.h"

namespace tavro::review {

std::string version_error_text(const AnalysisReadError& error) {
  // An alternative added to the variant without a lambda here fails to compile.
  return std::visit(base::overloaded{
                        [](const analysis_read_error::UnsupportedVersion& v) {
                          return fmt::format(
                              "analysis format version {} is not one this build reads", v.version);
                        },
                        [](const analysis_read_error::Message& m) { return m.text; },
                    },
                    error);
}

}  // namespace tavro::review
