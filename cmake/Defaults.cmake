# One place for the build's strictness: warnings, sanitizers and clang-tidy.
set(CANTRELO_WARNINGS -Wall -Wextra -Wpedantic -Wshadow -Wconversion -Wsign-conversion
    -Wnon-virtual-dtor -Wold-style-cast -Woverloaded-virtual -Wnull-dereference)
if(CANTRELO_WERROR)
  # GCC 12's flow analysis at -O2 reports false positives inside std::variant and
  # std::string (maybe-uninitialized, restrict): they stay warnings, not errors.
  list(APPEND CANTRELO_WARNINGS -Werror -Wno-error=maybe-uninitialized -Wno-error=restrict)
endif()

if(CANTRELO_SANITIZE)
  add_compile_options(-fsanitize=address,undefined -fno-omit-frame-pointer -fno-sanitize-recover=undefined)
  add_link_options(-fsanitize=address,undefined)
endif()

if(CANTRELO_TIDY)
  find_program(CLANG_TIDY_EXE NAMES clang-tidy clang-tidy-14)
  if(CLANG_TIDY_EXE)
    # The GCC-only warning switches above mean nothing to clang.
    set(CANTRELO_TIDY_COMMAND ${CLANG_TIDY_EXE} --quiet --extra-arg=-Wno-unknown-warning-option)
  endif()
endif()

# Applies the project's settings to one of its own targets (not to third-party code).
function(cantrelo_defaults target)
  target_compile_options(${target} PRIVATE ${CANTRELO_WARNINGS})
  target_include_directories(${target} PUBLIC ${PROJECT_SOURCE_DIR})
  if(CANTRELO_TIDY_COMMAND)
    set_target_properties(${target} PROPERTIES CXX_CLANG_TIDY "${CANTRELO_TIDY_COMMAND}")
  endif()
endfunction()

# A library made of every .cpp directly in the given folders (subfolders are listed on their own).
function(cantrelo_library name)
  set(sources)
  foreach(dir IN LISTS ARGN)
    file(GLOB found CONFIGURE_DEPENDS ${PROJECT_SOURCE_DIR}/${dir}/*.cpp)
    list(APPEND sources ${found})
  endforeach()
  if(NOT sources)
    # A folder whose code has not landed yet still gives a library to link.
    set(empty ${CMAKE_BINARY_DIR}/empty_${name}.cpp)
    file(WRITE ${empty} "")
    set(sources ${empty})
  endif()
  add_library(${name} STATIC ${sources})
  cantrelo_defaults(${name})
endfunction()
