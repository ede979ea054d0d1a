/*
 * Passes both calls straight to the toolkit's internals and keeps no state here.
 */
#include "ui/toolkit/text_undo.h"

#include "ui/toolkit/internals.h"

namespace tavro::ui::toolkit {

void forget_text_field(Id field) { forget_edited_text(field); }

bool text_field_has_undo(Id field) { return edited_text_has_undo(field); }

}  // namespace tavro::ui::toolkit
