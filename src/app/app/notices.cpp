/*
 * Keeps the newest notices in posting order, dropping from the front when the list is full. The
 * posting helpers build a Notice and hand it to push, the one place that counts and trims.
 */
#include "app/app/notices.h"

#include <algorithm>

namespace tavro::app {

std::string_view to_string(NoticeLevel level) {
  switch (level) {
    case NoticeLevel::Info:
      return "info";
    case NoticeLevel::Warning:
      return "warning";
    case NoticeLevel::Error:
      return "error";
  }
  return "info";
}

std::string Notice::arg(std::string_view name) const {
  // The first match wins when a name is repeated; a missing name and an empty value look the same.
  for (const auto& [k, v] : args) {
    if (k == name) return v;
  }
  return {};
}

void Notices::info(std::string id, std::vector<std::pair<std::string, std::string>> args) {
  push(Notice{NoticeLevel::Info, std::move(id), std::move(args), {}});
}

void Notices::warn(std::string id, std::vector<std::pair<std::string, std::string>> args) {
  push(Notice{NoticeLevel::Warning, std::move(id), std::move(args), {}});
}

void Notices::warn_text(std::string text) {
  push(Notice{NoticeLevel::Warning, {}, {}, std::move(text)});
}

void Notices::push(Notice notice) {
  ++posted_;
  list_.push_back(std::move(notice));
  // The 51st notice pushes out the first, while posted_ still goes up to 51.
  if (list_.size() > LIMIT) list_.erase(list_.begin());
}

std::size_t Notices::count(std::string_view id) const {
  return static_cast<std::size_t>(
      std::count_if(list_.begin(), list_.end(), [&](const Notice& n) { return n.id == id; }));
}

}  // namespace tavro::app
