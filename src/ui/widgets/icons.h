#pragma once
// ui/widgets/icons.h: the interface's icons, drawn by code into any rectangle and colour.
//
// There are no picture files: every icon is a few shapes (circles, lines, paths, rectangles,
// text) scaled to the rectangle it is given and painted through a gui::Painter, so icons follow
// the theme's colours and are tested by recording what they draw.
//
//   panels::icons::paint(painter, {{10, 10}, {26, 26}}, panels::Icon::Save, gui::WHITE);
//
// Within one call the centre c is the rectangle's centre and r half its smaller side; shapes are
// placed in units of r around c, while stroke widths and arrowheads are absolute points, so small
// icons stay crisp. The command pictograms (NewGame … EngineSetup) are drawn by command_icons.h,
// the file browser's (Folder … Drive) by browser_icons.h; paint() forwards to them.

#include <array>
#include <cstdint>
#include <functional>
#include <optional>
#include <string_view>

#include "settings/settings.h"
#include "ui/toolkit/color.h"
#include "ui/toolkit/geometry.h"
#include "ui/toolkit/painter.h"

namespace tavro::ui::widgets {

// Every icon kind, in its fixed order. An icon is passed by value and never stored in a file.
enum class Icon : std::uint8_t {
  Stones,
  BlackStone,
  WhiteStone,
  Erase,
  Triangle,
  Square,
  Circle,
  Cross,
  Label,
  Move,
  Pen,
  Line,
  Arrow,
  Rectangle,
  Shade,
  Text,
  ClearDrawings,
  ClearMarks,
  Region,
  ExcludeRegion,
  ClearRegions,
  Autoplay,
  StopAll,
  Deeper,
  Equalize,
  Alternatives,
  Sweep,
  StepBack,
  StepForward,
  NextMistake,
  PrevMistake,
  Dropdown,
  Palette,
  CircleLines,
  Territory,
  Sizes,
  Target,
  AutoMarkDead,
  StoneGrid,
  SplitHorizontal,
  SplitVertical,
  MoveSplit,
  MaximizeArea,
  FocusMode,
  DuplicateArea,
  CloseArea,
  CloseWindow,
  Fullscreen,
  Layout,
  Flip,
  FlipVertical,
  FlipDiagonal,
  Rotate,
  Contrast,
  GoStart,
  GoEnd,
  StepBack10,
  StepForward10,
  PlusMinus,
  Percent,
  AreaChart,
  ClearDead,
  // Command pictograms (command_icons.h).
  NewGame,
  Open,
  Clock,
  OpenFromServer,
  OpenFromUrl,
  Save,
  SaveAs,
  SaveWithoutAnalysis,
  Copy,
  Paste,
  Cut,
  Delete,
  ZoomIn,
  ZoomOut,
  PruneSiblings,
  PromoteToMain,
  ReturnToMainLine,
  Undo,
  Redo,
  Pass,
  SetResult,
  Search,
  SearchNext,
  SearchPrev,
  Settings,
  Info,
  Quit,
  AddLeftColumn,
  AddRightColumn,
  AddTopRow,
  AddBottomRow,
  ImportLayout,
  ExportLayout,
  TreeUp,
  TreeDown,
  NextSibling,
  PrevSibling,
  NextFork,
  PrevFork,
  NextComment,
  PrevComment,
  Check,
  VerifyFindings,
  Reanalyze,
  RecomputeAnalysis,
  Help,
  Shortcuts,
  Logs,
  ReportBug,
  Suggestion,
  Credits,
  CheckForUpdates,
  EngineSetup,
  // The file browser's icons (browser_icons.h).
  Folder,
  RecordFile,
  ConsoleFile,
  GraphFile,
  Back,
  Forward,
  Up,
  ActualSize,
  ListView,
  GridView,
  Filter,
  Preferences,
  Home,
  Download,
  Drive,
  Calendar,
};
inline constexpr std::size_t ICON_COUNT = 131;
// Where a widget takes an optional icon, this byte means none.
inline constexpr std::uint8_t NO_ICON = 255;

inline constexpr Icon FIRST_COMMAND_ICON = Icon::NewGame;
inline constexpr Icon LAST_COMMAND_ICON = Icon::EngineSetup;
inline constexpr Icon FIRST_BROWSER_ICON = Icon::Folder;
inline constexpr Icon LAST_BROWSER_ICON = Icon::Drive;

// The name of an icon as the command table spells it ("Copy").
std::string_view icon_name(Icon icon);
// The icon of a name; none for an unknown name.
std::optional<Icon> icon_from_name(std::string_view name);
// Every icon in order.
const std::array<Icon, ICON_COUNT>& all_icons();

namespace icons {

// Measures a text at a size in points (width, height). Without one, text icons estimate their
// width from the glyph count; the ImGui widgets pass the font's real measure.
using TextMeasure = std::function<toolkit::Vec2(std::string_view text, float size)>;

// Draws the icon into the rectangle. `label` is the sequence whose first label the Label icon
// shows. A rectangle that is empty or not finite draws a tiny icon or nothing; nothing that is
// not a number reaches the painter.
void paint(toolkit::Painter& painter, const toolkit::Rect& rect, Icon icon, toolkit::Color color,
           settings::LabelSequence label = settings::LabelSequence::Upper,
           const TextMeasure& measure = {});

// The mirror glyph of the flip icons: a dashed axis along the unit vector u and a triangle on each
// side pointing at it.
void mirror_glyph(toolkit::Painter& painter, toolkit::Vec2 c, float r, toolkit::Vec2 u,
                  toolkit::Color color);

// A colour with all four channels multiplied by f (rounded, clamped).
toolkit::Color derived(toolkit::Color color, float f);

}  // namespace icons
}  // namespace tavro::ui::widgets
