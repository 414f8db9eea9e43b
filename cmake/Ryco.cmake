# Shared build rules: one static library per source folder, one test executable per test folder.

# The kinds of warning the tree was cleared of are errors, so none comes back; each has a fixture in
# tools/warning-fixtures that the build's compiler must refuse (ryco_warning_guards). GCC 12's -Wall leaves
# -Woverloaded-virtual out: its -Werror= turns it on.
set(RYCO_WARNING_ERRORS dangling-else unused-result overloaded-virtual missing-field-initializers
    delete-non-virtual-dtor unused-variable range-loop-construct)
# Clang has no check of restrict-qualified arguments.
if(CMAKE_CXX_COMPILER_ID STREQUAL "GNU")
  list(APPEND RYCO_WARNING_ERRORS restrict)
endif()
set(RYCO_WARNINGS -Wall -Wextra -Wno-unused-parameter)
foreach(_kind IN LISTS RYCO_WARNING_ERRORS)
  list(APPEND RYCO_WARNINGS -Werror=${_kind})
endforeach()

# Where the build is made with GCC: it collects its garbage each time its heap passes a mark that starts at
# 128 MB, which a unity batch passes many times, so a first mark of 1 GB saves a tenth of a batch's compile (the
# heaviest peaks near 2 GB instead of 1.7) and the objects are the same; and its warning of a class in a
# file's own namespace deriving from one of an anonymous namespace (RYCO_NO_SUBOBJECT_LINKAGE) has no clang twin.
set(RYCO_NO_SUBOBJECT_LINKAGE)
if(CMAKE_CXX_COMPILER_ID STREQUAL "GNU")
  add_compile_options(--param=ggc-min-heapsize=1048576)
  set(RYCO_NO_SUBOBJECT_LINKAGE -Wno-subobject-linkage)
endif()

# ryco_warning_guards(): a test per kind of RYCO_WARNING_ERRORS, that the compiler refuses its fixture.
function(ryco_warning_guards)
  string(JOIN " " _flags ${RYCO_WARNINGS})
  foreach(_kind IN LISTS RYCO_WARNING_ERRORS)
    add_test(NAME warning_guard_${_kind}
             COMMAND ${CMAKE_COMMAND} -DCXX=${CMAKE_CXX_COMPILER} "-DFLAGS=${_flags}" -DKIND=${_kind}
                     -DFIXTURE=${CMAKE_SOURCE_DIR}/tools/warning-fixtures/${_kind}.cpp
                     -P ${CMAKE_SOURCE_DIR}/tools/warning-fixtures/refused.cmake)
  endforeach()
endfunction()

# Common Qt headers, precompiled once per target (a header shared between targets would need the same macro
# definitions, and the Qt modules and data folders differ from target to target).
set(RYCO_PCH_HEADERS <QtCore/QString> <QtCore/QVariant> <QtCore/QList> <QtCore/QHash>
    <QtCore/QDate> <QtCore/QStringList> <memory> <vector> <functional>)
# Off by default: with unity batches a precompiled header saves about as much parsing as making it costs
# (one per target, each over 100 MB), and a build folder stays a fifth of the size.
option(RYCO_PCH "Precompile the common headers of every target" OFF)

# The third-party headers every batch parses (the standard library's, Qt's, GoogleTest's), made once into a
# header shared by all the libraries and once by all the tests, instead of parsed again in each batch. Only
# third-party headers go in: a file of ours that forgets one of its own includes still fails (and tools/clang-check
# parses every file without it).
option(RYCO_SHARED_PCH "Share precompiled third-party headers between the targets" ON)
set(RYCO_SHARED_PCH_CORE <memory> <vector> <functional> <algorithm> <map> <set> <optional> <variant>
    <QtCore/QString> <QtCore/QStringList> <QtCore/QVariant> <QtCore/QList> <QtCore/QHash> <QtCore/QMap>
    <QtCore/QSet> <QtCore/QDate> <QtCore/QDateTime> <QtCore/QByteArray> <QtCore/QObject> <QtCore/QPointer>
    <QtCore/QRegularExpression> <QtCore/QTimer> <QtCore/QFile> <QtCore/QDir> <QtCore/QFileInfo>
    <QtCore/QTextStream> <QtCore/QCoreApplication>)
set(RYCO_SHARED_PCH_WIDGETS <QtGui/QAction> <QtGui/QColor> <QtGui/QFont> <QtGui/QImage> <QtGui/QPainter>
    <QtGui/QPixmap> <QtGui/QKeyEvent> <QtWidgets/QWidget> <QtWidgets/QApplication> <QtWidgets/QAbstractButton>
    <QtWidgets/QCheckBox> <QtWidgets/QComboBox> <QtWidgets/QDialog> <QtWidgets/QFrame> <QtWidgets/QLabel>
    <QtWidgets/QLineEdit> <QtWidgets/QMenu> <QtWidgets/QPushButton> <QtWidgets/QScrollArea>
    <QtWidgets/QTabWidget> <QtWidgets/QBoxLayout>)
set_property(GLOBAL PROPERTY RYCO_SHARED_PCH_USERS "")

# The test executables' own sources are compiled without the optimiser: optimising is about three fifths of a
# test batch's compile time, and a test's run time goes to the libraries, which keep the build type's flags.
set(RYCO_TEST_OPTIMIZE -O0 CACHE STRING "Optimisation flag of the test executables' own sources")

# The code generators that run for a moment in the build (all but the form pages') are compiled without the
# optimiser: it is most of their compile time, and what they write is the same.
set(RYCO_TOOL_OPTIMIZE -O0 CACHE STRING "Optimisation flag of the short-running code generators' own sources")

# The benchmarks' own sources take the build type's flags (they are run by hand, optimised); a build that only
# shows they compile and link (CI) may set -O0 here, as the optimiser is most of their compile time.
set(RYCO_BENCH_OPTIMIZE "" CACHE STRING "Optimisation flag of the benchmarks' own sources (empty: the build type's)")

# Linking the test and benchmark executables with lld instead of the default linker.
include(CheckLinkerFlag)
check_linker_flag(CXX "-fuse-ld=lld" RYCO_HAVE_LLD)
if(RYCO_HAVE_LLD)
  add_link_options(-fuse-ld=lld)
endif()

# ryco_library(<target> [SHARED] [NO_PCH] [OUTPUT_NAME <name>] SOURCES <files...> [PUBLIC <deps...>]
#              [PRIVATE <deps...>])
# Every source and header is listed (tools/check-layering fails on a file of src/ that no target lists). A
# dependency is PUBLIC when a header of the library includes its headers, PRIVATE when only the sources do.
# A library of headers only passes all its dependencies on.
function(ryco_library name)
  cmake_parse_arguments(A "SHARED;NO_PCH" "OUTPUT_NAME" "SOURCES;PUBLIC;PRIVATE" ${ARGN})
  if(A_UNPARSED_ARGUMENTS)
    message(FATAL_ERROR "ryco_library(${name}): unknown arguments ${A_UNPARSED_ARGUMENTS}")
  endif()
  if(NOT A_SOURCES)
    message(FATAL_ERROR "ryco_library(${name}): list its files after SOURCES")
  endif()
  set(_cpp ${A_SOURCES})
  list(FILTER _cpp INCLUDE REGEX "\\.cpp$")
  if(NOT _cpp)
    add_library(${name} INTERFACE)
    # Its headers are parsed on their own with the flags of a target that uses them (ryco_list_target_sources).
    set_target_properties(${name} PROPERTIES RYCO_HEADERS "${A_SOURCES}")
    target_include_directories(${name} INTERFACE ${CMAKE_SOURCE_DIR}/src)
    target_link_libraries(${name} INTERFACE ${A_PUBLIC} ${A_PRIVATE})
    return()
  endif()
  set(kind STATIC)
  if(A_SHARED)
    set(kind SHARED)
  endif()
  add_library(${name} ${kind} ${A_SOURCES})
  target_include_directories(${name} PUBLIC ${CMAKE_SOURCE_DIR}/src)
  target_link_libraries(${name} PUBLIC ${A_PUBLIC} PRIVATE ${A_PRIVATE})
  target_compile_options(${name} PRIVATE ${RYCO_WARNINGS})
  target_compile_definitions(${name} PUBLIC QT_NO_KEYWORDS)
  set_target_properties(${name} PROPERTIES UNITY_BUILD ON UNITY_BUILD_BATCH_SIZE 16)
  if(A_OUTPUT_NAME)
    set_target_properties(${name} PROPERTIES OUTPUT_NAME ${A_OUTPUT_NAME})
  endif()
  if(RYCO_PCH AND NOT A_NO_PCH)
    target_precompile_headers(${name} PRIVATE ${RYCO_PCH_HEADERS})
  elseif(RYCO_SHARED_PCH AND NOT A_NO_PCH AND NOT A_SHARED)
    set_property(GLOBAL APPEND PROPERTY RYCO_SHARED_PCH_USERS "${name}:lib")
  endif()
endfunction()

# ryco_test(<target> DEPS ... [SOURCES ...] [ALONE <suite>...]): GoogleTest executable of the calling test
# folder, its tests run by CTest a suite to a process (ALONE: the tests of these suites spread over as many
# processes as tests run at once).
function(ryco_test name)
  cmake_parse_arguments(A "" "" "DEPS;SOURCES;ALONE" ${ARGN})
  if(NOT A_SOURCES)
    file(GLOB A_SOURCES CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/*.cpp ${CMAKE_CURRENT_SOURCE_DIR}/*.h)
  endif()
  if(NOT A_SOURCES)
    return()
  endif()
  add_executable(${name} ${A_SOURCES})
  target_link_libraries(${name} PRIVATE ${A_DEPS} GTest::gmock GTest::gtest GTest::gtest_main)
  # A test folder's files share one parse of the heavy headers (Qt, GoogleTest, the libraries'): without the
  # optimiser that parse is most of a batch's time, so a folder is one batch.
  set_target_properties(${name} PROPERTIES UNITY_BUILD ON UNITY_BUILD_BATCH_SIZE 0)
  # Each file's helpers live in a namespace of its own; a test class in it deriving from a fixture of an
  # anonymous namespace is fine inside one batch.
  target_compile_options(${name} PRIVATE ${RYCO_NO_SUBOBJECT_LINKAGE})
  target_compile_options(${name} PRIVATE ${RYCO_WARNINGS} ${RYCO_TEST_OPTIMIZE})
  # The checkout's paths live in a header of their own, included only where a test reads them, so the
  # other objects stay the same in every clone and hit the shared compiler cache.
  file(CONFIGURE OUTPUT ${CMAKE_CURRENT_BINARY_DIR}/ryco_test_paths.h
       CONTENT "#pragma once\n#define RYCO_TEST_DATA_DIR \"${CMAKE_CURRENT_SOURCE_DIR}/data\"\n")
  target_include_directories(${name} PRIVATE ${CMAKE_CURRENT_BINARY_DIR} ${CMAKE_SOURCE_DIR}/tests)
  if(RYCO_PCH)
    target_precompile_headers(${name} PRIVATE ${RYCO_PCH_HEADERS} <gtest/gtest.h>)
  elseif(RYCO_SHARED_PCH)
    set_property(GLOBAL APPEND PROPERTY RYCO_SHARED_PCH_USERS "${name}:test")
  endif()
  # The tests are listed when CTest runs (so a test added needs no new configure) and grouped by suite
  # (cmake/RycoTestGroups.cmake).
  # The runs of the ALONE suites follow the number of tests run at once (RYCO_TEST_JOBS, from tools/test),
  # so the listing is kept for each number.
  set(tests_base "${CMAKE_CURRENT_BINARY_DIR}/${name}_tests")
  set(include_file "${CMAKE_CURRENT_BINARY_DIR}/${name}_include.cmake")
  file(GENERATE OUTPUT ${include_file} CONTENT
"set(RYCO_TEST_JOBS 0)
if(DEFINED ENV{RYCO_TEST_JOBS})
  if(\"\$ENV{RYCO_TEST_JOBS}\" MATCHES \"^[1-9][0-9]*\$\")
    set(RYCO_TEST_JOBS \$ENV{RYCO_TEST_JOBS})
  endif()
endif()
set(RYCO_TESTS_FILE \"${tests_base}_j\${RYCO_TEST_JOBS}.cmake\")
if(EXISTS [==[$<TARGET_FILE:${name}>]==])
  if(NOT EXISTS \"\${RYCO_TESTS_FILE}\" OR
     NOT \"\${RYCO_TESTS_FILE}\" IS_NEWER_THAN [==[$<TARGET_FILE:${name}>]==] OR
     NOT \"\${RYCO_TESTS_FILE}\" IS_NEWER_THAN [==[${CMAKE_SOURCE_DIR}/cmake/RycoTestGroups.cmake]==] OR
     NOT \"\${RYCO_TESTS_FILE}\" IS_NEWER_THAN \${CMAKE_CURRENT_LIST_FILE})
    set(EXE [==[$<TARGET_FILE:${name}>]==])
    set(TARGET ${name})
    set(CTEST_FILE \"\${RYCO_TESTS_FILE}\")
    set(WORKING_DIR [==[${CMAKE_CURRENT_BINARY_DIR}]==])
    set(JOBS \${RYCO_TEST_JOBS})
    set(ALONE [==[${A_ALONE}]==])
    set(TIMEOUT 300)
    include([==[${CMAKE_SOURCE_DIR}/cmake/RycoTestGroups.cmake]==])
  endif()
  include(\"\${RYCO_TESTS_FILE}\")
else()
  add_test(${name}_NOT_BUILT ${name}_NOT_BUILT)
endif()
")
  set_property(DIRECTORY APPEND PROPERTY TEST_INCLUDE_FILES ${include_file})
endfunction()

# ryco_fuzz(<harness> [TARGET <name>] [CLEAN_TEMP] DEPS <libraries...>): the fuzz harness fuzz/<harness>_fuzz.cpp
# of the calling test folder. Normally it replays its committed inputs fuzz/corpus_<harness> (crashes, time-outs
# and seeds) as the test <target>_corpus, with CLEAN_TEMP in a temporary folder of its own that it must leave
# empty; configured with RYCO_LIBFUZZER (tools/fuzz-import) it is a libFuzzer binary. Every harness is listed in
# <build>/fuzz-harnesses.txt (name, target, corpus) for the tools.
option(RYCO_LIBFUZZER "Build the fuzz harnesses for libFuzzer" OFF)
file(WRITE ${CMAKE_BINARY_DIR}/fuzz-harnesses.txt "")
function(ryco_fuzz harness)
  cmake_parse_arguments(A "CLEAN_TEMP" "TARGET" "DEPS" ${ARGN})
  set(target fuzz_${harness})
  if(A_TARGET)
    set(target ${A_TARGET})
  endif()
  set(corpus ${CMAKE_CURRENT_SOURCE_DIR}/fuzz/corpus_${harness})
  if(RYCO_LIBFUZZER)
    add_executable(${target} fuzz/${harness}_fuzz.cpp)
    target_compile_options(${target} PRIVATE -fsanitize=fuzzer)
    target_link_options(${target} PRIVATE -fsanitize=fuzzer)
  else()
    add_executable(${target} fuzz/${harness}_fuzz.cpp ${CMAKE_SOURCE_DIR}/tests/kit/fuzz/fuzz_driver_main.cpp)
    if(A_CLEAN_TEMP)
      add_test(NAME ${target}_corpus
               COMMAND ${CMAKE_COMMAND} -DHARNESS=$<TARGET_FILE:${target}> -DCORPUS=${corpus}
                       -DTEMP=${CMAKE_CURRENT_BINARY_DIR}/${target}-temp -P
                       ${CMAKE_SOURCE_DIR}/tests/kit/fuzz/leaves_no_files.cmake)
    else()
      add_test(NAME ${target}_corpus COMMAND ${target} ${corpus})
    endif()
    set_tests_properties(${target}_corpus PROPERTIES TIMEOUT 120 ENVIRONMENT "QT_QPA_PLATFORM=offscreen")
  endif()
  target_link_libraries(${target} PRIVATE ${A_DEPS})
  target_include_directories(${target} PRIVATE ${CMAKE_SOURCE_DIR}/tests)
  target_compile_options(${target} PRIVATE ${RYCO_WARNINGS})
  file(APPEND ${CMAKE_BINARY_DIR}/fuzz-harnesses.txt "${harness} ${target} ${corpus}\n")
endfunction()

# ryco_reaches(<target> <wanted> <out>): whether <target> links <wanted>, directly or through the libraries it
# links (a static library's $<LINK_ONLY:...> dependencies give no definitions and are not followed).
function(ryco_reaches target wanted out)
  set(${out} FALSE PARENT_SCOPE)
  if(target STREQUAL wanted)
    set(${out} TRUE PARENT_SCOPE)
    return()
  endif()
  if(NOT TARGET ${target} OR target IN_LIST _ryco_reach_seen)
    return()
  endif()
  list(APPEND _ryco_reach_seen ${target})
  set(_ryco_reach_seen ${_ryco_reach_seen} PARENT_SCOPE)
  get_target_property(_type ${target} TYPE)
  set(_deps)
  if(NOT _type STREQUAL "INTERFACE_LIBRARY")
    get_target_property(_own ${target} LINK_LIBRARIES)
    if(_own)
      list(APPEND _deps ${_own})
    endif()
  endif()
  get_target_property(_iface ${target} INTERFACE_LINK_LIBRARIES)
  if(_iface)
    list(APPEND _deps ${_iface})
  endif()
  foreach(_dep IN LISTS _deps)
    if(_dep MATCHES "^\\$<")
      continue()
    endif()
    ryco_reaches(${_dep} ${wanted} _found)
    set(_ryco_reach_seen ${_ryco_reach_seen} PARENT_SCOPE)
    if(_found)
      set(${out} TRUE PARENT_SCOPE)
      return()
    endif()
  endforeach()
endfunction()

# ryco_shared_pch(): called once all targets are defined. GCC and clang take a precompiled header only with the
# macros and code options it was made with, so there is one per optimisation (libraries, tests) and per Qt reach (the
# Widgets module adds its definitions): each made by an empty library with just those definitions, the fewest of
# its group, so every target of the group takes it.
function(ryco_shared_pch)
  get_property(_users GLOBAL PROPERTY RYCO_SHARED_PCH_USERS)
  if(NOT _users)
    return()
  endif()
  # The folders found Qt and GoogleTest for themselves; the donors live at the top.
  find_package(Qt6 REQUIRED COMPONENTS Core Widgets)
  find_package(GTest REQUIRED)
  foreach(_entry IN LISTS _users)
    string(REPLACE ":" ";" _parts "${_entry}")
    list(GET _parts 0 _name)
    list(GET _parts 1 _role)
    # Clang reads a precompiled header only with the visibility it was made with.
    get_target_property(_visibility ${_name} CXX_VISIBILITY_PRESET)
    if(_visibility)
      continue()
    endif()
    set(_ryco_reach_seen)
    ryco_reaches(${_name} Qt6::Widgets _widgets)
    set(_kind core)
    if(_widgets)
      set(_kind widgets)
    endif()
    set(_donor ryco_pch_${_role}_${_kind})
    if(NOT TARGET ${_donor})
      file(CONFIGURE OUTPUT ${CMAKE_BINARY_DIR}/ryco_pch/${_donor}.cpp CONTENT "")
      add_library(${_donor} OBJECT ${CMAKE_BINARY_DIR}/ryco_pch/${_donor}.cpp)
      set_target_properties(${_donor} PROPERTIES AUTOMOC OFF)
      target_compile_definitions(${_donor} PRIVATE QT_NO_KEYWORDS)
      target_compile_options(${_donor} PRIVATE ${RYCO_WARNINGS})
      set(_headers ${RYCO_SHARED_PCH_CORE})
      if(_kind STREQUAL widgets)
        target_link_libraries(${_donor} PRIVATE Qt6::Widgets)
        list(APPEND _headers ${RYCO_SHARED_PCH_WIDGETS})
      else()
        target_link_libraries(${_donor} PRIVATE Qt6::Core)
      endif()
      if(_role STREQUAL test)
        target_link_libraries(${_donor} PRIVATE GTest::gmock GTest::gtest)
        target_compile_options(${_donor} PRIVATE ${RYCO_NO_SUBOBJECT_LINKAGE} ${RYCO_TEST_OPTIMIZE})
        list(APPEND _headers <gtest/gtest.h> <gmock/gmock.h>)
      endif()
      target_precompile_headers(${_donor} PRIVATE ${_headers})
      # Clang records the headers' times in the file and refuses it where they differ: a header precompiled
      # in another clone and taken from the compiler cache would be refused.
      if(CMAKE_CXX_COMPILER_ID STREQUAL "Clang")
        target_compile_options(${_donor} PRIVATE "SHELL:-Xclang -fno-pch-timestamp")
      endif()
    endif()
    target_precompile_headers(${_name} REUSE_FROM ${_donor})
    # The moc unit is small: loading the header would cost it more than parsing what it includes.
    get_target_property(_bin ${_name} BINARY_DIR)
    set_source_files_properties(${_bin}/${_name}_autogen/mocs_compilation.cpp TARGET_DIRECTORY ${_name}
                                PROPERTIES SKIP_PRECOMPILE_HEADERS ON)
  endforeach()
endfunction()

# ryco_list_target_sources(): writes <build>/target-sources.txt, one line per file of the source tree that a target
# compiles or lists: the target's build folder relative to the build, the target, the file. tools/clang-check parses
# each file on its own with its target's flags; the headers of a library of headers only go with a target that
# links it.
function(ryco_list_target_sources)
  set(_lines "")
  set(_compiled "")
  set(_headers_only "")
  set(_dirs ${CMAKE_SOURCE_DIR})
  while(_dirs)
    list(POP_FRONT _dirs _dir)
    get_property(_subdirs DIRECTORY ${_dir} PROPERTY SUBDIRECTORIES)
    list(APPEND _dirs ${_subdirs})
    get_property(_targets DIRECTORY ${_dir} PROPERTY BUILDSYSTEM_TARGETS)
    foreach(_target IN LISTS _targets)
      get_target_property(_type ${_target} TYPE)
      if(_type STREQUAL "INTERFACE_LIBRARY")
        get_target_property(_headers ${_target} RYCO_HEADERS)
        if(_headers)
          list(APPEND _headers_only ${_target})
        endif()
      elseif(NOT _type STREQUAL "UTILITY")
        list(APPEND _compiled ${_target})
        get_target_property(_sources ${_target} SOURCES)
        _ryco_source_lines(${_target} ${_target} "${_sources}")
      endif()
    endforeach()
  endwhile()
  foreach(_library IN LISTS _headers_only)
    foreach(_target IN LISTS _compiled)
      get_target_property(_links ${_target} LINK_LIBRARIES)
      if(_library IN_LIST _links)
        get_target_property(_headers ${_library} RYCO_HEADERS)
        _ryco_source_lines(${_target} ${_library} "${_headers}")
        break()
      endif()
    endforeach()
  endforeach()
  file(WRITE ${CMAKE_BINARY_DIR}/target-sources.txt "${_lines}")
endfunction()

# Appends to _lines of the caller the files of the tree among sources of owner, to be parsed with target's flags.
macro(_ryco_source_lines target owner sources)
  get_target_property(_owner_dir ${owner} SOURCE_DIR)
  get_target_property(_bin ${target} BINARY_DIR)
  file(RELATIVE_PATH _rel ${CMAKE_BINARY_DIR} ${_bin})
  foreach(_source IN ITEMS ${sources})
    if(_source MATCHES "^\\$<")
      continue()
    endif()
    cmake_path(ABSOLUTE_PATH _source BASE_DIRECTORY ${_owner_dir} NORMALIZE)
    cmake_path(IS_PREFIX CMAKE_SOURCE_DIR ${_source} NORMALIZE _in_tree)
    cmake_path(IS_PREFIX CMAKE_BINARY_DIR ${_source} NORMALIZE _in_build)
    if(_in_tree AND NOT _in_build AND _source MATCHES "\\.(cpp|h)$")
      string(APPEND _lines "${_rel}\t${target}\t${_source}\n")
    endif()
  endforeach()
endmacro()
