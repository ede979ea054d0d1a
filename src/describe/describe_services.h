#pragma once
// describe/describe_services.h: the words for the errors of the network services.
#include <string>

#include "services/self_update.h"

namespace tavro::describe {

// Why an update could not be staged, in the interface language.
std::string staging_error(const services::self_update::StagingError& error);
std::string flow_error(const services::self_update::FlowError& error);

}  // namespace tavro::describe
