/*
 * Maps the error variants of staging, downloading and the whole update flow to translated
 * messages. Each function visits the variant in its error's v member, and flow_error hands nested
 * download and staging errors to the other two, so a failure reads the same wherever it surfaces.
 */
#include "services/localized.h"

#include "base/overloaded.h"
#include "i18n/localizer.h"
#include "services/self_update.h"

namespace tavro::services::localized {

std::string staging_error(const self_update::StagingError& error) {
  using E = self_update::StagingError;
  // The visitor needs a handler for each alternative: adding one to the variant without a lambda
  // here stops the build.
  return std::visit(base::overloaded{
                        [](const E::NoPlace&) { return i18n::tr("errors-stage-no-place"); },
                        [](const E::Io& x) {
                          // The message receives the step as a word from step_word, not as a
                          // translated phrase, so the translations have to know these words.
                          return i18n::tr(
                              "errors-stage-io",
                              {{"doing", self_update::step_word(x.step)}, {"detail", x.detail}});
                        },
                        [](const E::NoBinary&) { return i18n::tr("errors-stage-no-binary"); },
                    },
                    error.v);
}

std::string download_error(const provision::DownloadError& error) {
  using E = provision::DownloadError;
  return std::visit(base::overloaded{
                        [](const E::Http& x) {
                          return i18n::tr("errors-download-http", {{"message", x.message}});
                        },
                        [](const E::Io& x) {
                          // The text comes from the error code's own message() and is not
                          // translated here.
                          return i18n::tr("errors-download-io", {{"message", x.error.message()}});
                        },
                        [](const E::Checksum&) { return i18n::tr("errors-download-checksum"); },
                        [](const E::Canceled&) { return i18n::tr("errors-download-canceled"); },
                    },
                    error.v);
}

std::string flow_error(const self_update::FlowError& error) {
  using E = self_update::FlowError;
  return std::visit(base::overloaded{
                        [](const E::Folder& x) {
                          // Shares the staging message, with a fixed word in place of a step;
                          // renaming it means changing the translations too.
                          return i18n::tr("errors-stage-io",
                                          {{"doing", "downloads-folder"}, {"detail", x.detail}});
                        },
                        [](const provision::DownloadError& x) { return download_error(x); },
                        [](const self_update::StagingError& x) { return staging_error(x); },
                        [](const E::Task& x) {
                          return i18n::tr("errors-stage-task-failed", {{"detail", x.detail}});
                        },
                    },
                    error.v);
}

}  // namespace tavro::services::localized
