#pragma once
// app/updates/update_banner.h: the update banner under the menu bar, as rows of texts and buttons
// worked out from the App's offers and self-update state; the drawing only lays them out.
//
//   auto banner = updates::update_banner(view.updates());
//   if (banner.engine) ... labels, then buttons; a press: sink.push(updates::PressUpdateStrip{row,
//   button})
#include <optional>
#include <string>
#include <string_view>

#include "app/updates/updates.h"
#include "services/update_flow.h"

namespace tavro::app::updates {

struct UpdateBanner {
  std::optional<services::updates::Row> engine;
  std::optional<services::updates::Row> release;
  [[nodiscard]] bool empty() const { return !engine && !release; }
  bool operator==(const UpdateBanner&) const = default;
};

// The program's own version ("0.6.2"), as the release row names it.
std::string running_version();

// The rows the banner shows now; empty while nothing is offered (the banner is then not drawn).
UpdateBanner update_banner(const Updates& room);

// The message id of a button's text.
std::string_view button_message(services::updates::Button button);

// A row's label in the interface language.
std::string label_text(const services::updates::Text& text);

}  // namespace tavro::app::updates
