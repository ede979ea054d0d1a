#pragma once
// ui/frame/scenes.h: the documented scenes of `--screenshots` and the driver that photographs
// them.
//
// The frame drives a small state machine: it puts the client into each documented scene in turn,
// waits five frames, asks the window for a screenshot, writes it as "<scene>.png" into the output
// folder and, after the last scene, closes the window. The client says which scenes it can draw;
// the others are left out (the list grows with every panel).

#include <array>
#include <cstdint>
#include <filesystem>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "ui/toolkit/context.h"

namespace tavro::ui::frame {

inline constexpr std::size_t SCENE_COUNT = 35;
inline constexpr std::array<std::string_view, SCENE_COUNT> SCENE_NAMES{"main",
                                                                       "menus-file",
                                                                       "menus-edit",
                                                                       "menus-view",
                                                                       "menus-layout",
                                                                       "menus-game",
                                                                       "menus-go",
                                                                       "menus-analysis",
                                                                       "menus-mode",
                                                                       "menus-help",
                                                                       "settings-general",
                                                                       "settings-analysis",
                                                                       "settings-theme",
                                                                       "settings-display",
                                                                       "settings-keys",
                                                                       "katago",
                                                                       "engine-setup-engine",
                                                                       "engine-setup-model",
                                                                       "first-run",
                                                                       "welcome",
                                                                       "install-progress",
                                                                       "install-failed",
                                                                       "game-info",
                                                                       "open-from-server",
                                                                       "file-browser",
                                                                       "layouts",
                                                                       "shortcuts",
                                                                       "reanalyze",
                                                                       "score",
                                                                       "engine-status",
                                                                       "logs",
                                                                       "credits",
                                                                       "feedback",
                                                                       "translate",
                                                                       "help"};
inline constexpr std::uint8_t SCENE_MAIN = 0;
inline constexpr std::uint8_t SCENE_LOGS = 30;

namespace scenes {
// The folder joined with the scene's name and ".png".
std::filesystem::path png_path(const std::filesystem::path& folder, std::size_t scene);
// Writes the picture as an 8-bit RGBA PNG, replacing an existing file; the error text otherwise.
std::optional<std::string> write_png(const toolkit::Picture& picture,
                                     const std::filesystem::path& path);
}  // namespace scenes

// What the driver asks of the program in the documented-scene mode.
class SceneHost {
 public:
  virtual ~SceneHost() = default;
  // Whether the program can draw this scene yet.
  virtual bool has_scene(std::uint8_t scene) const = 0;
  virtual void enter_scene(toolkit::Context& ui, std::uint8_t scene) = 0;
  virtual void leave_scene(toolkit::Context& ui, std::uint8_t scene) = 0;
  // The one-time preparation before the first picture.
  virtual void stage_offer(toolkit::Context& ui) = 0;
};

class SceneDriver {
 public:
  enum class State : std::uint8_t { Setup, Shoot, Collect, Done };

  explicit SceneDriver(std::filesystem::path folder) : folder_(std::move(folder)) {}
  // One frame's step, before the frame is drawn.
  void step(toolkit::Context& ui, SceneHost& host);

  [[nodiscard]] State state() const { return state_; }
  [[nodiscard]] std::optional<std::uint8_t> scene() const { return scene_; }
  [[nodiscard]] const std::vector<std::filesystem::path>& written() const { return written_; }
  // The callback the screenshot command carries (fills the picture slot).
  toolkit::ScreenshotCallback callback(toolkit::Context& ui);

 private:
  std::optional<std::uint8_t> next_scene(SceneHost& host, int after) const;

  struct Slot {
    std::mutex mutex;
    std::optional<toolkit::Picture> picture;
  };
  std::filesystem::path folder_;
  State state_ = State::Setup;
  std::uint32_t wait_ = 0;
  std::optional<std::uint8_t> scene_;
  std::shared_ptr<Slot> slot_ = std::make_shared<Slot>();
  std::vector<std::filesystem::path> written_;
};

}  // namespace tavro::ui::frame
