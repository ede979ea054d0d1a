### Scenes: help
### The manual's chapter Customizing your layout: areas and the panels they show, splitting, moving
### and joining areas, resizing them, Maximize Area, Focus Mode and Full Screen, areas in their own
### windows, saved layouts, and themes and backgrounds.

## Areas and panels

# The lead of the page on areas.
# Room: a paragraph.
help-layout-areas-lead = The window under the menu bar is divided into areas. Each area shows one panel (the board, the tree, the chart and so on), and you choose what every area shows.

# A heading of the page.
# Room: a heading.
help-layout-areas-choose-heading = Choosing what an area shows

# A step: opening an area's menu.
# Room: a list item.
help-layout-areas-choose-click = Right-click anywhere in the area, even over the panel's own buttons. Over a text box the menu starts with Undo, Cut, Copy, Paste, Delete and Select All for that box, and the area's own items follow.

# A step: choosing a panel.
# $panel: the name of the Panel submenu.
# Room: a list item.
help-layout-areas-choose-panel = Point at the { $panel } submenu. Resting the pointer on a row shows that panel in the area until the pointer leaves the row; click the panel the area should show.

# The View menu's Panels submenu.
# $panels: the submenu's place in the menus.
# Room: a paragraph.
help-layout-areas-view-panels = { $panels } lists every panel except the blank one, ticked where a window shows it. Choosing a panel that no area shows opens it in a new area at the right edge of the main window; choosing one already shown outlines its area, or brings its own window to the front when it is shown in a window of its own.

# What an area keeps.
# Room: a paragraph.
help-layout-areas-keeps = Every area keeps its own settings for each kind of panel (a board its layers, a chart what it plots, a tree how it is drawn), so switching an area to another panel and back finds them unchanged.

# A heading of the page.
# Room: a heading.
help-layout-areas-menu-heading = The area's menu

# What the area's menu holds.
# Room: a paragraph.
help-layout-areas-menu = Some panels put their own options at the top of the area's menu: the board its layers and orientation; the tree, the chart, the moves, the candidates and the foresight panels theirs. Every area's menu then ends with the four items of the next table.

# The Panel submenu.
# Room: a table cell.
help-layout-areas-menu-panel-text = The panel the area shows.

# The Theme submenu.
# Room: a table cell.
help-layout-areas-menu-theme-text = The area's own background, and on a board also the board, the stones and the margin around the board.

# The Area submenu.
# Room: a table cell.
help-layout-areas-menu-area-text = Split, move, maximize or close the area, open it in a window of its own, or fix its size.

# The Help on This Panel item.
# Room: a table cell.
help-layout-areas-menu-help-text = Opens the page of this help about the panel the area shows.

# A heading of the page.
# Room: a heading.
help-layout-areas-panels-heading = The panels

# The Board panel.
# Room: a table cell.
help-layout-areas-panel-board = The position, with the engine's candidate moves and your marks and drawings on it. A click plays, the wheel steps through the game.

# The Moves panel.
# Room: a table cell.
help-layout-areas-panel-moves = Every move of the line on the board, each with what it cost and the engine's choice in its place, Black's on the left and White's on the right where there is room.

# The Candidates panel.
# Room: a table cell.
help-layout-areas-panel-candidates = The engine's best moves for the player to move, in a table.

# The Comment panel.
# Room: a table cell.
help-layout-areas-panel-comment = The title and notes of the position on the board, and the commentary that the review writes.

# The Tree panel.
# Room: a table cell.
help-layout-areas-panel-tree = Every move and variation of the game. Click a move to go there.

# The Chart panel.
# Room: a table cell.
help-layout-areas-panel-chart = The score lead or the win rate across the whole game, with the findings under it.

# The Foresight Nodes panel.
# Room: a table cell.
help-layout-areas-panel-graph-force = The candidates of the position on the board and their continuations, as a map on springs that can be panned, zoomed, hovered and dragged about.

# The Foresight Graph panel.
# Room: a table cell.
help-layout-areas-panel-graph-layered = The same map with one column per move, left to right.

# The Foresight Ring panel.
# Room: a table cell.
help-layout-areas-panel-graph-radial = The same map drawn as rings, one per move, around the position on the board.

# The Foresight Board panel.
# Room: a table cell.
help-layout-areas-panel-graph-board = The same map with every stone at its own point of the board.

# The Tools panel.
# Room: a table cell.
help-layout-areas-panel-tools = What a click on the board does: play, set up stones, mark, draw, move or count.

# The Summary panel.
# Room: a table cell.
help-layout-areas-panel-summary = How each player did, class by class.

# The SGF Properties panel.
# Room: a table cell.
help-layout-areas-panel-properties = The game record's own data for the current move, editable.

# The Game Info panel.
# Room: a table cell.
help-layout-areas-panel-game-info = The players, their ranks, the rules, komi, the result and the other facts of the game.

# The Engine Stats panel.
# Room: a table cell.
help-layout-areas-panel-engine-stats = What the engine is doing: how fast it searches, what it has queued and what it has done.

# The Move Controls panel.
# Room: a table cell.
help-layout-areas-panel-move-controls = Buttons to step through the game, play it out and walk the findings.

# The Players panel.
# Room: a table cell.
help-layout-areas-panel-players = Both players' names, ranks and captures, with the side to play outlined.

# The Blank panel.
# Room: a table cell.
help-layout-areas-panel-blank = Nothing yet: a new column or row starts blank until its panel is chosen.

# A tip: one panel in two areas.
# Room: a callout.
help-layout-areas-twice = An area can show a panel that another area shows too: two boards, for instance, can show different layers of the same position.

# A heading of the page.
# Room: a heading.
help-layout-areas-target-heading = Which area a command acts on

# The area a command acts on.
# $key: the Maximize Area command's key, or its menu place when it has none.
# Room: a paragraph.
help-layout-areas-target = An area command acts on the area the pointer was last over, whether it is chosen from a menu or by its key. To maximize the chart, rest the pointer on the chart and press { $key }.

# The area a command acts on while a menu is open.
# Room: a paragraph.
help-layout-areas-target-menu = While a menu is open, the commands act on the area that opened it. Until the pointer has been over an area, the area commands are grayed.

# A heading of the page, over the table of area commands.
# Room: a heading.
help-layout-areas-commands-heading = The area commands

# Putting the areas back.
# $reset: the Reset Layout command's name.
# $layout: the Layout menu's title.
# Room: a paragraph.
help-layout-areas-default = Choosing { $reset } in the { $layout } menu puts every area back where the experience chosen on the welcome screen, or later in Settings › General, places it.

# Undoing changes to the areas.
# $undo: the Undo command's name.
# $key: that command's key, or its menu place when it has none.
# Room: a paragraph.
help-layout-areas-undo = { $undo } ({ $key }) takes back the last change to the areas: a panel chosen, a split, a move, a join, a swap, an area closed or added, a gap dragged, a window of its own opened or closed, or a layout put in place. It takes back whichever came last, a change to the areas or an edit to the game. A panel's own settings and a maximized area are left as they are.

## Splitting and moving areas

# The lead of the page on splitting and moving.
# Room: a paragraph.
help-layout-split-lead = An area can be split in two, its panel moved to another place, two areas joined into one, or two panels swapped, from an area's menu or by dragging one of its corners.

# A heading of the page.
# Room: a heading.
help-layout-split-menu-heading = Splitting from the menu

# A step: choosing a split.
# $area: the name of the Area submenu.
# $horizontal: the Split Top/Bottom command's name.
# $vertical: the Split Left/Right command's name.
# Room: a list item.
help-layout-split-menu-choose = Right-click the area and choose { $area } › { $horizontal } or { $area } › { $vertical }.

# A step: aiming the split.
# Room: a list item.
help-layout-split-menu-aim = Move the pointer over the area. The part lit in the accent color is the new area, and the line is where the split goes; the new area lies on the side of the line the pointer is on.

# A step: making the split.
# $esc: the Esc key, as a key.
# Room: a list item.
help-layout-split-menu-click = A click splits; { $esc }, a right click or a click outside the area cancels.

# The new area is a copy.
# $panel: the name of the Panel submenu.
# Room: a paragraph.
help-layout-split-copy = The new area is a copy of the one split: the same panel, with the same settings. Choose another panel from its { $panel } menu.

# A heading of the page.
# Room: a heading.
help-layout-split-corner-heading = Dragging a corner

# The corner drag.
# Room: a paragraph.
help-layout-split-corner = Every area has a small triangle in each of its four corners. With the pointer in one, two short strokes appear there and the pointer becomes a crosshair; dragging from there picks up the area's panel. During the drag the window shows what letting go would do, which depends on where the pointer is let go and on the keys held.

# A term: letting go over another area.
# Room: a table's first column.
help-layout-split-drop-other = Over another area

# Letting go over another area.
# Room: a table cell.
help-layout-split-drop-other-text = Docks the panel beside that area, on the side the pointer is nearest, and the area it came from closes. The panel keeps its width or height, up to half the room it lands in.

# A term: letting go close to an edge.
# Room: a table's first column.
help-layout-split-drop-edge = Close to an edge

# Letting go close to an edge.
# Room: a table cell.
help-layout-split-drop-edge-text = Docks the panel beside everything that shares that edge: a row or a column of areas, or the whole window where the edge is the window's own. The closer to the edge, the more the panel spans.

# A term: letting go over the same area.
# Room: a table's first column.
help-layout-split-drop-own = Over the same area

# Letting go over the same area.
# Room: a table cell.
help-layout-split-drop-own-text = Nothing: the panel stays where it is.

# A term: a drag with Shift held.
# $key: the Shift key, as a key.
# Room: a table's first column.
help-layout-split-drop-shift = With { $key } held

# A drag with Shift held.
# Room: a table cell.
help-layout-split-drop-shift-text = Over the same area, splits it where the pointer is: side by side near a side, top and bottom near the top or the bottom. Over another area, moves the panel into it, split where the pointer is. Just past the edge shared with its neighbor, joins the two: the neighbor closes and the dragged area takes its place.

# A term: a drag with the command key held.
# $key: the command key (Ctrl, or Cmd on a Mac), as a key.
# Room: a table's first column.
help-layout-split-drop-swap = With { $key } held

# A drag with the command key held.
# Room: a table cell.
help-layout-split-drop-swap-text = Swaps the two panels, each taking the other's place with its settings; the areas keep their sizes.

# A term: a drag with the command key and Shift held.
# $key: the command key (Ctrl, or Cmd on a Mac), as a key.
# $shift: the Shift key, as a key.
# Room: a table's first column.
help-layout-split-drop-pop = With { $key } and { $shift } held

# A drag with the command key and Shift held.
# Room: a table cell.
help-layout-split-drop-pop-text = Opens a copy of the area in a window of its own, where the pointer is; the area stays.

# Cancelling a drag.
# $esc: the Esc key, as a key.
# Room: a paragraph.
help-layout-split-cancel = Pressing { $esc } or right-clicking before letting go cancels the drag. Letting go outside every area does nothing either.

# A heading of the page.
# Room: a heading.
help-layout-split-join-heading = Joining two areas

# Joining.
# $shift: the Shift key, as a key.
# Room: a paragraph.
help-layout-split-join = A join takes over a neighbor that shares a whole edge with the area: the other half of the split that made them. Hold { $shift }, drag the corner across that edge and stop in the strip of the neighbor next to it. A neighbor that is itself divided into more areas cannot be joined; close its areas one at a time instead.

# A heading of the page.
# Room: a heading.
help-layout-split-keys-heading = Swapping and popping out

# Keys held during a drag.
# $key: the command key (Ctrl, or Cmd on a Mac), as a key.
# $shift: the Shift key, as a key.
# Room: a paragraph.
help-layout-split-keys = Holding { $key } swaps the panel with the one let go over; holding { $key } and { $shift } together opens a copy in a new window. The keys count as they are at the moment of letting go, so you may press or release them during the drag.

# A heading of the page.
# Room: a heading.
help-layout-split-command-heading = Without dragging

# Move/Split Area.
# $move_split: the Move/Split Area command's name.
# $shift: the Shift key, as a key.
# Room: a paragraph.
help-layout-split-command = { $move_split } in an area's Area menu does what a corner drag with { $shift } held does, without holding the button: move the pointer, and a click stands where a release would be.

# A tip: drags between windows.
# $key: the command key (Ctrl, or Cmd on a Mac), as a key.
# Room: a callout.
help-layout-split-windows = A corner drag can reach another of Tavro.AI's windows: letting go over one of its areas moves the panel there, and holding { $key } swaps. Joins stay inside one window, and the main window keeps at least one area.

# A caution: a maximized area.
# $maximize: the Maximize Area command's name.
# Room: a callout.
help-layout-split-maximized = While an area is maximized, areas cannot be split, moved or joined; { $maximize } used again brings the others back first.

## Resizing areas

# The lead of the page on resizing.
# Room: a paragraph.
help-layout-resize-lead = Drag the gap between two areas to share the room between them differently, and fix an area's size to make it keep that size when the window changes.

# A step: pointing at the gap.
# Room: a list item.
help-layout-resize-point = Point at the narrow gap between two areas, or just beside it: the pointer turns into a double arrow.

# A step: dragging the gap.
# Room: a list item.
help-layout-resize-drag = Drag. Every area in the way grows or shrinks with it, down to about one row of buttons and no smaller.

# A heading of the page.
# Room: a heading.
help-layout-resize-fixed-heading = Fixed Size

# Fixed Size.
# $area: the name of the Area submenu.
# $fixed: the Fixed Size command's name.
# Room: a paragraph.
help-layout-resize-fixed = An area normally keeps its share of the window, so a wider window widens every area. With { $area } › { $fixed } turned on in an area's menu, the area keeps its size instead and its neighbor takes every change.

# A bullet: which size is kept.
# Room: a list item.
help-layout-resize-fixed-axis = The size kept is the one across the gap the area shares with its neighbor: its width beside a neighbor, its height above or below one.

# A bullet: dragging a fixed area's gap.
# Room: a list item.
help-layout-resize-fixed-drag = Dragging the gap still works: it sets the size the area keeps.

# A bullet: neighbors.
# Room: a list item.
help-layout-resize-fixed-sibling = Of two neighbors only one can have a fixed size; fixing one frees the other.

# A bullet: the fixed sizes of the standard layouts.
# $players: the Players panel's name.
# $controls: the Move Controls panel's name.
# $advanced: the Advanced layout's name.
# $developer: the Developer layout's name.
# $tools: the Tools panel's name.
# Room: a list item.
help-layout-resize-fixed-default = In every standard layout the heights of { $players } and { $controls } are fixed, and in { $advanced } and { $developer } so is the width of { $tools }.

# A bullet: when Fixed Size is grayed.
# Room: a list item.
help-layout-resize-fixed-grayed = Fixed Size is grayed for an area that fills the window alone, and while an area is maximized.

# A heading of the page.
# Room: a heading.
help-layout-resize-add-heading = Adding and closing areas

# Adding a column or a row.
# $layout: the Layout menu's title.
# $area: the name of the Area submenu.
# $blank: the Blank panel's name.
# Room: a paragraph.
help-layout-resize-add = { $layout } › { $area } adds a column at the left or the right of the whole window, or a row at the top or the bottom. The new area is a { $blank } area a quarter of the window wide or high; right-click it to choose its panel.

# Closing an area.
# $close: the Close Area command's name.
# Room: a paragraph.
help-layout-resize-close = { $close } in an area's Area menu removes the area, and its neighbor takes the room. The window's last area cannot be closed, except in a window of its own, which closes with it.

## Maximize and focus mode

# The lead of the page on Maximize Area and Focus Mode.
# $maximize: the Maximize Area command's name.
# $focus: the Focus Mode command's name.
# Room: a paragraph.
help-layout-maximize-lead = { $maximize } gives one area the whole window for a while. { $focus } does the same for a board and hides the menu bar too, leaving nothing but the game.

# A heading of the page.
# Room: a heading.
help-layout-maximize-heading = Maximizing an area

# A step: maximizing.
# $key: the Maximize Area command's key, or its menu place when it has none.
# $area: the name of the Area submenu.
# $maximize: the Maximize Area command's name.
# Room: a list item.
help-layout-maximize-step-press = Rest the pointer on the area and press { $key }, or right-click it and choose { $area } › { $maximize }.

# A step: bringing the other areas back.
# $restore: the label of the restore button.
# Room: a list item.
help-layout-maximize-step-back = Do the same again, or click { $restore } at the top right, above the area, to bring the other areas back.

# What happens to the other areas.
# Room: a paragraph.
help-layout-maximize-hidden = The other areas are hidden, not closed, and come back as they were. While an area is maximized, areas cannot be split, moved, closed or given a fixed size; adding a column or a row brings the others back first. With a single area in the window there is nothing to maximize and the key does nothing; Focus Mode does nothing there either.

# A heading of the page.
# Room: a heading.
help-layout-focus-heading = Focus Mode

# Focus Mode.
# $key: the Focus Mode command's key, or its menu place when it has none.
# $board: the Board panel's name.
# Room: a paragraph.
help-layout-focus = Point at a { $board } area and press { $key }, or choose Focus Mode in the View menu. The board fills the window, and the menu bar and the analysis progress strip under it are hidden; on macOS the system's own menu bar stays at the top of the screen. A line at the top says how to leave, then fades. The keys still work (stepping through the game, jumping to findings, running analysis) as with the menus in view. Focus Mode is for boards only: with the pointer last over another panel it takes the main window's first board, and that panel's Area menu has no row for it.

# A caution: leaving Focus Mode.
# $key: the Focus Mode command's key, or its menu place when it has none.
# $area: the name of the Area submenu.
# $focus: the Focus Mode command's name.
# $esc: the Esc key, as a key.
# Room: a callout.
help-layout-focus-leave = With the menu bar gone, leave { $focus } with { $esc } or { $key }, or by right-clicking the board and choosing { $area } › { $focus }. { $esc } leaves Focus Mode before it stops the analysis, so a second { $esc } stops it.

# A tip: maximizing a fixed-size area.
# $maximize: the Maximize Area command's name.
# Room: a callout.
help-layout-maximize-fixed = An area with a fixed size, such as the tool strip, takes { $maximize } like any other and keeps its size when the other areas come back.

# A heading of the page.
# Room: a heading.
help-layout-fullscreen-heading = Full screen

# Full Screen.
# $fullscreen: the Full Screen command's name.
# $key: that command's key, or its menu place when it has none.
# Room: a paragraph.
help-layout-fullscreen = { $fullscreen } ({ $key }) makes the window under the pointer fill the screen, a window of its own as well as the main window; pressing it again brings the window back. Unlike Focus Mode, the menu bar and every area stay. On macOS the Window menu's Enter Full Screen does the same.

## Areas in their own windows

# The lead of the page on windows of their own.
# Room: a paragraph.
help-layout-popouts-lead = A copy of any area can be opened in a window of its own, to put it beside the main window or on another screen, and laid out at will.

# A step: opening the copy.
# $area: the name of the Area submenu.
# $duplicate: the Duplicate Area into New Window command's name.
# Room: a list item.
help-layout-popouts-step-choose = Right-click the area and choose { $area } › { $duplicate }.

# A step: where the window opens.
# Room: a list item.
help-layout-popouts-step-place = A window opens with a copy of the area, panel and settings alike, where the system places it. Move and size it as any window.

# Choosing where the window opens.
# $key: the command key (Ctrl, or Cmd on a Mac), as a key.
# $shift: the Shift key, as a key.
# Room: a paragraph.
help-layout-popouts-shift = To choose where the window opens, drag a corner of the area with { $key } and { $shift } held, and let go where the window should be. On Wayland the system chooses the place.

# A heading of the page.
# Room: a heading.
help-layout-popouts-inside-heading = In the new window

# A bullet: areas in the new window.
# Room: a list item.
help-layout-popouts-inside-areas = Its areas work as the main window's do: right-click menus, splits, corner drags, sizes, maximizing and the keys.

# A bullet: drags between windows.
# $key: the command key (Ctrl, or Cmd on a Mac), as a key.
# Room: a list item.
help-layout-popouts-inside-drag = An area's corner dragged from one window to an area of another moves the panel there; with { $key } held, it swaps the two.

# A bullet: the window's title.
# Room: a list item.
help-layout-popouts-inside-title = Its title names the panels it shows.

# A bullet: the window is remembered.
# Room: a list item.
help-layout-popouts-inside-kept = Its size and place are remembered, and the window comes back the next time Tavro.AI starts. If the screen it was on is no longer there, or on Wayland, the system places it.

# A heading of the page.
# Room: a heading.
help-layout-popouts-close-heading = Closing it

# Closing a window of its own.
# $close: the Close Area command's name.
# $key: the Close Window command's key, or its menu place when it has none.
# Room: a paragraph.
help-layout-popouts-close = Close such a window as any other, or with { $key } while it is in front, or by choosing { $close } on its last area. Moving its last panel out by a corner drag closes it too. { $key } never closes the main window.

# A caution: layouts act on the main window.
# $reset: the Reset Layout command's name.
# Room: a callout.
help-layout-popouts-main = { $reset }, and saving, restoring, importing and exporting layouts, act on the main window alone: windows of their own are not part of a saved layout, and they stay open on a reset.

## Saved layouts

# The lead of the page on saved layouts.
# Room: a paragraph.
help-layout-saved-lead = Keep a layout under a name to come back to it later, share it with another player as a file, or put the areas back as they were at first.

# A heading of the page.
# Room: a heading.
help-layout-saved-save-heading = Saving a layout

# A step: opening the Layouts window.
# $layout: the Layout menu's title.
# $save: the Save Layout command's name.
# Room: a list item.
help-layout-saved-step-open = Arrange the areas as you want them, then choose { $layout } › { $save }: the Layouts window opens.

# A step: naming the layout.
# $save: the Layouts window's save button.
# $replace: that button's label when the name is taken.
# Room: a list item.
help-layout-saved-step-name = Type a name and choose { $save }. When a layout of that name is saved already, the button reads { $replace }, and the new layout takes the old one's place.

# Restoring a saved layout.
# $layout: the Layout menu's title.
# $restore: the Restore Layout submenu's title.
# $using: the Layouts window's button that puts a layout in place.
# Room: a paragraph.
help-layout-saved-restore-para = A saved layout comes back when you choose it in { $layout } › { $restore }, or choose { $using } beside it in the Layouts window.

# A heading of the page.
# Room: a heading.
help-layout-saved-window-heading = The Layouts window

# The Name field.
# Room: a table cell.
help-layout-saved-window-name = The name to save the current layout under, which is also the name an export writes into the file.

# The Import button.
# Room: a table cell.
help-layout-saved-window-import = Reads a layout file, adds it to the list and puts it in place.

# The Export current layout button.
# Room: a table cell.
help-layout-saved-window-export = Writes the layout on screen to a file.

# The Use layout button.
# Room: a table cell.
help-layout-saved-window-use = Puts that layout in place.

# The Export button of a saved layout.
# Room: a table cell.
help-layout-saved-window-export-one = Writes that layout to a file.

# The Delete button of a saved layout.
# Room: a table cell.
help-layout-saved-window-delete = Removes the layout from the list; the notice that says so carries an Undo button that puts it back.

# A heading of the page.
# Room: a heading.
help-layout-saved-holds-heading = What a layout holds

# What a layout holds.
# Room: a paragraph.
help-layout-saved-holds = A layout holds the areas and their sizes, which of them have a fixed size, the panel each shows with its settings (a board's layers, a chart's measure), and any background an area has of its own.

# What a layout does not hold.
# Room: a paragraph.
help-layout-saved-holds-not = A layout does not hold the theme, which is a setting, nor the windows of their own, nor which area is maximized: a layout always comes back with every area in view.

# A heading of the page.
# Room: a heading.
help-layout-saved-files-heading = Layout files

# The Export Layout command.
# Room: a table cell.
help-layout-saved-export-text = Writes the layout on screen to a file, to keep or to give to someone.

# The Import Layout command.
# Room: a table cell.
help-layout-saved-import-text = Reads a layout file, keeps it among the saved layouts and puts it in place; a name that is taken gets a number after it. The file must be a layout exported from Tavro.AI and smaller than 1 MB.

# A heading of the page.
# Room: a heading.
help-layout-saved-reset-heading = Starting over

# Reset Layout.
# $reset: the Reset Layout command's name.
# Room: a paragraph.
help-layout-saved-reset-para = { $reset } puts the main window's areas back as the experience chosen in Settings › General lays them out.

# The standard layouts.
# $layout: the Layout menu's title.
# $standard: the Standard Layout submenu's title.
# $simple: the Simple layout's name.
# $advanced: the Advanced layout's name.
# $developer: the Developer layout's name.
# $reset: the Reset Layout command's name.
# Room: a paragraph.
help-layout-saved-experiences-para = To try another experience, choose { $layout } › { $standard } › { $simple }, { $advanced } or { $developer }. Its panels take the place of the current ones, and it becomes the experience that { $reset } puts back. Where you have arranged the panels and not saved them, a question comes first, offering to save them under a name, to switch without saving, or to cancel.

# A caution: Reset Layout asks nothing.
# $reset: the Reset Layout command's name.
# $undo: the Undo command's name.
# Room: a callout.
help-layout-saved-reset-caution = { $reset } asks nothing first, but { $undo } brings the old layout back. Saving a layout before a reset keeps it for later.

## Themes and backgrounds

# The lead of the page on themes.
# Room: a paragraph.
help-layout-themes-lead = An interface theme sets the colors of everything around the board. Behind it, the window and each panel can have a color or a picture of their own.

# Where themes are chosen.
# $window: the Settings window's title.
# $settings: the Settings command's menu place.
# $key: that command's key, or its menu place when it has none.
# $tab: the Theme tab's name.
# Room: a paragraph.
help-layout-themes-where = Open the { $window } window from { $settings } or with { $key } and choose themes and backgrounds on its { $tab } tab. Resting the pointer on a choice in a list shows it on the whole window at once; nothing changes until a click, and every change lasts from the moment it is made.

# A heading of the page.
# Room: a heading.
help-layout-themes-interface-heading = Interface

# The Dark theme.
# Room: a table cell.
help-layout-themes-blender-dark = Dark grays with a blue accent. The theme you start with.

# The Midnight theme.
# Room: a table cell.
help-layout-themes-midnight = Dark blue-grays.

# The Light theme.
# Room: a table cell.
help-layout-themes-light = Light grays. The chart and its strips stay on a dark ground, so that their colors read the same.

# The High contrast theme.
# Room: a table cell.
help-layout-themes-high-contrast = Black and white with strong edges, for the most contrast.

# The accent color.
# $custom: the Custom box's label.
# Room: a table cell.
help-layout-themes-accent = The color of lit buttons, of the row under the pointer in a menu and of the previews while an area is split or moved. With { $custom } ticked, a color of your own replaces the theme's.

# A heading of the page.
# Room: a heading.
help-layout-themes-backgrounds-heading = Backgrounds

# A caption of the backgrounds figure: one miniature window.
# $name: the name of its window background.
# $percent: how much of that background the panels cover, a whole percentage.
# Room: a figure caption under a miniature, a few words.
help-layout-themes-cell = { $name }, panels covering { $percent }%

# The window background.
# Room: a table cell.
help-layout-themes-window-text = What lies behind every area and shows in the gaps between them.

# The panels' background.
# Room: a table cell.
help-layout-themes-panels-text = What every panel is drawn on, unless the panel has a background of its own.

# The panel opacity.
# Room: a table cell.
help-layout-themes-opacity-text = How much of the window's background each panel covers. A lower value lets a picture behind the window show through the panels.

# The choices of a background.
# $tile: the Tile box's label.
# Room: a paragraph.
help-layout-themes-choices = Each of these is a color (the theme's own shade, one of five others, or one you pick) or a picture from a file of your own. A picture covers the area, or, with { $tile } ticked, repeats at its own size.

# A heading of the page.
# Room: a heading.
help-layout-themes-area-heading = One panel's background

# A step: opening an area's background menu.
# $theme: the Theme submenu's name.
# $background: the Background submenu's name.
# Room: a list item.
help-layout-themes-area-open = Right-click the area and choose { $theme } › { $background }.

# A step: trying the rows.
# Room: a list item.
help-layout-themes-area-rest = Rest the pointer on the rows: the area shows each one as the pointer passes.

# A step: choosing.
# $tile: the Tile box's label.
# $opacity: the Opacity row's label.
# Room: a list item.
help-layout-themes-area-click = Click the one you want; { $tile } and { $opacity } at the foot of the menu change it further.

# Going back to the shared background.
# $default: the Panel Default row's label.
# Room: a paragraph.
help-layout-themes-area-default = { $default } gives the area back the background that every panel shares. Saved layouts hold an area's own background.

# A caution: board looks are shared.
# $board: the Board row's label.
# $stones: the Stones row's label.
# $margin: the Margin row's label.
# Room: a callout.
help-layout-themes-board = On a board, { $board } and { $stones } in the same Theme menu change every board, not only this one: they are the same settings as on the Theme tab. { $margin }, under them, is this board's alone.
