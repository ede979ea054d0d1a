/*
 * Keeps a game record as a tree of nodes in one growing arena, where a key is a slot index plus
 * the version of its game. Edits change a node's properties or links, then derive moves, setup
 * stones and move numbers again for the subtree below. Boards are not part of the nodes: board_at
 * replays them on demand from the nearest stored ancestor, and invalidate_from drops them from a
 * changed node down. Detaching a node only unlinks it and clears its flag, so its key stays usable
 * and an inverse command can put it back. Where cache locks are nested, the line lock is taken
 * first, then the one for positions or for illegal moves.
 */
#include "game/game.h"

#include <fmt/format.h>

#include <algorithm>
#include <atomic>
#include <charconv>
#include <limits>

#include "base/log.h"
#include "base/overloaded.h"
#include "base/text.h"
#include "game/game_internal.h"
#include "game/text_util.h"

namespace tavro::game {

namespace {

constexpr std::string_view LOG_TARGET = "tavro_game";

// Every game issues keys of its own version, so a key of one game never names a node of another.
std::uint32_t next_game_version() {
  // Only the uniqueness of the number matters and no other memory is published through it, so
  // relaxed order is enough.
  static std::atomic<std::uint32_t> counter{0};
  std::uint32_t v = counter.fetch_add(1, std::memory_order_relaxed) + 1;
  // fetch_add returns the old value, so the first game gets 0 + 1 = 1. When the sum wraps round to
  // 0 a second number is drawn, so no game has version 0.
  if (v == 0) v = counter.fetch_add(1, std::memory_order_relaxed) + 1;
  return v;
}

}  // namespace

// std::visit needs a branch for each alternative, so a new kind of GameError does not compile
// until it has its text here.
std::string to_string(const GameError& e) {
  return std::visit(
      base::overloaded{
          [](const game_error::UnsupportedGame& u) {
            return "unsupported game type GM[" + u.gm + "]";
          },
          [](const game_error::BoardTooLarge&) { return std::string("board larger than 25x25"); },
      },
      e);
}

// Reads the settings without touching a game, so a caller can test a property list before applying
// it. Only the board size can fail. The order matters: rules and handicap are read before komi,
// because a missing KM is filled in from them.
std::expected<RootSettings, game_error::BoardTooLarge> RootSettings::read(
    const PropertyList& properties) {
  RootSettings s;
  auto [w, h] = props::board_size(properties);
  if (w > MAX_GAME_SIDE || h > MAX_GAME_SIDE) return std::unexpected(game_error::BoardTooLarge{});
  s.width = w;
  s.height = h;
  if (auto ru = props::first_value(properties, "RU")) {
    RulesReading reading = read_rules_record(*ru);
    s.rules = reading.rules;
    // The raw text is kept so that replace_root_settings can name it in its warning.
    if (!reading.recognised) s.unknown_rules = std::string(*ru);
  } else {
    s.rules = RuleSet{RuleSetKind::Japanese};
  }
  s.handicap = props::handicap(properties).value_or(0);
  // A written KM wins. Without one, a handicap game gets 0 and an even game the default of its
  // rules: HA of 4 and no KM gives 0, while no HA and no KM gives default_komi().
  if (auto km = props::komi(properties)) {
    s.komi = *km;
  } else if (s.handicap != 0) {
    s.komi = 0;
  } else {
    s.komi = s.rules.default_komi();
  }
  return s;
}

// ---- Construction -------------------------------------------------------------------------

Game::Game() : version_(next_game_version()), caches_(std::make_unique<Caches>()) {}
// The members are listed by hand because the atomic count cannot be moved, only loaded and stored.
// The version goes along with the slots, so keys issued earlier name the same nodes in the new
// game. The source is left without slots and caches and may only be destroyed or assigned to. A
// new member must be added here and in the assignment below.
Game::Game(Game&& other) noexcept
    : slots_(std::move(other.slots_)),
      version_(other.version_),
      root_(other.root_),
      width_(other.width_),
      height_(other.height_),
      komi_(other.komi_),
      handicap_(other.handicap_),
      rules_(other.rules_),
      unknown_rules_(std::move(other.unknown_rules_)),
      regions_(std::move(other.regions_)),
      exclusions_(std::move(other.exclusions_)),
      node_count_cache_(other.node_count_cache_.load()),
      rollback_failures_(other.rollback_failures_),
      changes_(other.changes_),
      shapes_(other.shapes_),
      caches_(std::move(other.caches_)) {}

Game& Game::operator=(Game&& other) noexcept {
  // Moving a vector into itself would leave its content unspecified, so self-assignment ends here.
  if (this == &other) return *this;
  slots_ = std::move(other.slots_);
  version_ = other.version_;
  root_ = other.root_;
  width_ = other.width_;
  height_ = other.height_;
  komi_ = other.komi_;
  handicap_ = other.handicap_;
  rules_ = other.rules_;
  unknown_rules_ = std::move(other.unknown_rules_);
  regions_ = std::move(other.regions_);
  exclusions_ = std::move(other.exclusions_);
  node_count_cache_.store(other.node_count_cache_.load());
  rollback_failures_ = other.rollback_failures_;
  changes_ = other.changes_;
  shapes_ = other.shapes_;
  caches_ = std::move(other.caches_);
  return *this;
}

Game::~Game() = default;

Game Game::create(std::uint8_t width, std::uint8_t height, const RuleSet& rules, double komi) {
  Game g;
  // A square board is written as one number, any other as width and height: 19 by 19 gives "19",
  // 13 by 9 gives "13:9".
  std::string size = width == height ? std::to_string(width) : fmt::format("{}:{}", width, height);
  Node root;
  root.properties = {
      {"GM", {"1"}},
      {"FF", {"4"}},
      {"CA", {"UTF-8"}},
      {"SZ", {size}},
      {"KM", {format_komi(komi)}},
      {"RU", {KataRules::sgf_name(rules)}},
  };
  // The settings exist twice, as root properties and as these fields, and both must say the same.
  // Nothing reads the properties back here, so the fields are set directly.
  g.width_ = width;
  g.height_ = height;
  g.rules_ = rules;
  g.komi_ = komi;
  g.handicap_ = 0;
  g.root_ = g.insert_node(std::move(root));
  // insert_node leaves the flag unset and other nodes take it from their parent; the root has
  // none, so it is marked by hand.
  g.slots_[g.root_.index].attached = true;
  return g;
}

NodeKey Game::insert_node(Node node) {
  // The index must fit the 32 bits of a key; stopping here keeps the cast below from cutting it
  // off.
  if (slots_.size() >= std::numeric_limits<std::uint32_t>::max() - 1)
    TAVRO_FATAL("Game: the node arena is full");
  ++changes_;
  slots_.push_back(Slot{std::move(node)});
  return NodeKey{static_cast<std::uint32_t>(slots_.size() - 1), version_};
}

// The version rejects keys of other games, the index those past the arena. A detached node is
// still live; is_attached tells the two apart.
bool Game::is_live(NodeKey key) const {
  return key.version == version_ && key.index < slots_.size();
}

// The reference points into the arena, so it must not be held across a call that adds a node:
// growth may move the slots.
const Node& Game::node(NodeKey key) const {
  if (!is_live(key))
    TAVRO_FATAL(
        fmt::format("Game::node: key {}v{} names no node of this game", key.index, key.version));
  return slots_[key.index].node;
}

Node& Game::node_mut(NodeKey key) {
  if (!is_live(key))
    TAVRO_FATAL(fmt::format("Game: key {}v{} names no node of this game", key.index, key.version));
  ++changes_;  // every edit of a node goes through here
  return slots_[key.index].node;
}

// Sets the fields only. Boards, moves and setup lists derived under the old size or rules stay
// until the caller invalidates and refreshes from the root, as set_properties does.
void Game::replace_root_settings(const RootSettings& s) {
  ++changes_;
  width_ = s.width;
  height_ = s.height;
  rules_ = s.rules;
  handicap_ = s.handicap;
  komi_ = s.komi;
  // Warns only when the unknown text differs from the last one, so editing another root property
  // does not log the same rules again.
  if (s.unknown_rules && s.unknown_rules != unknown_rules_) {
    base::log::warn(
        LOG_TARGET,
        "the record's rules are not a rule set the program knows; counting under Japanese rules",
        {base::log::field("ru", *s.unknown_rules)});
  }
  unknown_rules_ = s.unknown_rules;
}

// ---- Tree access ----------------------------------------------------------------------------

std::size_t Game::node_count() const {
  // A negative value means the count is not known and has to be taken from the tree.
  std::int64_t cached = node_count_cache_.load(std::memory_order_acquire);
  if (cached >= 0) return static_cast<std::size_t>(cached);
  // Two threads asking at once both count and store the same value.
  std::size_t n = all_nodes().size();
  node_count_cache_.store(static_cast<std::int64_t>(n), std::memory_order_release);
  return n;
}

// Lists the attached nodes parents first, with an explicit stack so that a very long game cannot
// exhaust the call stack. Children are pushed in reverse: with children A and B, B goes on first,
// so A and everything below it come out before B.
std::vector<NodeKey> Game::all_nodes() const {
  std::vector<NodeKey> out;
  std::vector<NodeKey> stack{root_};
  while (!stack.empty()) {
    NodeKey k = stack.back();
    stack.pop_back();
    out.push_back(k);
    const auto& children = node(k).children;
    for (auto it = children.rbegin(); it != children.rend(); ++it) stack.push_back(*it);
  }
  return out;
}

namespace {
// Which of the properties a node's move and setup are derived from it holds, found in one look
// at its properties: a record's node mostly holds a move and a comment, and is read without
// asking for each of the others in turn.
struct Derived {
  bool move = false;   // B or W
  bool setup = false;  // AB, AW, AE or PL
};
Derived derived_ids(const PropertyList& properties) {
  Derived d;
  for (const auto& p : properties) {
    const std::string_view id = p.id;
    // The length is tested first, so BL or WL, which begin with the same letters, are not taken
    // for moves.
    if (id.size() == 1) {
      d.move = d.move || id[0] == 'B' || id[0] == 'W';
    } else if (id.size() == 2) {
      d.setup = d.setup || (id[0] == 'A' && (id[1] == 'B' || id[1] == 'W' || id[1] == 'E')) ||
                (id[0] == 'P' && id[1] == 'L');
    }
  }
  return d;
}
}  // namespace

// Recomputes what a node caches from its properties; the board size must be current, since points
// are read against it. Every derived field is overwritten, so an empty setup also clears what
// stood there before an edit.
void Game::derive(Node& n, std::uint32_t parent_number) const {
  const Derived d = derived_ids(n.properties);
  n.move = d.move ? props::read_move(n.properties, width_, height_) : std::nullopt;
  SetupLists setup;
  if (d.setup) setup = props::read_setup(n.properties, width_, height_);
  n.setup_black = std::move(setup.black);
  n.setup_white = std::move(setup.white);
  n.setup_empty = std::move(setup.empty);
  n.player = setup.player;
  // Only a node with B or W advances the number: below move 5, a node with B is 6 and a node with
  // only AB stays 5. node_at_move relies on steps of at most one.
  n.move_number = parent_number + (d.move ? 1 : 0);
}

// Derives a whole subtree again, parents before children, since each number is built on the
// parent's. The parent of the given node must already be right; a node without a parent starts
// from 0.
void Game::refresh_from(NodeKey key) {
  std::uint32_t start = 0;
  if (auto p = node(key).parent) start = node(*p).move_number;
  std::vector<std::pair<NodeKey, std::uint32_t>> stack{{key, start}};
  std::int64_t visited = 0;
  while (!stack.empty()) {
    auto [k, parent_number] = stack.back();
    stack.pop_back();
    ++visited;
    Node& n = node_mut(k);
    derive(n, parent_number);
    for (NodeKey c : n.children) stack.push_back({c, n.move_number});
  }
  // From the root every attached node was visited: the count is known without counting again.
  if (key == root_) node_count_cache_.store(visited, std::memory_order_release);
}

// ---- Navigation -----------------------------------------------------------------------------

std::optional<NodeKey> Game::parent(NodeKey key) const { return node(key).parent; }

std::optional<NodeKey> Game::first_child(NodeKey key) const {
  const auto& c = node(key).children;
  if (c.empty()) return std::nullopt;
  return c.front();
}

std::optional<NodeKey> Game::next_sibling(NodeKey key) const {
  auto p = node(key).parent;
  if (!p) return std::nullopt;
  const auto& c = node(*p).children;
  auto it = std::find(c.begin(), c.end(), key);
  // The test for the end comes first, because stepping past end() is undefined.
  if (it == c.end() || it + 1 == c.end()) return std::nullopt;
  return *(it + 1);
}

std::optional<NodeKey> Game::prev_sibling(NodeKey key) const {
  auto p = node(key).parent;
  if (!p) return std::nullopt;
  const auto& c = node(*p).children;
  auto it = std::find(c.begin(), c.end(), key);
  if (it == c.end() || it == c.begin()) return std::nullopt;
  return *(it - 1);
}

// Follows first children down to a leaf; a leaf is its own end.
NodeKey Game::line_end(NodeKey key) const {
  NodeKey cur = key;
  for (;;) {
    const auto& c = node(cur).children;
    if (c.empty()) return cur;
    cur = c.front();
  }
}

// Chooses the line through the followed node when the given node lies on its path, otherwise the
// line of first children. With A-B-C followed at C, asking from A gives the end below C even if B
// or C is a side branch. Reading the node first stops on a key that names none.
NodeKey Game::line_end_via(NodeKey key, std::optional<NodeKey> followed) const {
  (void)node(key);
  if (followed && is_attached(*followed)) {
    // The node must be the followed node or one of its parents.
    std::optional<NodeKey> cur = *followed;
    while (cur) {
      if (*cur == key) return line_end(*followed);
      cur = node(*cur).parent;
    }
  }
  return line_end(key);
}

// Returns the child to go to next: with A-B-C followed at C, asking from A gives B. The climb
// compares parents, so a followed node equal to the given one could never match and is sent
// straight to the first child.
std::optional<NodeKey> Game::step_toward(NodeKey key, std::optional<NodeKey> followed) const {
  (void)node(key);
  if (followed && *followed != key && is_attached(*followed)) {
    NodeKey cur = *followed;
    while (auto p = node(cur).parent) {
      if (*p == key) return cur;
      cur = *p;
    }
  }
  return first_child(key);
}

std::vector<NodeKey> Game::main_line() const {
  std::vector<NodeKey> out{root_};
  for (;;) {
    const auto& c = node(out.back()).children;
    if (c.empty()) return out;
    out.push_back(c.front());
  }
}

std::vector<NodeKey> Game::path_from_root(NodeKey key) const {
  std::vector<NodeKey> out{key};
  while (auto p = node(out.back()).parent) out.push_back(*p);
  std::reverse(out.begin(), out.end());
  return out;
}

// Climbs and checks that each node is the first child of its parent; one side branch on the way is
// enough to answer no.
bool Game::is_main_line(NodeKey key) const {
  NodeKey cur = key;
  while (auto p = node(cur).parent) {
    const auto& c = node(*p).children;
    if (c.empty() || c.front() != cur) return false;
    cur = *p;
  }
  return true;
}

bool Game::is_attached(NodeKey key) const { return is_live(key) && slots_[key.index].attached; }

// The flag is stored on each node of the subtree so that is_attached needs no climb. The price is
// that every change of links at the top must pass through here.
void Game::mark_attached(NodeKey top, bool attached) {
  std::vector<NodeKey> stack{top};
  while (!stack.empty()) {
    NodeKey k = stack.back();
    stack.pop_back();
    slots_[k.index].attached = attached;
    for (NodeKey c : slots_[k.index].node.children) stack.push_back(c);
  }
}

const Node* Game::attached_node(NodeKey key) const {
  return is_attached(key) ? &node(key) : nullptr;
}

// A node counts as its own descendant. A detached key gives false for any ancestor, itself
// included.
bool Game::is_descendant(NodeKey key, NodeKey ancestor) const {
  if (!is_attached(key)) return false;
  std::optional<NodeKey> cur = key;
  while (cur) {
    if (*cur == ancestor) return true;
    cur = node(*cur).parent;
  }
  return false;
}

// May return the given node itself if it forks, whereas fork_above starts at the parent and never
// does.
std::optional<NodeKey> Game::fork_below(NodeKey key) const {
  NodeKey cur = key;
  for (;;) {
    const auto& c = node(cur).children;
    if (c.size() > 1) return cur;
    if (c.empty()) return std::nullopt;
    cur = c.front();
  }
}

std::optional<NodeKey> Game::fork_above(NodeKey key) const {
  std::optional<NodeKey> cur = node(key).parent;
  while (cur) {
    if (node(*cur).children.size() > 1) return cur;
    cur = node(*cur).parent;
  }
  return std::nullopt;
}

std::optional<NodeKey> Game::next_commented(NodeKey key) const {
  NodeKey cur = key;
  for (;;) {
    const auto& c = node(cur).children;
    if (c.empty()) return std::nullopt;
    cur = c.front();
    if (node(cur).first_value("C")) return cur;
  }
}

std::optional<NodeKey> Game::prev_commented(NodeKey key) const {
  std::optional<NodeKey> cur = node(key).parent;
  while (cur) {
    if (node(*cur).first_value("C")) return cur;
    cur = node(*cur).parent;
  }
  return std::nullopt;
}

std::optional<NodeKey> Game::node_at_move(NodeKey key, std::uint32_t n) const {
  // The move lies further on: follow first children until the number is reached. Numbers grow by
  // at most one a node, so the first node at or past n has exactly n. A line that ends earlier
  // gives nothing.
  if (node(key).move_number < n) {
    NodeKey cur = key;
    for (;;) {
      const auto& c = node(cur).children;
      if (c.empty()) return std::nullopt;
      cur = c.front();
      if (node(cur).move_number >= n) return cur;
    }
  }
  std::optional<NodeKey> cur = key;
  while (cur && node(*cur).move_number > n) cur = node(*cur).parent;
  // Happens when the root itself holds a move: its number is 1, so asking for 0 climbs off the
  // tree.
  if (!cur) return std::nullopt;
  // Several nodes in a row can share a number when setup or comment nodes follow a move. Climbing
  // to the first of them finds the node where the move was played: for numbers 2, 3, 3, asking for
  // 3 from the last gives the middle one.
  for (;;) {
    auto p = node(*cur).parent;
    if (!p || node(*p).move_number != n) return cur;
    cur = p;
  }
}

// ---- Editing primitives -----------------------------------------------------------------

NodeKey Game::add_child(NodeKey parent, std::size_t position, PropertyList properties) {
  Node n;
  n.properties = std::move(properties);
  return add_child_node(parent, position, std::move(n));
}

// Makes room for this many more nodes, while reserve below takes the total.
void Game::reserve_nodes(std::size_t count) { slots_.reserve(slots_.size() + count); }

// The fast way to add a last child while a record is read: the new node has no descendants, so one
// derive replaces refresh_from. The parent must already have its final number. The count of
// children is only a hint for room.
NodeKey Game::append_child_read(NodeKey parent, PropertyList properties, std::size_t children) {
  const std::uint32_t parent_number = node(parent).move_number;
  // An attached node adds one to a known count; the tree's shape changes all the same.
  const bool attached = slots_[parent.index].attached;
  // Read before the drop, which forgets it; a known count can then go up by one instead of walking
  // the tree again.
  const std::int64_t count = node_count_cache_.load(std::memory_order_relaxed);
  drop_node_count();
  if (attached && count >= 0) node_count_cache_.store(count + 1, std::memory_order_release);
  if (slots_.size() >= std::numeric_limits<std::uint32_t>::max() - 1)
    TAVRO_FATAL("Game: the node arena is full");
  // The node is made in its slot and derived while its properties are at hand: a record of many
  // nodes moves each one's properties once and looks at them once.
  Slot& slot = slots_.emplace_back();
  slot.node.properties = std::move(properties);
  slot.node.parent = parent;
  slot.node.children.reserve(children);
  slot.attached = attached;
  derive(slot.node, parent_number);
  ++changes_;
  const NodeKey key{static_cast<std::uint32_t>(slots_.size() - 1), version_};
  node_mut(parent).children.push_back(key);
  return key;
}

// Adds a node at a position, or at the end when the position is past it, which is why callers pass
// the largest size_t to append. No board has to be dropped, because a fresh slot has none stored.
NodeKey Game::add_child_node(NodeKey parent, std::size_t position, Node n) {
  (void)node(parent);
  drop_node_count();
  n.parent = parent;
  NodeKey key = insert_node(std::move(n));
  slots_[key.index].attached = slots_[parent.index].attached;
  // Taken only after insert_node, since the arena may have moved the parent while growing.
  auto& children = node_mut(parent).children;
  children.insert(
      children.begin() + static_cast<std::ptrdiff_t>(std::min(position, children.size())), key);
  refresh_from(key);
  return key;
}

// Hangs a detached subtree under a parent. The child must already be off its former parent, whose
// list is not touched here.
void Game::attach(NodeKey parent, std::size_t position, NodeKey child) {
  (void)node(parent);
  (void)node(child);
  drop_node_count();
  auto& children = node_mut(parent).children;
  children.insert(
      children.begin() + static_cast<std::ptrdiff_t>(std::min(position, children.size())), child);
  node_mut(child).parent = parent;
  mark_attached(child, slots_[parent.index].attached);
  // A detached subtree can still be asked for boards and then replays from an empty one, so those
  // must go now that it has ancestors again. Its move numbers depend on the new parent too, hence
  // the refresh.
  invalidate_from(child);
  refresh_from(child);
}

// Unlinks a subtree and returns its parent and place, which is what attach needs to put it back.
// The slots stay, and the move numbers are left as they were until attach refreshes them. A node
// without a parent stops the program.
std::pair<NodeKey, std::size_t> Game::detach(NodeKey key) {
  drop_node_count();
  auto parent = node(key).parent;
  if (!parent) TAVRO_FATAL("Game::detach: not root");
  auto& children = node_mut(*parent).children;
  auto it = std::find(children.begin(), children.end(), key);
  if (it == children.end()) TAVRO_FATAL("Game::detach: child of parent");
  std::size_t position = static_cast<std::size_t>(it - children.begin());
  children.erase(it);
  node_mut(key).parent.reset();
  mark_attached(key, false);
  // The stored boards below still hold the stones of the former ancestors.
  invalidate_from(key);
  return {*parent, position};
}

void Game::set_properties(NodeKey key, PropertyList properties) {
  if (key == root_) {
    // Done before the list is moved away and before the refresh, which reads points against the
    // new width and height. Invalidating from the root then drops every board made under the old
    // rules.
    if (auto s = RootSettings::read(properties)) replace_root_settings(*s);
  }
  node_mut(key).properties = std::move(properties);
  invalidate_from(key);
  refresh_from(key);
}

// Asks whether new root properties may be applied, without applying them; no value means yes.
// Rules, komi and handicap may change at any time. A new size is refused once an attached node
// holds a move.
RootCheck Game::check_root_change(NodeKey key, const PropertyList& properties) const {
  if (key != root_) return std::nullopt;
  auto s = RootSettings::read(properties);
  if (!s) return CommandError{command_error::SizeTooLarge{}};
  if (s->width == width_ && s->height == height_) return std::nullopt;
  for (NodeKey k : all_nodes()) {
    const Node& n = node(k);
    if (n.has("B") || n.has("W")) return CommandError{command_error::HasMoves{}};
  }
  return std::nullopt;
}

std::expected<Applied, CommandError> Game::place_setup(NodeKey key,
                                                       std::span<const SetupItem> items) {
  if (!is_attached(key)) return std::unexpected(CommandError{command_error::NoSuchNode{}});
  // All points are checked before the first edit, so a refused call leaves the tree as it was.
  for (const auto& item : items) {
    if (item.point.x >= width_ || item.point.y >= height_)
      return std::unexpected(CommandError{command_error::IllegalMove{IllegalMove::OffBoard}});
  }
  NodeKey target = key;
  bool made_new = false;
  {
    const Node& n = node(key);
    // Setup goes into the node itself only when it has neither move nor children, as it would
    // otherwise change the boards of the nodes below. In other cases a new child takes it, with PL
    // keeping the side that was to play.
    if (n.move || !n.children.empty()) {
      Color side = to_play(key);
      target = add_child(key, std::numeric_limits<std::size_t>::max(),
                         {{"PL", {std::string(sgf_letter(side))}}});
      made_new = true;
    }
  }
  PropertyList edited = node(target).properties;
  PropertyList kept = edited;
  std::shared_ptr<const Board> before;
  // The position before this node decides whether emptying a point needs an entry at all. A root
  // has none before it, so there AE is never added.
  if (auto p = node(target).parent) before = board_at(*p);
  for (const auto& item : items) {
    // The point is first taken out of all three lists, so it ends up in one at most, and when a
    // point occurs twice among the items the last one wins.
    for (std::string_view id : {"AB", "AW", "AE"}) {
      const auto* values = props::get(edited, id);
      if (!values) continue;
      std::vector<std::string> remaining;
      for (Point p : Point::list_from_sgf(*values, width_, height_)) {
        if (p != item.point) remaining.push_back(p.to_sgf());
      }
      props::set_or_remove(edited, id, std::move(remaining));
    }
    auto append = [&](std::string_view id) {
      std::vector<std::string> values;
      if (const auto* v = props::get(edited, id)) values = *v;
      values.push_back(item.point.to_sgf());
      props::set(edited, id, std::move(values));
    };
    switch (item.stone) {
      case StoneKind::Black:
        append("AB");
        break;
      case StoneKind::White:
        append("AW");
        break;
      case StoneKind::Empty:
        // AE is written only to lift a stone that comes from an earlier node. A stone this node
        // placed itself is already gone once its AB or AW entry has been removed above.
        if (before && before->at(item.point) != 0) append("AE");
        break;
    }
  }
  set_properties(target, std::move(edited));
  // The inverse of a new node is its removal; for an edited one it is the property list copied
  // before the edit.
  if (made_new) return Applied{DeleteNode{target}, target};
  return Applied{RestoreProperties{target, std::move(kept)}, target};
}

// Makes the position at a node the start of the game: a new root holds its stones and the node's
// children move under it. Board, side and root properties are taken first, because the detaching
// and the new node below would change or move what they are read from.
std::expected<Applied, CommandError> Game::start_from(NodeKey key) {
  if (!is_attached(key)) return std::unexpected(CommandError{command_error::NoSuchNode{}});
  std::shared_ptr<const Board> board = board_at(key);
  Color side = to_play(key);
  PropertyList properties;
  const Node& old_root = node(root_);
  // Only properties about the game as a whole are carried over. The old root's own setup, move and
  // PL stay out, as they are replaced by the stones and side of the chosen position.
  for (std::string_view id : {"GM", "FF", "CA", "AP", "SZ", "KM", "HA", "RU", "BR", "BT", "DT",
                              "EV", "GN", "GC", "PB", "PW", "RE", "SO", "WT", "WR", "PC"}) {
    if (const auto* v = old_root.get(id)) properties.push_back(Property{std::string(id), *v});
  }
  std::vector<std::string> black, white;
  for (std::uint8_t y = 0; y < board->height(); ++y) {
    for (std::uint8_t x = 0; x < board->width(); ++x) {
      std::uint8_t c = board->at({x, y});
      if (c == 1)
        black.push_back(Point{x, y}.to_sgf());
      else if (c == 2)
        white.push_back(Point{x, y}.to_sgf());
    }
  }
  if (!black.empty()) properties.push_back({"AB", std::move(black)});
  if (!white.empty()) properties.push_back({"AW", std::move(white)});
  // Written in every case, so to_play finds its answer at the new root and does not fall back on
  // the handicap.
  properties.push_back({"PL", {side == Color::White ? "W" : "B"}});

  // A copy, because detach erases from the node's own list while the loop runs.
  std::vector<NodeKey> former = node(key).children;
  for (NodeKey c : former) detach(c);
  Node fresh;
  fresh.properties = std::move(properties);
  NodeKey new_root = insert_node(std::move(fresh));
  refresh_from(new_root);
  for (std::size_t i = 0; i < former.size(); ++i) attach(new_root, i, former[i]);
  drop_node_count();
  NodeKey old_root_key = root_;
  root_ = new_root;
  // The former children already hang under the new root, so clearing the flag in the old tree does
  // not reach them; the next call then marks them as attached.
  mark_attached(old_root_key, false);
  mark_attached(new_root, true);
  invalidate_from(new_root);
  // Now that the new root is root_, this pass also stores the node count.
  refresh_from(new_root);
  if (former.empty()) return Applied{SwapRoot{old_root_key}, new_root};
  // Undo works in this order: take the children off the new root, swap the old root back, then
  // attach them under the node again. With two children they return at positions 0 and 1, as
  // before.
  Batch inverse;
  for (NodeKey c : former) inverse.commands.push_back(DeleteNode{c});
  inverse.commands.push_back(SwapRoot{old_root_key});
  for (std::size_t i = 0; i < former.size(); ++i)
    inverse.commands.push_back(AttachNode{key, former[i], static_cast<std::uint32_t>(i)});
  return Applied{std::move(inverse), new_root};
}

// ---- Positions along the tree ----------------------------------------------------------------

namespace {
bool tracks_repetition(const RuleSet& rules) { return rules.uses_superko(); }
}  // namespace

// Returns the position after a node, replaying from the nearest stored one or from an empty board.
// The board is shared and constant, so a caller may keep it after the cache has dropped it.
std::shared_ptr<const Board> Game::board_at(NodeKey key) const {
  Caches& c = *caches_;
  std::vector<NodeKey> collected;
  std::shared_ptr<const Board> start;
  std::optional<NodeKey> anchor;
  // Climbs from the node to the nearest stored position; returns the node's own board when it
  // is stored.
  auto climb = [&]() -> std::shared_ptr<const Board> {
    collected.clear();
    start.reset();
    anchor.reset();
    std::lock_guard lock(c.positions_mutex);
    std::optional<NodeKey> cur = key;
    while (cur) {
      (void)node(*cur);
      if (cur->index < c.positions.size() && c.positions[cur->index]) {
        if (*cur == key) return c.positions[cur->index];
        start = c.positions[cur->index];
        anchor = cur;
        return nullptr;
      }
      collected.push_back(*cur);
      cur = node(*cur).parent;
    }
    return nullptr;
  };
  // A stored board is answered without the line lock, so readers do not wait for a long replay
  // elsewhere.
  if (auto stored = climb()) return stored;

  std::unique_lock line_lock(c.line_mutex);
  // Another thread may have replayed this line while we waited: look again (replays all hold
  // the line lock, so what we see now stays put until we are done).
  if (auto stored = climb()) return stored;
  if (!c.line_sound) {
    c.line_set.clear();
    c.last.reset();
    c.line_sound = true;
  }
  const bool tracking = tracks_repetition(rules_);
  // Marks the line's set as being changed. If the replay is left by an exception the mark stays
  // false, and the next replay starts from an empty set instead of a half-built one.
  c.line_sound = false;
  // line_set holds the hashes from the root to c.last. If the replay continues from exactly there,
  // the set is only extended, as when moves are asked for one after another; otherwise it is
  // rebuilt by climbing from the anchor.
  if (tracking && !(anchor && c.last == anchor)) {
    c.line_set.clear();
    if (anchor) {
      std::lock_guard lock(c.positions_mutex);
      std::optional<NodeKey> cur = anchor;
      while (cur) {
        if (cur->index >= c.positions.size() || !c.positions[cur->index])
          TAVRO_FATAL("Game::board_at: a stored position's parent has none");
        c.line_set.insert(c.positions[cur->index]->hash());
        cur = node(*cur).parent;
      }
    }
  } else if (!tracking) {
    c.line_set.clear();
  }
  static const PositionHashes no_hashes;
  std::shared_ptr<const Board> previous =
      start ? start : std::make_shared<const Board>(width_, height_);
  std::shared_ptr<const Board> result;
  // Under rules without superko a replay keeps the asked node's position and every 32nd on the
  // way (a later question climbs at most that far); with superko every position is kept, since
  // the line's hashes are read from them.
  constexpr std::size_t KEPT_EVERY = 32;
  std::size_t replayed = 0;
  // The climb collected the nodes from the deepest up, so they are replayed backwards, parents
  // first.
  for (auto it = collected.rbegin(); it != collected.rend(); ++it) {
    const Node& n = node(*it);
    // Setup stones are placed before the move of the same node is played.
    Board b = (n.setup_empty.empty() && n.setup_black.empty() && n.setup_white.empty())
                  ? *previous
                  : previous->with_setup(n.setup_empty, n.setup_black, n.setup_white);
    if (n.move) {
      if (!n.move->point) {
        b = b.pass();
      } else {
        auto played =
            b.play(n.move->color, *n.move->point, rules_, tracking ? c.line_set : no_hashes);
        if (played) {
          b = std::move(*played);
        } else {
          // A record may hold a move the rules forbid. It is put on the board all the same, so
          // that the rest of the line can be shown, and the node is remembered for is_illegal.
          b = b.play_forced(n.move->color, *n.move->point);
          std::lock_guard lock(c.illegal_mutex);
          c.illegal.insert(*it);
        }
      }
    }
    auto shared = std::make_shared<const Board>(std::move(b));
    ++replayed;
    // Replaying 100 nodes without superko stores the 32nd, 64th, 96th and the 100th, which is the
    // one asked for.
    if (tracking || *it == key || replayed % KEPT_EVERY == 0) {
      std::lock_guard lock(c.positions_mutex);
      if (c.positions.size() < slots_.size()) c.positions.resize(slots_.size());
      c.positions[it->index] = shared;
    }
    // Added after the move was played, so a move is compared with earlier positions and not with
    // its own result.
    if (tracking) c.line_set.insert(shared->hash());
    c.last = *it;
    previous = shared;
    result = std::move(shared);
  }
  c.line_sound = true;
  return result;
}

// Drops the boards and illegal marks of a subtree. The set for the line is cleared as a whole,
// since the line may run through this node. It finds the nodes through their child lists, so a
// subtree must still be linked below the given node.
void Game::invalidate_from(NodeKey key) const {
  Caches& c = *caches_;
  std::lock_guard line_lock(c.line_mutex);
  c.line_set.clear();
  c.last.reset();
  c.line_sound = true;
  std::lock_guard positions_lock(c.positions_mutex);
  std::lock_guard illegal_lock(c.illegal_mutex);
  std::vector<NodeKey> stack{key};
  while (!stack.empty()) {
    NodeKey k = stack.back();
    stack.pop_back();
    if (k.index < c.positions.size()) c.positions[k.index].reset();
    c.illegal.erase(k);
    for (NodeKey child : node(k).children) stack.push_back(child);
  }
}

// Calls f with the hashes of all positions from the root to the node, the node's own included.
// With superko f runs under the line lock, so it must not call methods that take that lock, and it
// must not keep the reference after it returns.
template <class F>
auto Game::with_line_hashes(NodeKey key, F&& f) const {
  Caches& c = *caches_;
  const bool tracking = tracks_repetition(rules_);
  if (!tracking) {
    // Without superko a replay keeps only some positions of the line: each is asked for in turn
    // (one step from the one before).
    PositionHashes hashes;
    for (NodeKey k : path_from_root(key)) hashes.insert(board_at(k)->hash());
    return f(static_cast<const PositionHashes&>(hashes));
  }
  // The lock is free between the replay and the next line, so another thread can drop boards in
  // that gap; the loop then replays and looks again.
  for (;;) {
    (void)board_at(key);  // stores the whole line
    std::lock_guard line_lock(c.line_mutex);
    if (!c.line_sound || c.last != key || !tracking) {
      // Rebuild the set for this line from the stored positions. Another thread may have
      // dropped some of them before the lock was taken: then compute them again.
      c.line_set.clear();
      c.last.reset();
      c.line_sound = true;
      bool complete = true;
      {
        std::lock_guard lock(c.positions_mutex);
        std::optional<NodeKey> cur = key;
        while (cur) {
          if (cur->index >= c.positions.size() || !c.positions[cur->index]) {
            complete = false;
            break;
          }
          c.line_set.insert(c.positions[cur->index]->hash());
          cur = node(*cur).parent;
        }
      }
      if (!complete) {
        c.line_set.clear();
        continue;
      }
      c.last = key;
    }
    auto result = f(static_cast<const PositionHashes&>(c.line_set));
    if (!tracking) {
      // Under rules that do not track repetition the set stays empty between calls.
      c.line_set.clear();
      c.last.reset();
    }
    return result;
  }
}

// Returns a copy, as the set itself may change once the lock is released.
PositionHashes Game::line_hashes(NodeKey key) const {
  return with_line_hashes(key, [](const PositionHashes& h) { return h; });
}

// Tests a move without adding a node. Only superko compares with the whole line, so other rules
// are spared the cost of collecting the hashes.
std::expected<Board, IllegalMove> Game::try_move(NodeKey parent, Color color, Point point) const {
  std::shared_ptr<const Board> board = board_at(parent);
  if (!rules_.uses_superko()) return board->play(color, point, rules_, PositionHashes{});
  return with_line_hashes(
      parent, [&](const PositionHashes& line) { return board->play(color, point, rules_, line); });
}

void Game::store_position(NodeKey key, Board board) const {
  store_position(key, std::make_shared<const Board>(std::move(board)));
}

void Game::store_position(NodeKey key, std::shared_ptr<const Board> shared) const {
  Caches& c = *caches_;
  std::lock_guard line_lock(c.line_mutex);
  const auto parent = node(key).parent;
  {
    std::lock_guard lock(c.positions_mutex);
    // A board is stored only below a stored parent. With superko, board_at stops the program if it
    // finds a gap above a stored position, so this rule must hold here too.
    if (!parent || parent->index >= c.positions.size() || !c.positions[parent->index]) return;
    if (c.positions.size() < slots_.size()) c.positions.resize(slots_.size());
    c.positions[key.index] = shared;
  }
  // Extends the set only if it ends at the parent. In other cases it is left alone, and c.last
  // shows the next reader that it belongs to another line.
  if (tracks_repetition(rules_) && c.line_sound && c.last == parent) {
    c.line_set.insert(shared->hash());
    c.last = key;
  }
}

// Plays the move ahead of time and without a game, so that play_prepared has little left to do. A
// move the rules refuse leaves the result empty, which sends play_prepared down the ordinary path.
PreparedMove PreparedMove::make(std::shared_ptr<const Board> before, Color color,
                                std::optional<Point> point, const RuleSet& rules,
                                const PositionHashes& earlier) {
  PreparedMove m;
  m.color = color;
  m.point = point;
  m.rules = rules;
  if (point) {
    if (auto played = before->play(color, *point, rules, earlier))
      m.after = std::make_shared<const Board>(std::move(*played));
  } else {
    m.after = std::make_shared<const Board>(before->pass());
  }
  // Moved last, since the lines above still play on it.
  m.before = std::move(before);
  m.node.properties = {{std::string(sgf_letter(color)), {Move::to_sgf_value(point)}}};
  m.node.children.reserve(1);  // the next move's room
  return m;
}

// Adds a move whose board is already computed. Whenever something does not match, such as the
// rules, the position or an empty result, it goes through apply as a plain PlayMove, so the
// prepared work can be lost but is not used in the wrong place.
std::expected<Applied, CommandError> Game::play_prepared(NodeKey parent, PreparedMove move) {
  const auto as_played = [&] { return apply(PlayMove{parent, move.color, move.point}); };
  if (!move.after || !move.before || !(move.rules == rules_) || !is_attached(parent))
    return as_played();
  const Move wanted{move.color, move.point};
  for (NodeKey child : node(parent).children) {
    // The same move is already a child, so the ordinary path decides instead of a second equal
    // node being added here.
    if (node(child).move == wanted) return as_played();
  }
  const auto board = board_at(parent);
  // Comparing the pointers first avoids a full comparison when the move was prepared from the
  // cached board itself.
  if (board != move.before && !(*board == *move.before)) return as_played();
  // The move may have been prepared against the hashes of another line, so repetition is tested
  // again here. A pass is exempt.
  if (move.point && rules_.uses_superko()) {
    // The same test as Board::play's, against this line's positions.
    const bool repeats = with_line_hashes(parent, [&](const PositionHashes& line) {
      return !line.empty() && line.contains(move.after->hash());
    });
    if (repeats) return as_played();
  }
  // The node holds exactly the move, whatever was prepared in it; only its memory is taken.
  move.node.properties = {{std::string(sgf_letter(move.color)), {Move::to_sgf_value(move.point)}}};
  // Clearing a vector keeps its capacity, so the room reserved by make is still there for the next
  // move.
  move.node.children.clear();
  move.node.parent.reset();
  NodeKey added =
      add_child_node(parent, std::numeric_limits<std::size_t>::max(), std::move(move.node));
  // Spares the next question a replay. The parent's board is stored by the call to board_at above,
  // so store_position accepts this one.
  store_position(added, std::move(move.after));
  return Applied{DeleteNode{added}, added};
}

// Takes the total number of nodes, not an addition, and does nothing to an arena that already has
// the room.
void Game::reserve(std::size_t nodes) {
  // Constructing the elements and dropping them again touches every page of the room.
  if (slots_.capacity() < nodes) {
    const auto size = slots_.size();
    slots_.reserve(nodes);
    slots_.resize(nodes);
    slots_.resize(size);
  }
  Caches& c = *caches_;
  {
    std::lock_guard lock(c.positions_mutex);
    if (c.positions.capacity() < nodes) {
      const auto size = c.positions.size();
      c.positions.reserve(nodes);
      c.positions.resize(nodes);
      c.positions.resize(size);
    }
  }
  // Taken only after the positions lock has been released: elsewhere the line lock comes first,
  // and holding both the other way round could deadlock.
  std::lock_guard line_lock(c.line_mutex);
  c.line_set.reserve(nodes);
}

// Climbs to the nearest node that settles the side. PL is asked before the move of the same node,
// so it overrides the usual change of turn.
Color Game::to_play(NodeKey key) const {
  std::optional<NodeKey> cur = key;
  while (cur) {
    const Node& n = node(*cur);
    if (n.player) return *n.player;
    if (n.move) return opponent(n.move->color);
    cur = n.parent;
  }
  // Nothing on the path settles it. Without a real handicap Black begins; with one, Black stays to
  // play until the stones are placed, then White.
  if (handicap_ < 2) return Color::Black;
  return to_play_at_root(key) == 0 ? Color::White : Color::Black;
}

// Counts the handicap stones still to be placed. HA of 4 with three black stones on the board
// gives 1, so Black is to play; with four it gives 0 and White is. A move, a PL or a white stone
// on the way means the placing is over.
std::uint32_t Game::to_play_at_root(NodeKey key) const {
  if (handicap_ < 2) return 0;
  std::optional<NodeKey> cur = key;
  while (cur) {
    const Node& n = node(*cur);
    if (n.player || n.move) return 0;
    cur = n.parent;
  }
  auto board = board_at(key);
  if (board->stone_count(Color::White) > 0) return 0;
  std::size_t black = board->stone_count(Color::Black);
  return black >= handicap_ ? 0 : handicap_ - static_cast<std::uint32_t>(black);
}

SetupLists Game::setup_stones(NodeKey key) const {
  const Node& n = node(key);
  return SetupLists{n.setup_black, n.setup_white, n.setup_empty, n.player};
}

// Returns only marked points that hold a stone of the other colour: a TB point counts if a white
// stone (2) stands there, a TW point if a black one (1) does. Empty marked points are left out.
std::vector<Point> Game::territory_points(NodeKey key) const {
  auto board = board_at(key);
  const Node& n = node(key);
  std::vector<Point> out;
  if (const auto* tb = n.get("TB")) {
    for (Point p : Point::list_from_sgf(*tb, width_, height_)) {
      if (board->at(p) == 2) out.push_back(p);
    }
  }
  if (const auto* tw = n.get("TW")) {
    for (Point p : Point::list_from_sgf(*tw, width_, height_)) {
      if (board->at(p) == 1) out.push_back(p);
    }
  }
  // Sorting comes first because std::unique removes only neighbouring duplicates.
  std::sort(out.begin(), out.end(), reading_order_less);
  out.erase(std::unique(out.begin(), out.end()), out.end());
  return out;
}

bool Game::has_territory(NodeKey key) const {
  const Node& n = node(key);
  return n.has("TB") || n.has("TW");
}

// Climbs to the nearest move of this colour with a readable time. The whole trimmed value must be
// a number: "300.5" is taken, while "300s" is passed over and the climb goes on to an earlier
// move.
std::optional<TimeLeft> Game::time_left(NodeKey key, Color color) const {
  const std::string_view time_id = color == Color::Black ? "BL" : "WL";
  const std::string_view moves_id = color == Color::Black ? "OB" : "OW";
  std::optional<NodeKey> cur = key;
  while (cur) {
    const Node& n = node(*cur);
    if (n.move && n.move->color == color) {
      if (auto v = n.first_value(time_id)) {
        std::string_view t = base::text::trim(*v);
        double seconds = 0;
        auto [ptr, ec] = std::from_chars(t.data(), t.data() + t.size(), seconds);
        if (!t.empty() && ec == std::errc() && ptr == t.data() + t.size()) {
          TimeLeft out{seconds, std::nullopt};
          if (auto m = n.first_value(moves_id)) {
            std::string_view s = *m;
            // std::from_chars does not accept a leading plus sign, so it is removed first. A count
            // that still cannot be read leaves moves empty but keeps the time.
            if (!s.empty() && s[0] == '+') s.remove_prefix(1);
            std::uint32_t moves = 0;
            auto [p2, e2] = std::from_chars(s.data(), s.data() + s.size(), moves);
            if (!s.empty() && s[0] != '-' && e2 == std::errc() && p2 == s.data() + s.size())
              out.moves = moves;
          }
          return out;
        }
      }
    }
    cur = n.parent;
  }
  return std::nullopt;
}

// Asks for the board first, because illegal moves are only found and recorded during a replay.
bool Game::is_illegal(NodeKey key) const {
  (void)board_at(key);
  std::lock_guard lock(caches_->illegal_mutex);
  return caches_->illegal.contains(key);
}

// ---- Root information and saving -------------------------------------------------------------

GameInfo Game::info() const {
  const Node& r = node(root_);
  auto text = [&](std::string_view id) -> std::optional<std::string> {
    if (auto v = r.first_value(id)) return std::string(*v);
    return std::nullopt;
  };
  GameInfo gi;
  gi.black = text("PB");
  gi.white = text("PW");
  gi.black_rank = text("BR");
  gi.white_rank = text("WR");
  gi.game_name = text("GN");
  gi.event = text("EV");
  gi.date = text("DT");
  gi.place = text("PC");
  gi.result = text("RE");
  gi.comment = text("GC");
  // These come from the fields and not from the root's text, so a record without KM still reports
  // the komi in use.
  gi.komi = komi_;
  gi.handicap = handicap_;
  gi.rules = rules_;
  gi.width = width_;
  gi.height = height_;
  return gi;
}

// Builds the copy children first, with a stack instead of recursion so that long games do not
// exhaust the call stack. Each node is seen twice: first to push its children, then to collect
// their finished copies.
SgfNode Game::extract_subtree(NodeKey key) const {
  std::vector<std::pair<NodeKey, bool>> stack{{key, false}};
  std::vector<SgfNode> done;
  while (!stack.empty()) {
    auto& [k, visited] = stack.back();
    if (!visited) {
      visited = true;
      // The key is copied because k refers into the stack, and pushing the children may move it.
      NodeKey current = k;
      const auto& children = node(current).children;
      for (auto it = children.rbegin(); it != children.rend(); ++it) stack.push_back({*it, false});
      continue;
    }
    NodeKey current = k;
    stack.pop_back();
    const Node& n = node(current);
    SgfNode out(n.properties);
    std::size_t count = n.children.size();
    out.children.reserve(count);
    // The children's copies are the last entries of done, already in order: for children A and B,
    // A is popped and finished first, so done ends with A, B.
    for (std::size_t i = done.size() - count; i < done.size(); ++i)
      out.children.push_back(std::move(done[i]));
    done.resize(done.size() - count);
    done.push_back(std::move(out));
  }
  return std::move(done.front());
}

// The stamps go into the extracted copy only, so saving neither alters the game nor counts as a
// change.
SgfNode Game::prepare_for_save() const {
  SgfNode tree = extract_subtree(root_);
  tree.set("AP", {std::string(APPLICATION_STAMP)});
  tree.set("CA", {"UTF-8"});
  return tree;
}

}  // namespace tavro::game
