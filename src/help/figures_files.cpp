/*
 * Builds the caption lists of the Files chapter's figures from localized messages. The two
 * animation lists are written out step by step, while the search's function picks a list by figure
 * number. It reuses the servers steps whole but only part of the opening steps, because it has no
 * page context to name keys with. No list is kept between calls, so each call resolves its
 * messages again.
 */
#include "help/figures_files.h"

#include "help/figures.h"
#include "help/markup.h"
#include "help/references.h"
#include "i18n/localizer.h"

namespace tavro::help::examples::files_figures {

std::vector<std::string> open_captions(const PageContext& context) {
  using keymap::Action;
  // The key text can carry the inline key and name markers; they are stripped so that the
  // caption's argument is plain text.
  const auto key = [&](Action a) { return strip_markup(action_key_text(context, a)); };
  return {caption("help-files-open-anim-drop"),
          caption("help-files-open-anim-menu", {{"key", key(Action::Open)}}),
          caption("help-files-open-anim-paste", {{"key", key(Action::PasteSgf)}}),
          caption("help-files-open-anim-server",
                  {{"server", strip_markup(action_location_text(Action::OpenFromServer))}}),
          caption("help-files-open-anim-replace"),
          caption("help-files-open-anim-lands")};
}

std::vector<std::string> servers_captions() {
  return {caption("help-files-servers-anim-add", {{"add", i18n::tr("servers-add-source")}}),
          caption("help-files-servers-anim-server"),
          caption("help-files-servers-anim-name", {{"look_up", i18n::tr("servers-look-up")}}),
          caption("help-files-servers-anim-pick", {{"add", i18n::tr("servers-add")}}),
          caption("help-files-servers-anim-list"),
          caption("help-files-servers-anim-open")};
}

std::vector<std::string> captions(std::uint8_t number) {
  switch (number) {
    case 1:
      return {caption("help-files-browser-part-bar"), caption("help-files-browser-part-places"),
              caption("help-files-browser-part-list"), caption("help-files-browser-part-details")};
    case 2:
      return servers_captions();
    case 3:
      return {caption("help-files-save-legend-game"), caption("help-files-save-legend-analysis")};
    case 4:
      return {caption("help-files-clip-hint")};
    case 5:
      return {caption("help-files-formats-col-props"), caption("help-files-formats-col-score"),
              caption("help-files-formats-col-candidates"),
              caption("help-files-formats-col-territory"),
              caption("help-files-formats-col-policy")};
    // Figure 0 and numbers above 5 get only the opening steps that take no argument, since the
    // menu and paste steps need a PageContext.
    default:
      return {caption("help-files-open-anim-drop"), caption("help-files-open-anim-replace"),
              caption("help-files-open-anim-lands")};
  }
}

}  // namespace tavro::help::examples::files_figures
