/*
 * Turns error values, numbers and record fields into text for the user, mostly by choosing a
 * message id and passing it named arguments through tr. A system error code is first sorted into a
 * small set of kinds; a kind with a keyword gets a translated message, and the rest fall back to
 * the error's own text. A failed task's details go to the log, while the caller gets a general
 * message.
 */
#include "i18n/describe.h"

#include <fmt/format.h>

#include <cerrno>
#include <charconv>

#include "base/log.h"
#include "i18n/localizer.h"
#include "i18n/units.h"

namespace tavro::i18n::describe {
namespace {
constexpr std::string_view TARGET = "tavro_app::i18n::describe";
}

IoKind io_kind_of(const std::error_code& code) {
  if (!code) return IoKind::Other;
  // errno numbers have their meaning in these two categories; the same value from another category
  // must not be matched below.
  if (code.category() != std::generic_category() && code.category() != std::system_category())
    return IoKind::Other;
  switch (code.value()) {
    case ENOENT:
      return IoKind::NotFound;
    case EACCES:
    case EPERM:
      return IoKind::PermissionDenied;
    case EROFS:
      return IoKind::ReadOnly;
    case ETIMEDOUT:
      return IoKind::TimedOut;
    case ENOSPC:
    case EDQUOT:
      return IoKind::StorageFull;
    default:
      return IoKind::Other;
  }
}

std::string io_error_text(IoKind kind, std::string_view own_text) {
  const char* keyword = nullptr;
  switch (kind) {
    case IoKind::NotFound:
      keyword = "not-found";
      break;
    case IoKind::PermissionDenied:
      keyword = "permission-denied";
      break;
    case IoKind::ReadOnly:
      keyword = "read-only";
      break;
    case IoKind::TimedOut:
      keyword = "timed-out";
      break;
    case IoKind::StorageFull:
      keyword = "storage-full";
      break;
    case IoKind::Other:
      break;
  }
  if (keyword) return tr("errors-io", {{"kind", keyword}});
  constexpr std::string_view marker = " (os error ";
  if (own_text.ends_with(")")) {
    // Cuts at the last marker, so earlier text survives: "Bad address (os error 14)" becomes "Bad
    // address".
    std::size_t at = own_text.rfind(marker);
    if (at != std::string_view::npos) return std::string(own_text.substr(0, at));
  }
  return std::string(own_text);
}

std::string io_error(const std::error_code& code) {
  // For IoKind::Other, io_error_text takes this suffix off again, so the message alone is shown.
  return io_error_text(io_kind_of(code),
                       fmt::format("{} (os error {})", code.message(), code.value()));
}

std::string io_error(const base::IoError& error) {
  IoKind kind = io_kind_of(error.code);
  // Without a code, the kind recorded in the error still selects the translated words; a code that
  // is set takes precedence, even when it maps to Other.
  if (kind == IoKind::Other && !error.code) {
    if (error.kind == base::IoError::Kind::NotFound) kind = IoKind::NotFound;
    if (error.kind == base::IoError::Kind::PermissionDenied) kind = IoKind::PermissionDenied;
  }
  return io_error_text(kind, error.text);
}

std::string task_failure(std::string_view label, TaskFailure failure) {
  if (base::log::enabled(base::log::Level::Error)) {
    std::string how = failure.kind == TaskFailure::Kind::Cancelled ? "it was cancelled"
                      : failure.message ? "it failed abruptly: " + *failure.message
                                        : "it failed abruptly";
    base::log::error(TARGET, fmt::format("the {} task failed: {}", label, how));
  }
  failure.message.reset();
  return tr("errors-task-failed");
}

std::string number_text(float value) {
  char buf[128];
  auto r = std::to_chars(buf, buf + sizeof buf, value, std::chars_format::fixed);
  std::string_view shortest(buf, r.ec == std::errc() ? static_cast<std::size_t>(r.ptr - buf) : 0);
  // The shortest digits that read back as the same float decide the decimals: 0.1f gives "0.1" and
  // so one decimal, where widening to double first would expose 0.10000000149. Text without a
  // point, such as "19", gets none.
  unsigned decimals = 0;
  if (std::size_t dot = shortest.find('.'); dot != std::string_view::npos)
    decimals = static_cast<unsigned>(shortest.size() - dot - 1);
  if (decimals > 6) decimals = 6;
  return units::decimal(static_cast<double>(value), decimals);
}

std::size_t line_at_offset(std::string_view text, std::size_t offset) {
  std::string_view before = text.substr(0, std::min(offset, text.size()));
  std::size_t lines = 1;
  for (char c : before)
    if (c == '\n') ++lines;
  return lines;
}

FieldLabel field_label(std::string_view format, std::string_view key) {
  std::string id = "fields-" + std::string(format) + "-" + std::string(key);
  if (auto name = lookup(id)) return FieldLabel{true, std::move(*name)};
  return FieldLabel{};
}

std::string warning_text(const WarningArgs& a) {
  // An empty key skips the lookup and is passed on as not named.
  FieldLabel label = a.key.empty() ? FieldLabel{} : field_label("sgf", a.key);
  std::string line = std::to_string(a.line);
  return tr("errors-sgf-warning", {{"kind", a.kind},
                                   {"line", line},
                                   {"limit", a.limit},
                                   {"named", label.named ? "yes" : "no"},
                                   {"field", label.field},
                                   {"key", a.key},
                                   {"count", a.count},
                                   {"type", a.type}});
}

std::string import_warning_text(std::string_view key, std::size_t line, std::string_view type) {
  std::string line_text = std::to_string(line);
  return tr("errors-import-warning",
            {{"kind", "not-of-type"}, {"line", line_text}, {"key", key}, {"type", type}});
}

}  // namespace tavro::i18n::describe
