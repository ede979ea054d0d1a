/*
 * Words a self-update staging error by passing it to the services' localized text.
 */
#include "app/i18n/describe_services.h"

#include "app/services/localized.h"

namespace tavro::i18n::describe {

std::string staging_error(const services::self_update::StagingError& error) {
  return services::localized::staging_error(error);
}

}  // namespace tavro::i18n::describe
