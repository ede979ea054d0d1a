/*
 * Carries out edits of the game tree and gives back, for each, the command that undoes it and the
 * node to show next. Game::apply sends a batch to apply_batch and other commands through apply_one
 * to Edit, where std::visit picks the handler by command type. Handlers check first and change
 * afterwards, so a refused command leaves the game as it was. A batch gets the same effect by
 * collecting the inverses of its finished edits and running them backwards through roll_back when
 * a later one is refused. Undoing a deletion attaches the same node key again, so it depends on
 * detached nodes staying live.
 */
#include "game/command.h"

#include <fmt/format.h>

#include <algorithm>
#include <limits>
#include <string_view>
#include <utility>

#include "base/log.h"
#include "base/overloaded.h"
#include "game/game.h"
#include "game/territory_count.h"

namespace tavro::game {

std::string to_string(const CommandError& e) {
  // There is a lambda for each kind of error and no catch-all, so a kind added to the variant does
  // not compile until it has its text here.
  return std::visit(
      base::overloaded{
          [](const command_error::NoSuchNode&) { return std::string("no such node"); },
          [](const command_error::CannotDeleteRoot&) {
            return std::string("cannot delete the root");
          },
          [](const command_error::IllegalMove& m) {
            return fmt::format("illegal move ({})", to_string(m.reason));
          },
          [](const command_error::InvalidShift&) { return std::string("invalid variation shift"); },
          [](const command_error::HasMoves&) {
            return std::string("the board size cannot change while the game has moves");
          },
          [](const command_error::SizeTooLarge&) { return std::string("board larger than 25x25"); },
      },
      e);
}

std::string_view Command::name() const {
  // Indexed by the variant's index, so the names must stand in the order of its alternatives. Too
  // many names do not compile, but too few would only leave empty ones at the end, and a wrong
  // order goes unnoticed.
  static constexpr std::array<std::string_view, std::variant_size_v<CommandVariant>> NAMES{
      "PlayMove",       "AddNode",           "DeleteNode",     "DeleteSiblings", "PromoteLine",
      "ShiftVariation", "SetProperty",       "RemoveProperty", "SetStone",       "SetStones",
      "SetMark",        "SetComment",        "SetDrawings",    "SetTerritory",   "PasteTree",
      "SetGameInfo",    "SetRegions",        "StartFrom",      "Batch",          "AttachNode",
      "AttachNodes",    "RestoreProperties", "SwapRoot",       "Nothing"};
  return NAMES[value.index()];
}

namespace {

// Whether a property of the id is one a node's move or setup (and so the positions from it on)
// or the root's settings are read from; an edit of others only (marks, a comment, names) changes
// no position.
bool sets_position_or_settings(std::string_view id) {
  // SetProperty and RemoveProperty take the short path of replace_properties for ids not in this
  // list, without the root check and without set_properties. A property that comes to affect
  // positions or settings must be added here, or edits of it would leave old positions in use.
  for (std::string_view p : {"B", "W", "AB", "AW", "AE", "PL", "SZ", "RU", "HA", "KM"})
    if (id == p) return true;
  return false;
}

constexpr std::string_view LOG_TARGET = "tavro_game::edit";
constexpr std::size_t AT_END = std::numeric_limits<std::size_t>::max();

std::unexpected<CommandError> refuse(CommandError e) { return std::unexpected(std::move(e)); }
std::unexpected<CommandError> no_such_node() { return refuse(command_error::NoSuchNode{}); }

// Gives children.size() when the key is not among the children.
std::size_t position_in(const std::vector<NodeKey>& children, NodeKey key) {
  return static_cast<std::size_t>(std::find(children.begin(), children.end(), key) -
                                  children.begin());
}

// The marks the count gives one colour: its counted points less the dead stones, plus the dead
// stones (on stones of the board) that are not of that colour; reading order, no repeats.
std::vector<Point> territory_marks(std::span<const Point> dead, const Board& board,
                                   std::span<const Point> counted, Color colour) {
  std::vector<Point> dead_on_stones;
  for (Point p : dead) {
    // contains must come first, since Board::at does not check its point.
    if (board.contains(p) && board.at(p) != 0) dead_on_stones.push_back(p);
  }
  std::vector<Point> out;
  for (Point p : counted) {
    // A dead stone is taken out of the counted points whichever side they belong to, and the next
    // loop alone decides its owner. A dead white stone is thus left out of White's marks and added
    // to Black's.
    if (std::find(dead_on_stones.begin(), dead_on_stones.end(), p) == dead_on_stones.end())
      out.push_back(p);
  }
  for (Point p : dead_on_stones) {
    if (board.at(p) != cell_value(colour)) out.push_back(p);
  }
  // Sorting is also what makes the next step work: std::unique drops only neighbouring duplicates,
  // and `dead` may name a point twice.
  std::sort(out.begin(), out.end(), reading_order_less);
  out.erase(std::unique(out.begin(), out.end()), out.end());
  return out;
}

std::vector<std::string> sgf_points(const std::vector<Point>& points) {
  std::vector<std::string> out;
  out.reserve(points.size());
  for (Point p : points) out.push_back(p.to_sgf());
  return out;
}

}  // namespace

bool Game::roll_back(std::vector<Command> commands) {
  bool all = true;
  // Newest first, because each inverse expects the game exactly as its own edit left it. A refusal
  // does not stop the loop; the remaining inverses are still tried.
  for (auto it = commands.rbegin(); it != commands.rend(); ++it) {
    // Taken before the command is moved from. The view points into the static name table, so it is
    // still valid when the log line is written.
    std::string_view name = it->name();
    auto result = apply(std::move(*it));
    if (!result) {
      // Every command here was built as the inverse of an edit that just succeeded; a refusal
      // means the game no longer matches its own undo data.
      all = false;
      ++rollback_failures_;
      base::log::error(
          LOG_TARGET,
          "an inverse edit was refused while rolling back; the game may be partly changed",
          {base::log::field("command", name),
           base::log::field("error", to_string(result.error()))});
    }
  }
  return all;
}

std::expected<Applied, CommandError> Game::apply(Command command) {
  if (auto* batch = command.get_if<Batch>()) return apply_batch(std::move(*batch));
  return apply_one(std::move(command));
}

std::expected<Applied, CommandError> Game::apply_batch(Batch batch) {
  // A work list: nested batches are spread in place, in order.
  std::vector<Command> work;
  work.reserve(batch.commands.size());
  // Pushed in reverse, because the list is worked from its back: a batch of A, B is stored as B,
  // A, and A is popped first.
  for (auto it = batch.commands.rbegin(); it != batch.commands.rend(); ++it)
    work.push_back(std::move(*it));
  std::vector<Command> inverses;
  NodeKey show = root_;
  while (!work.empty()) {
    Command next = std::move(work.back());
    work.pop_back();
    // An inner batch takes the place of its own entry: A, [B, C], D runs as A, B, C, D. All the
    // edits therefore share one list of inverses, and a refusal of D also undoes B and C.
    if (auto* inner = next.get_if<Batch>()) {
      for (auto it = inner->commands.rbegin(); it != inner->commands.rend(); ++it)
        work.push_back(std::move(*it));
      continue;
    }
    auto result = apply_one(std::move(next));
    if (!result) {
      // The caller gets the refusal that stopped the batch. A failure while rolling back is only
      // logged and counted.
      roll_back(std::move(inverses));
      return std::unexpected(result.error());
    }
    // Edits that changed nothing leave no inverse, so a batch made only of such edits returns
    // Nothing itself. The node to show is still taken from the last command run, or is the root
    // for an empty batch.
    if (!result->inverse.is<Nothing>()) inverses.push_back(std::move(result->inverse));
    show = result->show;
  }
  if (inverses.empty()) return Applied{Nothing{}, show};
  // The undo batch runs front to back, so the last edit's inverse must come first: inverses 1, 2,
  // 3 become 3, 2, 1.
  std::reverse(inverses.begin(), inverses.end());
  return Applied{Batch{std::move(inverses)}, show};
}

// Carries out one edit command other than a batch: one call per kind of command, each returning
// the inverse and the node to show, or the refusal with the game unchanged.
struct Game::Edit {
  using Result = std::expected<Applied, CommandError>;
  Game& g;

  // Property edits: check the new list (root size rules), replace it, and return the old one.
  // `positions` false: the edit changed only properties that set no position nor the root's
  // settings (a stroke of marks is an edit a point, each of them through here).
  Result replace_properties(NodeKey key, PropertyList edited, bool positions = true) {
    if (!positions) {
      // Nothing the positions, the moves read or the root's settings depend on changes.
      PropertyList old = std::exchange(g.node_mut(key).properties, std::move(edited));
      return Applied{RestoreProperties{key, std::move(old)}, key};
    }
    // The check sees the edited list before anything is stored, so a refusal leaves the node
    // untouched.
    if (auto err = g.check_root_change(key, edited)) return refuse(*err);
    // The whole old list is kept, not just the changed property, so one kind of inverse serves all
    // property edits.
    PropertyList old = g.node(key).properties;
    g.set_properties(key, std::move(edited));
    return Applied{RestoreProperties{key, std::move(old)}, key};
  }

  Result operator()(PlayMove& c) {
    if (!g.is_attached(c.parent)) return no_such_node();
    const Move wanted{c.color, c.point};
    // A child with the same colour and point is shown instead of adding a twin. This comes before
    // the legality check, so an illegal move already in the record can still be stepped into.
    for (NodeKey child : g.node(c.parent).children) {
      if (g.node(child).move == wanted) return Applied{Nothing{}, child};
    }
    // Stays empty for a pass, which is not checked for legality and has no position stored for it
    // here.
    std::optional<Board> played;
    if (c.point) {
      auto tried = g.try_move(c.parent, c.color, *c.point);
      if (!tried) return refuse(command_error::IllegalMove{tried.error()});
      played = std::move(*tried);
    }
    NodeKey added = g.add_child(
        c.parent, AT_END, {{std::string(sgf_letter(c.color)), {Move::to_sgf_value(c.point)}}});
    // The checked position is the new node's position: keep it rather than replay it.
    if (played) g.store_position(added, std::move(*played));
    return Applied{DeleteNode{added}, added};
  }

  // Takes the properties as given: unlike PlayMove, it neither looks for an equal child nor tests
  // a move for legality.
  Result operator()(AddNode& c) {
    if (!g.is_attached(c.parent)) return no_such_node();
    NodeKey added = g.add_child(c.parent, AT_END, std::move(c.properties));
    return Applied{DeleteNode{added}, added};
  }

  Result operator()(DeleteNode& c) {
    if (c.node == g.root_) return refuse(command_error::CannotDeleteRoot{});
    if (!g.is_attached(c.node)) return no_such_node();
    // The position among the siblings goes into the inverse so that undo puts the branch back in
    // its old place, not at the end.
    auto [parent, position] = g.detach(c.node);
    return Applied{AttachNode{parent, c.node, static_cast<std::uint32_t>(position)}, parent};
  }

  Result operator()(DeleteSiblings& c) {
    if (!g.is_attached(c.node)) return no_such_node();
    auto parent = g.node(c.node).parent;
    // The root and an only child have no siblings to delete, which counts as success without a
    // change.
    if (!parent || g.node(*parent).children.size() < 2) return Applied{Nothing{}, c.node};
    // A copy, because detach changes the list being walked. The indexes stored are those in this
    // original list: with A, B, C, D and C kept, they are 0 for A, 1 for B and 3 for D.
    std::vector<NodeKey> before = g.node(*parent).children;
    AttachNodes inverse{*parent, {}};
    for (std::size_t i = 0; i < before.size(); ++i) {
      if (before[i] == c.node) continue;
      g.detach(before[i]);
      inverse.children.push_back({static_cast<std::uint32_t>(i), before[i]});
    }
    return Applied{std::move(inverse), c.node};
  }

  Result operator()(PromoteLine& c) {
    if (!g.is_attached(c.node)) return no_such_node();
    std::vector<Command> shifts;
    NodeKey cur = c.node;
    // Climbs to the root and makes each node on the way the first child of its parent, so the line
    // becomes the main one all the way down.
    while (auto parent = g.node(cur).parent) {
      auto& children = g.node_mut(*parent).children;
      std::size_t pos = position_in(children, cur);
      if (pos != 0 && pos < children.size()) {
        children.erase(children.begin() + static_cast<std::ptrdiff_t>(pos));
        children.insert(children.begin(), cur);
        ++g.shapes_;
        // The node now stands at 0, so a shift by its old position takes it back: from position 2
        // the inverse is +2. Each shift concerns a different parent, so their order in the batch
        // does not matter.
        shifts.push_back(ShiftVariation{cur, static_cast<std::int32_t>(pos)});
      }
      cur = *parent;
    }
    if (shifts.empty()) return Applied{Nothing{}, c.node};
    return Applied{Batch{std::move(shifts)}, c.node};
  }

  Result operator()(ShiftVariation& c) {
    if (!g.is_attached(c.node)) return no_such_node();
    if (c.offset == 0) return Applied{Nothing{}, c.node};
    auto parent = g.node(c.node).parent;
    // The lowest 32-bit value is refused because the inverse needs -offset, which would overflow.
    if (!parent || c.offset == std::numeric_limits<std::int32_t>::min())
      return refuse(command_error::InvalidShift{});
    auto& children = g.node_mut(*parent).children;
    std::int64_t pos = static_cast<std::int64_t>(position_in(children, c.node));
    // Worked out in 64 bits, so a large offset cannot overflow before the range test. A target
    // outside the list is refused, not clamped.
    std::int64_t target = pos + c.offset;
    if (target < 0 || target >= static_cast<std::int64_t>(children.size()))
      return refuse(command_error::InvalidShift{});
    // The target is the index after the move, so it is used unchanged once the node is taken out.
    // For B in A, B, C with offset +1, erasing leaves A, C and inserting at 2 gives A, C, B; the
    // inverse is -1.
    children.erase(children.begin() + pos);
    children.insert(children.begin() + target, c.node);
    ++g.shapes_;
    return Applied{ShiftVariation{c.node, -c.offset}, c.node};
  }

  Result operator()(SetProperty& c) {
    if (!g.is_attached(c.node)) return no_such_node();
    // The edit is made on a copy, since replace_properties may still refuse it.
    PropertyList edited = g.node(c.node).properties;
    props::set(edited, c.id, std::move(c.values));
    return replace_properties(c.node, std::move(edited), sets_position_or_settings(c.id));
  }

  Result operator()(RemoveProperty& c) {
    if (!g.is_attached(c.node)) return no_such_node();
    PropertyList edited = g.node(c.node).properties;
    props::remove(edited, c.id);
    return replace_properties(c.node, std::move(edited), sets_position_or_settings(c.id));
  }

  // Handled as a list of one, so single stones and strokes of stones follow the same rules in
  // place_setup.
  Result operator()(SetStone& c) {
    SetupItem item{c.point, c.stone};
    return g.place_setup(c.node, std::span<const SetupItem>(&item, 1));
  }

  Result operator()(SetStones& c) { return g.place_setup(c.node, c.items); }

  Result operator()(SetMark& c) {
    if (!g.is_attached(c.node)) return no_such_node();
    // Marks may lie beyond the board, but not beyond what SGF letters can name.
    if (c.point.x >= 52 || c.point.y >= 52)
      return refuse(command_error::IllegalMove{IllegalMove::OffBoard});
    Markup markup = g.node(c.node).markup();
    // The old entry goes first, so a point carries at most one mark; without a new mark the
    // command just clears the point.
    std::erase_if(markup, [&](const MarkupEntry& e) { return e.point == c.point; });
    if (c.mark) markup.push_back({c.point, *c.mark});
    PropertyList edited = g.node(c.node).properties;
    // All mark properties are dropped and rebuilt from the merged list, because the old mark may
    // sit under a different id than the new one. L is not written again: labels go out as LB.
    for (std::string_view id : {"TR", "SQ", "CR", "MA", "LB", "L"}) props::remove(edited, id);
    struct Shape {
      std::string_view id;
      MarkKind kind;
    };
    for (Shape s : {Shape{"TR", MarkKind::Triangle}, Shape{"SQ", MarkKind::Square},
                    Shape{"CR", MarkKind::Circle}, Shape{"MA", MarkKind::Cross}}) {
      std::vector<std::string> values;
      values.reserve(markup.size());
      for (const auto& e : markup) {
        if (e.mark.kind == s.kind) values.push_back(e.point.to_sgf());
      }
      props::set_or_remove(edited, s.id, std::move(values));
    }
    std::vector<std::string> labels;
    for (const auto& e : markup) {
      if (auto v = Mark::label_value(e.point, e.mark)) labels.push_back(std::move(*v));
    }
    props::set_or_remove(edited, "LB", std::move(labels));
    return replace_properties(c.node, std::move(edited), false);
  }

  Result operator()(SetComment& c) {
    if (!g.is_attached(c.node)) return no_such_node();
    PropertyList edited = g.node(c.node).properties;
    // An empty text counts as no comment and removes the property.
    if (c.text && !c.text->empty())
      props::set(edited, "C", {std::move(*c.text)});
    else
      props::remove(edited, "C");
    return replace_properties(c.node, std::move(edited), false);
  }

  Result operator()(SetDrawings& c) {
    if (!g.is_attached(c.node)) return no_such_node();
    PropertyList edited = g.node(c.node).properties;
    std::vector<std::string> values;
    for (const auto& d : c.drawings) values.push_back(d.to_value());
    props::set_or_remove(edited, "TVD", std::move(values));
    return replace_properties(c.node, std::move(edited));
  }

  Result operator()(SetTerritory& c) {
    if (!g.is_attached(c.node)) return no_such_node();
    PropertyList edited = g.node(c.node).properties;
    // No dead list at all clears the territory, while an empty list still asks for a count, with
    // no stones dead.
    if (!c.dead) {
      props::remove(edited, "TB");
      props::remove(edited, "TW");
    } else {
      auto board = g.board_at(c.node);
      TerritoryCount count = count_territory(*board, *c.dead, g.rules_, g.komi_, g.handicap_);
      auto tb = territory_marks(*c.dead, *board, count.black_points, Color::Black);
      auto tw = territory_marks(*c.dead, *board, count.white_points, Color::White);
      // A count that gives neither side a point still writes TB, so the node remains distinct from
      // one whose territory was cleared.
      if (tb.empty() && tw.empty()) {
        props::set(edited, "TB", {std::string()});
        props::remove(edited, "TW");
      } else {
        props::set_or_remove(edited, "TB", sgf_points(tb));
        props::set_or_remove(edited, "TW", sgf_points(tw));
      }
    }
    return replace_properties(c.node, std::move(edited));
  }

  Result operator()(PasteTree& c) {
    if (!g.is_attached(c.parent)) return no_such_node();
    NodeKey top = g.add_child(c.parent, AT_END, c.tree.properties);
    // A work list in place of recursion: a long game is a chain of single children, and its depth
    // would otherwise go onto the call stack. The children of one record are all added in one
    // loop, so siblings keep their order although the list is worked from the back.
    std::vector<std::pair<const SgfNode*, NodeKey>> stack{{&c.tree, top}};
    while (!stack.empty()) {
      // Copied out of the list on purpose, as pop_back and the later push_back would invalidate a
      // reference.
      auto [record, copy] = stack.back();
      stack.pop_back();
      for (const SgfNode& child : record->children) {
        NodeKey added = g.add_child(copy, AT_END, child.properties);
        stack.push_back({&child, added});
      }
    }
    // The pasted nodes all hang below the top one, so deleting it undoes the whole paste.
    return Applied{DeleteNode{top}, top};
  }

  Result operator()(SetGameInfo& c) {
    PropertyList edited = g.node(g.root_).properties;
    for (std::size_t i = 0; i < SetGameInfo::TEXT_IDS.size(); ++i)
      props::set_text(edited, SetGameInfo::TEXT_IDS[i], c.texts[i]);
    // Fields left unset fall back to the game's current values. KM and SZ are therefore written
    // each time, even to a root that had none.
    const double komi = c.komi.value_or(g.komi_);
    const std::uint32_t handicap = c.handicap.value_or(g.handicap_);
    const auto [w, h] = c.board_size.value_or(std::pair{g.width_, g.height_});
    if (w > MAX_GAME_SIDE || h > MAX_GAME_SIDE) return refuse(command_error::SizeTooLarge{});
    props::set(edited, "KM", {format_komi(komi)});
    if (handicap != 0)
      props::set(edited, "HA", {std::to_string(handicap)});
    else
      props::remove(edited, "HA");
    // RU is rewritten only when the rules change (or the root has none): an RU text the
    // program does not know stays as the record wrote it.
    if (!props::has(edited, "RU") || (c.rules && *c.rules != g.rules_))
      props::set(edited, "RU", {KataRules::sgf_name(c.rules.value_or(g.rules_))});
    // SGF gives a square board one number, "19", and others as width and height, "19:13".
    props::set(edited, "SZ", {w == h ? std::to_string(w) : fmt::format("{}:{}", w, h)});
    return replace_properties(g.root_, std::move(edited));
  }

  Result operator()(SetRegions& c) {
    // The node only says what to show afterwards, so one that is gone leads to the root instead of
    // a refusal.
    NodeKey show = g.is_attached(c.node) ? c.node : g.root_;
    if (c.regions == g.regions_ && c.exclusions == g.exclusions_) return Applied{Nothing{}, show};
    // The old lists are moved out before the new ones are assigned, which avoids a copy; after the
    // assignments they could not be recovered.
    SetRegions inverse{std::move(g.regions_), std::move(g.exclusions_), c.node};
    g.regions_ = std::move(c.regions);
    g.exclusions_ = std::move(c.exclusions);
    return Applied{std::move(inverse), show};
  }

  Result operator()(StartFrom& c) {
    if (!g.is_attached(c.node)) return no_such_node();
    return g.start_from(c.node);
  }

  // std::visit needs a handler for each alternative. apply and apply_batch take batches out before
  // they call apply_one.
  Result operator()(Batch& c) { return g.apply_batch(std::move(c)); }

  Result operator()(AttachNode& c) {
    if (!g.is_attached(c.parent)) return no_such_node();
    // is_live is tested before the node is read. The child must have no parent, or it would hang
    // in two places, and the root needs its own test because it has no parent either. As the new
    // parent is attached and the child is not, no cycle can arise.
    if (!g.is_live(c.child) || g.node(c.child).parent || c.child == g.root_) return no_such_node();
    g.attach(c.parent, c.position, c.child);
    return Applied{DeleteNode{c.child}, c.child};
  }

  Result operator()(AttachNodes& c) {
    if (!g.is_attached(c.parent)) return no_such_node();
    // All children are checked before the first is attached, so a refusal cannot leave some of
    // them in place. The inner loop refuses a child listed twice, which would still look
    // parentless at this stage.
    for (std::size_t i = 0; i < c.children.size(); ++i) {
      NodeKey child = c.children[i].second;
      if (!g.is_live(child) || g.node(child).parent || child == g.root_) return no_such_node();
      for (std::size_t j = 0; j < i; ++j) {
        if (c.children[j].second == child) return no_such_node();
      }
    }
    if (c.children.empty()) return Applied{Nothing{}, c.parent};
    auto entries = c.children;
    // Positions are indexes in the finished list, so the lowest must go in first. With C present
    // and A, B, D due at 0, 1 and 3, the list grows to A, C, then A, B, C, then A, B, C, D. Equal
    // positions keep the order given.
    std::stable_sort(entries.begin(), entries.end(),
                     [](const auto& a, const auto& b) { return a.first < b.first; });
    for (const auto& [position, child] : entries) g.attach(c.parent, position, child);
    const auto& children = g.node(c.parent).children;
    std::vector<NodeKey> others;
    for (NodeKey k : children) {
      bool attached_now =
          std::any_of(entries.begin(), entries.end(), [&](const auto& e) { return e.second == k; });
      if (!attached_now) others.push_back(k);
    }
    // With exactly one child there before, deleting its siblings removes just the nodes attached
    // here, which makes this the mirror of DeleteSiblings. With none or several, each attached
    // node is deleted by its own command.
    if (others.size() == 1) return Applied{DeleteSiblings{others.front()}, others.front()};
    Batch inverse;
    for (const auto& e : entries) inverse.commands.push_back(DeleteNode{e.second});
    return Applied{std::move(inverse), others.empty() ? c.parent : others.front()};
  }

  Result operator()(RestoreProperties& c) {
    if (!g.is_attached(c.node)) return no_such_node();
    // Takes the full path with the root check, because a whole list does not tell which of its
    // properties differ.
    return replace_properties(c.node, std::move(c.properties));
  }

  Result operator()(SwapRoot& c) {
    // The new root must be the top of a detached tree: live, without a parent and not already the
    // root. The old root meets the same test after the swap, which is what lets the inverse
    // succeed.
    if (!g.is_live(c.node) || g.node(c.node).parent || c.node == g.root_) return no_such_node();
    NodeKey old = g.root_;
    g.root_ = c.node;
    // is_attached guards most handlers, so the marks must follow the swap: the old tree loses them
    // and the new one gains them.
    g.mark_attached(old, false);
    g.mark_attached(g.root_, true);
    g.drop_node_count();
    g.invalidate_from(g.root_);
    g.refresh_from(g.root_);
    return Applied{SwapRoot{old}, g.root_};
  }

  // As part of a batch this leaves the tree alone but still makes the root the node to show,
  // unless another command follows.
  Result operator()(Nothing&) { return Applied{Nothing{}, g.root_}; }
};

std::expected<Applied, CommandError> Game::apply_one(Command command) {
  // The command is this function's own copy and is visited as an lvalue, so handlers receive plain
  // references and may move lists and texts out of it.
  return std::visit(Edit{*this}, command.value);
}

}  // namespace tavro::game
