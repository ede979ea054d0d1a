// The heap pages made ahead for a first frame drawn in software: every page of the blocks is
// touched, what is allocated after the release finds its pages made, what is left goes back once
// the fence goes, and touching stops once the blocks are released, whichever thread touches.
#include "ui/shell/warm_heap.h"

#include <gtest/gtest.h>
#include <malloc.h>
#include <sys/mman.h>
#include <unistd.h>

#include <cstdint>
#include <cstdlib>
#include <thread>
#include <vector>

namespace tavro::ui::shell {
namespace {

std::size_t page_size() { return static_cast<std::size_t>(::sysconf(_SC_PAGESIZE)); }

// The pages of [p, p + bytes) the process has in memory.
std::size_t resident_pages(const void* p, std::size_t bytes) {
  const std::size_t page = page_size();
  const auto from = reinterpret_cast<std::uintptr_t>(p) / page * page;
  const auto to = (reinterpret_cast<std::uintptr_t>(p) + bytes + page - 1) / page * page;
  std::vector<unsigned char> in((to - from) / page);
  if (::mincore(reinterpret_cast<void*>(from), to - from, in.data()) != 0) return 0;
  std::size_t n = 0;
  for (const unsigned char c : in) n += c & 1U;
  return n;
}

TEST(WarmHeap, TouchesEveryPageAndWhatIsAllocatedAfterTheReleaseFindsItsPagesMade) {
  // As the program sets it at start: blocks below 1 MiB come from the heap.
  ASSERT_EQ(::mallopt(M_MMAP_THRESHOLD, 1 << 20), 1);
  const std::size_t pages_a_block = WarmHeap::BLOCK / page_size();
  WarmHeap warm(4 * WarmHeap::BLOCK - 1);
  ASSERT_EQ(warm.blocks(), 4U);
  EXPECT_EQ(warm.touched_pages(), 0U);
  // Touched on this thread, nothing else allocated after the blocks: only the fence keeps the heap
  // from giving their pages back as they are freed.
  warm.touch();
  EXPECT_EQ(warm.touched_pages(), 4 * pages_a_block);
  warm.release();
  EXPECT_EQ(warm.blocks(), 0U);
  // A block larger than one of those, allocated on this thread, comes from the pages touched: all
  // of them in memory before anything writes to it.
  const std::size_t size = WarmHeap::BLOCK + WarmHeap::BLOCK / 2;
  void* next = std::malloc(size);
  ASSERT_NE(next, nullptr);
  EXPECT_GE(resident_pages(next, size), size / page_size() - 1);
  std::free(next);
  // Once the fence goes, what was not taken goes back to the system: a block allocated then has
  // its pages made only as it is written.
  warm.drop_fence();
  void* later = std::malloc(size);
  ASSERT_NE(later, nullptr);
  EXPECT_LE(resident_pages(later, size), 2U);
  std::free(later);
  warm.release();  // again: nothing held
  warm.drop_fence();
}

TEST(WarmHeap, TouchingStopsOnceTheBlocksAreReleased) {
  {
    WarmHeap warm(2 * WarmHeap::BLOCK);
    warm.release();
    warm.touch();
    EXPECT_EQ(warm.touched_pages(), 0U);
  }
  // Released while a helper touches: the helper ends without writing to the freed blocks (a
  // memory checker sees any write after the free).
  for (int round = 0; round < 20; ++round) {
    WarmHeap warm(8 * WarmHeap::BLOCK);
    std::thread helper([&] { warm.touch(); });
    if (round % 2 == 0) std::this_thread::yield();
    warm.release();
    helper.join();
    EXPECT_LE(warm.touched_pages(), 8 * (WarmHeap::BLOCK / page_size()));
    EXPECT_EQ(warm.blocks(), 0U);
  }
  // Never touched nor released: the destructor frees what it holds.
  WarmHeap idle(WarmHeap::BLOCK);
  EXPECT_EQ(idle.blocks(), 1U);
}

}  // namespace
}  // namespace tavro::ui::shell
