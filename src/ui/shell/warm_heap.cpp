#include "ui/shell/warm_heap.h"

#include <malloc.h>
#include <sys/mman.h>
#include <unistd.h>

#include <cstdint>
#include <cstdlib>
#include <utility>

#include "base/heap.h"

namespace tavro::shell {

WarmHeap::WarmHeap(std::size_t bytes) {
  auto taken = base::take_fenced_blocks((bytes + BLOCK - 1) / BLOCK, BLOCK);
  fence_ = taken.fence;
  blocks_ = std::move(taken.blocks);
}

WarmHeap::~WarmHeap() {
  release();
  drop_fence();
}

void WarmHeap::touch() {
  const long page_size = ::sysconf(_SC_PAGESIZE);
  const std::size_t page = page_size > 0 ? static_cast<std::size_t>(page_size) : 4096;
  for (;;) {
    std::lock_guard lock(mutex_);
    if (next_ >= blocks_.size()) return;
    auto* b = static_cast<char*>(blocks_[next_]);
    // The whole pages inside the block are made in one call where the kernel offers it (about half
    // the work of a fault a page), and the two pages the block begins and ends in by a write;
    // where the kernel has no such call, every page by a write.
    const auto at = reinterpret_cast<std::uintptr_t>(b);
    const std::uintptr_t from = (at + page - 1) / page * page;
    const std::uintptr_t to = (at + BLOCK) / page * page;
#ifdef MADV_POPULATE_WRITE
    const bool made =
        to > from && ::madvise(reinterpret_cast<void*>(from), to - from, MADV_POPULATE_WRITE) == 0;
#else
    const bool made = false;
#endif
    volatile char* v = b;
    if (!made)
      for (std::size_t k = 0; k < BLOCK; k += page) v[k] = 0;
    v[0] = 0;
    v[BLOCK - 1] = 0;
    touched_ += (BLOCK + page - 1) / page;
    ++next_;
  }
}

void WarmHeap::release() {
  std::lock_guard lock(mutex_);
  for (void* b : blocks_) std::free(b);
  blocks_.clear();
}

void WarmHeap::drop_fence() {
  std::lock_guard lock(mutex_);
  if (fence_ == nullptr) return;
  std::free(fence_);
  fence_ = nullptr;
#if defined(__GLIBC__)
  // What the first frame did not take of the pages goes back to the system.
  (void)::malloc_trim(0);
#endif
}

std::size_t WarmHeap::touched_pages() {
  std::lock_guard lock(mutex_);
  return touched_;
}

std::size_t WarmHeap::blocks() {
  std::lock_guard lock(mutex_);
  return blocks_.size();
}

}  // namespace tavro::shell
