#pragma once
// notices/notices.h: the short messages the program raises for the user (toasts).
//
// One list, owned by the App and used on the interface thread only. A notice says a message id
// with named arguments, worded when it is drawn (so it follows the interface language), or the
// finished words of an error that brings its own. Every post is also written to the log under
// "tavro_app::notices"; `info` writes to the log only. Posting a notice equal to one already
// listed moves it to the newest place. Info and Warning notices without a button expire 8.0
// seconds after they were first drawn; errors and notices with a button stay until dismissed.
//
//   notices.warn(notices::message("files-saved-missed", {{"path", shown}}));
//   notices.warn(notices::words(error_text));
//   notices.expire(now);                       // each frame, before drawing
#include <cstddef>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <variant>
#include <vector>

#include "docking/layout_json.h"
#include "keymap/action.h"
#include "settings/settings.h"

namespace tavro::notices {

enum class NoticeKind : std::uint8_t { Info = 0, Warning = 1, Error = 2 };
std::string_view to_string(NoticeKind kind);

// A message's named arguments, in the order given.
using Args = std::vector<std::pair<std::string, std::string>>;

// What a notice says: a message id with its arguments, or finished words (when `message` is
// empty).
struct NoticeText {
  std::string message;
  Args args;
  std::string words;

  // The argument's value, or an empty text.
  [[nodiscard]] std::string arg(std::string_view name) const;
  // The text as shown now, in the interface language.
  [[nodiscard]] std::string render() const;
  bool operator==(const NoticeText&) const = default;
};
NoticeText message(std::string id, Args args = {});
NoticeText words(std::string text);

// The settings tab a reset applies to.
enum class SettingsTab : std::uint8_t { Analysis, Theme, Display };

namespace notice_target {
struct Command {
  keymap::Action action{};
};
struct RestoreSettings {
  std::shared_ptr<const settings::Settings> previous;  // the whole record before the reset
  SettingsTab tab = SettingsTab::Analysis;
};
struct RestoreLayout {
  docking::SavedLayout layout;
  std::size_t index = 0;
};
}  // namespace notice_target

using NoticeTarget = std::variant<notice_target::Command, notice_target::RestoreSettings,
                                  notice_target::RestoreLayout>;

// Equal targets: same variant and equal payloads (settings member by member, so that NaN never
// compares equal; layouts by their saved form).
bool same_target(const NoticeTarget& a, const NoticeTarget& b);

struct NoticeAction {
  std::string label;  // already worded
  NoticeTarget target;
};

struct Notice {
  NoticeKind kind = NoticeKind::Info;
  NoticeText text;
  std::optional<NoticeAction> action;
  std::uint64_t id = 0;  // unique, increasing in posting order
  std::optional<double> first_shown;

  [[nodiscard]] std::string arg(std::string_view name) const { return text.arg(name); }
};

// Equal in the sense of `Notices::push`: text, kind and action; id and first_shown do not count.
bool same_notice(const Notice& a, const Notice& b);

inline constexpr double NOTICE_LIFETIME_SECONDS = 8.0;

class Notices {
 public:
  // Log only, at INFO.
  void info(const NoticeText& text);
  void show_info(NoticeText text);
  void warn(NoticeText text);
  void error(NoticeText text);
  void warn_with(NoticeText text, std::string label, NoticeTarget target);
  void error_with(NoticeText text, std::string label, keymap::Action command);
  // Logs at the kind's level, then pushes.
  void post(NoticeKind kind, NoticeText text, std::optional<NoticeAction> action = std::nullopt);

  void push(NoticeKind kind, NoticeText text, std::optional<NoticeAction> action);
  // Removes the item at `index`; an index at or past the end changes nothing.
  void remove(std::size_t index);
  // Removes the newest Error; false when there is none.
  bool dismiss_last_error();
  // Stamps notices not yet drawn with `now` and drops the expired ones.
  void expire(double now);
  // Restarts the expiry clock of the item at `index` (the one under the pointer).
  void mark_shown(std::size_t index, double now);
  void clear() { items_.clear(); }

  [[nodiscard]] const std::vector<Notice>& items() const { return items_; }
  // How many listed notices say the message `id`.
  [[nodiscard]] std::size_t count(std::string_view id) const;
  [[nodiscard]] std::uint64_t next_id() const { return next_id_; }

 private:
  std::vector<Notice> items_;
  std::uint64_t next_id_ = 1;
};

}  // namespace tavro::notices
