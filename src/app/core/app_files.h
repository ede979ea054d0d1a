#pragma once
// app/core/app_files.h: the headers of the documents room (app/documents) that the Core's helpers
// read its record types from (under their `documents::` names), with the notices' names they post
// with.
#include "app/documents/documents_state.h"
#include "app/documents/record_read_ahead.h"
#include "notices/notices.h"

namespace tavro::app::core {

using notices::Notice;
using notices::NoticeKind;
using notices::Notices;

}  // namespace tavro::app::core
