// Fuzz target of the SGF Properties panel's edits: any bytes become a small game and a run of
// Set and Remove edits with arbitrary keys and values (empty, huge, "nan", off-board points,
// invalid UTF-8), each applied, then undone and redone. Nothing may crash, a refused edit must
// leave the node as it was, and the root must always describe a board of 2 to 25 a side.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <vector>

#include "app/panels/node_props.h"
#include "game/game.h"
#include "game/history.h"

using namespace tavro;

namespace {

class Bytes {
 public:
  Bytes(const std::uint8_t* data, std::size_t size) : data_(data), size_(size) {}
  std::uint8_t byte() { return at_ < size_ ? data_[at_++] : 0; }
  bool more() const { return at_ < size_; }
  std::string text(std::size_t limit) {
    std::string out;
    const std::size_t n = byte() % (limit + 1);
    for (std::size_t i = 0; i < n && more(); ++i) out.push_back(static_cast<char>(byte()));
    return out;
  }

 private:
  const std::uint8_t* data_;
  std::size_t size_;
  std::size_t at_ = 0;
};

constexpr const char* KEYS[] = {"SZ", "KM", "HA", "C",  "LB", "TR", "AR", "PL",  "DM", "KO",
                                "FG", "V",  "MN", "DT", "RE", "AB", "B",  "TVA", "XY", ""};
constexpr const char* VALUES[] = {"",      "0",   "19",  "19:13",  "19:0",     "nan", "1e400",
                                  "-inf",  "+12", "7.0", "151",    "dd",       "tt",  "zz:x",
                                  "aa:ss", "B",   "2",   "a]b\\c", "\xff\xfe", "25",  "26"};

std::string value(Bytes& in) {
  const auto pick = in.byte();
  if (pick < 200) return VALUES[pick % std::size(VALUES)];
  if (pick < 250) return in.text(40);
  return std::string(static_cast<std::size_t>(in.byte()) * 64, 'a');  // long texts
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  Bytes in(data, size);
  const auto side = static_cast<std::uint8_t>(2 + in.byte() % 24);
  auto game = game::Game::create(side, side, game::RuleSet{}, 6.5);
  game::History history;
  std::vector<game::NodeKey> nodes{game.root()};
  if (in.byte() % 2 == 1) {
    auto r = history.apply(game, game.root(),
                           game::PlayMove{game.root(), game::Color::Black, game::Point{0, 0}});
    if (r) nodes.push_back(*r);
  }
  for (int step = 0; step < 64 && in.more(); ++step) {
    const auto node = nodes[in.byte() % nodes.size()];
    const auto choice = in.byte();
    std::string key = choice < 240 ? KEYS[choice % std::size(KEYS)] : in.text(6);
    app::panels::node_props::PropEdit edit;
    if (in.byte() % 5 == 0) {
      edit = app::panels::node_props::PropEdit::remove(key);
    } else {
      std::vector<std::string> values;
      for (int n = in.byte() % 4; n > 0; --n) values.push_back(value(in));
      edit = app::panels::node_props::PropEdit::set(key, std::move(values));
    }
    const auto before = game.node(node).properties;
    const auto steps = history.undo_steps().size();
    const auto r = app::panels::node_props::apply_edit(game, history, node, edit);
    if (!r && (game.node(node).properties != before || history.undo_steps().size() != steps))
      std::abort();
    if (r && *r == app::panels::node_props::Applied::nothing &&
        history.undo_steps().size() != steps)
      std::abort();
    if (game.width() < 1 || game.width() > 25 || game.height() < 1 || game.height() > 25)
      std::abort();
    switch (in.byte() % 8) {
      case 0:
        (void)history.undo(game);
        break;
      case 1:
        (void)history.redo(game);
        break;
      default:
        break;
    }
    (void)app::panels::node_props::rows_from_node(game.node(game.root()));
  }
  return 0;
}
