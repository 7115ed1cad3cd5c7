# Warnings and sanitizers for every Cartolo target, through one INTERFACE target.
find_program(CCACHE_PROGRAM ccache)
if(CCACHE_PROGRAM)
  set(CMAKE_C_COMPILER_LAUNCHER ${CCACHE_PROGRAM})
  set(CMAKE_CXX_COMPILER_LAUNCHER ${CCACHE_PROGRAM})
endif()
add_library(cartolo_options INTERFACE)
target_compile_options(cartolo_options INTERFACE -Wall -Wextra)
target_compile_definitions(cartolo_options INTERFACE
  QT_NO_KEYWORDS
  CARTOLO_VERSION="${PROJECT_VERSION}")

option(CARTOLO_SANITIZE "Build with AddressSanitizer and UndefinedBehaviorSanitizer" OFF)
if(CARTOLO_SANITIZE)
  set(_san -fsanitize=address,undefined -fno-omit-frame-pointer -fno-sanitize-recover=undefined)
  target_compile_options(cartolo_options INTERFACE ${_san})
  target_link_options(cartolo_options INTERFACE ${_san})
endif()

# Headers are included by subsystem folder: "document/PlacedItem.h".
target_include_directories(cartolo_options INTERFACE ${PROJECT_SOURCE_DIR}/src)
