### Scenes: main, layouts
### The names of the areas of the main window and of pop-out windows: panel titles and accessible names.

## Panel titles

# The title of an area showing this panel: in the Panel submenu, the area menus and pop-out window titles.
# Room: a short menu row or title.
areas-board = Board

# The title of an area showing this panel: in the Panel submenu, the area menus and pop-out window titles.
# Room: a short menu row or title.
areas-moves = Moves

# The title of an area showing this panel: in the Panel submenu, the area menus and pop-out window titles.
# Room: a short menu row or title.
areas-candidates = Candidates

# The title of an area showing this panel: in the Panel submenu, the area menus and pop-out window titles.
# Room: a short menu row or title.
areas-comment = Comment

# The title of an area showing this panel: in the Panel submenu, the area menus and pop-out window titles.
# Room: a short menu row or title.
areas-tree = Tree

# The title of an area showing this panel: in the Panel submenu, the area menus and pop-out window titles.
# Room: a short menu row or title.
areas-chart = Chart

# The title of an area showing this panel: in the Panel submenu, the area menus and pop-out window titles.
# Room: a short menu row or title.
areas-graph-force = Foresight Nodes

# The title of an area showing this panel: in the Panel submenu, the area menus and pop-out window titles.
# Room: a short menu row or title.
areas-graph-layered = Foresight Graph

# The title of an area showing this panel: in the Panel submenu, the area menus and pop-out window titles.
# Room: a short menu row or title.
areas-graph-radial = Foresight Ring

# The title of an area showing this panel: in the Panel submenu, the area menus and pop-out window titles.
# Room: a short menu row or title.
areas-graph-board = Foresight Board

# The title of an area showing this panel: in the Panel submenu, the area menus and pop-out window titles.
# Room: a short menu row or title.
areas-tools = Tools

# The title of an area showing this panel: in the Panel submenu, the area menus and pop-out window titles.
# Room: a short menu row or title.
areas-summary = Summary

# The title of an area showing this panel: in the Panel submenu, the area menus and pop-out window titles.
# Room: a short menu row or title.
areas-properties = SGF Properties

# The title of an area showing this panel: in the Panel submenu, the area menus and pop-out window titles.
# Room: a short menu row or title.
areas-game-info = Game Info

# The title of an area showing this panel: in the Panel submenu, the area menus and pop-out window titles.
# Room: a short menu row or title.
areas-engine-stats = Engine Stats

# The title of an area showing this panel: in the Panel submenu, the area menus and pop-out window titles.
# Room: a short menu row or title.
areas-move-controls = Move Controls

# The title of an area showing this panel: in the Panel submenu, the area menus and pop-out window titles.
# Room: a short menu row or title.
areas-players = Players

# The title of an area showing this panel: in the Panel submenu, the area menus and pop-out window titles.
# Room: a short menu row or title.
areas-blank = Blank

## Accessible names

# The accessible name of an area's body, by which a screen reader or an automation tool finds it.
# $editor: the id of the panel the area shows (board, moves, graph_force, game_info, ...); any other id reads as the blank panel.
# Room: not shown on screen.
areas-area-label = { $editor ->
    [board] Board area
    [moves] Moves area
    [candidates] Candidates area
    [comment] Comment area
    [tree] Tree area
    [chart] Chart area
    [graph_force] Foresight Nodes area
    [graph_layered] Foresight Graph area
    [graph_radial] Foresight Ring area
    [graph_board] Foresight Board area
    [coach] Coach area
    [tools] Tools area
    [summary] Summary area
    [properties] SGF Properties area
    [game_info] Game Info area
    [engine_stats] Engine Stats area
    [move_controls] Move Controls area
    [players] Players area
   *[other] Blank area
}

# The accessible name of a handle the GUI toolkit draws on windows and side panels.
# Room: not shown on screen.
areas-window-close = Close window

# The accessible name of a handle the GUI toolkit draws on windows and side panels.
# Room: not shown on screen.
areas-panel-resize = Resize panel

# The accessible name of a handle the GUI toolkit draws on windows and side panels.
# Room: not shown on screen.
areas-window-resize-top = Resize window top edge

# The accessible name of a handle the GUI toolkit draws on windows and side panels.
# Room: not shown on screen.
areas-window-resize-left = Resize window left edge

# The accessible name of a handle the GUI toolkit draws on windows and side panels.
# Room: not shown on screen.
areas-window-resize-right = Resize window right edge

# The accessible name of a handle the GUI toolkit draws on windows and side panels.
# Room: not shown on screen.
areas-window-resize-bottom = Resize window bottom edge

# The accessible name of a handle the GUI toolkit draws on windows and side panels.
# Room: not shown on screen.
areas-window-resize-top-left = Resize window top-left corner

# The accessible name of a handle the GUI toolkit draws on windows and side panels.
# Room: not shown on screen.
areas-window-resize-top-right = Resize window top-right corner

# The accessible name of a handle the GUI toolkit draws on windows and side panels.
# Room: not shown on screen.
areas-window-resize-bottom-left = Resize window bottom-left corner

# The accessible name of a handle the GUI toolkit draws on windows and side panels.
# Room: not shown on screen.
areas-window-resize-bottom-right = Resize window bottom-right corner

## Maximized area

# The button at the top right of the window while one area is maximized; it brings every area back.
# Room: a small button.
areas-restore = Show all areas

# The tooltip of the "Show all areas" button when no key is bound to Maximize Area.
# Room: a tooltip.
areas-restore-tip = Bring back every area of the window

# The tooltip of the "Show all areas" button; $key is the key bound to Maximize Area.
# Room: a tooltip.
areas-restore-tip-key = Bring back every area of the window ({ $key })

## Area menu

# The last row of every area's right-click menu: opens the help window on this panel's page.
# Room: a menu row.
areas-menu-help = Help on This Panel
    .tooltip = Open the help page about this kind of panel

## Background pictures

# A notice when a background picture cannot be shown; $path is the picture's file.
# Room: a notice of one or two lines.
areas-background-failed = The background picture { $path } cannot be shown: { $reason ->
    [not-a-file] it is not a regular file
    [too-large] the file is larger than 64 MB
    [undecodable] it is not a PNG or JPEG picture, or it is damaged
    [too-big] the picture is too large to show
   *[unreadable] the file cannot be read
}

## The Focus Mode hint

# The hint at the top of the window as Focus Mode starts. $key: the Focus Mode key, such as Ctrl+Shift+F.
# Room: one line at the top of the window.
areas-focus-hint = Focus Mode — press { $key } or Esc to leave

# The same hint when Focus Mode has no key of its own.
# Room: one line at the top of the window.
areas-focus-hint-esc = Focus Mode — press Esc to leave
