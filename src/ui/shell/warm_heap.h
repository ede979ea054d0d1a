#pragma once
// ui/shell/warm_heap.h: pages of the heap made ahead, on an idle core, for a first frame drawn in
// software.
//
// A software OpenGL driver draws on the thread that asks it to, from memory it allocates there:
// for the first frame of a record's board about 16 MB of the heap (its copies of the vertices, the
// rasteriser's bins), each page new to the process and made by the kernel on its first touch,
// some 4,000 page faults on the way to the first frame (without a record about 6 MB). The blocks
// taken here, on that thread, are touched by a helper on another core while the window opens, and
// freed before the first frame: what the driver allocates then finds its pages made. One more
// block, the one at the highest address, is kept untouched until after the first frame: it keeps
// the heap from giving the others' pages back to the system as they are freed. After the first
// frame what it did not take is given back.
//
//   auto warm = std::make_shared<WarmHeap>(WarmHeap::RECORD_FIRST_FRAME);  // on the drawing thread
//   std::thread([warm] { warm->touch(); }).detach();
//   ...
//   warm->release();     // before the first frame
//   ...
//   warm->drop_fence();  // after it
#include <cstddef>
#include <mutex>
#include <vector>

namespace tavro::ui::shell {

class WarmHeap {
 public:
  // What a first frame takes, with a record's board and without.
  static constexpr std::size_t RECORD_FIRST_FRAME = std::size_t{16} << 20;
  static constexpr std::size_t EMPTY_FIRST_FRAME = std::size_t{6} << 20;
  // Each block is below the size from which the heap maps blocks of their own (main.cpp sets it
  // to 1 MiB), so that all of them come from the heap the drawing thread allocates from.
  static constexpr std::size_t BLOCK = std::size_t{512} << 10;

  // Takes `bytes` of the calling thread's heap, untouched, in blocks, and the fence above them.
  explicit WarmHeap(std::size_t bytes);
  ~WarmHeap();
  WarmHeap(const WarmHeap&) = delete;
  WarmHeap& operator=(const WarmHeap&) = delete;

  // Makes every page of the blocks, from any thread; returns early once they are released.
  void touch();
  // Frees the blocks (waiting for the one being touched); touching stops. Twice is harmless.
  void release();
  // Frees the fence and gives the heap's free pages back to the system: those of the blocks that
  // the first frame did not take (and any others free then). Once; later calls do nothing.
  void drop_fence();

  // The pages touched so far.
  [[nodiscard]] std::size_t touched_pages();
  // The blocks held.
  [[nodiscard]] std::size_t blocks();

 private:
  std::mutex mutex_;
  std::vector<void*> blocks_;  // lowest first
  void* fence_ = nullptr;
  std::size_t next_ = 0;  // the first block not yet touched
  std::size_t touched_ = 0;
};

}  // namespace tavro::ui::shell
