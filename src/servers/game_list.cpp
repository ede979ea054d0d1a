/*
 * Copies games out of either list form into records that own their text, and lays packed lists
 * into mapped memory. GameList::summaries calls GameRef::summary per game unless full records
 * already exist. Arena::place copies a list's records and text into the current Region, and the
 * PackedList it returns shares ownership of that Region. A block therefore stays mapped until the
 * arena and the lists placed in it have let go.
 */
#include "servers/game_list.h"

#include <sys/mman.h>
#include <unistd.h>

#include <new>

#include "servers/packed_store.h"

namespace tavro::servers {

namespace {

std::optional<std::string> copy(std::optional<std::string_view> s) {
  if (!s) return std::nullopt;
  return std::string(*s);
}

}  // namespace

GameSummary GameRef::summary() const {
  if (full_) return *full_;
  GameSummary g;
  g.id = id();
  g.ended = ended();
  g.black = Side{std::string(black_name()), copy(black_rank())};
  g.white = Side{std::string(white_name()), copy(white_rank())};
  g.result = copy(result());
  g.size = size();
  g.handicap = handicap();
  g.komi = komi();
  g.moves = moves();
  g.locator = locator();
  return g;
}

std::vector<GameSummary> GameList::summaries() const {
  if (full_) return *full_;
  std::vector<GameSummary> out;
  out.reserve(size());
  for (auto g : *this) out.push_back(g.summary());
  return out;
}

namespace packed {

namespace {

// Multiples of `unit` stay as they are: 5000 with unit 4096 gives 8192, and 8192 stays 8192.
std::size_t round_up(std::size_t n, std::size_t unit) { return (n + unit - 1) / unit * unit; }

constexpr std::size_t SMALL_BLOCK = 64 * 1024;

}  // namespace

Region::Region(std::size_t size, bool huge) {
  if (size == 0) return;
  static const auto page = static_cast<std::size_t>(::sysconf(_SC_PAGESIZE));
  if (!huge) {
    size = round_up(size, page);
    void* p = ::mmap(nullptr, size, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
    if (p == MAP_FAILED) throw std::bad_alloc();
    base_ = p;
    size_ = size;
    return;
  }
  // Mapped one huge page larger than asked, then cut to an aligned range.
  size = round_up(size, HUGE_PAGE);
  // The spare page guarantees an aligned start. With H for HUGE_PAGE, a size of H mapped at 0.25H
  // spans 2H: the head cut is 0.75H and the tail cut 0.25H.
  std::size_t mapped = size + HUGE_PAGE;
  void* p = ::mmap(nullptr, mapped, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
  if (p == MAP_FAILED) throw std::bad_alloc();
  auto start = reinterpret_cast<std::uintptr_t>(p);
  auto aligned = round_up(start, HUGE_PAGE);
  std::size_t head = aligned - start;
  if (head > 0) ::munmap(p, head);
  std::size_t tail = mapped - head - size;
  if (tail > 0) ::munmap(reinterpret_cast<void*>(aligned + size), tail);
  base_ = reinterpret_cast<void*>(aligned);
  size_ = size;
  // Advice only: without transparent huge pages the range works with small ones.
  (void)::madvise(base_, size_, MADV_HUGEPAGE);
}

Region::~Region() {
  if (base_ != nullptr) ::munmap(base_, size_);
}

PackedList Arena::place(const Scratch& list) {
  std::size_t records = list.games.size() * sizeof(PackedGame);
  std::size_t need = records + list.text.size();
  PackedList out;
  out.count = list.games.size();
  // An empty list takes no memory and has no owner.
  if (need == 0) return out;
  // Records stay aligned for their widest member.
  std::size_t at = round_up(used_, alignof(PackedGame));
  // A list never spans two blocks. The rest of the old block goes unused, while lists already in
  // it keep it mapped through their owner.
  if (!block_ || at + need > block_->size()) {
    // Small caches take blocks their size; large ones share blocks of a few huge pages.
    std::size_t size = std::max(need, huge_ ? 4 * HUGE_PAGE : SMALL_BLOCK);
    block_ = std::make_shared<Region>(size, huge_);
    at = 0;
  }
  char* base = block_->data() + at;
  if (records > 0) std::memcpy(base, list.games.data(), records);
  if (list.text.size() > 0) std::memcpy(base + records, list.text.data(), list.text.size());
  used_ = at + need;
  out.games = reinterpret_cast<const PackedGame*>(base);
  // Text offsets count from this address, so the copied records need no adjusting.
  out.text = base + records;
  out.owner = block_;
  return out;
}

}  // namespace packed

}  // namespace tavro::servers
