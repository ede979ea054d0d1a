#pragma once
// ui/atspi/tree.h: a window's accessibility tree as the desktop's accessibility bus (AT-SPI)
// reads it: each recorded node an object with its AT-SPI role, states, text and place, found by
// a key that names it over the bus; and the events between two trees of one window.
//
// GUI-free: the bridge (bridge.h) builds a Tree from what a window's pass recorded (a Recorded,
// copied on the interface's thread) on its own thread, answers the readers' questions from it
// and sends what changed.
//
//   Tree before = build(window, recorded_then), after = build(window, recorded_now);
//   for (const Change& c : changes(&before, after)) send(c);

#include <chrono>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "ui/toolkit/access.h"
#include "ui/toolkit/geometry.h"
#include "ui/toolkit/ids.h"

namespace tavro::ui::atspi {

// AT-SPI's role numbers (the AtspiRole values of the protocol) the tree uses.
namespace role {
inline constexpr std::uint32_t CHECK_BOX = 7;
inline constexpr std::uint32_t COLUMN_HEADER = 10;
inline constexpr std::uint32_t COMBO_BOX = 11;
inline constexpr std::uint32_t MENU = 33;
inline constexpr std::uint32_t FRAME = 23;
inline constexpr std::uint32_t IMAGE = 27;
inline constexpr std::uint32_t LABEL = 29;
inline constexpr std::uint32_t MENU_BAR = 34;
inline constexpr std::uint32_t MENU_ITEM = 35;
inline constexpr std::uint32_t PANEL = 39;
inline constexpr std::uint32_t PUSH_BUTTON = 43;
inline constexpr std::uint32_t STATUS_BAR = 54;
inline constexpr std::uint32_t TABLE = 55;
inline constexpr std::uint32_t TABLE_CELL = 56;
inline constexpr std::uint32_t WINDOW = 69;
inline constexpr std::uint32_t NOTIFICATION = 101;
inline constexpr std::uint32_t APPLICATION = 75;
inline constexpr std::uint32_t ENTRY = 79;
inline constexpr std::uint32_t HEADING = 83;
inline constexpr std::uint32_t TABLE_ROW = 90;
}  // namespace role

// AT-SPI's state numbers (bits of the state set).
namespace state {
inline constexpr std::uint32_t ACTIVE = 1;
inline constexpr std::uint32_t CHECKED = 4;
inline constexpr std::uint32_t DEFUNCT = 6;
inline constexpr std::uint32_t EDITABLE = 7;
inline constexpr std::uint32_t ENABLED = 8;
inline constexpr std::uint32_t EXPANDABLE = 9;
inline constexpr std::uint32_t EXPANDED = 10;
inline constexpr std::uint32_t FOCUSABLE = 11;
inline constexpr std::uint32_t FOCUSED = 12;
inline constexpr std::uint32_t SENSITIVE = 24;
inline constexpr std::uint32_t SHOWING = 25;
inline constexpr std::uint32_t SINGLE_LINE = 26;
inline constexpr std::uint32_t VISIBLE = 30;
inline constexpr std::uint32_t CHECKABLE = 41;
inline constexpr std::uint32_t HAS_POPUP = 42;
}  // namespace state

// The most bytes of a name, description or text the bus carries; longer ones are cut at a
// character's start.
inline constexpr std::size_t MAX_TEXT = 4096;

// `text` as the bus may carry it: well-formed UTF-8 (ill-formed bytes become U+FFFD), no NUL
// characters, at most `limit` bytes.
std::string bus_text(std::string_view text, std::size_t limit = MAX_TEXT);

// What a window's pass recorded, as the interface's thread hands it over.
struct Recorded {
  // When the user last acted (a key, a click, a reader's action), as of this pass; not part of
  // what a reader is told.
  std::chrono::steady_clock::time_point input_at{};
  std::string title;
  toolkit::Vec2 origin;  // the window's inside top-left corner on the desktop
  std::vector<toolkit::AccessNode> nodes;
  toolkit::Id focused = 0;
  std::vector<toolkit::Id> disabled;  // widgets drawn disabled
};
// Whether two recordings tell a reader the same.
bool same(const Recorded& a, const Recorded& b);

inline constexpr std::size_t NONE = static_cast<std::size_t>(-1);

struct Object {
  std::uint64_t key = 0;  // names the object over the bus, stable while its node stays
  toolkit::Id id = 0;     // the recorded node's id (0: a node without one)
  toolkit::Role kind = toolkit::Role::Group;
  std::uint32_t role = role::PANEL;
  std::string name;
  std::string description;
  std::string text;  // what a field or combo box holds, else the name
  // A field being edited: its caret (0 otherwise) and selection, in characters of `text`.
  std::uint32_t caret = 0;
  std::uint32_t selection_start = 0, selection_end = 0;
  toolkit::Rect bounds;
  std::size_t parent = NONE;  // NONE: a child of the window
  std::size_t index_in_parent = 0;
  std::vector<std::size_t> children;
  std::uint64_t states = 0;
  bool live = false;  // a live region: a change of its name is announced
  // The live region whose words a notification carries (NONE: not a notification).
  std::size_t announces = NONE;
  // Tables: the rows (children that are rows and not the header), the columns, the header row.
  std::vector<std::size_t> rows;
  std::uint32_t columns = 0;
  std::size_t header = NONE;
  // Cells: their table, row and column.
  std::size_t table = NONE;
  int row = -1;
  int column = -1;

  [[nodiscard]] bool has(std::uint32_t s) const { return (states >> s & 1U) != 0; }
  // Whether a reader can act on it (press, toggle, activate).
  [[nodiscard]] bool actionable() const;
  [[nodiscard]] bool is_table() const { return role == role::TABLE; }
  [[nodiscard]] bool is_cell() const { return table != NONE; }
  [[nodiscard]] bool has_text() const;
};

// A window's live regions are spoken through notifications: the bus has no live regions outside
// web documents, and a reader (Orca 43) speaks a name change only on the object with the focus,
// but it speaks a notification that is shown, wherever the focus is, without taking it. So the
// window's last child is a status bar that holds one notification per live region, each with a
// label that carries the region's words; when the words change, the notification is shown again.
// In a status bar a notification is spoken as its words alone, and its label's words are also
// what a braille display shows and what the reader keeps in its list of notifications.
//
// The key of the notification that speaks for the live region of `key`, and of its label.
std::uint64_t notification_key(std::uint64_t key);
std::uint64_t notification_label_key(std::uint64_t key);
// The key of the status bar that holds a window's notifications.
std::uint64_t announcer_key(toolkit::Id window);

struct Tree {
  toolkit::Id window = 0;
  std::string title;
  toolkit::Vec2 origin;
  std::vector<Object> objects;
  std::vector<std::size_t> top;  // the window's children
  std::optional<std::size_t> focused;
  std::unordered_map<std::uint64_t, std::size_t> by_key;

  [[nodiscard]] const Object* find(std::uint64_t key) const;
  [[nodiscard]] std::optional<std::size_t> index_of(std::uint64_t key) const;
  // The children of an object, or of the window for NONE.
  [[nodiscard]] const std::vector<std::size_t>& children_of(std::size_t object) const {
    return object == NONE ? top : objects[object].children;
  }
  // A table's cell at a row and column, if any.
  [[nodiscard]] std::optional<std::size_t> cell(const Object& table, std::size_t row,
                                                std::size_t column) const;
};

Tree build(toolkit::Id window, const Recorded& recorded);

// What a reader is told between two trees of one window.
struct Change {
  enum class Kind : std::uint8_t {
    Focus,         // `object` took the keyboard focus
    Unfocused,     // `object` lost it
    NameChanged,   // a live region's name changed (or a live region appeared)
    ChildAdded,    // `object` (NONE: the window) gained the child `child` at `index`
    ChildRemoved,  // `object` lost the child `child_key` that stood at `index`
    StateChanged,  // `state` of `object` became `on`
    // A field's text: `text` was inserted (`on`) or deleted at the character `index`.
    TextChanged,
    TextCaretMoved,        // a field's caret now stands at the character `index`
    TextSelectionChanged,  // a field's selection changed
    // A live region's words changed (or it appeared): its notification `object` is shown again,
    // with `text`; told after the focus, so that a reader says where the focus went first.
    Announced,
  };
  Kind kind = Kind::Focus;
  std::uint64_t key = 0;  // the object's key (0: the window)
  std::uint64_t child_key = 0;
  std::size_t index = 0;
  std::uint32_t state = 0;
  bool on = false;
  std::string text;
};
// The changes from `before` (null: the window's first tree, which has only its live regions'
// words to say) to `after`; at most `limit` of children added and removed (a tree rebuilt whole
// says so once, as one child of the window).
std::vector<Change> changes(const Tree* before, const Tree& after, std::size_t limit = 256);

// When a live region's new words are spoken: at once when they are the first since the user
// acted (a key, a click, a reader's action, just before) or when the region has said nothing for
// a while; a region that changes again soon after, by itself (an evaluation refined as the engine
// searches), is spoken at most once every HOLD, with its words as they are by then. A reader
// queues what it is told and reads the words when it comes to them: words sent as fast as they
// change would be spoken long after they were current, the latest ones more than once.
class Pacer {
 public:
  using Clock = std::chrono::steady_clock;
  static constexpr Clock::duration HOLD = std::chrono::seconds(2);
  static constexpr Clock::duration AFTER_INPUT = std::chrono::seconds(1);

  // The notification `key` has new words at `now`, the user having last acted at `input_at`:
  // whether it is shown now; if not, it is held until next().
  bool offer(std::uint64_t key, Clock::time_point now, Clock::time_point input_at);
  // The held notifications whose time has come at `now`, to be shown now.
  std::vector<std::uint64_t> due(Clock::time_point now);
  // When the first held notification is due, if one is.
  [[nodiscard]] std::optional<Clock::time_point> next() const;

 private:
  struct Region {
    Clock::time_point spoken;
    bool held = false;
  };
  std::unordered_map<std::uint64_t, Region> regions_;
};

}  // namespace tavro::ui::atspi
