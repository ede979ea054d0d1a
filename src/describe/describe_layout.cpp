#include "describe/describe_layout.h"

#include <string_view>

#include "base/overloaded.h"
#include "base/utf8.h"
#include "i18n/describe.h"
#include "i18n/localizer.h"

namespace tavro::describe {
namespace {

constexpr std::size_t NAME_ROOM = 40;  // characters of a file's name shown in the one-line text

// A name from the file as one short line: control characters become spaces and a name longer
// than the room is cut at a character boundary, ending in "…". Why here: the file may hold any
// text, and the message is shown on one line of the Layouts window and in notices.
std::string shown_name(std::string_view name) {
  std::string out;
  std::size_t characters = 0;
  for (std::size_t i = 0; i < name.size();) {
    const auto lead = static_cast<unsigned char>(name[i]);
    // The length the first byte announces; a stray continuation byte goes with the byte after it.
    std::size_t length = base::text::is_continuation_byte(name[i])
                             ? 2
                             : base::text::announced_length(name[i], base::text::LeadBits::Ranges);
    if (i + length > name.size()) length = name.size() - i;
    if (characters == NAME_ROOM) {
      out += "…";
      break;
    }
    if (lead < 0x20 || lead == 0x7F) {
      out += ' ';
    } else {
      out.append(name.substr(i, length));
    }
    ++characters;
    i += length;
  }
  return out;
}

}  // namespace

std::string layout_error(const docking::LayoutError& error) {
  using E = docking::LayoutError;
  return std::visit(
      base::overloaded{
          [](const E::Json& e) {
            return i18n::tr("errors-layout-json", {{"detail", e.detail}});
          },
          [](const E::UnknownSplit& e) {
            return i18n::tr("errors-layout-unknown-split", {{"name", shown_name(e.name)}});
          },
          [](const E::Fraction& e) {
            return i18n::tr("errors-layout-fraction",
                            {{"value", i18n::describe::number_text(e.value)}});
          },
          [](const E::UnknownHalf& e) {
            return i18n::tr("errors-layout-unknown-half", {{"name", shown_name(e.name)}});
          },
          [](const E::FixedSize& e) {
            return i18n::tr("errors-layout-fixed-size",
                            {{"value", i18n::describe::number_text(e.value)}});
          },
          [](const E::NotANode&) { return i18n::tr("errors-layout-not-a-node"); },
      },
      error.kind);
}

std::string layout_file_failure(const docking::LayoutFileFailure& failure) {
  using F = docking::LayoutFileFailure;
  return std::visit(base::overloaded{
                        [](const F::ReadFailed& e) {
                          return i18n::tr("files-layouts-read-failed", {{"error", e.error}});
                        },
                        [](const F::TooLarge&) { return i18n::tr("files-layouts-too-large"); },
                        [](const F::Invalid& e) {
                          return i18n::tr("files-layouts-invalid", {{"error", e.error}});
                        },
                        [](const F::UnsupportedVersion& e) {
                          return i18n::tr("files-layouts-unsupported-version",
                                          {{"version", std::to_string(e.version)}});
                        },
                        [](const F::WriteFailed& e) {
                          return i18n::tr("files-layouts-write-failed", {{"error", e.error}});
                        },
                        [](const docking::LayoutError& e) { return layout_error(e); },
                    },
                    failure.kind);
}

}  // namespace tavro::describe
