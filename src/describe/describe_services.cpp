/*
 * Passes update staging and flow errors straight to the services component, so their wording is
 * kept in one place.
 */
#include "describe/describe_services.h"

#include "services/localized.h"

namespace tavro::describe {

std::string staging_error(const services::self_update::StagingError& error) {
  return services::localized::staging_error(error);
}

std::string flow_error(const services::self_update::FlowError& error) {
  return services::localized::flow_error(error);
}

}  // namespace tavro::describe
