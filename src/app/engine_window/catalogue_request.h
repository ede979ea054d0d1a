#pragma once
// app/engine_window/catalogue_request.h: the client the engine and model catalogues are fetched
// with, and the signed GET of a catalogue, its answer posted to the App on a lane of its own (the
// engine catalogue's or the models').
//
//   send_catalogue_request({http, keys, after_first_frame}, sender_, catalogue_url_, lane);
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "provision/http.h"
#include "provision/signature.h"
#include "runtime/runtime.h"

namespace tavro::app::engine_window {

// The client the engine and model catalogues are fetched with: the settings and the transport of
// each GET (no transport: nothing is fetched) and where a fetch runs, away from the frame (empty:
// on a thread of its own, which the program's exit does not wait for).
struct CatalogueClient {
  provision::HttpClient client;
  std::function<void(std::function<void()>)> run;

  // The signed catalogue at `url`, taken only once its signature verifies with one of `keys`;
  // `done` gets its bytes or why not, on the thread the fetch ran on. A status outside 200 to 299
  // reads "404 Not Found for <address>", a signature refused the catalogue error's words, anything
  // else the transport's.
  void fetch_signed(std::string url, std::vector<provision::manifest::PublicKey> keys,
                    std::function<void(runtime::Outcome<std::string>)> done) const;
};

// What a catalogue request is sent with: the client, the keys its signature verifies with, and
// the start's hold of work for its first frame (empty: none).
struct CatalogueSending {
  const CatalogueClient& http;
  const std::vector<provision::manifest::PublicKey>& release_keys;
  const std::function<void(std::function<void()>)>& after_first_frame;
};

// Sends the request now or, while the App is being built and the window holds work for its first
// frame (`after_first_frame`), once that frame is on the screen: the network libraries load with
// the first exchange, and the first frame shows nothing of the answer. The request copies what it
// needs, so a held one may run after the App is gone (its answer then goes to a closed channel).
void send_catalogue_request(const CatalogueSending& sending, const runtime::UiEventSender& sender,
                            std::string url, std::uint64_t lane);

}  // namespace tavro::app::engine_window
