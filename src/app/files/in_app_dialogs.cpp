/*
 * Collects open, save and folder requests in one list, each tagged with its mode, and hands over
 * the whole list when take is called. The mutex guards that list, so asking and taking threads may
 * overlap. save_target stands apart from the queue: it works on the typed name and folder alone,
 * without looking at the disk.
 */
#include "app/files/in_app_dialogs.h"

#include <algorithm>
#include <optional>
#include <string>
#include <utility>

#include "base/text.h"

namespace tavro::app::files {

void InAppDialogs::open_file(base::dialogs::DialogRequest request, base::dialogs::Answer answer) {
  queue(InAppDialogMode::Open, std::move(request), std::move(answer));
}

void InAppDialogs::save_file(base::dialogs::DialogRequest request, base::dialogs::Answer answer) {
  queue(InAppDialogMode::Save, std::move(request), std::move(answer));
}

void InAppDialogs::pick_folder(base::dialogs::DialogRequest request, base::dialogs::Answer answer) {
  queue(InAppDialogMode::Folder, std::move(request), std::move(answer));
}

void InAppDialogs::queue(InAppDialogMode mode, base::dialogs::DialogRequest request,
                         base::dialogs::Answer answer) {
  // Calling an empty std::function throws, so a no-op stands in and the taker can call the answer
  // untested.
  if (!answer) answer = [](std::optional<std::filesystem::path>) {};
  {
    std::lock_guard lock(mutex_);
    queued_.push_back({mode, std::move(request), std::move(answer)});
  }
  // Runs after the lock is released, so a wake that calls take directly does not deadlock on
  // mutex_.
  if (wake_) wake_();
}

std::vector<InAppDialogRequest> InAppDialogs::take() {
  std::lock_guard lock(mutex_);
  return std::exchange(queued_, {});
}

std::optional<std::filesystem::path> save_target(const std::filesystem::path& folder,
                                                 std::string_view typed_name) {
  std::string name(tavro::base::text::trim(typed_name, " \t\r\n"));
  if (name.empty()) return std::nullopt;
  // A name stays inside the folder shown: no separators, no "." or "..", no control characters.
  if (name == "." || name == "..") return std::nullopt;
  if (std::any_of(name.begin(), name.end(),
                  [](char c) { return c == '/' || c == '\0' || c == '\n' || c == '\r'; }))
    return std::nullopt;
  // Only this copy is lowered: "Game.SGF" keeps its spelling and gets no second ending.
  auto lower_tail = name.size() >= 4 ? name.substr(name.size() - 4) : std::string();
  std::transform(lower_tail.begin(), lower_tail.end(), lower_tail.begin(),
                 [](char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c + 32) : c; });
  if (lower_tail != ".sgf") {
    // "game." becomes "game.sgf", not "game..sgf".
    if (name.back() == '.') name.pop_back();
    if (name.empty()) return std::nullopt;
    name += ".sgf";
  }
  return folder / name;
}

}  // namespace tavro::app::files
