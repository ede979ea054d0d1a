// Room on a thread's heap made before a job fills it: what the thread allocates after lands in
// the room, the room's pages are made present without their contents changing, making them
// present stops once the room is dropped, and dropping it gives the untaken pages back; on the
// program's main thread and on a thread of its own, whose heap is another. Fresh memory's pages
// made present are exactly those it lies in.
#include "base/heap.h"

#include <gtest/gtest.h>
#include <sys/mman.h>
#include <unistd.h>

#include <cstdint>
#include <cstring>
#include <memory>
#include <thread>
#include <vector>

namespace tavro::base {
namespace {

std::uintptr_t page_size() { return static_cast<std::uintptr_t>(::sysconf(_SC_PAGESIZE)); }

// The pages of [from, to) the process has in memory.
std::size_t resident_pages(std::uintptr_t from, std::uintptr_t to) {
  const std::uintptr_t page = page_size();
  from = from / page * page;
  to = (to + page - 1) / page * page;
  std::vector<unsigned char> in((to - from) / page);
  if (::mincore(reinterpret_cast<void*>(from), to - from, in.data()) != 0) return 0;
  std::size_t n = 0;
  for (const unsigned char c : in) n += c & 1U;
  return n;
}

// Whether this kernel makes pages present without writing them (Linux 5.14 on).
bool kernel_makes_present() {
#ifdef MADV_POPULATE_WRITE
  const std::size_t page = page_size();
  void* p = ::mmap(nullptr, page, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
  if (p == MAP_FAILED) return false;
  const bool made = ::madvise(p, page, MADV_POPULATE_WRITE) == 0;
  ::munmap(p, page);
  return made;
#else
  return false;
#endif
}

struct Span {
  std::uintptr_t from = 0, to = 0;
  bool holds(const void* p) const {
    const auto at = reinterpret_cast<std::uintptr_t>(p);
    return at >= from && at < to;
  }
};

// What one thread sees of its room of 64 blocks: the figures the checks below compare.
struct Seen {
  std::size_t bytes = 0;
  bool small_blocks_inside = false;
  std::size_t resident_before = 0, resident_after = 0, resident_dropped = 0, pages = 0;
  std::size_t asked = 0, asked_after_drop = 0;
  bool contents_kept = false;
};

Seen use_room() {
  Seen s;
  constexpr std::size_t BLOCKS = 64;
  auto room = std::make_unique<HeapRoom>(BLOCKS * HeapRoom::BLOCK - 100);
  s.bytes = room->bytes();
  // The room lies between its lowest block and the fence: the small blocks allocated now are
  // carved from it (a few may come from what the thread freed before).
  const Span span{room->lowest(), room->lowest() + s.bytes};
  std::vector<char*> small;
  for (int i = 0; i < 100; ++i) small.push_back(new char[200]);
  for (char* p : small) std::memset(p, 0x5a, 200);
  int inside = 0;
  for (char* p : small) inside += span.holds(p) ? 1 : 0;
  s.small_blocks_inside = inside >= 90;
  s.pages = (span.to - span.from) / page_size();
  s.resident_before = resident_pages(span.from, span.to);
  s.asked = room->make_present(s.bytes);
  s.resident_after = resident_pages(span.from, span.to);
  s.contents_kept = true;
  for (char* p : small)
    for (int k = 0; k < 200; ++k) s.contents_kept = s.contents_kept && p[k] == 0x5a;
  room->drop();
  s.asked_after_drop = room->make_present(s.bytes);
  s.resident_dropped = resident_pages(span.from + 64 * 1024, span.to);
  for (char* p : small) delete[] p;
  return s;
}

// A sanitizer's allocator keeps heaps of its own: the room's layout is the C library's.
#if defined(__SANITIZE_ADDRESS__) || defined(__SANITIZE_THREAD__)
constexpr bool SANITIZED = true;
#else
constexpr bool SANITIZED = false;
#endif

void check(const Seen& s) {
  EXPECT_EQ(s.bytes, 64 * HeapRoom::BLOCK);
  EXPECT_TRUE(s.small_blocks_inside);
  // Freeing the blocks wrote only their headers: the room's pages are not yet made.
  EXPECT_LT(s.resident_before, s.pages / 4);
  if (!kernel_makes_present()) {
    EXPECT_EQ(s.asked, 0U);
    GTEST_SKIP() << "this kernel cannot make pages present without writing them";
  }
  EXPECT_EQ(s.asked, s.bytes);
  EXPECT_GE(s.resident_after, s.pages - 2);
  EXPECT_TRUE(s.contents_kept);
  EXPECT_EQ(s.asked_after_drop, 0U);
  // Once the fence goes, the heap's free end above the small blocks goes back to the system.
  EXPECT_LT(s.resident_dropped, s.pages / 4);
}

TEST(HeapRoom, OnTheMainThreadsHeap) {
  if (SANITIZED) GTEST_SKIP() << "the sanitizer's allocator lays its heaps out otherwise";
  check(use_room());
}

TEST(HeapRoom, OnAThreadsOwnHeap) {
  if (SANITIZED) GTEST_SKIP() << "the sanitizer's allocator lays its heaps out otherwise";
  Seen s;
  std::thread([&s] { s = use_room(); }).join();
  check(s);
}

TEST(HeapRoom, MakesPresentNoMoreThanAskedAndNothingOfAnEmptyRoom) {
  if (SANITIZED) GTEST_SKIP() << "the sanitizer's allocator lays its heaps out otherwise";
  HeapRoom empty(0);
  EXPECT_EQ(empty.bytes(), 0U);
  EXPECT_EQ(empty.make_present(HeapRoom::BLOCK), 0U);
  HeapRoom room(8 * HeapRoom::BLOCK);
  if (!kernel_makes_present()) GTEST_SKIP() << "this kernel cannot make pages present";
  EXPECT_EQ(room.make_present(3 * HeapRoom::BLOCK - 1), 3 * HeapRoom::BLOCK);
  // Asked for more than the room: the whole room.
  EXPECT_EQ(room.make_present(100 * HeapRoom::BLOCK), 8 * HeapRoom::BLOCK);
}

// Fresh memory made present, whether in one call or by writes: exactly the pages the range lies
// in, not the one below nor the one above, all of it reading as zero; nothing for no bytes.
TEST(UnusedPages, MadePresentAreThePagesTheRangeLiesIn) {
  const std::uintptr_t page = page_size();
  constexpr std::size_t PAGES = 16;
  void* map =
      ::mmap(nullptr, PAGES * page, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
  ASSERT_NE(map, MAP_FAILED);
  const auto at = reinterpret_cast<std::uintptr_t>(map);
  const auto* bytes = static_cast<const unsigned char*>(map);
  struct Case {
    std::size_t from, size;  // from the mapping's start
    std::size_t first_page, pages;
  };
  // From within a page to within another, a whole page, a single byte at a page's end.
  for (const Case c : {Case{page + 100, 3 * page, 1, 4}, Case{6 * page, page, 6, 1},
                       Case{10 * page - 1, 1, 9, 1}, Case{12 * page + 5, 0, 12, 0}}) {
    ASSERT_EQ(::madvise(map, PAGES * page, MADV_DONTNEED), 0);
    ASSERT_EQ(resident_pages(at, at + PAGES * page), 0U);
    make_unused_pages_present(bytes + c.from, c.size);
    EXPECT_EQ(resident_pages(at, at + PAGES * page), c.pages) << c.from;
    if (c.pages > 0) {
      const std::uintptr_t first = at + c.first_page * page;
      EXPECT_EQ(resident_pages(first, first + c.pages * page), c.pages) << c.from;
    }
    for (std::size_t i = 0; i < c.size; ++i) ASSERT_EQ(bytes[c.from + i], 0) << c.from + i;
  }
  ::munmap(map, PAGES * page);
}

}  // namespace
}  // namespace tavro::base
