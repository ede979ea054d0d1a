#pragma once
// app/documents/record_read_ahead.h: the load job's read of a record file, and the jobs run below
// the window's work (a large record's memory freed once the window has it).
#include <filesystem>
#include <functional>

#include "app/documents/documents_state.h"
#include "app/files/record.h"

namespace tavro::app::documents {

// The load job's read of a record file into its result: the record (a failure of the read as
// its error), the layout of its tree and its characters; what the read leaves goes to
// `leftovers`, freed once the result is handed over.
void read_record_for_load(const std::filesystem::path& path, LoadResult& result,
                          files::RecordLeftovers& leftovers);

// Runs `job` on a thread of its own at `niceness` (0 to 19), below the window's work, counted
// among the blocking jobs; false when no thread could be started: the job is then dropped unrun,
// and what it holds is freed by the caller's thread.
bool run_below_window(int niceness, std::function<void()> job);

// How far below the window a large record's memory is freed: on a machine with few cores that
// freeing never takes the processor from the window's frames (a thread this nice does not preempt
// the interface thread when it wakes, and gets about a fiftieth of a core beside it).
inline constexpr int FREEING_NICENESS = 19;

}  // namespace tavro::app::documents
