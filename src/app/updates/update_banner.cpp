/*
 * Turns the room's current offers and self-update state into banner rows and their texts. It holds
 * no state of its own: the rows are computed afresh on each call, and labels stay as message ids
 * with arguments until they are translated.
 */
#include "app/updates/update_banner.h"

#include <span>
#include <vector>

#include "app/startup/args.h"
#include "i18n/localizer.h"

namespace tavro::app::updates {

namespace up = services::updates;

std::string running_version() {
  std::string_view name = startup::RELEASE_NAME;
  auto at = name.find('@');
  return std::string(at == std::string_view::npos ? name : name.substr(at + 1));
}

UpdateBanner update_banner(const Updates& room) {
  UpdateBanner banner;
  // The two rows are independent: either, both or neither may be filled.
  if (auto view = room.offer_view())
    banner.engine = up::engine_row(*view, room.install_requested());
  if (const auto& offer = room.state().app_offer)
    banner.release = up::release_row(room.state().self_update, *offer, running_version());
  return banner;
}

std::string_view button_message(up::Button button) {
  switch (button) {
    case up::Button::UpdateAndRestart:
      return "wizard-update-and-restart";
    case up::Button::Download:
      return "wizard-download-button";
    case up::Button::IgnoreVersion:
      return "wizard-ignore-version";
    case up::Button::Dismiss:
      return "wizard-dismiss";
    case up::Button::RestartNow:
      return "wizard-restart-now";
    case up::Button::Install:
      return "wizard-install-ellipsis";
    case up::Button::IgnoreBuild:
      return "wizard-ignore-build";
  }
  // A value outside the enumeration falls back to the dismiss text.
  return "wizard-dismiss";
}

std::string label_text(const up::Text& text) {
  std::vector<i18n::Arg> args;
  args.reserve(text.args.size());
  for (const auto& [name, value] : text.args) args.emplace_back(name, value);
  return i18n::tr(text.id, std::span<const i18n::Arg>(args));
}

}  // namespace tavro::app::updates
