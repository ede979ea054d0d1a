// The Comment area: the position's title, the user's note for the move, and, under them, what a
// review wrote into the comment. The note reaches the game as it is typed (one undo step while
// the box keeps the keyboard); the title when its box loses it.
#include "ui/panels/comment/draw.h"

#include "app/core/comment_editor.h"
#include "app/core/comment_text.h"
#include "app/core/states.h"
#include "i18n/localizer.h"
#include "ui/panels/kit/area_menu.h"
#include "ui/toolkit/imm.h"
#include "ui/toolkit/widgets.h"

namespace tavro::dock_view {
namespace {

// The shortcut line while the note box has the keyboard, then the review's words.
void review_block(gui::Context& ui, bool note_focused, const std::string& words) {
  if (note_focused) {
    const std::string line = i18n::tr("board-comment-shortcuts", {{"mac", "no"}});
    gui::push_text_wrap_pos(0.0F);
    gui::text_disabled("%s", line.c_str());
    gui::pop_text_wrap_pos();
  }
  if (words.empty()) return;
  gui::dummy({0.0F, 4.0F});
  const std::string from = i18n::tr("board-comment-from-review");
  gui::text_unformatted(from.c_str());
  gui::push_text_wrap_pos(0.0F);
  gui::text_disabled("%s", words.c_str());
  gui::record_last_item(ui, gui::Role::Label, words, false, true);
  gui::pop_text_wrap_pos();
}

}  // namespace

CommentBoxesAnswer comment_boxes(gui::Context& ui, app::CommentEditorState& editor,
                                 const std::string& words, const gui::Rect& rect,
                                 const std::function<void()>& over) {
  CommentBoxesAnswer answer;
  gui::set_cursor_screen_pos({rect.min.x + 4.0F, rect.min.y + 4.0F});
  gui::push_id("comment_body");
  gui::begin_child("comment_area",
                   {std::max(1.0F, rect.width() - 8.0F), std::max(1.0F, rect.height() - 8.0F)},
                   false, gui::WindowFlags::NoBackground | gui::WindowFlags::NoScrollbar);
  const float width = gui::content_region_avail().x;
  gui::push_id(static_cast<int>(editor.generation));
  // Title.
  const std::string title_hint = i18n::tr("board-comment-title-hint");
  gui::set_next_item_width(width);
  gui::input_text_with_hint("##title", title_hint.c_str(), &editor.name);
  gui::record_last_item(ui, gui::Role::TextField, i18n::tr("board-comment-title-name"), true, true,
                        editor.name);
  answer.title_left = gui::is_item_deactivated();
  answer.title_focused = gui::is_item_active();
  gui::dummy({0.0F, 4.0F});
  // The bottom block's height, measured before the note box takes the rest.
  float reserved = 0.0F;
  const float spacing = gui::style().item_spacing().y;
  if (editor.note_focused) {
    const std::string line = i18n::tr("board-comment-shortcuts", {{"mac", "no"}});
    reserved += gui::calc_text_size(line.c_str(), nullptr, false, width).y + spacing;
  }
  if (!words.empty()) {
    reserved += 4.0F + spacing + gui::text_line_height() + spacing +
                gui::calc_text_size(words.c_str(), nullptr, false, width).y + spacing;
  }
  if (reserved > 0.0F) reserved += gui::style().window_padding().y;
  const std::string note_hint = i18n::tr("board-comment-note-hint");
  const float note_height = std::max(gui::frame_height(), gui::content_region_avail().y - reserved);
  answer.note_changed = gui::input_text_multiline("##note", &editor.comment, {width, note_height});
  gui::record_last_item(ui, gui::Role::TextField, i18n::tr("board-comment-note-name"), true, true,
                        editor.comment);
  if (editor.comment.empty() && !gui::is_item_active()) {
    const gui::Vec2 min = gui::item_rect_min();
    const gui::Style style = gui::style();
    gui::window_draw_list().add_text(
        {min.x + style.frame_padding().x, min.y + style.frame_padding().y},
        gui::color_u32(gui::StyleColor::TextDisabled), note_hint.c_str());
  }
  answer.note_focused = gui::is_item_active();
  answer.note_left = gui::is_item_deactivated();
  gui::pop_id();
  review_block(ui, editor.note_focused, words);
  if (over) over();
  gui::end_child();
  gui::pop_id();
  return answer;
}

void comment_body(BodyContext& body) {
  const app::View& app = body.app;
  if (!body.preview) body.commands.push(app::command::SyncCommentEditor{});
  auto editor = app.states().comment_editor;
  const auto* node = editor.node ? app.game().attached_node(*editor.node) : nullptr;
  const std::string words =
      node ? app::comment_text::review_words(node->comment().value_or("")) : std::string();

  const unsigned menu = area_menu_id();
  const CommentBoxesAnswer answer =
      comment_boxes(body.ui, editor, words, body.rect, [menu] { open_area_menu_over(menu); });
  if (body.preview) return;

  body.commands.push(app::command::SetCommentBoxes{editor.name, editor.comment,
                                                   answer.title_focused, answer.note_focused});
  if (answer.note_changed) {
    body.commands.push(app::command::CommitNote{editor.comment});
  } else if (answer.title_left) {
    body.commands.push(app::command::CommitTitle{editor.name});
  }
  if (answer.note_left) body.commands.push(app::command::EndTyping{});
}

}  // namespace tavro::dock_view
