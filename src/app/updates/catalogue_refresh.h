#pragma once
// app/updates/catalogue_refresh.h: what a refresh of the catalogues leaves beside the lists
// themselves: the engine builds on offer when a refresh began (shown while it runs and put back
// when it fails), and why the last refresh failed while a list stayed on offer.
//
//   const auto& r = view.updates().refresh();
//   if (r.engine_failure) ... "The catalog could not be refreshed: …" with Try again
#include <optional>
#include <string>
#include <vector>

#include "provision/catalogue.h"

namespace tavro::app::updates {

struct CatalogueRefreshState {
  std::optional<std::vector<provision::EngineAsset>> kept_engines;
  // None: the last refresh did not fail, or nothing was on offer when it did.
  std::optional<std::string> engine_failure;
  std::optional<std::string> model_failure;
};

}  // namespace tavro::app::updates
