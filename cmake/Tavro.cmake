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
    "LSAN_OPTIONS=suppressions=${CMAKE_SOURCE_DIR}/tests/sanitizers/lsan.supp:print_suppressions=0")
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

# True when component folder NAME (like "game" or "app/i18n") is selected.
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

# tavro_library(NAME SOURCES ... [DEPS ...] [PRIVATE_DEPS ...])
# A static library whose headers are included by paths from src/.
function(tavro_library name)
  cmake_parse_arguments(A "" "" "SOURCES;DEPS;PRIVATE_DEPS" ${ARGN})
  add_library(${name} STATIC ${A_SOURCES})
  target_include_directories(${name} PUBLIC ${CMAKE_SOURCE_DIR}/src)
  target_link_libraries(${name} PUBLIC ${A_DEPS} PRIVATE ${A_PRIVATE_DEPS})
  tavro_warnings(${name})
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
  if(NOT A_TIMEOUT)
    set(A_TIMEOUT 300)
  endif()
  add_executable(${name} ${A_SOURCES})
  target_link_libraries(${name} PRIVATE ${A_DEPS} GTest::gtest GTest::gmock GTest::gtest_main Threads::Threads)
  # Test and benchmark programs are linked without debug information: each would carry its own
  # copy of the libraries', and together they would fill the disk. The program keeps its own.
  target_link_options(${name} PRIVATE -Wl,--strip-debug)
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
  gtest_discover_tests(${name}
    DISCOVERY_MODE PRE_TEST
    DISCOVERY_TIMEOUT 60
    PROPERTIES LABELS "${A_LABELS}" TIMEOUT ${A_TIMEOUT} ${extra})
endfunction()

# tavro_benchmark(NAME SOURCES ... [DEPS ...])
function(tavro_benchmark name)
  cmake_parse_arguments(A "" "" "SOURCES;DEPS" ${ARGN})
  add_executable(${name} ${A_SOURCES})
  target_link_libraries(${name} PRIVATE ${A_DEPS} benchmark::benchmark Threads::Threads)
  target_link_options(${name} PRIVATE -Wl,--strip-debug)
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

# True when PATH is the folder ROOT or lies inside it.
function(tavro_path_within path root out)
  string(FIND "${path}/" "${root}/" at)
  if(at EQUAL 0)
    set(${out} TRUE PARENT_SCOPE)
  else()
    set(${out} FALSE PARENT_SCOPE)
  endif()
endfunction()

# The components below app (every folder of src/ but src/app) stand without it: configuring
# stops when one of their targets links a target defined under src/app. Run once every target is
# defined.
function(tavro_check_layers)
  set(src ${CMAKE_SOURCE_DIR}/src)
  set(app ${src}/app)
  tavro_targets_in(${CMAKE_SOURCE_DIR} targets)
  set(refused "")
  foreach(t IN LISTS targets)
    get_target_property(dir ${t} SOURCE_DIR)
    tavro_path_within("${dir}" "${src}" in_src)
    tavro_path_within("${dir}" "${app}" in_app)
    if(NOT in_src OR in_app)
      continue()
    endif()
    get_target_property(type ${t} TYPE)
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
      get_target_property(imported ${dep} IMPORTED)
      if(imported)
        continue()
      endif()
      get_target_property(dep_dir ${dep} SOURCE_DIR)
      tavro_path_within("${dep_dir}" "${app}" dep_in_app)
      if(dep_in_app)
        file(RELATIVE_PATH where ${CMAKE_SOURCE_DIR} ${dir})
        list(APPEND refused "${t} (${where}) links ${dep}")
      endif()
    endforeach()
  endforeach()
  if(refused)
    list(REMOVE_DUPLICATES refused)
    list(JOIN refused "\n  " lines)
    message(FATAL_ERROR "A component below app links an app target:\n  ${lines}")
  endif()
endfunction()

# A fuzz target (a file defining LLVMFuzzerTestOneInput) where libFuzzer is not available: built
# with the replay driver and run as a test over its corpus folder and, for a few seconds, over
# variants of it, so that a reader that crashes on a known input fails the suite.
#   tavro_fuzz_replay(name SOURCES fuzz_x.cpp DEPS lib CORPUS dir [SECONDS 10])
function(tavro_fuzz_replay name)
  cmake_parse_arguments(A "" "CORPUS;SECONDS" "SOURCES;DEPS" ${ARGN})
  if(NOT A_SECONDS)
    set(A_SECONDS 10)
  endif()
  add_executable(${name} ${A_SOURCES} ${CMAKE_SOURCE_DIR}/tests/support/fuzz_replay_main.cpp)
  target_link_libraries(${name} PRIVATE ${A_DEPS})
  target_include_directories(${name} PRIVATE ${CMAKE_SOURCE_DIR}/src ${CMAKE_SOURCE_DIR}/tests)
  tavro_warnings(${name})
  tavro_test_environment(${name})
  add_test(NAME ${name} COMMAND ${name} --seconds ${A_SECONDS} ${A_CORPUS})
  set_tests_properties(${name} PROPERTIES LABELS "unit;fuzz" TIMEOUT 120)
endfunction()
