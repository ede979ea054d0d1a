// The Comment area: the position's title, the user's note for the move, and, under them, what a
// review wrote into the comment. The note reaches the game as it is typed (one undo step while
// the box keeps the keyboard); the title when its box loses it.
#include <imgui.h>
#include <imgui_stdlib.h>

#include "app/core/comment_editor.h"
#include "app/core/comment_text.h"
#include "app/core/states.h"
#include "i18n/localizer.h"
#include "ui/dock/draw/editor_bodies.h"
#include "ui/toolkit/widgets.h"

namespace tavro::dock_view {
namespace {

// The shortcut line while the note box has the keyboard, then the review's words.
void review_block(gui::Context& ui, bool note_focused, const std::string& words) {
  if (note_focused) {
    const std::string line = i18n::tr("board-comment-shortcuts", {{"mac", "no"}});
    ImGui::PushTextWrapPos(0.0F);
    ImGui::TextDisabled("%s", line.c_str());
    ImGui::PopTextWrapPos();
  }
  if (words.empty()) return;
  // This spacer, the heading and the wrapped words are the heights comment_body adds up in
  // `reserved`; a change to the layout here needs the same change there.
  ImGui::Dummy({0.0F, 4.0F});
  const std::string from = i18n::tr("board-comment-from-review");
  ImGui::TextUnformatted(from.c_str());
  ImGui::PushTextWrapPos(0.0F);
  ImGui::TextDisabled("%s", words.c_str());
  gui::record_last_item(ui, gui::Role::Label, words, false, true);
  ImGui::PopTextWrapPos();
}

}  // namespace

// The widgets edit a local copy of the editor state; the copy is written back and the commands run
// once drawing is done. A preview draws the same boxes but runs no command and stores nothing, so
// its edits vanish with the copy.
void comment_body(BodyContext& body) {
  const app::App& app = body.app;
  // The sync has to come before the state is copied, or the boxes would show what was there before
  // it.
  if (!body.preview) body.commands.run(panel_commands::SyncCommentEditor{});
  auto editor = app.view().states().comment_editor;
  const auto* node = editor.node ? app.view().game().attached_node(*editor.node) : nullptr;
  const std::string words =
      node ? app::comment_text::review_words(node->comment().value_or("")) : std::string();

  // ImGui ids depend on the current window and the ID stack, so the menu's id is taken before the
  // child window and the pushed IDs change both.
  const unsigned menu = area_menu_id();
  ImGui::SetCursorScreenPos({body.rect.min.x + 4.0F, body.rect.min.y + 4.0F});
  ImGui::PushID("comment_body");
  // ImGui reads a child size of 0 or less as relative to the space left, so a very small area is
  // held at 1 point.
  ImGui::BeginChild(
      "comment_area",
      {std::max(1.0F, body.rect.width() - 8.0F), std::max(1.0F, body.rect.height() - 8.0F)}, false,
      ImGuiWindowFlags_NoBackground | ImGuiWindowFlags_NoScrollbar);
  const float width = ImGui::GetContentRegionAvail().x;
  // The generation is part of both boxes' ids. When it changes, ImGui sees new boxes and drops the
  // text it buffers for an active one, so the new state shows.
  ImGui::PushID(static_cast<int>(editor.generation));
  // Title.
  const std::string title_hint = i18n::tr("board-comment-title-hint");
  ImGui::SetNextItemWidth(width);
  ImGui::InputTextWithHint("##title", title_hint.c_str(), &editor.name);
  gui::record_last_item(body.ui, gui::Role::TextField, i18n::tr("board-comment-title-name"), true,
                        true, editor.name);
  // These queries refer to the last item submitted, so they must come before the Dummy.
  const bool title_left = ImGui::IsItemDeactivated();
  const bool title_focused = ImGui::IsItemActive();
  ImGui::Dummy({0.0F, 4.0F});
  // The bottom block's height, measured before the note box takes the rest.
  float reserved = 0.0F;
  const float spacing = ImGui::GetStyle().ItemSpacing.y;
  // The note box is drawn only after this measurement, so the focus flag is the one stored
  // earlier. review_block gets the same flag, which keeps the reserved height equal to what is
  // drawn; a focus change shows up in the next frame.
  if (editor.note_focused) {
    const std::string line = i18n::tr("board-comment-shortcuts", {{"mac", "no"}});
    reserved += ImGui::CalcTextSize(line.c_str(), nullptr, false, width).y + spacing;
  }
  if (!words.empty()) {
    reserved += 4.0F + spacing + ImGui::GetTextLineHeight() + spacing +
                ImGui::CalcTextSize(words.c_str(), nullptr, false, width).y + spacing;
  }
  if (reserved > 0.0F) reserved += ImGui::GetStyle().WindowPadding.y;
  const std::string note_hint = i18n::tr("board-comment-note-hint");
  // However tall the review's words are, the note box keeps at least the height of one framed
  // line.
  const float note_height =
      std::max(ImGui::GetFrameHeight(), ImGui::GetContentRegionAvail().y - reserved);
  const bool note_changed =
      ImGui::InputTextMultiline("##note", &editor.comment, {width, note_height});
  gui::record_last_item(body.ui, gui::Role::TextField, i18n::tr("board-comment-note-name"), true,
                        true, editor.comment);
  // InputTextMultiline takes no hint, so it is painted over the empty box at the place where text
  // would start, and goes away once the box is active.
  if (editor.comment.empty() && !ImGui::IsItemActive()) {
    const ImVec2 min = ImGui::GetItemRectMin();
    const ImGuiStyle& style = ImGui::GetStyle();
    ImGui::GetWindowDrawList()->AddText(
        {min.x + style.FramePadding.x, min.y + style.FramePadding.y},
        ImGui::GetColorU32(ImGuiCol_TextDisabled), note_hint.c_str());
  }
  const bool note_focused = ImGui::IsItemActive();
  const bool note_left = ImGui::IsItemDeactivated();
  ImGui::PopID();
  review_block(body.ui, editor.note_focused, words);
  open_area_menu_over(menu);
  ImGui::EndChild();
  ImGui::PopID();
  // A preview may leave only here, after the pops and EndChild have balanced ImGui's stacks.
  if (body.preview) return;

  {
    // The state is stored before the commands run, so they find this frame's text and focus in it.
    // Only these four fields go back; the node and the generation are not written from here.
    app::CommentEditorState& e = body.states.comment_editor;
    e.name = editor.name;
    e.comment = editor.comment;
    e.title_focused = title_focused;
    e.note_focused = note_focused;
  }
  if (note_changed) {
    body.commands.run(panel_commands::CommitNote{editor.comment});
  } else if (title_left) {
    // Deactivation is reported even when nothing was typed, so this command can carry an unchanged
    // title.
    body.commands.run(panel_commands::CommitTitle{editor.name});
  }
  // This runs after CommitNote, so an edit made in the frame where the box loses the keyboard
  // still belongs to the same typing run.
  if (note_left) body.commands.run(panel_commands::EndTyping{});
}

}  // namespace tavro::dock_view
