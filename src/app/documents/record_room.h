#pragma once
// app/documents/record_room.h: memory made ready for a large record while it is read. Reading a
// record builds tens of megabytes of small blocks (a 5 MB record with a comment on every node,
// about 38 MB) and then the game's nodes: the reader's thread takes room on its heap at once before
// the parse, whose pages a helper thread makes present ahead of the reader; the helper then makes
// the room for the game's nodes, the size of the record's first game, and its pages, rather than
// the game making them as each node is added (base/heap.h). The heap's room goes once the game is
// built. Every reader of records in the App hands this to files::read_record.
//   auto opened = files::read_record(bytes, name, record_room_ahead);
#include <cstddef>
#include <memory>
#include <string_view>

#include "app/files/record.h"

namespace tavro::app::documents {

// From this size of text on, a record's game gets its room made ahead: a smaller one has too few
// nodes for the thread to pay.
inline constexpr std::size_t ROOM_AHEAD_BYTES = 256 << 10;

// The room made ahead for the SGF text a reader is about to parse, on the reading thread; none
// for a text below ROOM_AHEAD_BYTES.
std::unique_ptr<files::RoomAhead> record_room_ahead(std::string_view text);

}  // namespace tavro::app::documents
