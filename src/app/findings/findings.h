#pragma once
// app/findings/findings.h: the findings room of the App: the findings filter in force (with the
// record of the last jump a filter change made), the findings it keeps on the line on the board
// (kept between frames and made again only when something they are made of changed) and the walk
// over them. One class owns it (`Findings`); the Core keeps it, routes the room's commands to it
// and hands it what it needs of the rest (`Needs`) at each call.
//
// What belongs to other parts stays theirs: the room asks through `Needs` for a node to be
// selected, and reads the session and its document.
//
//   sink.push(app::findings::JumpToFinding{true});   // the position before the next finding
//   const auto& f = view.modes().findings.line();    // as the frame's refresh left them
#include <cstddef>
#include <cstdint>
#include <functional>
#include <optional>
#include <variant>
#include <vector>

#include "app/session/document.h"
#include "app/session/session.h"
#include "game/node.h"
#include "review/findings_by_place.h"
#include "review/findings_filter.h"
#include "review/findings_list.h"

namespace tavro::app::findings {

// The findings the filter keeps on the line through the session's current node (root first,
// first children below it), in line order.
std::vector<review::Finding> filtered_line_findings(const session::AnalysisSession& session,
                                                    const review::FindingsFilter& filter);

// The line through the current node and its findings under the filter, with the key they were
// made from. Made again only when the line, the game, the stored analysis, the classes or the
// filter changed. The findings each move could make are kept by place: after answers only the
// places they changed are read again (`updates`), after anything else every place (`builds`).
struct LineFindings {
  std::vector<game::NodeKey> line;
  std::optional<std::size_t> current;  // the current node's index on the line
  std::vector<review::Finding> findings;
  std::vector<game::NodeKey> nodes;  // the findings' nodes, in line order
  bool known = false;                // every position of the line has the engine's figures
  review::FindingsByPlace places;
  std::uint64_t builds = 0;
  std::uint64_t updates = 0;

  // The key.
  std::uint64_t document = ~0ULL, changes = ~0ULL, analysis = ~0ULL;
  game::NodeKey at;
  session::AnalysisConfig config;
  review::FindingsFilter filter;
};

// The findings filter in force, with the record of the last jump a filter change made.
struct FindingsFilterState {
  review::FindingsFilter filter;
  // Where the last filter change jumped from and to; clearing the filter while the board still
  // stands where it landed goes back to `start`.
  std::optional<game::NodeKey> start;
  std::optional<game::NodeKey> landed;
};

// ---- The room's commands --------------------------------------------------------------------
// The position before the next (or the previous) finding of the line under the filter.
struct JumpToFinding {
  bool forward = true;
};
// The position before the line's n-th finding (1-based) under the filter; nothing past the end.
struct GoToFinding {
  std::size_t n = 0;
};
// Another filter in force: the board jumps to the position before its first finding; clearing the
// filter while the board stands where it landed goes back to where the first change started.
struct ApplyFindingsFilter {
  review::FindingsFilter filter;
};
// Before an area panel reads the line's findings: they are brought up to date (made again only
// when something they are made of changed).
struct RefreshLineFindings {};
using Command = std::variant<JumpToFinding, GoToFinding, ApplyFindingsFilter, RefreshLineFindings>;

// What the room is handed at each call.
struct Needs {
  const session::AnalysisSession& session;
  // The open game's record: its id, its analysis revision and the nodes each revision changed.
  const session::Document& document;
  // Makes the node current (as a click on it does).
  std::function<void(game::NodeKey node)> select_node;
};

class Findings {
 public:
  // Carries out one of the room's commands now.
  void apply(const Command& command, const Needs& needs);

  void apply_filter(const review::FindingsFilter& filter, const Needs& needs);
  // Steps land on the position before a finding: the move's own position, with the engine's
  // candidates for it, is what the user looks at.
  void jump(bool forward, const Needs& needs);
  void go_to(std::size_t n, const Needs& needs);
  // Where a jump goes: none when there is no such finding.
  [[nodiscard]] std::optional<game::NodeKey> target(bool forward,
                                                    const session::AnalysisSession& session) const;

  // The line's findings, made again first when something they are made of changed.
  const LineFindings& refresh(const session::AnalysisSession& session,
                              const session::Document& document);
  // The findings the filter keeps on the current line, in line order (made afresh).
  [[nodiscard]] std::vector<review::Finding> line_findings(
      const session::AnalysisSession& session) const {
    return filtered_line_findings(session, filter_.filter);
  }

  // ---- What the view reads -----------------------------------------------------------------
  [[nodiscard]] const FindingsFilterState& filter_state() const { return filter_; }
  [[nodiscard]] const review::FindingsFilter& filter() const { return filter_.filter; }
  // The line's findings as the last refresh left them.
  [[nodiscard]] const LineFindings& line() const { return line_; }
  // For tests: the count of whole builds starts over (so the next refresh builds from scratch).
  void restart_build_count() { line_.builds = 0; }

 private:
  FindingsFilterState filter_;
  LineFindings line_;
};

}  // namespace tavro::app::findings
