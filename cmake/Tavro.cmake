# Shared build helpers.

# Warnings for the project's own targets.
function(tavro_warnings target)
  target_compile_options(${target} PRIVATE -Wall -Wextra -Wpedantic)
  if(CMAKE_CXX_COMPILER_ID STREQUAL "GNU")
    # g++ 12 reports these falsely at -O2 for std::optional<std::string> and nlohmann's iterators.
    target_compile_options(${target} PRIVATE -Wno-maybe-uninitialized -Wno-dangling-pointer)
  endif()
  if(TAVRO_WERROR)
    target_compile_options(${target} PRIVATE -Werror)
  endif()
endfunction()

# Under the sanitizers, leaks that the system's graphics, windowing and bus libraries keep for
# the life of the process are not reported; every test gets the suppressions in its environment
# (the asan test preset names them too, for runs through it). The software GL driver is loaded
# and unloaded with each display connection, and what it leaves behind can then no longer be
# told apart by its library's name: it is loaded ahead of the program instead, so it stays.
set(TAVRO_TEST_ENVIRONMENT "")
if(CMAKE_CXX_FLAGS MATCHES "-fsanitize=[^ ]*address")
  list(APPEND TAVRO_TEST_ENVIRONMENT
    "LSAN_OPTIONS=suppressions=${CMAKE_SOURCE_DIR}/tests/program/sanitizers/lsan.supp:print_suppressions=0")
  find_file(TAVRO_GL_DRIVER swrast_dri.so
    PATHS /usr/lib/${CMAKE_LIBRARY_ARCHITECTURE}/dri /usr/lib64/dri /usr/lib/dri NO_DEFAULT_PATH)
  if(TAVRO_GL_DRIVER)
    list(APPEND TAVRO_TEST_ENVIRONMENT "LD_PRELOAD=${TAVRO_GL_DRIVER}"
      "ASAN_OPTIONS=verify_asan_link_order=0")
  endif()
endif()

# Test program TARGET runs (and is listed) with the environment above: through env(1), since
# the test discovery passes on only the first of several ENVIRONMENT entries.
function(tavro_test_environment target)
  if(TAVRO_TEST_ENVIRONMENT)
    set_target_properties(${target} PROPERTIES
      CROSSCOMPILING_EMULATOR "env;${TAVRO_TEST_ENVIRONMENT}")
  endif()
endfunction()

# A test or benchmark program links without debug information; in the release build, whose
# objects have none, without its symbol table too: the names of the command variant's
# instantiations are a third of each program, and nothing reads them (a crash is reported by file
# offsets, and the sanitizer builds, which name functions in their reports, keep the table).
function(tavro_strip_test_program target)
  target_link_options(${target} PRIVATE
    $<IF:$<CONFIG:Release>,-Wl$<COMMA>--strip-all,-Wl$<COMMA>--strip-debug>)
endfunction()

# True when component folder NAME (like "game" or "ui/toolkit") is selected.
function(tavro_component_selected name out)
  if(TAVRO_COMPONENTS STREQUAL "")
    set(${out} TRUE PARENT_SCOPE)
    return()
  endif()
  foreach(c IN LISTS TAVRO_COMPONENTS)
    if(name STREQUAL c OR name MATCHES "^${c}/")
      set(${out} TRUE PARENT_SCOPE)
      return()
    endif()
  endforeach()
  # A parent folder of a selected component is entered too.
  foreach(c IN LISTS TAVRO_COMPONENTS)
    if(c MATCHES "^${name}/")
      set(${out} TRUE PARENT_SCOPE)
      return()
    endif()
  endforeach()
  set(${out} FALSE PARENT_SCOPE)
endfunction()

# Adds every sub-folder of ROOT/PREFIX that has a CMakeLists.txt, in name order.
# Targets may link to targets defined in folders added later.
function(tavro_add_subdirs root prefix)
  if(prefix STREQUAL "")
    set(dir ${CMAKE_SOURCE_DIR}/${root})
  else()
    set(dir ${CMAKE_SOURCE_DIR}/${root}/${prefix})
  endif()
  file(GLOB children RELATIVE ${dir} ${dir}/*)
  list(SORT children)
  foreach(child IN LISTS children)
    if(IS_DIRECTORY ${dir}/${child} AND EXISTS ${dir}/${child}/CMakeLists.txt)
      if(prefix STREQUAL "")
        set(name ${child})
      else()
        set(name ${prefix}/${child})
      endif()
      tavro_component_selected(${name} selected)
      if(selected)
        add_subdirectory(${dir}/${child} ${CMAKE_BINARY_DIR}/${root}/${name})
      endif()
    endif()
  endforeach()
endfunction()

# The sources of the application's and the interface's libraries, and of their tests, each spend
# most of their compile on the same things: the headers of the App's view and command (most of the
# program's state types) and the instantiations of the command variant. Compiled a few at a time
# as one unit, those are compiled once per unit instead of once per file. A source that cannot
# share a unit (a name of its own file's that another file of the target uses for something else)
# is listed in TAVRO_UNITY_ALONE (cmake/unity_alone.cmake) and compiled by itself.
option(TAVRO_UNITY "Compile the application's and the interface's sources a few at a time" ON)
set(TAVRO_UNITY_BATCH 8 CACHE STRING "Sources compiled as one unit")
set(TAVRO_UNITY_FOLDERS src tests)
# The toolkit's sources include ImGui's headers with settings of their own each: one at a time.
set(TAVRO_UNITY_SKIP_FOLDERS src/ui/toolkit src/ui/toolkit/present)
include(${CMAKE_CURRENT_LIST_DIR}/unity_alone.cmake)

# A precompiled header: the App's view and command headers take most of each unit's compile,
# parsed once per unit; compiled once into a precompiled header that the interface's libraries and
# the tests of the application and of the interface share, each unit reads them in a fraction of
# that. Only the folders whose sources read the view take it: src/ui (the toolkit aside) and
# tests/app, tests/ui. The application's own libraries (src/app) do not: most lie below the view.
# The headers are the same files either way, so the program is the same; a header that cannot be
# used (a compiler told other options) is warned about and parsed as text. One header for all
# (about 450 MB; one each for the libraries and the tests would take the build folder past 3 GB):
# the test programs' sources are compiled as position-independent code, as the libraries' are,
# which an executable links as well.
option(TAVRO_PCH "Share a precompiled header of the App's view and commands" ON)
set(TAVRO_PCH_HEADERS
  ${CMAKE_SOURCE_DIR}/src/app/core/command.h ${CMAKE_SOURCE_DIR}/src/app/core/view.h)
# The target holding the header, made before the folders that use it (from the top folder).
function(tavro_pch_donors)
  if(NOT TAVRO_PCH OR NOT CMAKE_CXX_COMPILER_ID STREQUAL "GNU")
    return()
  endif()
  set(source ${CMAKE_BINARY_DIR}/pch/shared.cpp)
  if(NOT EXISTS ${source})
    file(WRITE ${source} "// The precompiled header's own unit: nothing of its own.\n")
  endif()
  add_library(tavro_pch OBJECT EXCLUDE_FROM_ALL ${source})
  target_include_directories(tavro_pch PRIVATE ${CMAKE_SOURCE_DIR}/src)
  tavro_warnings(tavro_pch)
  target_link_libraries(tavro_pch PRIVATE tavro_app_core)
  target_precompile_headers(tavro_pch PRIVATE ${TAVRO_PCH_HEADERS})
endfunction()
function(tavro_pch target rel)
  if(NOT TARGET tavro_pch)
    return()
  endif()
  tavro_path_within("${rel}" tests/app in_app_tests)
  tavro_path_within("${rel}" tests/ui in_tests)
  if(in_app_tests)
    set(in_tests ON)
  endif()
  tavro_path_within("${rel}" src/ui in_ui)
  if(NOT in_tests AND NOT in_ui)
    return()
  endif()
  target_precompile_headers(${target} REUSE_FROM tavro_pch)
  # The header is used only where the macros it reads are as it was made with: Boost's and fmt's
  # (a switch of another system's linker; the default visibility of fmt's functions, which they
  # have anyway) are defined for every user.
  target_compile_definitions(${target} PRIVATE BOOST_ALL_NO_LIB FMT_SHARED)
  if(in_tests)
    target_compile_options(${target} PRIVATE -fPIC)
  endif()
  # g++ 12 inlines a little differently behind a precompiled header and then reports its known
  # false bounds warnings on std::string's copies: reported, not failed on.
  target_compile_options(${target} PRIVATE -Wno-error=invalid-pch -Wno-error=array-bounds
    -Wno-error=stringop-overflow -Wno-error=restrict)
endfunction()

function(tavro_unity target)
  if(NOT TAVRO_UNITY)
    return()
  endif()
  file(RELATIVE_PATH rel ${CMAKE_SOURCE_DIR} ${CMAKE_CURRENT_SOURCE_DIR})
  if(rel IN_LIST TAVRO_UNITY_SKIP_FOLDERS)
    return()
  endif()
  foreach(folder IN LISTS TAVRO_UNITY_FOLDERS)
    tavro_path_within("${rel}" "${folder}" within)
    if(within)
      # One unit takes up to about two gigabytes to compile: the heavy compile pool keeps as many
      # of them at a time as the memory holds.
      set_target_properties(${target} PROPERTIES UNITY_BUILD ON
        UNITY_BUILD_BATCH_SIZE ${TAVRO_UNITY_BATCH} JOB_POOL_COMPILE tavro_heavy_compile)
      tavro_pch(${target} "${rel}")
      foreach(source IN LISTS TAVRO_UNITY_ALONE)
        tavro_path_within("${source}" "${rel}" own)
        if(own)
          set_source_files_properties(${CMAKE_SOURCE_DIR}/${source}
            PROPERTIES SKIP_UNITY_BUILD_INCLUSION ON)
        endif()
      endforeach()
      return()
    endif()
  endforeach()
endfunction()

# tavro_unity_groups(TARGET GROUPS "a.cpp b.cpp ..." "c.cpp ..." ...)
# The units of a target whose sources cannot simply be taken eight at a time (several give the
# same name to helpers of their own): each quoted list of its sources is compiled as one unit, and
# a source in no list by itself.
function(tavro_unity_groups target)
  cmake_parse_arguments(A "" "" "GROUPS" ${ARGN})
  if(NOT TAVRO_UNITY)
    return()
  endif()
  set_target_properties(${target} PROPERTIES UNITY_BUILD_MODE GROUP)
  set(index 0)
  foreach(group IN LISTS A_GROUPS)
    string(REGEX MATCHALL "[^ \t\n]+" sources "${group}")
    set_source_files_properties(${sources} TARGET_DIRECTORY ${target}
      PROPERTIES UNITY_GROUP ${target}_${index})
    math(EXPR index "${index} + 1")
  endforeach()
endfunction()

# tavro_library(NAME SOURCES ... [DEPS ...] [PRIVATE_DEPS ...])
# A static library whose headers are included by paths from src/.
function(tavro_library name)
  cmake_parse_arguments(A "" "" "SOURCES;DEPS;PRIVATE_DEPS" ${ARGN})
  add_library(${name} STATIC ${A_SOURCES})
  target_include_directories(${name} PUBLIC ${CMAKE_SOURCE_DIR}/src)
  target_link_libraries(${name} PUBLIC ${A_DEPS} PRIVATE ${A_PRIVATE_DEPS})
  tavro_warnings(${name})
  tavro_unity(${name})
endfunction()

# The library a folder of tests/ tests: tests/ui/panels/candidates tests tavro_ui_panels_candidates,
# the library of src/ui/panels/candidates. Its name is added to the labels of every test declared
# there, so that `ctest -L tavro_ui_panels_candidates` runs that library's tests. Folders that test
# no one library (the whole program, the support code) add nothing.
function(tavro_library_label out)
  file(RELATIVE_PATH rel ${CMAKE_SOURCE_DIR}/tests ${CMAKE_CURRENT_SOURCE_DIR})
  set(${out} "" PARENT_SCOPE)
  if(NOT rel MATCHES "^\\.\\." AND EXISTS ${CMAKE_SOURCE_DIR}/src/${rel}/CMakeLists.txt)
    string(REPLACE "/" "_" label "tavro_${rel}")
    set(${out} ${label} PARENT_SCOPE)
  endif()
endfunction()

# Test program TARGET joins the target <library>-tests of the library it tests (LIBRARY, its label),
# which builds that library's test programs and nothing else: `make test-lib LIB=<library>`.
function(tavro_library_tests library target)
  if(NOT library)
    return()
  endif()
  if(NOT TARGET ${library}-tests)
    add_custom_target(${library}-tests)
  endif()
  add_dependencies(${library}-tests ${target})
endfunction()

# tavro_test(NAME SOURCES ... [DEPS ...] [LABELS unit|gui|slow ...] [TIMEOUT s] [LOCKS name ...]
#            [OWN_DISPLAY [SERVER "<X server arguments>"]])
# A GoogleTest executable whose cases are registered with CTest at test time. Cases that share
# something global (the display's clipboard, say) name it in LOCKS and never run at the same time.
# OWN_DISPLAY runs the whole executable as one test on an X server of its own, as large as the
# shared one (a pop-out's drags reach past 1,280 points), for cases that read the pointer and the
# window stacking, which any other program on the display changes; SERVER replaces that server's
# screens (two screens: "-screen 0 1280x1024x24 -screen 1 1024x768x24").
function(tavro_test name)
  cmake_parse_arguments(A "OWN_DISPLAY" "TIMEOUT;SERVER" "SOURCES;DEPS;LABELS;LOCKS" ${ARGN})
  if(NOT A_LABELS)
    set(A_LABELS unit)
  endif()
  tavro_library_label(library)
  list(APPEND A_LABELS ${library})
  tavro_library_tests("${library}" ${name})
  if(NOT A_TIMEOUT)
    set(A_TIMEOUT 300)
  endif()
  add_executable(${name} ${A_SOURCES})
  target_link_libraries(${name} PRIVATE ${A_DEPS} GTest::gtest GTest::gmock GTest::gtest_main Threads::Threads)
  # Test and benchmark programs are linked without debug information: each would carry its own
  # copy of the libraries', and together they would fill the disk.
  tavro_strip_test_program(${name})
  tavro_unity(${name})
  target_include_directories(${name} PRIVATE ${CMAKE_SOURCE_DIR}/src ${CMAKE_SOURCE_DIR}/tests)
  target_compile_definitions(${name} PRIVATE
    TAVRO_SOURCE_DIR="${CMAKE_SOURCE_DIR}" TAVRO_BINARY_DIR="${CMAKE_BINARY_DIR}")
  tavro_warnings(${name})
  # Tests drawing through the display share its one pointer, focus and stacking order: they take
  # turns.
  if("gui" IN_LIST A_LABELS)
    list(APPEND A_LOCKS display)
  endif()
  set(extra)
  if(A_LOCKS)
    set(extra RESOURCE_LOCK "${A_LOCKS}")
  endif()
  tavro_test_environment(${name})
  if(A_OWN_DISPLAY)
    set(launcher)
    if(TAVRO_TEST_ENVIRONMENT)
      set(launcher env ${TAVRO_TEST_ENVIRONMENT})
    endif()
    if(NOT A_SERVER)
      set(A_SERVER "-screen 0 1920x1200x24")
    endif()
    add_test(NAME ${name}
      COMMAND xvfb-run -a -s "${A_SERVER}" ${launcher} $<TARGET_FILE:${name}>)
    set_tests_properties(${name} PROPERTIES LABELS "${A_LABELS}" TIMEOUT ${A_TIMEOUT} ${extra})
    return()
  endif()
  # Listing the cases starts the program: a sanitizer build loading the GL driver ahead of it on
  # a busy machine can take longer than the default five seconds.
  # The discovered cases' properties reach them flattened: a list would come apart, its second
  # value read as a property name and every property after it shifted. So each case carries one
  # label, its library's (`ctest -L <library>` runs one library's tests; the kinds above only
  # choose the locks), and one lock: the display, which every case that draws takes and which
  # keeps out whatever else uses the pointer or the clipboard of that display.
  set(lock)
  if("display" IN_LIST A_LOCKS)
    set(lock RESOURCE_LOCK display)
  elseif(A_LOCKS)
    list(LENGTH A_LOCKS lock_count)
    if(lock_count GREATER 1)
      message(FATAL_ERROR "${name}: the cases of a test program take at most one lock besides the display")
    endif()
    set(lock RESOURCE_LOCK ${A_LOCKS})
  endif()
  # A test outside the library folders (the whole program's) is labelled by its kind.
  set(label ${library})
  if(NOT label)
    list(GET A_LABELS 0 label)
  endif()
  # The cases that run the real engine are found by that kind (`ctest -L real-engine`).
  if("real-engine" IN_LIST A_LABELS)
    set(label real-engine)
  endif()
  gtest_discover_tests(${name}
    DISCOVERY_MODE PRE_TEST
    DISCOVERY_TIMEOUT 60
    PROPERTIES LABELS ${label} TIMEOUT ${A_TIMEOUT} ${lock})
endfunction()

# Benchmark program TARGET is built on demand (`make bench`, or its own target), not by the default
# build: no test runs it, and each links most of the program.
function(tavro_benchmark_program target)
  set_target_properties(${target} PROPERTIES EXCLUDE_FROM_ALL TRUE)
  if(NOT TARGET tavro_benchmarks)
    add_custom_target(tavro_benchmarks)
  endif()
  add_dependencies(tavro_benchmarks ${target})
endfunction()

# tavro_benchmark(NAME SOURCES ... [DEPS ...])
function(tavro_benchmark name)
  cmake_parse_arguments(A "" "" "SOURCES;DEPS" ${ARGN})
  add_executable(${name} ${A_SOURCES})
  target_link_libraries(${name} PRIVATE ${A_DEPS} benchmark::benchmark Threads::Threads)
  tavro_strip_test_program(${name})
  tavro_benchmark_program(${name})
  target_include_directories(${name} PRIVATE ${CMAKE_SOURCE_DIR}/src)
  tavro_warnings(${name})
endfunction()

# Every target defined in folder DIR and the folders below it.
function(tavro_targets_in dir out)
  get_property(found DIRECTORY ${dir} PROPERTY BUILDSYSTEM_TARGETS)
  get_property(subdirs DIRECTORY ${dir} PROPERTY SUBDIRECTORIES)
  foreach(sub IN LISTS subdirs)
    tavro_targets_in(${sub} more)
    list(APPEND found ${more})
  endforeach()
  set(${out} ${found} PARENT_SCOPE)
endfunction()

# The tests' own code is compiled with less optimisation than the program's (about a sixth less
# compile time): what a test checks is the libraries' code, which keeps the build's own level. The
# support libraries stay as they are, since the benchmarks time frames drawn through them. Run once
# every target is defined.
function(tavro_test_optimisation)
  tavro_targets_in(${CMAKE_SOURCE_DIR} targets)
  foreach(t IN LISTS targets)
    get_target_property(dir ${t} SOURCE_DIR)
    get_target_property(type ${t} TYPE)
    tavro_path_within("${dir}" "${CMAKE_SOURCE_DIR}/tests" in_tests)
    tavro_path_within("${dir}" "${CMAKE_SOURCE_DIR}/tests/support" in_support)
    if(NOT in_tests OR in_support OR NOT type MATCHES "^(EXECUTABLE|STATIC_LIBRARY|OBJECT_LIBRARY)$")
      continue()
    endif()
    target_compile_options(${t} PRIVATE $<$<CONFIG:Release>:-O1>)
  endforeach()
endfunction()

# True when PATH is the folder ROOT or lies inside it.
function(tavro_path_within path root out)
  string(FIND "${path}/" "${root}/" at)
  if(at EQUAL 0)
    set(${out} TRUE PARENT_SCOPE)
  else()
    set(${out} FALSE PARENT_SCOPE)
  endif()
endfunction()

# The floors of src/: TAVRO_FLOORS is a list whose items are the floors, lowest first, each a
# space-separated list of folders below src/ (src/floors.cmake sets it). A folder's targets may
# link only targets of folders on lower floors, and a folder holds at most one library of its own
# (an interface or imported helper target aside). Configuring stops with the list of what breaks
# that. Run once every target is defined.
function(tavro_check_floors)
  set(src ${CMAKE_SOURCE_DIR}/src)
  set(index 0)
  foreach(floor IN LISTS TAVRO_FLOORS)
    string(REGEX MATCHALL "[^ ]+" folders "${floor}")
    foreach(folder IN LISTS folders)
      string(MAKE_C_IDENTIFIER "${folder}" key)
      set(floor_of_${key} ${index})
    endforeach()
    math(EXPR index "${index} + 1")
  endforeach()
  tavro_targets_in(${CMAKE_SOURCE_DIR} targets)
  set(refused "")
  foreach(t IN LISTS targets)
    get_target_property(dir ${t} SOURCE_DIR)
    tavro_path_within("${dir}" "${src}" in_src)
    if(NOT in_src OR dir STREQUAL src)
      continue()
    endif()
    file(RELATIVE_PATH folder ${src} ${dir})
    string(MAKE_C_IDENTIFIER "${folder}" key)
    if(NOT DEFINED floor_of_${key})
      list(APPEND refused "src/${folder} is on no floor (add it to src/floors.cmake)")
      continue()
    endif()
    set(own ${floor_of_${key}})
    get_target_property(type ${t} TYPE)
    if(type MATCHES "^(STATIC|SHARED|OBJECT|MODULE)_LIBRARY$")
      list(APPEND libraries_of_${key} ${t})
    endif()
    set(links "")
    if(NOT type STREQUAL "INTERFACE_LIBRARY")
      get_target_property(direct ${t} LINK_LIBRARIES)
      if(direct)
        list(APPEND links ${direct})
      endif()
    endif()
    get_target_property(usage ${t} INTERFACE_LINK_LIBRARIES)
    if(usage)
      list(APPEND links ${usage})
    endif()
    foreach(dep IN LISTS links)
      string(REGEX REPLACE "^\\$<LINK_ONLY:(.*)>$" "\\1" dep "${dep}")
      if(NOT TARGET ${dep})
        continue()
      endif()
      get_target_property(aliased ${dep} ALIASED_TARGET)
      if(aliased)
        set(dep ${aliased})
      endif()
      get_target_property(imported ${dep} IMPORTED)
      if(imported)
        continue()
      endif()
      get_target_property(dep_dir ${dep} SOURCE_DIR)
      tavro_path_within("${dep_dir}" "${src}" dep_in_src)
      if(NOT dep_in_src OR dep_dir STREQUAL dir)
        continue()
      endif()
      file(RELATIVE_PATH dep_folder ${src} ${dep_dir})
      string(MAKE_C_IDENTIFIER "${dep_folder}" dep_key)
      if(NOT DEFINED floor_of_${dep_key})
        continue()
      endif()
      if(NOT floor_of_${dep_key} LESS own)
        list(APPEND refused
          "${t} (src/${folder}, floor ${own}) links ${dep} (src/${dep_folder}, floor ${floor_of_${dep_key}})")
      endif()
    endforeach()
  endforeach()
  foreach(t IN LISTS targets)
    get_target_property(dir ${t} SOURCE_DIR)
    tavro_path_within("${dir}" "${src}" in_src)
    if(NOT in_src OR dir STREQUAL src)
      continue()
    endif()
    file(RELATIVE_PATH folder ${src} ${dir})
    string(MAKE_C_IDENTIFIER "${folder}" key)
    list(LENGTH libraries_of_${key} count)
    if(count GREATER 1)
      list(JOIN libraries_of_${key} ", " names)
      list(APPEND refused "src/${folder} holds ${count} libraries: ${names}")
    endif()
  endforeach()
  if(refused)
    list(REMOVE_DUPLICATES refused)
    list(JOIN refused "\n  " lines)
    message(FATAL_ERROR "The floors of src/ do not hold:\n  ${lines}")
  endif()
endfunction()

# The floor of the folder of src/ that FILE (a path below src/) belongs to: its own folder's, or
# that of the nearest folder above it on a floor (a sub-folder without a library of its own is part
# of its parent's). Sets OUT_FLOOR and OUT_FOLDER, empty when no folder above it is on a floor.
function(tavro_floor_of_file file out_floor out_folder)
  get_filename_component(folder "${file}" DIRECTORY)
  while(NOT folder STREQUAL "")
    string(MAKE_C_IDENTIFIER "${folder}" key)
    if(DEFINED floor_of_${key})
      set(${out_floor} ${floor_of_${key}} PARENT_SCOPE)
      set(${out_folder} ${folder} PARENT_SCOPE)
      return()
    endif()
    get_filename_component(folder "${folder}" DIRECTORY)
  endwhile()
  set(${out_floor} "" PARENT_SCOPE)
  set(${out_folder} "" PARENT_SCOPE)
endfunction()

# The includes keep to the floors as the links do: a file of src/ includes only headers of its own
# folder or of folders on lower floors. Configuring stops with the list of includes that climb.
# An argument names another tree to look at in place of src/.
# A header of TAVRO_PRIVATE_HEADERS ("header: folder folder ...") may be included only by files in
# the folders named (and their sub-folders). `out` is those folders when `file` is outside them,
# else empty.
function(tavro_header_kept_from header file out)
  set(${out} "" PARENT_SCOPE)
  foreach(entry IN LISTS TAVRO_PRIVATE_HEADERS)
    if(NOT entry MATCHES "^([^:]+):(.*)$")
      continue()
    endif()
    string(STRIP "${CMAKE_MATCH_1}" kept_header)
    if(NOT kept_header STREQUAL header)
      continue()
    endif()
    string(REGEX MATCHALL "[^ ]+" allowed "${CMAKE_MATCH_2}")
    foreach(folder IN LISTS allowed)
      string(LENGTH "${folder}/" n)
      string(SUBSTRING "${file}" 0 ${n} start)
      if(start STREQUAL "${folder}/")
        return()
      endif()
    endforeach()
    list(JOIN allowed ", " names)
    set(${out} "${names}" PARENT_SCOPE)
  endforeach()
endfunction()

function(tavro_check_includes)
  set(src ${CMAKE_SOURCE_DIR}/src)
  if(ARGC GREATER 0)
    set(src ${ARGV0})
  endif()
  set(index 0)
  foreach(floor IN LISTS TAVRO_FLOORS)
    string(REGEX MATCHALL "[^ ]+" folders "${floor}")
    foreach(folder IN LISTS folders)
      string(MAKE_C_IDENTIFIER "${folder}" key)
      set(floor_of_${key} ${index})
    endforeach()
    math(EXPR index "${index} + 1")
  endforeach()
  file(GLOB_RECURSE files RELATIVE ${src}
    ${src}/*.h ${src}/*.cpp ${src}/*.inc)
  set(refused "")
  foreach(file IN LISTS files)
    tavro_floor_of_file("${file}" own own_folder)
    if(own STREQUAL "")
      continue()
    endif()
    file(STRINGS ${src}/${file} includes REGEX "^[ \t]*#[ \t]*include[ \t]*\"")
    foreach(line IN LISTS includes)
      if(NOT line MATCHES "\"([^\"]+)\"")
        continue()
      endif()
      set(header ${CMAKE_MATCH_1})
      if(NOT EXISTS ${src}/${header})
        continue()
      endif()
      tavro_header_kept_from("${header}" "${file}" kept)
      if(kept)
        list(APPEND refused "src/${file} includes ${header}, which only ${kept} may include")
      endif()
      tavro_floor_of_file("${header}" theirs their_folder)
      if(theirs STREQUAL "" OR their_folder STREQUAL own_folder)
        continue()
      endif()
      if(NOT theirs LESS own)
        list(APPEND refused "src/${file} (floor ${own}) includes ${header} (floor ${theirs})")
      endif()
    endforeach()
  endforeach()
  if(refused)
    list(JOIN refused "\n  " lines)
    message(FATAL_ERROR "Includes that climb the floors of src/:\n  ${lines}")
  endif()
endfunction()

# A fuzz target (a file defining LLVMFuzzerTestOneInput) where libFuzzer is not available: built
# with the replay driver and run as a test over its corpus folder and, for a second or two, over
# variants of it, so that a reader that crashes on a known input fails the suite. Every file of
# the corpus runs whatever the time given; the variants keep the whole processor busy for that
# time, and the search for new inputs is the libFuzzer targets' (the fuzz preset, which
# `make test` runs too), so the replay's own is short.
#   tavro_fuzz_replay(name SOURCES fuzz_x.cpp DEPS lib CORPUS dir [SECONDS 2])
function(tavro_fuzz_replay name)
  cmake_parse_arguments(A "" "CORPUS;SECONDS" "SOURCES;DEPS" ${ARGN})
  if(NOT A_SECONDS)
    set(A_SECONDS 2)
  endif()
  add_executable(${name} ${A_SOURCES} ${CMAKE_SOURCE_DIR}/tests/support/fuzz_replay_main.cpp)
  target_link_libraries(${name} PRIVATE ${A_DEPS})
  tavro_strip_test_program(${name})
  target_include_directories(${name} PRIVATE ${CMAKE_SOURCE_DIR}/src ${CMAKE_SOURCE_DIR}/tests)
  tavro_warnings(${name})
  tavro_test_environment(${name})
  add_test(NAME ${name} COMMAND ${name} --seconds ${A_SECONDS} ${A_CORPUS})
  tavro_library_label(library)
  tavro_library_tests("${library}" ${name})
  set(labels unit fuzz ${library})
  set_tests_properties(${name} PROPERTIES LABELS "${labels}" TIMEOUT 120)
endfunction()

# A libFuzzer target (a file defining LLVMFuzzerTestOneInput), made only when the compiler is
# clang: linked against the libraries it exercises (the fuzz preset compiles them with the
# fuzzer's coverage and the sanitizers), so that its sources never need listing again. Each target
# joins tavro_fuzz_targets and a test (label fuzz) runs it briefly over its corpus folder, starting
# from a fresh scratch folder in the build tree so that the corpus stays as it is.
#   tavro_fuzz_target(name SOURCES x_fuzz.cpp DEPS lib... [CORPUS dir] [RUNS n])
function(tavro_fuzz_target name)
  if(NOT CMAKE_CXX_COMPILER_ID MATCHES "Clang")
    return()
  endif()
  cmake_parse_arguments(A "" "CORPUS;RUNS" "SOURCES;DEPS" ${ARGN})
  if(NOT A_RUNS)
    set(A_RUNS 2000)
  endif()
  add_executable(${name} ${A_SOURCES})
  target_link_libraries(${name} PRIVATE ${A_DEPS} Threads::Threads)
  target_include_directories(${name} PRIVATE ${CMAKE_SOURCE_DIR}/src ${CMAKE_SOURCE_DIR}/tests)
  target_compile_options(${name} PRIVATE -fsanitize=fuzzer,address,undefined)
  target_link_options(${name} PRIVATE -fsanitize=fuzzer,address,undefined)
  tavro_warnings(${name})
  if(NOT TARGET tavro_fuzz_targets)
    add_custom_target(tavro_fuzz_targets)
  endif()
  add_dependencies(tavro_fuzz_targets ${name})
  if(TAVRO_TESTS)
    add_test(NAME ${name}
      COMMAND ${CMAKE_COMMAND} -DFUZZER=$<TARGET_FILE:${name}>
              -DSCRATCH=${CMAKE_CURRENT_BINARY_DIR}/${name}_scratch -DCORPUS=${A_CORPUS}
              -DRUNS=${A_RUNS} -P ${CMAKE_SOURCE_DIR}/cmake/fuzz_run.cmake)
    tavro_library_label(library)
    set(labels fuzz ${library})
    set_tests_properties(${name} PROPERTIES LABELS "${labels}" TIMEOUT 300 ENVIRONMENT
      "LSAN_OPTIONS=suppressions=${CMAKE_SOURCE_DIR}/tests/program/sanitizers/lsan.supp:print_suppressions=0;UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1")
  endif()
endfunction()
