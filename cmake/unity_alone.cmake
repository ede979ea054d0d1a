# Sources of the folders compiled a few files at a time (cmake/Tavro.cmake) that are compiled by
# themselves: each has a helper of its own file under a name that another source of its target
# uses too, or calls a function whose name another source overloads.
set(TAVRO_UNITY_ALONE
  src/app/engine_setup/build_rows.cpp
  src/app/engine_setup/hardware_text.cpp
  src/app/updates/update_banner.cpp
  src/ui/board/markup.cpp
  src/ui/board/outline.cpp
  src/ui/board/overlays.cpp
  src/ui/board/paint.cpp
  src/ui/help_examples/layout/scene.cpp
  src/ui/help_examples/panels/analysis.cpp
  src/ui/help_examples/panels/record_more.cpp
  src/ui/help_examples/settings/painters.cpp
  src/ui/windows/settings/settings_backgrounds.cpp
  tests/app/analysis/engine_stats_text_test.cpp
  tests/app/core/engine_restart_test.cpp
  tests/app/core/settings_query_test.cpp
  tests/app/documents/drop_test.cpp
  tests/app/documents/handed_over_test.cpp
  tests/app/documents/links_test.cpp
  tests/app/documents/restore_test.cpp
  tests/app/go_servers/room_test.cpp
  tests/app/layout/table_rows_test.cpp
  tests/app/updates/room_test.cpp
  tests/ui/board/analysis_sheet_test.cpp
  tests/ui/board_area/count_layers_test.cpp
  tests/ui/board_area/draw_drag_test.cpp
  tests/ui/board_area/guess_quiz_test.cpp
  tests/ui/dock/area_gestures_test.cpp
  tests/ui/dock/area_replay_gui_test.cpp
  tests/ui/help/settings_render_test.cpp
  tests/ui/shell/dialog_keys_test.cpp
  tests/ui/shell/frame_keys_test.cpp
  tests/ui/toolkit/paint_runs_test.cpp
  tests/ui/widgets/legend_item_test.cpp
)
