# Warnings and sanitizers for every Cartolo target, through one INTERFACE target.
find_program(CCACHE_PROGRAM ccache)
if(CCACHE_PROGRAM)
  set(CMAKE_C_COMPILER_LAUNCHER ${CCACHE_PROGRAM})
  set(CMAKE_CXX_COMPILER_LAUNCHER ${CCACHE_PROGRAM})
endif()
# A release sets the version it signs, so that the executable says the same.
set(CARTOLO_VERSION "${PROJECT_VERSION}" CACHE STRING "The version the executable reports")
add_library(cartolo_options INTERFACE)
target_compile_options(cartolo_options INTERFACE -Wall -Wextra)
target_compile_definitions(cartolo_options INTERFACE
  QT_NO_KEYWORDS
  CARTOLO_VERSION="${CARTOLO_VERSION}")

option(CARTOLO_SANITIZE "Build with AddressSanitizer and UndefinedBehaviorSanitizer" OFF)
if(CARTOLO_SANITIZE)
  set(_san -fsanitize=address,undefined -fno-omit-frame-pointer -fno-sanitize-recover=undefined)
  target_compile_options(cartolo_options INTERFACE ${_san})
  target_link_options(cartolo_options INTERFACE ${_san})
endif()

# Headers are included by subsystem folder: "document/PlacedItem.h".
target_include_directories(cartolo_options INTERFACE ${PROJECT_SOURCE_DIR}/src)

# libFuzzer instrumentation for every Cartolo library (clang only); the fuzz
# targets in tests/fuzz add -fsanitize=fuzzer when they link.
option(CARTOLO_FUZZING "Instrument for libFuzzer and build only the fuzz tests (clang)" OFF)
if(CARTOLO_FUZZING)
  if(NOT CMAKE_CXX_COMPILER_ID STREQUAL "Clang")
    message(FATAL_ERROR "CARTOLO_FUZZING needs clang: -DCMAKE_CXX_COMPILER=clang++ -DCMAKE_C_COMPILER=clang")
  endif()
  set(_fuzz -fsanitize=fuzzer-no-link,address,undefined -fno-omit-frame-pointer -fno-sanitize-recover=undefined)
  target_compile_options(cartolo_options INTERFACE ${_fuzz})
  target_link_options(cartolo_options INTERFACE -fsanitize=address,undefined)
endif()
