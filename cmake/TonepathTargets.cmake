# Shared build settings and the helpers every folder uses to declare its targets.

add_library(tonepath_warnings INTERFACE)
target_compile_options(tonepath_warnings INTERFACE
  -Wall -Wextra -Wpedantic -Wshadow -Wnon-virtual-dtor -Wold-style-cast -Wcast-align
  -Woverloaded-virtual -Wconversion -Wsign-conversion -Wnull-dereference -Wdouble-promotion
  -Wimplicit-fallthrough -Wno-unused-parameter)
# GCC 12 at -O3 reports overlapping copies inside std::string's own inlined code, a known false positive.
if(CMAKE_CXX_COMPILER_ID STREQUAL "GNU" AND CMAKE_CXX_COMPILER_VERSION VERSION_LESS 13)
  target_compile_options(tonepath_warnings INTERFACE -Wno-restrict)
endif()
if(TONEPATH_WERROR)
  target_compile_options(tonepath_warnings INTERFACE -Werror)
endif()
if(TONEPATH_SANITIZE)
  add_compile_options(-fsanitize=address,undefined -fno-omit-frame-pointer -fno-sanitize-recover=undefined)
  add_link_options(-fsanitize=address,undefined)
  # GCC's flow analysis misreads the sanitizers' instrumentation of library templates (std::regex,
  # std::function) as reads of uninitialised memory; the sanitizers themselves check that at run time.
  if(CMAKE_CXX_COMPILER_ID STREQUAL "GNU")
    add_compile_options(-Wno-maybe-uninitialized)
  endif()
endif()

# Adds every direct subfolder of DIR that holds a CMakeLists.txt.
function(tonepath_add_subdirectories dir)
  file(GLOB children LIST_DIRECTORIES true RELATIVE ${CMAKE_CURRENT_SOURCE_DIR}/${dir} ${CMAKE_CURRENT_SOURCE_DIR}/${dir}/*)
  list(SORT children)
  foreach(child ${children})
    if(EXISTS ${CMAKE_CURRENT_SOURCE_DIR}/${dir}/${child}/CMakeLists.txt)
      add_subdirectory(${dir}/${child})
    endif()
  endforeach()
endfunction()

# tonepath_library(NAME SOURCES a.cpp ... DEPS lib ... [PRIVATE_DEPS lib ...])
# Makes the static library tonepath_NAME; its headers are included as "<folder>/file.h" from the repository root.
function(tonepath_library name)
  cmake_parse_arguments(ARG "" "" "SOURCES;DEPS;PRIVATE_DEPS" ${ARGN})
  add_library(tonepath_${name} STATIC ${ARG_SOURCES})
  target_include_directories(tonepath_${name} PUBLIC ${PROJECT_SOURCE_DIR})
  target_link_libraries(tonepath_${name} PUBLIC ${ARG_DEPS} PRIVATE tonepath_warnings ${ARG_PRIVATE_DEPS})
endfunction()

# tonepath_test(NAME SOURCES a_test.cpp ... DEPS lib ...)
# One GoogleTest executable per subsystem, discovered by ctest. Tests run headless with no sound device.
# A test's ctest name is its GoogleTest name: parameterised cases name themselves (a name generator), and
# the printed parameter is left out of the name, since it may hold bytes that change from build to build.
function(tonepath_test name)
  cmake_parse_arguments(ARG "" "" "SOURCES;DEPS" ${ARGN})
  add_executable(${name}_tests ${ARG_SOURCES})
  target_link_libraries(${name}_tests PRIVATE ${ARG_DEPS} GTest::gtest GTest::gmock GTest::gtest_main tonepath_warnings)
  target_compile_definitions(${name}_tests PRIVATE
    TONEPATH_SOURCE_DIR="${PROJECT_SOURCE_DIR}" TONEPATH_TEST_DATA="${PROJECT_SOURCE_DIR}/tests/data")
  gtest_discover_tests(${name}_tests
    DISCOVERY_TIMEOUT 60
    NO_PRETTY_VALUES
    PROPERTIES ENVIRONMENT "SDL_VIDEODRIVER=offscreen" ENVIRONMENT "SDL_AUDIODRIVER=dummy")
endfunction()

# tonepath_bench(NAME SOURCES a_bench.cpp ... DEPS lib ...)
function(tonepath_bench name)
  cmake_parse_arguments(ARG "" "" "SOURCES;DEPS" ${ARGN})
  add_executable(${name}_bench ${ARG_SOURCES})
  target_link_libraries(${name}_bench PRIVATE ${ARG_DEPS} benchmark::benchmark benchmark::benchmark_main tonepath_warnings)
  target_compile_definitions(${name}_bench PRIVATE TONEPATH_SOURCE_DIR="${PROJECT_SOURCE_DIR}")
endfunction()

# tonepath_folder_library(NAME DEPS lib ... [PRIVATE_DEPS lib ...])
# The library of one subsystem folder: every .cpp of the folder and its subfolders. A folder that has no
# sources yet is an interface library, so its dependants link before it is written.
function(tonepath_folder_library name)
  cmake_parse_arguments(ARG "" "" "DEPS;PRIVATE_DEPS" ${ARGN})
  file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/*.cpp)
  if(sources)
    tonepath_library(${name} SOURCES ${sources} DEPS ${ARG_DEPS} PRIVATE_DEPS ${ARG_PRIVATE_DEPS})
  else()
    add_library(tonepath_${name} INTERFACE)
    target_include_directories(tonepath_${name} INTERFACE ${PROJECT_SOURCE_DIR})
    target_link_libraries(tonepath_${name} INTERFACE ${ARG_DEPS})
  endif()
endfunction()

# tonepath_folder_test(NAME DEPS lib ...): every *_test.cpp of the folder becomes the suite NAME_tests.
function(tonepath_folder_test name)
  cmake_parse_arguments(ARG "" "" "DEPS" ${ARGN})
  file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/*.cpp)
  if(sources)
    tonepath_test(${name} SOURCES ${sources} DEPS ${ARG_DEPS})
  endif()
endfunction()
