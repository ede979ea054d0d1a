/*
 * Rebuilds the nodes each frame and hands default-action requests from one frame to the next. The
 * nodes sit in a vector in adding order, with a map from id to position beside it, so the two must
 * change together.
 */
#include "app/app/reader_state.h"

#include <algorithm>
#include <utility>

namespace tavro::app {

void ReaderState::begin_frame() {
  nodes_.clear();
  index_.clear();
  // A request is seen for one frame only: the next call overwrites now_.
  now_ = std::move(asked_);
  asked_.clear();
}

void ReaderState::add(ReaderNode node) {
  if (auto it = index_.find(node.id); it != index_.end()) {
    // The replacement keeps the old node's place, so the stored position stays right.
    nodes_[it->second] = std::move(node);
    return;
  }
  index_.emplace(node.id, nodes_.size());
  nodes_.push_back(std::move(node));
}

// The pointer holds only until the next add or begin_frame.
const ReaderNode* ReaderState::find(std::uint32_t id) const {
  const auto it = index_.find(id);
  return it == index_.end() ? nullptr : &nodes_[it->second];
}

const ReaderNode* ReaderState::find(ReaderRole role, std::string_view name) const {
  const auto it = std::find_if(nodes_.begin(), nodes_.end(), [&](const ReaderNode& n) {
    return n.role == role && n.name == name;
  });
  return it == nodes_.end() ? nullptr : &*it;
}

std::size_t ReaderState::count(ReaderRole role) const {
  return static_cast<std::size_t>(std::count_if(
      nodes_.begin(), nodes_.end(), [&](const ReaderNode& n) { return n.role == role; }));
}

bool ReaderState::default_action_asked(std::uint32_t id) const {
  return std::find(now_.begin(), now_.end(), id) != now_.end();
}

}  // namespace tavro::app
