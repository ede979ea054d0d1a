#pragma once
// i18n/describe.h: the words for errors, in the interface language.
//
// Errors are values owned by the component that raises them; their own English text serves the
// logs only. What a window shows comes from one function per error type, which picks one message
// of the errors resource with named arguments. This header holds the shared parts and the error
// kinds that need no other component; describe/describe_errors.h holds the functions for the
// game model's, the record readers' and the settings file's errors.
//
//   notice(fmt::format("{}: {}", tr("files-save-failed"), describe::io_error(error)));

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <system_error>

#include "base/atomic_write.h"

namespace tavro::i18n::describe {

// The five kinds of operating-system error with plain words; every other kind is Other.
enum class IoKind { NotFound, PermissionDenied, ReadOnly, TimedOut, StorageFull, Other };
IoKind io_kind_of(const std::error_code& code);

// Plain words for the five kinds (errors-io); for any other kind the error's own text with a final
// " (os error N)" cut off.
std::string io_error_text(IoKind kind, std::string_view own_text);
std::string io_error(const std::error_code& code);
std::string io_error(const base::IoError& error);

// How a background job ended without a result.
struct TaskFailure {
  enum class Kind { Cancelled, Failed } kind = Kind::Failed;
  std::optional<std::string> message;  // the failure's own words, when it had some
};
// Logs "the <label> task failed: <how>" and gives errors-task-failed; the failure's own words never
// reach the window.
std::string task_failure(std::string_view label, TaskFailure failure);

// A 32-bit value written with as many decimals as its shortest exact form has (at most 6), in the
// interface language.
std::string number_text(float value);

// The line (from 1) of a byte offset: one more than the line feeds before it.
std::size_t line_at_offset(std::string_view text, std::size_t offset);

// The display name of a record field from the fields resource (fields-<format>-<key>).
struct FieldLabel {
  bool named = false;
  std::string field;  // empty when not named
};
FieldLabel field_label(std::string_view format, std::string_view key);

// errors-sgf-warning with all its arguments. `type` is a value-kind keyword ("number", ...).
struct WarningArgs {
  std::string_view kind;
  std::size_t line = 1;
  double limit = 0;
  std::string_view key;
  double count = 0;
  std::string_view type = "other";
};
std::string warning_text(const WarningArgs& args);
// errors-import-warning for a GIB, NGF or UGF header field that does not read as its kind.
std::string import_warning_text(std::string_view key, std::size_t line, std::string_view type);

}  // namespace tavro::i18n::describe
