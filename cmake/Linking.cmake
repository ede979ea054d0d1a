# How the programs are linked: the fastest linker the machine has, and no more links at a time
# than its memory holds.

include(CheckLinkerFlag)

# TAVRO_LINKER names the linker: "auto" takes mold, then lld, then the compiler's default.
set(TAVRO_LINKER "auto" CACHE STRING "Linker: auto, mold, lld or default")
set_property(CACHE TAVRO_LINKER PROPERTY STRINGS auto mold lld default)

set(tavro_linker_choices "")
if(TAVRO_LINKER STREQUAL "auto")
  set(tavro_linker_choices mold lld)
elseif(NOT TAVRO_LINKER STREQUAL "default")
  set(tavro_linker_choices ${TAVRO_LINKER})
endif()
set(TAVRO_LINKER_USED "default")
foreach(linker IN LISTS tavro_linker_choices)
  check_linker_flag(CXX "-fuse-ld=${linker}" TAVRO_HAS_LINKER_${linker})
  if(TAVRO_HAS_LINKER_${linker})
    add_link_options("-fuse-ld=${linker}")
    set(TAVRO_LINKER_USED ${linker})
    break()
  endif()
endforeach()
if(NOT TAVRO_LINKER STREQUAL "auto" AND NOT TAVRO_LINKER STREQUAL "default"
   AND NOT TAVRO_LINKER_USED STREQUAL TAVRO_LINKER)
  message(FATAL_ERROR "TAVRO_LINKER=${TAVRO_LINKER}: the compiler cannot link with it")
endif()
message(STATUS "Linking with: ${TAVRO_LINKER_USED}")

# A test program holds most of the libraries' code: its link takes up to TAVRO_LINK_MEMORY_MB of
# memory, and a unit of the interface's sources compiled together (cmake/Tavro.cmake) up to
# TAVRO_COMPILE_MEMORY_MB. Ninja runs no more links, and no more of those compiles, at a time than
# the machine's memory holds, whatever `-j` asks, so that a large JOBS does not end with the kernel
# killing a linker or a compiler.
set(TAVRO_LINK_MEMORY_MB 3000 CACHE STRING "Memory one link may take (MB)")
set(TAVRO_COMPILE_MEMORY_MB 2500 CACHE STRING "Memory one compile of a unit may take (MB)")
cmake_host_system_information(RESULT tavro_memory_mb QUERY TOTAL_PHYSICAL_MEMORY)
# A quarter of the memory stays for everything else that runs at the same time.
math(EXPR tavro_usable_mb "${tavro_memory_mb} * 3 / 4")
math(EXPR tavro_link_jobs "${tavro_usable_mb} / ${TAVRO_LINK_MEMORY_MB}")
if(tavro_link_jobs LESS 1)
  set(tavro_link_jobs 1)
endif()
math(EXPR tavro_heavy_jobs "${tavro_usable_mb} / ${TAVRO_COMPILE_MEMORY_MB}")
if(tavro_heavy_jobs LESS 1)
  set(tavro_heavy_jobs 1)
endif()
set_property(GLOBAL APPEND PROPERTY JOB_POOLS tavro_link=${tavro_link_jobs}
  tavro_heavy_compile=${tavro_heavy_jobs})
set(CMAKE_JOB_POOL_LINK tavro_link)
message(STATUS "Memory ${tavro_memory_mb} MB: at most ${tavro_link_jobs} links and "
  "${tavro_heavy_jobs} compiles of the interface's units at a time")
