#pragma once
// app/documents/url_paste.h: the Open from URL window's look at the clipboard. Opened with an empty
// field, the window asks for the clipboard's text; a web address that arrives within a second
// fills the field while it is still empty. Other text, or an answer after the second, changes
// nothing.
#include <chrono>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <utility>

namespace tavro::app::documents {

// The clipboard's answer, which may come on another thread.
class PastedText {
 public:
  void put(std::string text) {
    std::lock_guard lock(mutex_);
    text_ = std::move(text);
  }
  std::optional<std::string> take() {
    std::lock_guard lock(mutex_);
    return std::exchange(text_, std::nullopt);
  }

 private:
  std::mutex mutex_;
  std::optional<std::string> text_;
};

struct UrlPasteState {
  // Since when a pasted link may fill the field; none: no paste is awaited.
  std::optional<std::chrono::steady_clock::time_point> since;
  std::shared_ptr<PastedText> pasted;  // the box of the paste awaited
};

inline constexpr std::chrono::seconds URL_PASTE_WINDOW{1};

}  // namespace tavro::app::documents
