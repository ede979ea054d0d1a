#pragma once
// ui/frame/section.h: a heading that folds and unfolds a list, bound to a caller-owned flag.
//
//   places::section(ui, i18n::tr("files-places-recent"), prefs.recent_collapsed, recent,
//                   [&](const auto& entries) { for (auto& e : entries) row(e); });

#include <functional>
#include <string>
#include <vector>

#include "ui/toolkit/context.h"

namespace tavro::ui::frame::places {

// Draws nothing for an empty list. Otherwise a fold heading (open by default exactly when
// `folded` is false) and, while open, the body indented under it; a click on the heading (or its
// keyboard activation) flips `folded` once.
template <class Entry>
void section(toolkit::Context& ui, const std::string& title, bool& folded,
             const std::vector<Entry>& entries,
             const std::function<void(const std::vector<Entry>&)>& body);

// The untyped core: `empty` says whether there are entries; `body` draws them.
void section_core(toolkit::Context& ui, const std::string& title, bool& folded, bool empty,
                  const std::function<void()>& body);

template <class Entry>
void section(toolkit::Context& ui, const std::string& title, bool& folded,
             const std::vector<Entry>& entries,
             const std::function<void(const std::vector<Entry>&)>& body) {
  section_core(ui, title, folded, entries.empty(), [&] { body(entries); });
}

}  // namespace tavro::ui::frame::places
