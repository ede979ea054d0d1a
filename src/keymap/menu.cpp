/*
 * Builds the menu bar's rows as constant arrays and derives lists and texts from them: titles,
 * access keys, shortcut lists and mock menus. MENUS ties a MenuId to its array, and the functions
 * that walk rows branch on a row's kind before they read its other fields. Shortcut texts come
 * from the bindings the caller passes in and translated texts are asked for on each call, so no
 * language or keymap is remembered here. MENUS and MENU_TITLE_MESSAGES are indexed by the MenuId
 * value and must keep the order of that enum.
 */
#include "keymap/menu.h"

#include <unicode/uchar.h>

#include "base/text.h"
#include "base/utf8.h"
#include "i18n/localizer.h"
#include "keymap/command_groups.h"

namespace tavro::keymap {
namespace {

using Kind = MenuItem::Kind;
using A = Action;

constexpr MenuItem cmd(Action action) {
  return MenuItem{Kind::Command, action, SubmenuTitle::Area, {}};
}
// StepForward and Area only fill fields a separator has no use for. Code must test the kind before
// it reads the action; a walk without that test would list StepForward once per separator.
constexpr MenuItem sep() {
  return MenuItem{Kind::Separator, A::StepForward, SubmenuTitle::Area, {}};
}
// For rows such as Findings or OpenRecent that are told apart by their kind alone: they carry no
// rows and their action is a filler, as in sep().
constexpr MenuItem state(Kind kind) {
  return MenuItem{kind, A::StepForward, SubmenuTitle::Area, {}};
}
// Keeps a view of the rows, not a copy, so the array must outlive the item. The arrays passed in
// below have static storage.
constexpr MenuItem sub(SubmenuTitle title, std::span<const MenuItem> rows) {
  return MenuItem{Kind::Submenu, A::StepForward, title, rows};
}

constexpr MenuItem FILE_ROWS[] = {
    cmd(A::NewGame),
    cmd(A::Open),
    state(Kind::OpenRecent),
    cmd(A::OpenFromServer),
    cmd(A::OpenFromUrl),
    cmd(A::Save),
    cmd(A::SaveAs),
    cmd(A::SaveWithoutAnalysis),
    sep(),
    cmd(A::CopySgf),
    cmd(A::PasteSgf),
    sep(),
    cmd(A::CloseWindow),
    cmd(A::Quit),
};
constexpr MenuItem EDIT_ROWS[] = {
    cmd(A::Undo),
    cmd(A::Redo),
    sep(),
    cmd(A::CutSubtree),
    cmd(A::CopySubtree),
    cmd(A::PasteSubtree),
    cmd(A::DeleteNode),
    cmd(A::PruneSiblings),
    cmd(A::PromoteToMain),
    sep(),
    cmd(A::ClearMarks),
    cmd(A::ClearDrawings),
    sep(),
    cmd(A::Search),
    cmd(A::SearchNext),
    cmd(A::SearchPrev),
    sep(),
    cmd(A::ShowSettings),
};
constexpr MenuItem VIEW_ROWS[] = {
    state(Kind::Panels), sep(), cmd(A::ZoomIn),    cmd(A::ZoomOut),
    cmd(A::ActualSize),  sep(), cmd(A::FocusMode), cmd(A::ToggleFullscreen),
};
constexpr MenuItem AREA_ROWS[] = {
    cmd(A::AddLeftColumn),
    cmd(A::AddRightColumn),
    cmd(A::AddBottomRow),
    cmd(A::AddTopRow),
};
constexpr MenuItem STANDARD_LAYOUT_ROWS[] = {
    cmd(A::LayoutSimple),
    cmd(A::LayoutAdvanced),
    cmd(A::LayoutDeveloper),
};
// The two nested arrays have to be defined above this one. AREA_ROWS is a different list from the
// one area_submenu_rows() returns, although both belong to an Area submenu.
constexpr MenuItem LAYOUT_ROWS[] = {
    sub(SubmenuTitle::Area, AREA_ROWS),
    cmd(A::ResetLayout),
    sep(),
    cmd(A::SaveLayout),
    state(Kind::RestoreLayout),
    sub(SubmenuTitle::StandardLayout, STANDARD_LAYOUT_ROWS),
    sep(),
    cmd(A::ImportLayout),
    cmd(A::ExportLayout),
};
constexpr MenuItem GAME_ROWS[] = {
    cmd(A::Pass),      sep(), cmd(A::AutoMarkDead), cmd(A::ClearDead),
    cmd(A::SetResult), sep(), cmd(A::ShowGameInfo),
};
constexpr MenuItem GO_ROWS[] = {
    cmd(A::StepForward),
    cmd(A::StepBack),
    cmd(A::StepForward10),
    cmd(A::StepBack10),
    cmd(A::GoStart),
    cmd(A::GoEnd),
    sep(),
    cmd(A::TreeUp),
    cmd(A::TreeDown),
    cmd(A::NextSibling),
    cmd(A::PrevSibling),
    cmd(A::NextFork),
    cmd(A::PrevFork),
    cmd(A::NextComment),
    cmd(A::PrevComment),
    cmd(A::ToggleAutoplay),
    cmd(A::ReturnToMainLine),
    sep(),
    cmd(A::NextMistake),
    cmd(A::PrevMistake),
    state(Kind::Findings),
};
constexpr MenuItem ANALYSIS_ROWS[] = {
    cmd(A::Deeper),
    cmd(A::Alternatives),
    cmd(A::Equalize),
    cmd(A::StopAll),
    sep(),
    cmd(A::Sweep),
    cmd(A::VerifyFindings),
    sep(),
    cmd(A::Region),
    cmd(A::ExcludeRegion),
    cmd(A::ClearRegions),
    sep(),
    cmd(A::ShowReanalyze),
    sep(),
    cmd(A::RecomputeAnalysis),
    sep(),
    cmd(A::ShowEngineSetup),
};
constexpr MenuItem MODE_ROWS[] = {
    cmd(A::ModeAnalysis),
    cmd(A::ToggleGuessMode),
    cmd(A::PlayAsWhite),
    cmd(A::PlayAsBlack),
};
constexpr MenuItem HELP_ROWS[] = {
    cmd(A::ShowHelp),
    cmd(A::ShowShortcuts),
    cmd(A::ShowTranslate),
    cmd(A::ShowLogs),
    sep(),
    cmd(A::ShowCredits),
    sep(),
    cmd(A::ReportBug),
    cmd(A::MakeSuggestion),
    sep(),
    cmd(A::CheckForUpdates),
    cmd(A::ShowAbout),
};

// Looked up by position, File = 0 to Help = 8, so a new menu needs its message at the same place
// here as in the enum. The texts are literals, so views of them stay valid for the whole run.
constexpr std::string_view MENU_TITLE_MESSAGES[MENU_COUNT] = {
    "menu-title-file",     "menu-title-edit", "menu-title-view",
    "menu-title-layout",   "menu-title-game", "menu-title-go",
    "menu-title-analysis", "menu-title-mode", "menu-title-help",
};

// Code point at byte i (i < text.size()); advances i. An ill-formed sequence (its maximal
// subpart) is one character that reads as U_SENTINEL.
UChar32 next_code_point(std::string_view text, std::size_t& i) {
  const base::text::Decoded d = base::text::decode_at(text, i);
  i += d.length;
  // U_SENTINEL is -1, a value no code point has, so a bad sequence can't be taken for a real
  // character.
  return d.valid ? static_cast<UChar32>(d.cp) : U_SENTINEL;
}

// The separator goes between texts only: "A" and "B" with two spaces give "A  B", a single text
// comes back unchanged, and an empty list gives an empty string.
std::string joined(const std::vector<std::string>& texts, std::string_view separator) {
  std::string out;
  for (std::size_t i = 0; i < texts.size(); ++i) {
    if (i > 0) out += separator;
    out += texts[i];
  }
  return out;
}

// The order of the bindings decides which of several keys is shown. A binding of the action that
// has no chord is passed over and the search goes on, so a later one can still supply the text.
std::optional<std::string> first_binding_text(std::span<const KeyBinding> bindings, Action action,
                                              bool apple) {
  for (const KeyBinding& b : bindings) {
    if (b.action == action && b.chord) return binding_text(*b.chord, apple);
  }
  return std::nullopt;
}

// Walks depth first and appends to the same vector, so a submenu's commands land between those
// before and after it. Rows of other kinds add nothing, and a command listed twice is kept twice.
void collect_actions(std::span<const MenuItem> rows, std::vector<Action>& out) {
  for (const MenuItem& row : rows) {
    if (row.kind == Kind::Command) out.push_back(row.action);
    if (row.kind == Kind::Submenu) collect_actions(row.rows, out);
  }
}

// The marks are added to the text's bytes; in UTF-8 each takes three, so "Layout" grows from 6
// bytes to 12.
std::string marked(std::string_view text) { return "\uE002" + std::string(text) + "\uE003"; }

}  // namespace

// menu() indexes this array without a search, so each entry must sit at its id's value: MenuId::Go
// is 5 and finds the sixth entry.
const std::array<Menu, MENU_COUNT> MENUS = {
    Menu{MenuId::File, FILE_ROWS},         Menu{MenuId::Edit, EDIT_ROWS},
    Menu{MenuId::View, VIEW_ROWS},         Menu{MenuId::Layout, LAYOUT_ROWS},
    Menu{MenuId::Game, GAME_ROWS},         Menu{MenuId::Go, GO_ROWS},
    Menu{MenuId::Analysis, ANALYSIS_ROWS}, Menu{MenuId::Mode, MODE_ROWS},
    Menu{MenuId::Help, HELP_ROWS},
};

const Menu& menu(MenuId id) { return MENUS[static_cast<std::size_t>(id)]; }

std::string_view menu_title_message(MenuId id) {
  return MENU_TITLE_MESSAGES[static_cast<std::size_t>(id)];
}
std::string menu_title(MenuId id) { return i18n::tr(menu_title_message(id)); }

std::optional<std::string> access_key_from(std::optional<std::string_view> attribute) {
  if (!attribute) return std::nullopt;
  std::string_view text = *attribute;
  text = tavro::base::text::trim(text);
  // Must come before the decoding, which needs at least one byte to read.
  if (text.empty()) return std::nullopt;
  std::size_t i = 0;
  next_code_point(text, i);
  // After one decoded character the index must have reached the end. " F " is trimmed to "F" and
  // accepted; "Fi" stops at 1 of 2 bytes and gives none, as does a letter followed by a separate
  // combining mark.
  if (i != text.size()) return std::nullopt;
  return std::string(text);
}

std::optional<std::string> menu_access_key(MenuId id) {
  // Asks for an attribute of the title's own message, such as "menu-title-file.access-key", so a
  // translation can choose a letter that occurs in its title.
  const std::optional<std::string> attribute =
      i18n::lookup(std::string(menu_title_message(id)) + ".access-key");
  if (!attribute) return std::nullopt;
  return access_key_from(std::string_view(*attribute));
}

// Splits without losing a byte: the three runs put together are the title again. "File" with "I"
// gives "F", "i" and "le", so the title's own case is kept.
std::optional<TitleRuns> underline_runs(std::string_view title, std::string_view access_key) {
  std::size_t k = 0;
  if (access_key.empty()) return std::nullopt;
  // Only the first character of the access key is compared; anything after it is ignored. Both
  // sides go through the same one-to-one lowercase mapping, which doesn't depend on the locale.
  const UChar32 key = u_tolower(next_code_point(access_key, k));
  std::size_t i = 0;
  while (i < title.size()) {
    // Decoding moves i past the character, so its first byte is noted beforehand; start and i then
    // bound the underlined run even when it is several bytes long.
    const std::size_t start = i;
    const UChar32 c = next_code_point(title, i);
    if (u_tolower(c) == key) {
      return TitleRuns{std::string(title.substr(0, start)),
                       std::string(title.substr(start, i - start)), std::string(title.substr(i))};
    }
  }
  return std::nullopt;
}

std::string_view submenu_title_message(SubmenuTitle title) {
  // Every value other than Area gets the standard layout title, so a new SubmenuTitle needs its
  // own case here.
  return title == SubmenuTitle::Area ? "menu-group-area" : "menu-standard-layout-title";
}
std::string submenu_title(SubmenuTitle title) { return i18n::tr(submenu_title_message(title)); }

// Returned by value because the rows depend on the argument: nine without a board, ten with one.
std::vector<MenuItem> area_submenu_rows(bool shows_board) {
  std::vector<MenuItem> rows{cmd(A::MoveSplitArea), cmd(A::SplitAreaHorizontal),
                             cmd(A::SplitAreaVertical), sep(), cmd(A::MaximizeArea)};
  // Has to run between the two batches, so that FocusMode lands directly after MaximizeArea.
  if (shows_board) rows.push_back(cmd(A::FocusMode));
  rows.insert(rows.end(),
              {cmd(A::DuplicateArea), cmd(A::ToggleFixedSize), sep(), cmd(A::CloseArea)});
  return rows;
}

// For LAYOUT_ROWS this gives eleven actions: the four of AREA_ROWS first, then ResetLayout and
// SaveLayout, the three standard layouts, and import and export. RestoreLayout is a state row and
// isn't among them.
std::vector<Action> menu_actions(std::span<const MenuItem> rows) {
  std::vector<Action> out;
  collect_actions(rows, out);
  return out;
}

std::vector<ShortcutListRow> shortcut_rows(std::span<const Action> actions,
                                           std::span<const KeyBinding> bindings, bool apple) {
  std::vector<ShortcutListRow> rows;
  for (Action action : actions) {
    const std::vector<std::string> texts = binding_texts(bindings, action, apple);
    // A command without keys gets no row, which is what lets shortcut_groups() drop a whole group
    // by looking for an empty list.
    if (texts.empty()) continue;
    rows.push_back(ShortcutListRow{label(action).name, joined(texts, "   ")});
  }
  return rows;
}

namespace {

constexpr Action BOARD_GROUP[] = {
    A::ToggleCandidates, A::ToggleOwnership,   A::TogglePolicy,      A::ToggleEvalDots,
    A::ToggleDeathMarks, A::ToggleCoordinates, A::ToggleMoveNumbers, A::ToggleVariationLetters,
};
constexpr Action ORIENTATION_GROUP[] = {A::RotateView, A::FlipView, A::ResetView};
// FocusMode is left out although area_submenu_rows() can include it; the shortcut list already
// gets it from VIEW_ROWS.
constexpr Action AREA_GROUP[] = {
    A::MoveSplitArea, A::SplitAreaHorizontal, A::SplitAreaVertical, A::MaximizeArea,
    A::DuplicateArea, A::ToggleFixedSize,     A::CloseArea,
};
constexpr Action TOOLS_GROUP[] = {
    A::ToolPlay,     A::ToolMove,   A::ToolSetupBlack, A::ToolSetupWhite, A::ToolErase,
    A::ToolTriangle, A::ToolSquare, A::ToolCircle,     A::ToolCross,      A::ToolLabel,
    A::ToolPen,      A::ToolLine,   A::ToolArrow,      A::ToolRect,       A::ToolShade,
    A::ToolText,     A::ToolScore,
};
// The order here is the order of the groups after the nine menus. Each entry refers to an array
// above it, and extra_command_groups() hands out a view of this table.
constexpr CommandList EXTRA_GROUPS[] = {
    {"areas-board", BOARD_GROUP},
    {"board-menu-orientation", ORIENTATION_GROUP},
    {"menu-group-area", AREA_GROUP},
    {"menu-group-tools", TOOLS_GROUP},
};

}  // namespace

std::span<const CommandList> extra_command_groups() { return EXTRA_GROUPS; }

std::vector<ShortcutGroup> shortcut_groups(std::span<const KeyBinding> bindings, bool apple) {
  std::vector<ShortcutGroup> groups;
  const auto add = [&](std::string title, std::span<const Action> actions) {
    std::vector<ShortcutListRow> rows = shortcut_rows(actions, bindings, apple);
    if (!rows.empty()) groups.push_back(ShortcutGroup{std::move(title), std::move(rows)});
  };
  // The vector from menu_actions() is a temporary that lives until the call to add returns. That
  // is long enough, since add copies what it needs into rows and keeps no span.
  for (const Menu& m : MENUS) add(menu_title(m.id), menu_actions(m.rows));
  for (const CommandList& g : EXTRA_GROUPS) add(i18n::tr(g.title_message), g.actions);
  return groups;
}

std::optional<Action> escape_command(const Keymap& keymap) {
  // The other chord fields keep their defaults, so this asks for Escape with no modifier set.
  return keymap.command_for(KeyChord{.key = Key::Escape});
}

std::string joined_shortcuts(std::span<const KeyBinding> bindings, Action action, bool apple) {
  return joined(binding_texts(bindings, action, apple), "  ");
}

std::vector<MenuDisplayRow> display_rows(std::span<const MenuItem> rows,
                                         std::span<const KeyBinding> bindings, bool apple,
                                         bool any_layout_saved) {
  using Look = MenuDisplayRow::Look;
  std::vector<MenuDisplayRow> out;
  for (const MenuItem& row : rows) {
    // Starts afresh for each row, so no label, shortcut or look carries over from the one before.
    MenuDisplayRow shown;
    switch (row.kind) {
      case Kind::Command:
        shown.label = label(row.action).name;
        shown.shortcut = first_binding_text(bindings, row.action, apple);
        // Tested before has_icon(), so this command shows a check box even if it also has an icon.
        if (row.action == Action::ToggleFixedSize) {
          shown.look = Look::CheckBox;
        } else if (has_icon(row.action)) {
          shown.look = Look::Icon;
          shown.icon = icon_name(row.action);
        }
        break;
      case Kind::Separator:
        shown.separator = true;
        break;
      case Kind::OpenRecent:
        shown.label = i18n::tr("menu-open-recent-title");
        shown.look = Look::Icon;
        shown.icon = "Clock";
        shown.submenu = true;
        break;
      case Kind::RestoreLayout:
        shown.label = i18n::tr("menu-restore-layout-title");
        shown.submenu = true;
        shown.disabled = !any_layout_saved;
        break;
      case Kind::Panels:
        shown.label = i18n::tr("menu-panels-title");
        shown.submenu = true;
        break;
      case Kind::Submenu:
        shown.label = submenu_title(row.title);
        shown.submenu = true;
        break;
      case Kind::Findings:
        // Goes on with the next row of the loop, past the push_back below; a break here would add
        // an empty row instead.
        continue;
    }
    out.push_back(std::move(shown));
  }
  return out;
}

AppMenuText app_menu_text(Action action) {
  using K = AppMenuText::Kind;
  switch (action) {
    case Action::ShowAbout:
      return {K::Text, i18n::tr("menu-app-about")};
    case Action::Quit:
      return {K::Text, i18n::tr("menu-app-quit")};
    case Action::CheckForUpdates:
    // These two use the same name as in the window's menus, while About and Quit above have
    // messages of their own for the application menu.
    case Action::ShowSettings:
      return {K::Text, label(action).name};
    case Action::ToggleFullscreen:
      // The text is empty for this kind and for NotInAppMenu, so callers must look at the kind
      // before using it.
      return {K::InWindowMenu, {}};
    default:
      return {K::NotInAppMenu, {}};
  }
}

std::string layout_title_label() { return marked(i18n::tr("menu-title-layout")); }
std::string area_group_label() { return marked(i18n::tr("menu-group-area")); }

}  // namespace tavro::keymap
