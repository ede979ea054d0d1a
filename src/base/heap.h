#pragma once
// base/heap.h: how the window's program sets up the C library's heap, pages made present ahead of
// their first touch, and room on the calling thread's heap, taken before a job fills much of it
// with small blocks, its pages made present by another thread while the job runs.
//
// Reading a large record builds tens of megabytes of small blocks (a 5 MB record with a comment on
// every node, about 38 MB). Taken as they come, a thread's own heap grows a page at a time, a call
// to the kernel each, and every new page costs a fault at its first touch: on a virtual machine
// the reader spent about as long in the kernel as in its own code. A room takes the space at once,
// in blocks small enough to come from the heap whatever size the heap maps blocks of their own
// from, with one block more above them, the fence. The blocks are freed at once: the fence keeps
// the heap from handing their pages back, and the job's blocks are carved from the room, from its
// lowest address up. `make_present` (on another thread) makes the room's pages present in that
// order without writing them, as the job's blocks may already lie there; where the kernel has no
// such call (before Linux 5.14) the pages arrive as they are first touched, as without a room.
// Dropping the room frees the fence: what the job did not take goes back to the system.
//
//   base::HeapRoom room(8 * text.size());                   // on the job's thread
//   auto helper = std::async(std::launch::async, [&] { room.make_present(estimate); });
//   ... the job ...
//   helper.get();
//   room.drop();                                            // or the destructor
#include <cstddef>
#include <cstdint>
#include <mutex>
#include <vector>

namespace tavro::base {

// Sets the window's program's heap up; called first thing in `main`, before any thread starts,
// and by the benchmark that times the opening of records in its own process:
// - threads keep the memory they freed in heaps of their own, one a thread up to eight a core by
//   default: the window's few workers share four;
// - blocks of 1 MiB and more get pages of their own, given back when freed, at a threshold that
//   stays put. By default each large block freed raises it to that block's size (the start frees
//   a font atlas's pixels, megabytes): from then on the software OpenGL driver's blocks of a
//   megabyte or so come from the heap, where the small blocks allocated between frames keep their
//   pages. Smaller blocks stay in the heap, as the start reuses them.
void set_up_program_heap();

// Makes the pages that [p, p + bytes) lies in present without writing to them, in one call:
// about half the kernel's work of a fault a page. False where the kernel cannot (before
// Linux 5.14): the pages then arrive as they are first touched.
bool make_pages_present(const void* p, std::size_t bytes);
// Makes the pages that [p, p + bytes) lies in present, for memory that holds nothing yet (room
// made ahead, whose bytes are written before they are read): in one call where the kernel can,
// else by writing a zero at every page's distance from `p` and at its last byte, inside the range
// only. The memory may be named through a const view (room its owner only shows); it must not be
// a const object.
void make_unused_pages_present(const void* p, std::size_t bytes);

// Blocks of the calling thread's heap, and one more above them all, the fence: while the fence
// is held, the heap's pages below it stay with the heap however many of the blocks are freed.
struct FencedBlocks {
  std::vector<void*> blocks;  // lowest first
  void* fence = nullptr;
};
// Takes `count` blocks of `block` bytes and the fence (the one at the highest address of
// `count` + 1); fewer when memory runs short, none for a count of 0.
FencedBlocks take_fenced_blocks(std::size_t count, std::size_t block);

class HeapRoom {
 public:
  // Below the smallest size from which the C library maps a block of its own (128 KiB), so that
  // every block comes from the heap of the thread that takes it.
  static constexpr std::size_t BLOCK = std::size_t{64} << 10;
  // The most a room takes, whatever is asked.
  static constexpr std::size_t MAX_BYTES = std::size_t{512} << 20;

  // Takes `bytes` (at most MAX_BYTES) of the calling thread's heap in blocks, and the fence above
  // them, then frees the blocks. Fewer blocks when memory runs short; none for 0 bytes.
  explicit HeapRoom(std::size_t bytes);
  ~HeapRoom();
  HeapRoom(const HeapRoom&) = delete;
  HeapRoom& operator=(const HeapRoom&) = delete;

  // Makes the pages of the room's first `bytes` present, lowest first, from any thread, without
  // writing to them; stops early once the room is dropped. Returns the bytes it asked the kernel
  // for (0 where the kernel has no such call).
  std::size_t make_present(std::size_t bytes);
  // Frees the fence (waiting for the block being made present); later calls do nothing.
  void drop();

  // The room in bytes: its blocks, freed below the fence.
  [[nodiscard]] std::size_t bytes() const { return blocks_.size() * BLOCK; }
  // Where its lowest block began; 0 for an empty room.
  [[nodiscard]] std::uintptr_t lowest() const { return blocks_.empty() ? 0 : blocks_.front(); }

 private:
  std::mutex mutex_;
  // Where the freed blocks began, lowest first: only their pages are asked for, never written.
  std::vector<std::uintptr_t> blocks_;
  void* fence_ = nullptr;
};

}  // namespace tavro::base
