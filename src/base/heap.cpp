/*
 * Caps malloc's arenas and pins its mmap threshold at 1 MiB.
 */
#include "base/heap.h"

#include <malloc.h>

namespace tavro::base {

void set_up_program_heap() {
  (void)::mallopt(M_ARENA_MAX, 4);
  (void)::mallopt(M_MMAP_THRESHOLD, 1 << 20);
}

}  // namespace tavro::base
