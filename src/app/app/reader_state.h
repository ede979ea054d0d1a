#pragma once
// app/app/reader_state.h: what the board areas tell a screen reader, kept in the App's state set
// (app.state<ReaderState>()). The drawn board says nothing to a reader, so each frame the board
// areas describe themselves here as nodes: a grid per board with its rows, a cell per point and a
// status line; a reader bridge (and the tests) reads them and asks a cell for its default action,
// which the board takes as a click in the next frame. While nobody listens only the grid is kept.
//
//   app.update_state<ReaderState>([](ReaderState& r) { r.request_default_action(cell); });
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

namespace tavro::app {

enum class ReaderRole : std::uint8_t { Grid, Row, Cell, Status };

struct ReaderBounds {
  float min_x = 0, min_y = 0, max_x = 0, max_y = 0;
  friend bool operator==(const ReaderBounds&, const ReaderBounds&) = default;
};

struct ReaderNode {
  std::uint32_t id = 0;
  ReaderRole role = ReaderRole::Grid;
  std::string name;
  std::string description;
  ReaderBounds bounds;
  std::uint32_t parent = 0;
  bool live_polite = false;  // read out when its text changes, without interrupting
  // A grid gives its size, a cell its place in it.
  std::optional<std::uint32_t> row_count, column_count;
  std::optional<std::uint32_t> row_index, column_index;
};

class ReaderState {
 public:
  // Whether a screen reader listens; without one the rows and cells are not built.
  bool listening = false;

  // The start of a frame: the nodes go, the actions asked since the last frame become this
  // frame's.
  void begin_frame();
  // Adds a node, or replaces the one of the same id.
  void add(ReaderNode node);
  [[nodiscard]] const ReaderNode* find(std::uint32_t id) const;
  // The first node with the role and name.
  [[nodiscard]] const ReaderNode* find(ReaderRole role, std::string_view name) const;
  [[nodiscard]] std::size_t count(ReaderRole role) const;
  [[nodiscard]] const std::vector<ReaderNode>& nodes() const { return nodes_; }

  // A reader asks a node for its default action (a cell's: the click); seen in the next frame.
  void request_default_action(std::uint32_t id) { asked_.push_back(id); }
  [[nodiscard]] bool default_action_asked(std::uint32_t id) const;

 private:
  std::vector<ReaderNode> nodes_;
  std::unordered_map<std::uint32_t, std::size_t> index_;
  std::vector<std::uint32_t> asked_;
  std::vector<std::uint32_t> now_;
};

}  // namespace tavro::app
