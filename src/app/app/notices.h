#pragma once
// app/app/notices.h: the short messages the App shows the user (toasts). A notice is a message id
// with named arguments, translated when it is drawn; a notice made from an error's own words
// carries the finished text instead.
#include <cstdint>
#include <string>
#include <utility>
#include <vector>

namespace tavro::app {

enum class NoticeLevel : std::uint8_t { Info, Warning, Error };
std::string_view to_string(NoticeLevel level);

struct Notice {
  NoticeLevel level = NoticeLevel::Info;
  std::string id;                                         // message id; empty for `text`
  std::vector<std::pair<std::string, std::string>> args;  // in the order given
  std::string text;                                       // finished words, when `id` is empty

  // The argument's value, or an empty text.
  [[nodiscard]] std::string arg(std::string_view name) const;
};

class Notices {
 public:
  static constexpr std::size_t LIMIT = 50;  // the oldest go first

  void info(std::string id, std::vector<std::pair<std::string, std::string>> args = {});
  void warn(std::string id, std::vector<std::pair<std::string, std::string>> args = {});
  void warn_text(std::string text);
  void push(Notice notice);

  [[nodiscard]] const std::vector<Notice>& all() const { return list_; }
  [[nodiscard]] std::size_t count(std::string_view id) const;
  // Notices posted so far, also those dropped by the limit.
  [[nodiscard]] std::uint64_t posted() const { return posted_; }
  void clear() { list_.clear(); }

 private:
  std::vector<Notice> list_;
  std::uint64_t posted_ = 0;
};

}  // namespace tavro::app
