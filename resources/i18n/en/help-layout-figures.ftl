### Scenes: help
### The step captions of the animated figures of the chapter Customizing your layout, shown under
### each figure's miniature window one step at a time, and the title of a window of its own in
### the figures.

## An area's panel chosen from its menu

# Room: a caption line under a figure.
help-layout-areas-menu-open = Right-click anywhere in an area to open its menu.
# $panel: the Panel submenu's name.
# Room: a caption line under a figure.
help-layout-areas-menu-panel = Point at { $panel }: the dot marks the panel the area shows now.
# Room: a caption line under a figure.
help-layout-areas-menu-chosen = Click a panel, and the area shows it.

## Splitting from the menu

# $area: the Area submenu's name. $split: the Split Left/Right command's name.
# Room: a caption line under a figure.
help-layout-split-command-choose = Right-click the area, then choose { $area } › { $split }.
# Room: a caption line under a figure.
help-layout-split-command-follow = The lit half follows the pointer: it shows where the new area goes.
# Room: a caption line under a figure.
help-layout-split-command-click = Click, and the area splits there.

## Dragging a corner

# Room: a caption line under a figure.
help-layout-corner-grip = Rest the pointer in an area's corner until the grip shows, then press.
# Room: a caption line under a figure.
help-layout-corner-dock = Drag into another area: the lit part is where the panel will go.
# Room: a caption line under a figure.
help-layout-corner-dock-edge = Close to the window's edge the panel docks along the whole edge.
# Room: a caption line under a figure.
help-layout-corner-dock-release = Let go: the panel moves there and its old area closes.

## Joining

# $key: the Shift key.
# Room: a caption line under a figure.
help-layout-join-band = Hold { $key } and drag just over the shared edge: the darkened neighbour will be taken over.
# Room: a caption line under a figure.
help-layout-join-past = Farther in, the drag splits the neighbour instead.
# Room: a caption line under a figure.
help-layout-join-release = Back in the band, let go: the area takes its neighbour's place.

## Keys held while dragging

# $key: the command key (Ctrl, or Cmd on a Mac).
# Room: a caption line under a figure.
help-layout-modifiers-swap = Hold { $key } and drag a corner onto another area.
# Room: a caption line under a figure.
help-layout-modifiers-swapped = Let go, and the two panels trade places.
# $key: the command key. $shift: the Shift key.
# Room: a caption line under a figure.
help-layout-modifiers-pop = Hold { $key } and { $shift } and drag a corner.
# Room: a caption line under a figure.
help-layout-modifiers-opened = Let go, and a copy opens in a window of its own; the area stays.

## Dragging the gap between areas

# Room: a caption line under a figure.
help-layout-border-point = Point at the gap between two areas: the pointer becomes a double arrow.
# Room: a caption line under a figure.
help-layout-border-drag = Drag the gap to share the room differently.
# Room: a caption line under a figure.
help-layout-border-other = Every gap moves the same way, across or up and down.

## Fixed Size

# Room: a caption line under a figure.
help-layout-fixed-narrow = As the window narrows, the outlined areas keep their size; the others share what is lost.
# $controls: the Move Controls panel's title.
# Room: a caption line under a figure.
help-layout-fixed-short = As it gets shorter, the players and { $controls } keep their height.

## Adding and closing areas

# $layout: the Layout menu's title. $area: the Area submenu's name. $add: the Add Right Column command's name.
# Room: a caption line under a figure.
help-layout-add-column = { $layout } › { $area } › { $add } opens a blank column along the right edge.
# $area: the Area submenu's name. $close: the Close Area command's name.
# Room: a caption line under a figure.
help-layout-close-area = Right-click an area and choose { $area } › { $close }: its neighbours take the room.

## Maximize Area and Focus Mode

# $key: the Maximize Area command's key, or its menu place when it has none.
# Room: a caption line under a figure.
help-layout-maximize-on = Rest the pointer on an area and press { $key }: the area fills the window.
# $key: the Focus Mode command's key, or its menu place when it has none.
# Room: a caption line under a figure.
help-layout-maximize-focus = Over a board, { $key } does the same and hides the menu bar too.
# Room: a caption line under a figure.
help-layout-maximize-back = The same command again brings the other areas back.
# Room: a caption line under a figure.
help-layout-maximize-focus-back = The same command again brings the menu bar and the areas back.

## A copy in a window of its own

# $area: the Area submenu's name. $duplicate: the Duplicate Area into New Window command's name.
# Room: a caption line under a figure.
help-layout-duplicate-choose = Right-click an area and choose { $area } › { $duplicate }.
# Room: a caption line under a figure.
help-layout-duplicate-opens = A window of its own opens with a copy; the area stays where it was.
# Room: a caption line under a figure.
help-layout-duplicate-own = The new window has areas of its own: split and change them as in the main window.

## Saved layouts

# $layout: the Layout menu's title. $save: the Save Layout command's name.
# Room: a caption line under a figure.
help-layout-saved-open = Choose { $layout } › { $save }.
# The name typed in the saved-layouts figure.
# Room: a short name in a text box.
help-layout-saved-sample-name = Study
# $save: the Layouts window's save button.
# Room: a caption line under a figure.
help-layout-saved-name = Type a name and click { $save }.
# $layout: the Layout menu's title. $reset: the Reset Layout command's name.
# Room: a caption line under a figure.
help-layout-saved-reset = { $layout } › { $reset } goes back to the standard layout.
# $layout: the Layout menu's title. $restore: the Restore Layout submenu's title.
# Room: a caption line under a figure.
help-layout-saved-restore = { $layout } › { $restore } brings the saved one back.

## An area's own background

# $theme: the Theme submenu's name. $background: the Background submenu's name.
# Room: a caption line under a figure.
help-layout-area-background-open = Right-click an area and open { $theme } › { $background }.
# Room: a caption line under a figure.
help-layout-area-background-preview = Resting on a row shows it in the area.
# Room: a caption line under a figure.
help-layout-area-background-keep = Click to keep it; the other areas keep theirs.

## Windows of their own in the figures

# $panels: the titles of the window's panels, joined by commas.
# Room: a small window title.
help-layout-popout-title = { $panels }
