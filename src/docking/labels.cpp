/*
 * Names areas through the lookup passed in, showing the message id in square brackets when no text
 * is found, and maps the toolkit's handle names to message ids.
 */
#include "docking/labels.h"

namespace tavro::docking {

namespace {
std::string bracketed(std::string_view id) {
  // The round brackets matter: with braces this would be a string of two characters, the first
  // with code 1.
  std::string s(1, '[');
  s.append(id);
  s.push_back(']');
  return s;
}
}  // namespace

std::string editor_title(const Editor& editor, const MessageLookup& lookup) {
  const char* id = editor.title_message();
  if (auto t = lookup(id, {})) return *t;
  return bracketed(id);
}

std::string area_label(const Editor& editor, const MessageLookup& lookup) {
  constexpr const char* id = "areas-area-label";
  // The editor's id reaches only the message; the bracketed fallback does not show it.
  if (auto t = lookup(id, {{"editor", editor.id()}})) return *t;
  return bracketed(id);
}

std::optional<const char*> accessible_handle_message(std::string_view label) {
  static constexpr std::pair<std::string_view, const char*> table[] = {
      {"Close window", "areas-window-close"},
      {"Resize panel", "areas-panel-resize"},
      {"Resize window top edge", "areas-window-resize-top"},
      {"Resize window left edge", "areas-window-resize-left"},
      {"Resize window right edge", "areas-window-resize-right"},
      {"Resize window bottom edge", "areas-window-resize-bottom"},
      {"Resize window top-left corner", "areas-window-resize-top-left"},
      {"Resize window top-right corner", "areas-window-resize-top-right"},
      {"Resize window bottom-left corner", "areas-window-resize-bottom-left"},
      {"Resize window bottom-right corner", "areas-window-resize-bottom-right"},
  };
  // Matches the whole label, case included, so the table must spell each name exactly as the
  // toolkit does.
  for (const auto& [name, message] : table)
    if (name == label) return message;
  return std::nullopt;
}

}  // namespace tavro::docking
