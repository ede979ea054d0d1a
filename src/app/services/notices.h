#pragma once
// app/services/notices.h: the short messages the program raises for the user (toasts).
//
// One list, owned by the App and used on the interface thread only. Every post is also written
// to the log under "tavro_app::notices"; `info` writes to the log only. Posting a notice equal to
// one already listed moves it to the newest place. Info and Warning notices without a button
// expire 8.0 seconds after they were first drawn; errors and notices with a button stay until
// dismissed.
//
//   notices.warn(i18n::tr("files-saved-missed"));
//   notices.expire(now);                       // each frame, before drawing
#include <cstddef>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <variant>
#include <vector>

#include "app/keymap/action.h"
#include "app/settings/settings.h"
#include "docking/layout_json.h"

namespace tavro::services {

enum class NoticeKind : std::uint8_t { Info = 0, Warning = 1, Error = 2 };
std::string_view to_string(NoticeKind kind);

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
  std::string label;
  NoticeTarget target;
};

struct Notice {
  NoticeKind kind = NoticeKind::Info;
  std::string text;
  std::optional<NoticeAction> action;
  std::uint64_t id = 0;
  std::optional<double> first_shown;
};

// Equal in the sense of `Notices::push`: text, kind and action; id and first_shown do not count.
bool same_notice(const Notice& a, const Notice& b);

inline constexpr double NOTICE_LIFETIME_SECONDS = 8.0;

class Notices {
 public:
  // Log only, at INFO.
  void info(std::string text);
  void show_info(std::string text);
  void warn(std::string text);
  void error(std::string text);
  void warn_with(std::string text, std::string label, NoticeTarget target);
  void error_with(std::string text, std::string label, keymap::Action command);

  void push(NoticeKind kind, std::string text, std::optional<NoticeAction> action);
  // Removes the item at `index`; an index at or past the end changes nothing.
  void remove(std::size_t index);
  // Removes the newest Error; false when there is none.
  bool dismiss_last_error();
  // Stamps notices not yet drawn with `now` and drops the expired ones.
  void expire(double now);

  [[nodiscard]] const std::vector<Notice>& items() const { return items_; }
  std::vector<Notice>& items() { return items_; }
  [[nodiscard]] std::uint64_t next_id() const { return next_id_; }

 private:
  std::vector<Notice> items_;
  std::uint64_t next_id_ = 1;
};

}  // namespace tavro::services
