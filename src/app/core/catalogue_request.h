#pragma once
// app/core/catalogue_request.h: the signed GET of a catalogue, its answer posted to the App on a
// lane of its own (the engine catalogue's or the models').
//
//   send_catalogue_request(services_, sender_, catalogue_url_, MODEL_CATALOGUE_LANE);
#include <cstdint>
#include <string>

#include "app/core/services.h"
#include "runtime/runtime.h"

namespace tavro::app::core {

// Sends the request now or, while the App is being built and the window holds work for its first
// frame (`services.after_first_frame`), once that frame is on the screen: the network libraries
// load with the first exchange, and the first frame shows nothing of the answer. The request
// copies what it needs, so a held one may run after the App is gone (its answer then goes to a
// closed channel).
void send_catalogue_request(const AppServices& services, const runtime::UiEventSender& sender,
                            std::string url, std::uint64_t lane);

}  // namespace tavro::app::core
