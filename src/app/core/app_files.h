#pragma once
// app/core/app_files.h: the record files' types and helpers of the documents room
// (app/documents/documents_state.h) under the names the Core's helpers use, with the notices'
// names they post with.
#include "app/documents/documents_state.h"
#include "app/documents/record_read_ahead.h"
#include "app/documents/record_room.h"
#include "notices/notices.h"

namespace tavro::app::core {

using notices::Notice;
using notices::NoticeKind;
using notices::Notices;

using documents::applied_notice;
using documents::ClipboardText;
using documents::CommandLineLoad;
using documents::FilesState;
using documents::FREEING_NICENESS;
using documents::LinkResult;
using documents::load_failed_notice;
using documents::load_record_file;
using documents::LoadedTreeLayout;
using documents::LoadResult;
using documents::open_startup_paths;
using documents::OpenFromUrl;
using documents::PasteResult;
using documents::PendingOpen;
using documents::post;
using documents::record_room_ahead;
using documents::RecoveryFailures;
using documents::RecoveryLoadResult;
using documents::run_below_window;
using documents::SaveDialogAnswers;
using documents::StartupDocument;

}  // namespace tavro::app::core
