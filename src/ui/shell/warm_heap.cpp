#include "ui/shell/warm_heap.h"

#include <malloc.h>
#include <unistd.h>

#include <cstdint>
#include <cstdlib>
#include <utility>

#include "base/heap.h"

namespace tavro::ui::shell {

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
    // The pages the block lies in are made in one call where the kernel offers it (about half the
    // work of a fault a page); where it has no such call, every page by a write.
    base::make_unused_pages_present(blocks_[next_], BLOCK);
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

}  // namespace tavro::ui::shell
