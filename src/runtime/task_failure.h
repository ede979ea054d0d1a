#pragma once
// runtime/task_failure.h: how a job that ended by an exception is logged and worded.
//   auto r = runtime::run_guarded("save", work);
//   if (!r) notice(runtime::report_task_failure(r.error()));   // logs, then the words
//   runtime::task_failure_text(failure);                        // the words alone, where shown
#include <functional>
#include <string>

namespace tavro::runtime {

// How a job ended without a result: its fixed label ("settings save", "copy", ...) and the words
// for what happened (the exception's message).
struct TaskFailure {
  std::string label;
  std::string reason;
};

// Logs "the {label} task failed: {reason}" at error level and returns the text a UiEvent carries
// for it (task_failure_text).
std::string report_task_failure(const TaskFailure& failure);

// The words for a job's failure, without logging it (by default the English "something went
// wrong inside Tavro.AI; Help › Logs has the details").
std::string task_failure_text(const TaskFailure& failure);

// Replaces the text report_task_failure returns (the interface's localized message).
void set_task_failure_text(std::function<std::string(const TaskFailure&)> describe);

}  // namespace tavro::runtime
