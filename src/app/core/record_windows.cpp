/*
 * Works out plain values for two windows: recovery_body puts the document's name and the age from
 * recovery_age into one translated prompt, and url_open_enabled decides on a button.
 */
#include "app/core/record_windows.h"

#include "app/files/document.h"
#include "app/files/text.h"
#include "i18n/localizer.h"
#include "i18n/units.h"

namespace tavro::app::core {

double recovery_age(std::int64_t now_unix_seconds, std::uint64_t written) {
  if (now_unix_seconds <= 0) return 0.0;  // a clock before the epoch
  const auto now = static_cast<std::uint64_t>(now_unix_seconds);
  // Both are unsigned, so the comparison comes first: now 90 and written 100 would otherwise wrap
  // to an age near 2^64 instead of 0.
  return now > written ? static_cast<double>(now - written) : 0.0;
}

RecoveryBody recovery_body(const files::FoundCopy& copy, std::int64_t now_unix_seconds) {
  RecoveryBody body;
  body.name = files::document_name(files::document_from_source(copy.meta.source, {}));
  body.ago = recovery_age(now_unix_seconds, copy.meta.written);
  body.prompt = i18n::tr("files-recovery-prompt",
                         {{"name", body.name}, {"ago", i18n::units::duration(body.ago)}});
  return body;
}

bool url_open_enabled(const documents::OpenFromUrl& url) {
  return !url.downloading && !files::text::trim_unicode(url.link).empty();
}

}  // namespace tavro::app::core
