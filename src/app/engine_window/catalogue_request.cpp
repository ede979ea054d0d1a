// The signed request of a catalogue: fetched away from the frame, taken only once its signature
// verifies, its answer posted on the catalogue's lane.
#include "app/engine_window/catalogue_request.h"

#include <fmt/format.h>

#include <system_error>
#include <thread>
#include <utility>

#include "provision/fetch.h"
#include "provision/signature.h"

namespace tavro::app::engine_window {

namespace {
namespace ue = runtime::ui_event;

// Why a signed catalogue was not taken, as the catalogue lists show it.
std::string catalogue_failure_text(const provision::install::SignedFetchError& error) {
  if (const auto* refused = std::get_if<provision::ManifestError>(&error))
    return provision::to_string(*refused);
  const auto& fetch = std::get<provision::FetchError>(error);
  if (fetch.kind == provision::FetchError::Kind::Status) return fetch.detail;
  return fetch.cause.text();
}
}  // namespace

void CatalogueClient::fetch_signed(std::string url,
                                   std::vector<provision::manifest::PublicKey> keys,
                                   std::function<void(runtime::Outcome<std::string>)> done) const {
  auto work = [client = client, url, keys = std::move(keys), done]() {
    auto bytes = provision::install::fetch_verified(client, url, keys);
    if (!bytes) return done(std::unexpected(catalogue_failure_text(bytes.error())));
    done(std::move(*bytes));
  };
  if (run) return run(std::move(work));
  // A detached thread: a server that never answers holds nothing but this thread, and the
  // program's exit does not wait for it.
  try {
    std::thread(std::move(work)).detach();
  } catch (const std::system_error& e) {
    done(std::unexpected(fmt::format("{}: {}", url, e.what())));
  }
}

void send_catalogue_request(const CatalogueSending& sending, const runtime::UiEventSender& sender,
                            std::string url, std::uint64_t lane) {
  auto send = [http = sending.http, keys = sending.release_keys, sender, url = std::move(url),
               lane] {
    // The catalogue, then its signature beside it; only bytes whose signature verifies go on.
    http.fetch_signed(url, keys, [sender, lane](runtime::Outcome<std::string> outcome) {
      runtime::post_ui_event(sender, ue::SetupLaneOne{lane, std::move(outcome)});
    });
  };
  if (sending.after_first_frame) return sending.after_first_frame(std::move(send));
  send();
}

}  // namespace tavro::app::engine_window
