#include "ui/toolkit/long_text.h"

#include <cstring>
#include <limits>

#include "ui/toolkit/ids.h"
#include "ui/toolkit/imm.h"
#include "ui/toolkit/internals.h"

namespace tavro::ui::toolkit {

namespace {

// The lines between two marks of a long text's index: found from the mark before as it is drawn.
constexpr std::size_t LINE_MARK_STRIDE = 32;

// A box's index of its text's lines and what it was made for.
struct KeptLines {
  Id box = 0;
  std::uint64_t revision = std::numeric_limits<std::uint64_t>::max();
  std::uint64_t edits = 0;  // changes typed into the box
  std::uint64_t indexed_edits = std::numeric_limits<std::uint64_t>::max();
  std::size_t size = std::numeric_limits<std::size_t>::max();
  LineMarks marks;  // every LINE_MARK_STRIDE-th line's start: a few bytes a line of a long text
  std::uint64_t indexings = 0;
  bool hand_over = false;  // the keyboard moved onto the drawn text: the box takes it next frame
};

// One index a label: a box whose id changes with what it shows (a load of another node) does not
// leave the index of each text it showed behind.
KeptLines& kept_of(Context& ui, const char* label) {
  return ui.memory().get_or_insert<KeptLines>(id(id("long text lines"), label));
}

}  // namespace

LineMarks line_marks(std::string_view text, std::size_t stride) {
  LineMarks out;
  out.stride = stride == 0 ? 1 : stride;
  // One pass: the marks are few (one every `stride` lines), so their growing costs little.
  const char* const begin = text.data();
  const char* const end = begin + text.size();
  out.starts.push_back(0);
  std::size_t line = 0;
  for (const char* at = begin; at < end;) {
    const void* found = std::memchr(at, '\n', static_cast<std::size_t>(end - at));
    if (found == nullptr) break;
    at = static_cast<const char*>(found) + 1;
    if (++line % out.stride == 0) out.starts.push_back(static_cast<std::uint32_t>(at - begin));
  }
  out.lines = line + 1;
  return out;
}

bool long_text_box(Context& ui, const char* label, std::string* text, const Vec2& size,
                   std::uint64_t revision, std::string_view outside) {
  const Id box = item_id(label);
  KeptLines& kept = kept_of(ui, label);
  if (kept.box != box) {
    kept.box = box;
    kept.hand_over = false;
    kept.marks = {};
    kept.size = std::numeric_limits<std::size_t>::max();
  }
  // Drawn by the toolkit's box: a short text, a text too long to index, the box being edited or
  // just left (it tells so), the pointer pressed on it (it places the caret there) or the keyboard
  // having moved onto it.
  const Vec2 at = cursor_screen_pos();
  const Vec2 far{at.x + (size.x > 0 ? size.x : content_region_avail().x),
                 at.y + (size.y > 0 ? size.y : content_region_avail().y)};
  const bool pressed =
      (is_mouse_clicked(MouseButton::Left) || is_mouse_clicked(MouseButton::Right) ||
       is_mouse_clicked(MouseButton::Middle)) &&
      is_mouse_hovering_rect(at, far);
  const bool editing = active_item() == box || previously_active_item() == box;
  const std::string_view shown = text->empty() && !outside.empty() ? outside : *text;
  if (shown.size() < LONG_TEXT_BYTES || shown.size() >= std::numeric_limits<std::uint32_t>::max() ||
      editing || pressed || kept.hand_over) {
    // The toolkit's box edits a buffer of its own: a text kept elsewhere is copied in first.
    if (shown.data() != text->data()) text->assign(shown);
    if (kept.hand_over) activate_text_box(box);
    kept.hand_over = false;
    const bool changed = input_text_multiline(label, text, size);
    if (changed) ++kept.edits;
    return changed;
  }
  if (kept.revision != revision || kept.indexed_edits != kept.edits || kept.size != shown.size()) {
    kept.marks = line_marks(shown, LINE_MARK_STRIDE);
    kept.revision = revision;
    kept.indexed_edits = kept.edits;
    kept.size = shown.size();
    ++kept.indexings;
  }
  const LinedTextView view =
      lined_text_view(label, shown, kept.marks.starts, kept.marks.stride, kept.marks.lines, size);
  if (view.focused) {
    kept.hand_over = true;
    ui.request_repaint();
  }
  return false;
}

std::uint64_t long_text_indexings(Context& ui, const char* label) {
  return kept_of(ui, label).indexings;
}

}  // namespace tavro::ui::toolkit
