# The floors of src/, lowest first: a folder's library may link only libraries of the floors
# below its own (cmake/Tavro.cmake checks it when configuring; src/README.md draws them).
set(TAVRO_FLOORS
  # ground: values, files, text, JSON
  "base"
  # components: the game model, counting, the system libraries opened on first use, web addresses
  # and HTTP; then the process's runtime, the settings file (its service addresses read by the URL
  # parser) and messages
  "game goscorer late_libs net"
  "i18n runtime settings"
  "docking engine keymap sgf platform/clipboard platform/crash_report platform/dialogs platform/session_end platform/single_instance"
  "notices provision review servers thumbnailer"
  "contribute"
  "services"
  # error wording
  "describe"
  # the application without a screen; the Settings window's pages first, which the manual quotes
  "app/settings_form"
  "app/engine_setup app/files app/notice_board app/screensaver app/tree_layout help"
  "app/analysis app/forms app/go_servers app/startup app/training"
  "app/engine_room app/install_flow app/session app/updates"
  "app/board app/engine_window"
  # the command table's rows, as the rooms above take them
  "app/actions"
  "app/feedback app/file_browser app/documents app/findings app/layout app/modes app/panels app/questions app/settings_window"
  "app/preferences"
  "app/core"
  "app/harness"
  # the interface toolkit: the one place that includes ImGui, SDL and GL; first how its windows'
  # frames are put on the screen
  "ui/toolkit/present"
  "ui/toolkit"
  # the wash of colour that marks the engine's work, which the status corner and the chart share
  "ui/activity"
  # what draws
  "ui/atspi ui/dock ui/fields ui/fonts ui/frame ui/graph ui/install ui/status ui/widgets ui/window_kit"
  "ui/board ui/chart ui/menus ui/status_draw ui/windows/engine_setup ui/windows/logs ui/windows/find_bar ui/windows/reanalyze_form ui/windows/server_form ui/windows/shortcuts" ui/windows/feedback
  "ui/review_panels ui/screensaver ui/windows/browser ui/windows/first_run ui/windows/settings"
  "ui/board_area ui/board_panels"
  # the area panels: what every body is handed, one folder a panel, the registry of bodies
  "ui/panels/kit"
  "ui/panels/blank ui/panels/board ui/panels/candidates ui/panels/chart ui/panels/coach ui/panels/comment ui/panels/engine_stats ui/panels/game_info ui/panels/graph ui/panels/move_controls ui/panels/moves ui/panels/players ui/panels/properties ui/panels/summary ui/panels/tools ui/panels/tree"
  "ui/panels/registry"
  "ui/dock_draw"
  # the manual's figures: their runtime, kit and chapters, drawing real panels on data of their own
  "ui/help_examples"
  # the help window, the auxiliary windows and questions, the welcome screen, the Count window and
  # the shape help popup: a folder each (the find bar is lower: the manual's find figure runs its row)
  "ui/help ui/windows/count ui/windows/credits ui/windows/game_info \
   ui/windows/layouts ui/windows/new_game ui/windows/open_from_server ui/windows/open_from_url \
   ui/windows/questions ui/windows/reanalyze ui/windows/recovery ui/windows/shape_help \
   ui/windows/translate ui/windows/welcome"
  # the frame: passes in order, scenes, start-up client
  "ui/shell"
  "main")

# Headers kept to the folders named: the App to the application and the shell that holds it; the
# Core it wraps only to the application (its headless harness included); the headless App harness
# only to itself (the tests include it from outside src/).
set(TAVRO_PRIVATE_HEADERS
  "app/core/app.h: app ui/shell"
  "app/core/core.h: app"
  "app/core/core_access.h: app"
  "app/harness/harness.h: app/harness")
