#pragma once
// app/core/scene_samples.h: the documented scenes' set-ups that store sample data in the App: the
// engine set-up scenes' catalogues and device report (the Engine & Model window on a tab, the
// First Run prompt, the install overlay downloading and after a failure) and the open-from-server
// scene's cache of three followed players. Each set-up has its tear-down, which takes the samples
// away again.
//
// For the App's own folder: the shell reaches these through command::StageScene (scenes.h).
//
//   scenes::open_engine_setup(app, 1);   // the Model tab over five sample models
#include <cstdint>

namespace tavro::app::core {
class Core;
class Inside;  // app/core/core_access.h
}  // namespace tavro::app::core

namespace tavro::app::core::scenes {

// Engine & Model on tab `tab` (0 Engine, 1 Model) over sample builds, five models, two GPUs and
// the OpenCL build in use; closing the window takes the samples away.
void open_engine_setup(Inside app, std::uint8_t tab);
void close_engine_setup(Inside app);
// The First Run prompt over the same samples (a plan with vendor licences); closed without an
// answer.
void open_first_run(Inside app);
void close_first_run(Inside app);
// The install overlay of First Run's plan downloading the model, or after a failed download;
// `close_install_overlay` puts the flow back to idle.
void open_install_progress(Inside app);
void open_install_failed(Inside app);
void close_install_overlay(Inside app);
// Open from Server over a sample cache of three followed players (one with two new games, one
// whose list failed), the third selected with its dated and ranked games.
void open_server_window(Inside app);
void close_server_window(Inside app);

}  // namespace tavro::app::core::scenes
