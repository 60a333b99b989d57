# One place for the build's strictness: warnings, sanitizers and clang-tidy.
set(CANTRELO_WARNINGS -Wall -Wextra -Wpedantic -Wshadow -Wconversion -Wsign-conversion
    -Wnon-virtual-dtor -Wold-style-cast -Woverloaded-virtual -Wnull-dereference)
# Errors in the project's own checks (./test turns this on); a packager's build with
# another compiler's new warnings still builds.
if(CANTRELO_WERROR)
  list(APPEND CANTRELO_WARNINGS -Werror)
endif()

if(CANTRELO_SANITIZE)
  add_compile_options(-fsanitize=address,undefined -fno-omit-frame-pointer -fno-sanitize-recover=undefined)
  add_link_options(-fsanitize=address,undefined)
endif()

if(CANTRELO_TIDY)
  find_program(CLANG_TIDY_EXE NAMES clang-tidy clang-tidy-14)
  if(CLANG_TIDY_EXE)
    # The GCC-only warning switches above mean nothing to clang.
    # Every finding stops the build, like a compiler warning.
    # Reserved names (_Upper, __x, _x at global scope, also in macros) are found by
    # clang's own warnings rather than bugprone-reserved-identifier: same rules, but
    # the check looked at every name of the system headers too, a fifth of tidy's time.
    set(CANTRELO_TIDY_COMMAND ${CLANG_TIDY_EXE} --quiet --warnings-as-errors=*
        --extra-arg=-Wno-unknown-warning-option --extra-arg=-Wreserved-identifier
        --extra-arg=-Wreserved-macro-identifier)
  else()
    message(FATAL_ERROR "CANTRELO_TIDY is on but clang-tidy is not installed")
  endif()
endif()

# Applies the project's settings to one of its own targets (not to third-party code).
# cantrelo_defaults(TARGET [CHECKING]): CHECKING marks a test or benchmark program.
# Those get the warnings but clang-tidy only with CANTRELO_TIDY_TESTS: tidy doubles
# the cost of each file, and on two cores the whole tree would take ./test past
# its time budget for findings that matter in the shipped code.
# With CMAKE_UNITY_BUILD (./test turns it on) a target's files compile together in
# batches, which parses the headers once per batch instead of once per file. clang-tidy
# reads a library the same way, in a twin target NAME_tidy of the same files, flags and
# batches whose compiler only preprocesses, for the dependency file
# (cmake/preprocess-only.sh): once per batch, the system headers' declarations that
# every check walks are walked a third as often. Two checks look only at the file being
# compiled (unused using-declarations, an #include of a .cpp), which in a batch is the
# batch itself: they read each file on its own in a second twin, NAME_tidy_files, which
# also keeps the compiler's warnings (as clang gives them, errors with CANTRELO_WERROR)
# to each file, as GCC does; in a batch, a name of one file meets the next file's.
# Other targets tidy reads build file by file.
function(cantrelo_tidy_twin target name unity checks)
  get_target_property(sources ${target} SOURCES)
  add_library(${name} OBJECT ${sources})
  target_compile_options(${name} PRIVATE ${CANTRELO_WARNINGS})
  target_link_libraries(${name} PRIVATE ${target})
  set_target_properties(${name} PROPERTIES UNITY_BUILD ${unity} CXX_CLANG_TIDY "${CANTRELO_TIDY_COMMAND};--checks=${checks}"
                        CXX_COMPILER_LAUNCHER ${PROJECT_SOURCE_DIR}/cmake/preprocess-only.sh)
endfunction()
function(cantrelo_defaults target)
  cmake_parse_arguments(arg "CHECKING" "" "" ${ARGN})
  target_compile_options(${target} PRIVATE ${CANTRELO_WARNINGS})
  if(NOT CANTRELO_TIDY_COMMAND OR (arg_CHECKING AND NOT CANTRELO_TIDY_TESTS))
    return()
  endif()
  get_target_property(type ${target} TYPE)
  if(CMAKE_UNITY_BUILD AND type STREQUAL "STATIC_LIBRARY")
    cantrelo_tidy_twin(${target} ${target}_tidy ON "-misc-unused-using-decls,-bugprone-suspicious-include;--extra-arg=-Wno-error")
    cantrelo_tidy_twin(${target} ${target}_tidy_files OFF -*,misc-unused-using-decls,bugprone-suspicious-include)
  else()
    set_target_properties(${target} PROPERTIES CXX_CLANG_TIDY "${CANTRELO_TIDY_COMMAND}" UNITY_BUILD OFF)
  endif()
endfunction()

# Where each library publishes its headers. The repository root is never an
# include directory: a library's folder is reachable as "folder/X.h" only through
# a link in its own directory here, so an include against the layers does not
# resolve unless the target links that library.
set(CANTRELO_INCLUDE_ROOT ${CMAKE_BINARY_DIR}/include)

# cantrelo_library(NAME FOLDER [SUBFOLDERS sub...] [LINKS lib...] [FILES_ONLY])
# A library of every .cpp in FOLDER and in the listed subfolders, publishing
# FOLDER as "FOLDER/...", linked to LINKS (what its headers and code may use). FILES_ONLY publishes the folder's own headers one by
# one, for a folder whose other subfolders are libraries of their own.
# A folder whose code has not landed yet gives a header-only (INTERFACE) library.
function(cantrelo_library name folder)
  cmake_parse_arguments(arg "FILES_ONLY" "" "SUBFOLDERS;LINKS" ${ARGN})
  set(sources)
  foreach(dir IN ITEMS ${folder} LISTS arg_SUBFOLDERS)
    if(NOT dir STREQUAL folder)
      set(dir ${folder}/${dir})
    endif()
    file(GLOB found CONFIGURE_DEPENDS ${PROJECT_SOURCE_DIR}/${dir}/*.cpp)
    list(APPEND sources ${found})
  endforeach()

  set(include_dir ${CANTRELO_INCLUDE_ROOT}/${name})
  file(REMOVE_RECURSE ${include_dir})
  get_filename_component(parent ${include_dir}/${folder} DIRECTORY)
  file(MAKE_DIRECTORY ${parent})
  if(arg_FILES_ONLY)
    file(MAKE_DIRECTORY ${include_dir}/${folder})
    file(GLOB headers CONFIGURE_DEPENDS ${PROJECT_SOURCE_DIR}/${folder}/*.h)
    foreach(header IN LISTS headers)
      get_filename_component(file ${header} NAME)
      file(CREATE_LINK ${header} ${include_dir}/${folder}/${file} SYMBOLIC)
    endforeach()
  else()
    file(CREATE_LINK ${PROJECT_SOURCE_DIR}/${folder} ${include_dir}/${folder} SYMBOLIC)
  endif()

  if(sources)
    add_library(${name} STATIC ${sources})
    cantrelo_defaults(${name})
    set(scope PUBLIC)
  else()
    add_library(${name} INTERFACE)
    set(scope INTERFACE)
  endif()
  target_include_directories(${name} ${scope} ${include_dir})
  target_link_libraries(${name} ${scope} ${arg_LINKS})
endfunction()
