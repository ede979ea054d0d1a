/*
 * Swaps all log layers for a recording one while a LogCapture lives, and lets Debug events
 * through. Events may come from other threads, so the layer's own lock guards the lines and
 * readers get a copy.
 */
#pragma once
// Records the log events of a test.
#include <memory>
#include <mutex>
#include <string>
#include <vector>

#include "base/log.h"

namespace tavro::services::testing {

struct LoggedLine {
  base::log::Level level;
  std::string target;
  std::string message;
};

class LogCapture {
 public:
  LogCapture() : layer_(std::make_shared<Layer>()) {
    base::log::remove_all_layers();
    base::log::set_min_level(base::log::Level::Debug);
    base::log::add_layer(layer_);
  }
  // Leaves no layer and the level at Info, whatever was set before, so two captures must not
  // overlap in time.
  ~LogCapture() {
    base::log::remove_all_layers();
    base::log::set_min_level(base::log::Level::Info);
  }
  std::vector<LoggedLine> lines() {
    std::lock_guard l(layer_->lock);
    return layer_->lines;
  }
  bool contains(const std::string& part) {
    for (auto& l : lines())
      if (l.message.find(part) != std::string::npos) return true;
    return false;
  }

 private:
  struct Layer : base::log::Layer {
    std::mutex lock;
    std::vector<LoggedLine> lines;
    void on_event(const base::log::Event& e) override {
      std::lock_guard l(lock);
      lines.push_back({e.level, std::string(e.target), base::log::message_text(e.fields)});
    }
  };
  std::shared_ptr<Layer> layer_;
};

}  // namespace tavro::services::testing
