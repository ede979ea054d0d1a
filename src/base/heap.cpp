#include "base/heap.h"

#include <malloc.h>
#include <sys/mman.h>
#include <unistd.h>

#include <algorithm>
#include <cstdlib>

namespace tavro::base {

namespace {
std::uintptr_t page_size() {
  const long size = ::sysconf(_SC_PAGESIZE);
  return size > 0 ? static_cast<std::uintptr_t>(size) : 4096;
}
}  // namespace

void set_up_program_heap() {
  (void)::mallopt(M_ARENA_MAX, 4);
  (void)::mallopt(M_MMAP_THRESHOLD, 1 << 20);
}

bool make_pages_present(const void* p, std::size_t bytes) {
#ifdef MADV_POPULATE_WRITE
  if (bytes == 0) return true;
  const std::uintptr_t page = page_size();
  const auto at = reinterpret_cast<std::uintptr_t>(p);
  const std::uintptr_t from = at / page * page;
  const std::uintptr_t to = (at + bytes + page - 1) / page * page;
  return ::madvise(reinterpret_cast<void*>(from), to - from, MADV_POPULATE_WRITE) == 0;
#else
  (void)p;
  (void)bytes;
  return false;
#endif
}

void make_unused_pages_present(const void* p, std::size_t bytes) {
  if (bytes == 0 || make_pages_present(p, bytes)) return;
  const std::uintptr_t page = page_size();
  // Nothing lives there yet: its owner's bytes are not changed by the writes.
  volatile char* v = static_cast<volatile char*>(const_cast<void*>(p));
  for (std::size_t k = 0; k < bytes; k += page) v[k] = 0;
  v[bytes - 1] = 0;
}

FencedBlocks take_fenced_blocks(std::size_t count, std::size_t block) {
  FencedBlocks out;
  if (count == 0) return out;
  out.blocks.reserve(count + 1);
  for (std::size_t i = 0; i <= count; ++i) {
    void* b = std::malloc(block);
    if (b == nullptr) break;
    out.blocks.push_back(b);
  }
  if (out.blocks.empty()) return out;
  std::sort(out.blocks.begin(), out.blocks.end(), std::less<>());
  out.fence = out.blocks.back();
  out.blocks.pop_back();
  return out;
}

HeapRoom::HeapRoom(std::size_t bytes) {
  const std::size_t count = (std::min(bytes, MAX_BYTES) + BLOCK - 1) / BLOCK;
  // Made before the blocks, below them: nothing the room keeps lies above the fence, which would
  // keep the heap's end from going back when the fence goes.
  blocks_.reserve(count);
  auto taken = take_fenced_blocks(count, BLOCK);
  fence_ = taken.fence;
  for (void* b : taken.blocks) {
    blocks_.push_back(reinterpret_cast<std::uintptr_t>(b));
    std::free(b);
  }
}

HeapRoom::~HeapRoom() { drop(); }

std::size_t HeapRoom::make_present(std::size_t bytes) {
  std::size_t asked = 0;
  for (std::size_t i = 0; i < blocks_.size() && asked < bytes; ++i) {
    std::lock_guard lock(mutex_);
    if (fence_ == nullptr) break;
    // The whole pages the block lies in: the pages its header begins and it ends in are the
    // heap's too, as the fence lies above every block.
    if (!make_pages_present(reinterpret_cast<const void*>(blocks_[i]), BLOCK)) break;
    asked += BLOCK;
  }
  return asked;
}

void HeapRoom::drop() {
  std::lock_guard lock(mutex_);
  std::free(fence_);
  fence_ = nullptr;
}

}  // namespace tavro::base
