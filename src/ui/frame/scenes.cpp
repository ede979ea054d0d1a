/*
 * Walks the program through its scenes, saves a screenshot of each as a PNG file and then closes
 * the window. SceneDriver::step is a state machine that moves a little on each call: Setup creates
 * the folder, Shoot asks for a picture, and Collect waits for it, writes it and goes on to the
 * next scene or to Done. The picture comes back through a callback, which leaves it in a slot
 * shared with step under a mutex.
 */
#include "ui/frame/scenes.h"

#include <fmt/format.h>
#include <png.h>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <limits>

#include "base/log.h"

namespace tavro::ui::frame {
namespace {
constexpr std::string_view SCENES_TARGET = "tavro_app::app::frame";
}  // namespace

namespace scenes {

// A scene number past the end of the name table gives scene.png and never indexes the table.
std::filesystem::path png_path(const std::filesystem::path& folder, std::size_t scene) {
  return folder / fmt::format("{}.png", scene < SCENE_COUNT ? SCENE_NAMES[scene] : "scene");
}

std::optional<std::string> write_png(const toolkit::Picture& picture,
                                     const std::filesystem::path& path) {
  // Four bytes per pixel, computed in 64 bits: 1500 by 950 makes rows of 6000 bytes and 5700000
  // bytes in all.
  const std::uint64_t row = std::uint64_t{picture.width} * 4;
  if (picture.width != 0 && row / 4 != picture.width)
    return "the screenshot's size does not match its pixels";
  // Tested by division, because row * height could wrap around and let a buffer that is too short
  // pass the next test.
  if (picture.height != 0 && row > std::numeric_limits<std::uint64_t>::max() / picture.height) {
    return "the screenshot's size does not match its pixels";
  }
  if (picture.rgba.size() < row * picture.height || picture.width == 0 || picture.height == 0) {
    return "the screenshot's size does not match its pixels";
  }
  png_image image{};
  image.version = PNG_IMAGE_VERSION;
  image.width = picture.width;
  image.height = picture.height;
  image.format = PNG_FORMAT_RGBA;
  // A row stride of 0 tells libpng that the rows are tightly packed, as the size test above
  // assumes.
  if (png_image_write_to_file(&image, path.c_str(), 0, picture.rgba.data(), 0, nullptr) == 0) {
    std::string why = image.message[0] != 0 ? image.message : std::strerror(errno);
    png_image_free(&image);
    return fmt::format("{}: {}", path.string(), why);
  }
  return std::nullopt;
}

}  // namespace scenes

toolkit::ScreenshotCallback SceneDriver::callback(toolkit::Context& ui) {
  // The callback shares ownership of the slot, so the slot lasts as long as the callback does. The
  // context is held by a bare pointer and must still exist when the picture arrives.
  std::shared_ptr<Slot> slot = slot_;
  toolkit::Context* context = &ui;
  return [slot, context](toolkit::Picture picture) {
    {
      std::lock_guard lock(slot->mutex);
      slot->picture = std::move(picture);
    }
    context->request_repaint();
  };
}

// Searches upwards only and skips the scenes the host lacks, so the walk comes to an end without
// repeating one.
std::optional<std::uint8_t> SceneDriver::next_scene(SceneHost& host, int after) const {
  for (int s = after + 1; s < static_cast<int>(SCENE_COUNT); ++s) {
    if (host.has_scene(static_cast<std::uint8_t>(s))) return static_cast<std::uint8_t>(s);
  }
  return std::nullopt;
}

void SceneDriver::step(toolkit::Context& ui, SceneHost& host) {
  // The waits count calls of step, so a repaint is requested in every state; an idle window could
  // otherwise stop drawing and leave wait_ where it is.
  ui.request_repaint();
  switch (state_) {
    case State::Setup:
      if (wait_ > 0) {
        --wait_;
        break;
      }
      {
        std::error_code ec;
        std::filesystem::create_directories(folder_, ec);
        if (ec)
          base::log::error(SCENES_TARGET,
                           fmt::format("could not create {}: {}", folder_.string(), ec.message()));
      }
      host.stage_offer(ui);
      scene_ = SCENE_MAIN;
      state_ = State::Shoot;
      // Shoot uses up five calls counting this down to 0 and asks for the picture on the sixth.
      wait_ = 5;
      break;
    case State::Shoot:
      if (wait_ > 0) {
        --wait_;
        break;
      }
      {
        // Drops a picture left over from before, so that Collect cannot save it under this scene's
        // name.
        std::lock_guard lock(slot_->mutex);
        slot_->picture.reset();
      }
      ui.push_command(toolkit::command::Screenshot{callback(ui)});
      state_ = State::Collect;
      break;
    case State::Collect: {
      std::optional<toolkit::Picture> picture;
      {
        std::lock_guard lock(slot_->mutex);
        picture = std::move(slot_->picture);
        // Moving from an optional leaves it holding a moved-from value, so the slot has to be
        // emptied explicitly.
        slot_->picture.reset();
      }
      if (!picture) break;
      const auto path = scenes::png_path(folder_, *scene_);
      if (auto error = scenes::write_png(*picture, path)) {
        base::log::error(SCENES_TARGET,
                         fmt::format("could not write {}: {}", path.string(), *error));
      } else {
        base::log::info(SCENES_TARGET, fmt::format("wrote {}", path.string()));
        written_.push_back(path);
      }
      // Reached after a failed write too, so one file that cannot be written does not stop the
      // remaining scenes.
      host.leave_scene(ui, *scene_);
      if (auto next = next_scene(host, *scene_)) {
        scene_ = *next;
        host.enter_scene(ui, *scene_);
        state_ = State::Shoot;
      } else {
        ui.push_command(toolkit::command::Close{});
        state_ = State::Done;
      }
      wait_ = 5;
      break;
    }
    case State::Done:
      break;
  }
}

}  // namespace tavro::ui::frame
