#pragma once
// app/training/commands.h: what the interface asks of the training room: the Training tab's
// Sign in, Sign out, choices and Open, the status popover's switch, and the slot of the feed the
// screensaver reads. The Core's command variant lists these and hands each to the room
// (training.h).
//
//   sink.push(app::training::SignIn{std::move(name), app::training::SecretText(password)});
//   sink.push(app::training::OpenGame{id});
#include <cstddef>
#include <optional>
#include <string>
#include <variant>

#include "contribute/training_tab.h"
#include "services/feed.h"

namespace tavro::app::training {

// A typed password on its way to the job that uses it: every copy is zeroed when it goes, and a
// move zeroes the copy it leaves (a short text lives inside the string itself).
class SecretText {
 public:
  SecretText() = default;
  explicit SecretText(const std::string& text) : text_(text) {}
  SecretText(const SecretText& other) : text_(other.text_) {}
  SecretText(SecretText&& other) noexcept : text_(other.text_) { wipe(other.text_); }
  SecretText& operator=(const SecretText& other) {
    if (this != &other) {
      wipe(text_);
      text_ = other.text_;
    }
    return *this;
  }
  SecretText& operator=(SecretText&& other) noexcept {
    if (this != &other) {
      wipe(text_);
      text_ = other.text_;
      wipe(other.text_);
    }
    return *this;
  }
  ~SecretText() { wipe(text_); }
  [[nodiscard]] const std::string& text() const { return text_; }

 private:
  static void wipe(std::string& text) noexcept {
    volatile char* p = text.data();
    for (std::size_t i = 0; i < text.size(); ++i) p[i] = '\0';
    text.clear();
  }
  std::string text_;
};

// The Training tab: Sign in with the typed login, Sign out, the contribution settings as the tab
// edited them (the run is re-decided when the when choice or the idle minutes changed), and Open
// of one of the run's games.
struct SignIn {
  std::string name;
  SecretText password;
};
struct SignOut {};
struct SetChoices {
  contribute::tab::Shown before;
  contribute::tab::Shown shown;
};
struct OpenGame {
  std::string id;
};
// The status popover's KataGo Training switch: on, contributing is wanted and the run decided
// again; off, contributing stops.
struct Switch {
  bool on = false;
};
// The training feed's slot, when a local listener serves the screensaver (none: nothing is
// published).
struct SetFeedSlot {
  std::optional<services::feed::FeedHandle> slot;
};

// The room's commands, as the Core hands them over.
using Command = std::variant<SignIn, SignOut, SetChoices, OpenGame, Switch, SetFeedSlot>;

}  // namespace tavro::app::training
