#pragma once
// base/heap.h: how the window's program sets up the C library's heap.
//   base::set_up_program_heap();   // first thing in main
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

}  // namespace tavro::base
