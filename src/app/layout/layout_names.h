#pragma once
// app/layout/layout_names.h: the texts the layout room names layouts and their failures with: the
// numbered names a saved layout gets when its name is taken, and the notice of a layout file that
// could not be read or written.
#include "docking/layout_json.h"
#include "docking/layouts.h"
#include "notices/notices.h"

namespace tavro::app::layout {

// "Imported layout" and "<name> (<number>)", in the interface's language.
docking::NameTexts name_texts();

// The message of a layout file's failure, its one argument under the name the message gives it.
notices::NoticeText failure_text(const docking::LayoutFileFailure& failure);

}  // namespace tavro::app::layout
