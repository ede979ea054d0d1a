#pragma once
// app/layout/layout_dialogs.h: Layout › Import Layout… and Export Layout… through the file dialogs.
// The dialog answers on its own thread; an import's file is read there too, so the frame never
// waits on a dialog or a slow disk. The frame takes the answers out and applies them
// (`Layout::take_answers`).
#include <expected>
#include <filesystem>
#include <memory>
#include <mutex>
#include <optional>
#include <utility>
#include <variant>
#include <vector>

#include "docking/layouts.h"

namespace tavro::app::layout {

namespace layout_answer {
struct Cancelled {};
struct Imported {  // the chosen file, read
  std::filesystem::path path;
  std::expected<docking::SavedLayout, docking::LayoutFileFailure> read;
};
struct ExportTo {  // the file the current layout is to be written to
  std::filesystem::path path;
};
struct Exported {  // the export's write, done
  std::filesystem::path path;
  std::expected<void, docking::LayoutFileFailure> written;
};
}  // namespace layout_answer
using LayoutAnswer = std::variant<layout_answer::Cancelled, layout_answer::Imported,
                                  layout_answer::ExportTo, layout_answer::Exported>;

class LayoutAnswers {
 public:
  void put(LayoutAnswer answer) {
    std::lock_guard lock(mutex_);
    answers_.push_back(std::move(answer));
  }
  std::vector<LayoutAnswer> take() {
    std::lock_guard lock(mutex_);
    return std::exchange(answers_, {});
  }

 private:
  std::mutex mutex_;
  std::vector<LayoutAnswer> answers_;
};

struct LayoutDialogState {
  std::shared_ptr<LayoutAnswers> answers = std::make_shared<LayoutAnswers>();
  bool shown = false;  // a layout dialog was asked and has not answered yet
};

}  // namespace tavro::app::layout
