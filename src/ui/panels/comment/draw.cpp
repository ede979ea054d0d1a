// The Comment area: the position's title, the user's note for the move, and, under them, what a
// review wrote into the comment. The note reaches the game as it is typed (one undo step while
// the box keeps the keyboard); the title when its box loses it.
#include "ui/panels/comment/draw.h"

#include "app/panels/comment_editor.h"
#include "app/panels/comment_text.h"
#include "i18n/localizer.h"
#include "ui/panels/kit/area_menu.h"
#include "ui/toolkit/imm.h"
#include "ui/toolkit/long_text.h"
#include "ui/toolkit/widgets.h"

namespace tavro::ui::panels::comment {
namespace {

// The shortcut line while the note box has the keyboard, then the review's words.
void review_block(toolkit::Context& ui, bool note_focused, const std::string& words) {
  if (note_focused) {
    const std::string line = i18n::tr("board-comment-shortcuts", {{"mac", "no"}});
    toolkit::push_text_wrap_pos(0.0F);
    toolkit::text_disabled("%s", line.c_str());
    toolkit::pop_text_wrap_pos();
  }
  if (words.empty()) return;
  toolkit::dummy({0.0F, 4.0F});
  const std::string from = i18n::tr("board-comment-from-review");
  toolkit::text_unformatted(from.c_str());
  toolkit::push_text_wrap_pos(0.0F);
  toolkit::text_disabled("%s", words.c_str());
  toolkit::record_last_item(ui, toolkit::Role::Label, words, false, true);
  toolkit::pop_text_wrap_pos();
}

// The boxes' buffers kept between frames, with the review's words of their node.
struct KeptBoxes {
  bool filled = false;
  app::panels::CommentEditorState editor;
  std::string words;
};

// Whether the kept buffers are not the editor's: another load, another node, a title, a focus or
// a note of another length. Notes of one length are compared whole only while they are short.
bool differs(const app::panels::CommentEditorState& kept,
             const app::panels::CommentEditorState& live) {
  constexpr std::size_t COMPARED_WHOLE = 64 * 1024;
  if (kept.generation != live.generation || kept.node != live.node || kept.name != live.name ||
      kept.title_focused != live.title_focused || kept.note_focused != live.note_focused ||
      kept.comment.size() != live.comment.size())
    return true;
  if (kept.note_in_node != live.note_in_node) return true;
  return kept.comment.size() <= COMPARED_WHOLE && kept.comment != live.comment;
}

}  // namespace

CommentBoxesAnswer comment_boxes(toolkit::Context& ui, app::panels::CommentEditorState& editor,
                                 const std::string& words, const toolkit::Rect& rect,
                                 const std::function<void()>& over, std::string_view outside) {
  CommentBoxesAnswer answer;
  toolkit::set_cursor_screen_pos({rect.min.x + 4.0F, rect.min.y + 4.0F});
  toolkit::push_id("comment_body");
  toolkit::begin_child(
      "comment_area", {std::max(1.0F, rect.width() - 8.0F), std::max(1.0F, rect.height() - 8.0F)},
      false, toolkit::WindowFlags::NoBackground | toolkit::WindowFlags::NoScrollbar);
  const float width = toolkit::content_region_avail().x;
  toolkit::push_id(static_cast<int>(editor.generation));
  // Title.
  const std::string title_hint = i18n::tr("board-comment-title-hint");
  toolkit::set_next_item_width(width);
  toolkit::input_text_with_hint("##title", title_hint.c_str(), &editor.name);
  toolkit::record_last_item(ui, toolkit::Role::TextField, i18n::tr("board-comment-title-name"),
                            true, true, editor.name);
  answer.title_left = toolkit::is_item_deactivated();
  answer.title_focused = toolkit::is_item_active();
  toolkit::dummy({0.0F, 4.0F});
  // The bottom block's height, measured before the note box takes the rest.
  float reserved = 0.0F;
  const float spacing = toolkit::style().item_spacing().y;
  if (editor.note_focused) {
    const std::string line = i18n::tr("board-comment-shortcuts", {{"mac", "no"}});
    reserved += toolkit::calc_text_size(line.c_str(), nullptr, false, width).y + spacing;
  }
  if (!words.empty()) {
    reserved += 4.0F + spacing + toolkit::text_line_height() + spacing +
                toolkit::calc_text_size(words.c_str(), nullptr, false, width).y + spacing;
  }
  if (reserved > 0.0F) reserved += toolkit::style().window_padding().y;
  const std::string note_hint = i18n::tr("board-comment-note-hint");
  const float note_height =
      std::max(toolkit::frame_height(), toolkit::content_region_avail().y - reserved);
  // A note of many lines is drawn from an index of its lines while it is not being typed in (kept
  // while the document's revision and the note's length stay).
  answer.note_changed = toolkit::long_text_box(ui, "##note", &editor.comment, {width, note_height},
                                               editor.revision, outside);
  const std::string_view note = editor.comment.empty() ? outside : editor.comment;
  toolkit::record_last_item(ui, toolkit::Role::TextField, i18n::tr("board-comment-note-name"), true,
                            true, note);
  if (note.empty() && !toolkit::is_item_active()) {
    const toolkit::Vec2 min = toolkit::item_rect_min();
    const toolkit::Style style = toolkit::style();
    toolkit::window_draw_list().add_text(
        {min.x + style.frame_padding().x, min.y + style.frame_padding().y},
        toolkit::color_u32(toolkit::StyleColor::TextDisabled), note_hint.c_str());
  }
  answer.note_focused = toolkit::is_item_active();
  answer.note_left = toolkit::is_item_deactivated();
  toolkit::pop_id();
  review_block(ui, editor.note_focused, words);
  if (over) over();
  toolkit::end_child();
  toolkit::pop_id();
  return answer;
}

void comment_body(kit::BodyContext& body) {
  const app::core::View& app = body.app;
  if (!body.preview) body.commands.push(app::panels::SyncCommentEditor{});
  const auto& live = app.panels().comment_editor;
  // The boxes' own copy of the editor's buffers and the review's words, taken afresh when the
  // editor loads a node or the buffers differ from it: a long comment is neither copied nor read
  // through again in every frame the area is drawn.
  auto& kept = body.ui.memory().get_or_insert<KeptBoxes>(toolkit::id("comment boxes kept"));
  if (!kept.filled || differs(kept.editor, live)) {
    kept.filled = true;
    kept.editor = live;
    const auto* node = live.node ? app.game().attached_node(*live.node) : nullptr;
    kept.words = node ? app::panels::comment_text::review_words(node->first_value("C").value_or(""))
                      : std::string();
  }
  auto& editor = kept.editor;
  const std::string& words = kept.words;
  // A long note the editor left in the node is shown from there, valid for this frame.
  const std::string_view outside = editor.note_in_node && editor.comment.empty()
                                       ? app::panels::comment_editor::note_of(live, app.game())
                                       : std::string_view();

  const unsigned menu = kit::area_menu_id();
  const CommentBoxesAnswer answer = comment_boxes(
      body.ui, editor, words, body.rect, [menu] { kit::open_area_menu_over(menu); }, outside);
  // The box took the note into its buffer: the buffer holds it from now on.
  if (editor.note_in_node && !editor.comment.empty()) editor.note_in_node.reset();
  if (body.preview) {
    // A preview draws the buffers as they are and changes nothing.
    kept.filled = false;
    return;
  }

  editor.title_focused = answer.title_focused;
  editor.note_focused = answer.note_focused;
  if (answer.note_changed || differs(editor, live)) {
    body.commands.push(app::panels::SetCommentBoxes{editor.name, editor.comment,
                                                    answer.title_focused, answer.note_focused,
                                                    editor.note_in_node.has_value()});
  }
  if (answer.note_changed) {
    body.commands.push(app::panels::CommitNote{editor.comment});
  } else if (answer.title_left) {
    body.commands.push(app::panels::CommitTitle{editor.name});
  }
  if (answer.note_left) body.commands.push(app::panels::EndTyping{});
}

}  // namespace tavro::ui::panels::comment
