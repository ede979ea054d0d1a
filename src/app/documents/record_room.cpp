#include "app/documents/record_room.h"

#include <future>
#include <new>
#include <system_error>

#include "base/heap.h"
#include "base/log.h"
#include "game/game.h"
#include "sgf/tree.h"

namespace tavro::app::documents {

namespace {
constexpr std::string_view LOG_TARGET = "tavro::files";
// What reading a record takes of the heap, about: for each node of its first game (a move and a
// comment of some fifty characters: 320 bytes), and at most for each byte of its text (a room that
// large costs only its addresses until its pages are made present).
constexpr std::size_t READ_BYTES_A_NODE = 320;
constexpr std::size_t HEAP_ROOM_A_TEXT_BYTE = 8;

class RecordRoom final : public files::RoomAhead {
 public:
  // Takes the heap's room on the calling thread, and starts the helper that makes its pages and
  // then the game's room.
  explicit RecordRoom(std::string_view text) : heap_(HEAP_ROOM_A_TEXT_BYTE * text.size()) {
    try {
      room_ = std::async(std::launch::async, [this, text] {
        const std::size_t nodes = sgf::first_game_nodes(text);
        (void)heap_.make_present(nodes * READ_BYTES_A_NODE);
        game::Game::NodeRoom room = game::Game::make_room(nodes);
        // Its pages are made in one call, or where the kernel cannot, each by a write.
        const auto bytes = room.bytes();
        base::make_unused_pages_present(bytes.data(), bytes.size());
        return room;
      });
    } catch (const std::system_error& e) {
      base::log::warn(LOG_TARGET, "no thread to make the game's room on", {{"error", e.what()}});
    }
  }
  RecordRoom(const RecordRoom&) = delete;
  RecordRoom& operator=(const RecordRoom&) = delete;
  ~RecordRoom() override = default;

  game::Game::NodeRoom take() override {
    if (!room_.valid()) return {};
    try {
      return room_.get();
    } catch (const std::bad_alloc&) {
      base::log::warn(LOG_TARGET, "no memory for the game's room made ahead");
      return {};
    }
  }

 private:
  base::HeapRoom heap_;
  // Declared after the heap's room: the helper is joined before that room goes.
  std::future<game::Game::NodeRoom> room_;
};
}  // namespace

std::unique_ptr<files::RoomAhead> record_room_ahead(std::string_view text) {
  if (text.size() < ROOM_AHEAD_BYTES) return nullptr;
  return std::make_unique<RecordRoom>(text);
}

}  // namespace tavro::app::documents
