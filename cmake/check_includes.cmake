# cmake -DROOT=<source folder> -P cmake/check_includes.cmake: the include check of the floors of
# src/, as a test (configuring runs it too).
include(${ROOT}/cmake/Tavro.cmake)
include(${ROOT}/src/floors.cmake)
set(CMAKE_SOURCE_DIR ${ROOT})
tavro_check_includes(${ROOT}/src)
message(STATUS "No include climbs the floors of src/")
