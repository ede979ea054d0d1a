#pragma once
// ui/widgets/dialog_buttons.h: the row of buttons at the foot of a dialog.
//
// One primary button, any further buttons and Cancel, right-aligned in the platform's order
// (dialog_layout.h), the default button in the accent colour. The row reads no keys: Enter and
// Escape are the dialog's business.
//
//   auto row = panels::dialog_buttons::show(ui, {tr("files-save-as"), true, false}, {},
//                                           {tr("files-browser-cancel"), true, false});
//   if (row.primary.clicked) save();

#include <string>
#include <vector>

#include "ui/toolkit/context.h"
#include "ui/widgets/dialog_layout.h"
#include "ui/widgets/widgets.h"

namespace tavro::ui::widgets::dialog_buttons {

struct DialogButton {
  std::string text;
  bool enabled = true;
  // Read on the primary button only: it then takes the plain look and Cancel the default one.
  bool destructive = false;
};

struct DialogButtonsResponse {
  widgets::Response primary;
  std::vector<widgets::Response> extras;  // in the caller's order
  widgets::Response cancel;
};

DialogButtonsResponse show(toolkit::Context& ui, DialogButton primary,
                           std::vector<DialogButton> extras, DialogButton cancel);
// The same for a given platform's order (tests and the review sheets).
DialogButtonsResponse show_for(toolkit::Context& ui, Platform platform, DialogButton primary,
                               std::vector<DialogButton> extras, DialogButton cancel);

}  // namespace tavro::ui::widgets::dialog_buttons
