#include "app/services/notices.h"

#include <cmath>

#include "base/log.h"
#include "base/overloaded.h"

namespace tavro::services {
namespace {
constexpr std::string_view TARGET = "tavro_app::notices";
}

std::string_view to_string(NoticeKind kind) {
  switch (kind) {
    case NoticeKind::Info:
      return "info";
    case NoticeKind::Warning:
      return "warning";
    case NoticeKind::Error:
      return "error";
  }
  return "info";
}

bool same_target(const NoticeTarget& a, const NoticeTarget& b) {
  if (a.index() != b.index()) return false;
  return std::visit(overloaded{
                        [&](const notice_target::Command& x) {
                          return x.action == std::get<notice_target::Command>(b).action;
                        },
                        [&](const notice_target::RestoreSettings& x) {
                          const auto& y = std::get<notice_target::RestoreSettings>(b);
                          if (x.tab != y.tab) return false;
                          if (!x.previous || !y.previous) return x.previous == y.previous;
                          return *x.previous == *y.previous;
                        },
                        [&](const notice_target::RestoreLayout& x) {
                          const auto& y = std::get<notice_target::RestoreLayout>(b);
                          return x.index == y.index && x.layout.name == y.layout.name &&
                                 docking::same_layout(x.layout.layout, y.layout.layout);
                        },
                    },
                    a);
}

bool same_notice(const Notice& a, const Notice& b) {
  if (a.text != b.text || a.kind != b.kind) return false;
  if (a.action.has_value() != b.action.has_value()) return false;
  if (!a.action) return true;
  return a.action->label == b.action->label && same_target(a.action->target, b.action->target);
}

void Notices::info(std::string text) { log::info(TARGET, text); }

void Notices::show_info(std::string text) {
  log::info(TARGET, text);
  push(NoticeKind::Info, std::move(text), std::nullopt);
}

void Notices::warn(std::string text) {
  log::warn(TARGET, text);
  push(NoticeKind::Warning, std::move(text), std::nullopt);
}

void Notices::error(std::string text) {
  log::error(TARGET, text);
  push(NoticeKind::Error, std::move(text), std::nullopt);
}

void Notices::warn_with(std::string text, std::string label, NoticeTarget target) {
  log::warn(TARGET, text);
  push(NoticeKind::Warning, std::move(text), NoticeAction{std::move(label), std::move(target)});
}

void Notices::error_with(std::string text, std::string label, keymap::Action command) {
  log::error(TARGET, text);
  push(NoticeKind::Error, std::move(text),
       NoticeAction{std::move(label), notice_target::Command{command}});
}

void Notices::push(NoticeKind kind, std::string text, std::optional<NoticeAction> action) {
  Notice notice{kind, std::move(text), std::move(action), next_id_++, std::nullopt};
  for (std::size_t i = 0; i < items_.size(); ++i) {
    if (same_notice(items_[i], notice)) {
      items_.erase(items_.begin() + static_cast<std::ptrdiff_t>(i));
      break;
    }
  }
  items_.push_back(std::move(notice));
}

void Notices::remove(std::size_t index) {
  if (index < items_.size()) items_.erase(items_.begin() + static_cast<std::ptrdiff_t>(index));
}

bool Notices::dismiss_last_error() {
  for (std::size_t i = items_.size(); i-- > 0;) {
    if (items_[i].kind == NoticeKind::Error) {
      remove(i);
      return true;
    }
  }
  return false;
}

void Notices::expire(double now) {
  std::vector<Notice> kept;
  kept.reserve(items_.size());
  for (auto& n : items_) {
    if (!n.first_shown) n.first_shown = now;
    const double age = now - *n.first_shown;
    // A NaN age fails the comparison and counts as expired.
    const bool keep =
        n.kind == NoticeKind::Error || n.action.has_value() || age < NOTICE_LIFETIME_SECONDS;
    if (keep) kept.push_back(std::move(n));
  }
  items_ = std::move(kept);
}

}  // namespace tavro::services
