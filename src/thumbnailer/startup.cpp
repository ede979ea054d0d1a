// Start-up of tavro-thumbnailer: its code and static data are made present in one step.
//
// A file manager starts the program once per file, and most of such a short run is spent on
// first touches of pages: every fault on the program's code costs tens of microseconds on a
// virtual machine, and a run touches code all over the program (the C library, the record
// readers, cairo, pixman, libpng, zlib). One call that maps all of the code at once costs
// about a tenth of a fault for each 4 KiB and saves the faults; the same is done for the
// static data, which is written to early and all over. (The read-only data is left alone:
// it is mostly the tables of legacy text encodings, which a run seldom reads.) Where the
// kernel lacks these calls (before Linux 5.14) the pages simply arrive as they are touched.
//
// This runs from .preinit_array: after the C library has set itself up and before any static
// constructor, so that those already find their pages present.

#include <elf.h>
#include <link.h>
#include <sys/auxv.h>
#include <sys/mman.h>

#include <cstdint>

namespace {

constexpr std::uintptr_t PAGE = 4096;

void make_present([[maybe_unused]] std::uintptr_t begin, [[maybe_unused]] std::uintptr_t end,
                  [[maybe_unused]] int advice) {
  const std::uintptr_t b = begin & ~(PAGE - 1);
  const std::uintptr_t e = (end + PAGE - 1) & ~(PAGE - 1);
  if (e > b) (void)::madvise(reinterpret_cast<void*>(b), e - b, advice);
}

void on_start(int, char**, char**) {
#if defined(MADV_POPULATE_READ) && defined(MADV_POPULATE_WRITE)
  const auto* const headers = reinterpret_cast<const ElfW(Phdr)*>(::getauxval(AT_PHDR));
  const auto count = static_cast<std::size_t>(::getauxval(AT_PHNUM));
  if (headers == nullptr || count == 0) return;
  // Where the image lies: 0 for a program that is not position-independent.
  std::uintptr_t bias = 0;
  std::uintptr_t relro_begin = 0, relro_end = 0;
  for (std::size_t i = 0; i < count; ++i) {
    if (headers[i].p_type == PT_PHDR)
      bias = reinterpret_cast<std::uintptr_t>(headers) - headers[i].p_vaddr;
  }
  for (std::size_t i = 0; i < count; ++i) {
    if (headers[i].p_type == PT_GNU_RELRO) {
      relro_begin = bias + headers[i].p_vaddr;
      relro_end = relro_begin + headers[i].p_memsz;
    }
  }
  for (std::size_t i = 0; i < count; ++i) {
    const ElfW(Phdr)& h = headers[i];
    if (h.p_type != PT_LOAD) continue;
    const std::uintptr_t begin = bias + h.p_vaddr, end = begin + h.p_memsz;
    if ((h.p_flags & PF_X) != 0) {
      make_present(begin, end, MADV_POPULATE_READ);
    } else if ((h.p_flags & PF_W) != 0) {
      // The part that is made read-only after start-up is only read; the rest is written.
      std::uintptr_t written = begin;
      if (relro_begin <= begin && relro_end > begin && relro_end < end) {
        make_present(begin, relro_end, MADV_POPULATE_READ);
        written = (relro_end + PAGE - 1) & ~(PAGE - 1);
      }
      make_present(written, end, MADV_POPULATE_WRITE);
    }
  }
#endif
}

}  // namespace

// (kept by the linker: the entry is marked used)
__attribute__((section(".preinit_array"),
               used)) void (*const tavro_thumbnailer_on_start)(int, char**, char**) = on_start;
