# In-process fuzzing of every program with libFuzzer (FILTERS_FUZZ), and a
# coverage build that replays what the fuzzers kept (FILTERS_COVERAGE). Both
# need clang; fuzz/run and fuzz/coverage drive them.

option(FILTERS_FUZZ "Build a crash and a differential libFuzzer target per program" OFF)
option(FILTERS_COVERAGE "Build a coverage-instrumented corpus replay per program" OFF)

if(NOT FILTERS_FUZZ AND NOT FILTERS_COVERAGE)
  return()
endif()
if(FILTERS_FUZZ AND FILTERS_COVERAGE)
  message(FATAL_ERROR "FILTERS_FUZZ and FILTERS_COVERAGE need separate build folders")
endif()
if(NOT CMAKE_CXX_COMPILER_ID STREQUAL "Clang")
  message(FATAL_ERROR "fuzzing and coverage builds need clang++ (presets fuzz, coverage)")
endif()

# Tokens past 64 bytes come in pieces and the reader's buffer holds 256: short
# inputs then reach every block and piece edge that 64 KiB tokens reach in a
# release build. Every file, harness and reference alike, sees the one value.
target_compile_definitions(textio INTERFACE TEXTIO_WHOLE_LIMIT=64)

# The target's source, made from fuzz/<kind>.cpp.in for one program.
function(fuzz_source program kind out_var)
  set(PROGRAM ${program})
  set(source ${CMAKE_BINARY_DIR}/fuzz_sources/${program}_${kind}.cpp)
  configure_file(${CMAKE_SOURCE_DIR}/fuzz/${kind}.cpp.in ${source} @ONLY)
  set(${out_var} ${source} PARENT_SCOPE)
endfunction()

if(FILTERS_FUZZ)
  # The filters and the layer they hold are instrumented for the fuzzer's
  # coverage; every target that links a filter gets the sanitizers' runtime.
  set(sanitizers -fsanitize=address,undefined -fno-sanitize-recover=all)
  # Keeps the reader's large buffer from run to run (see the file).
  set(block_reuse ${CMAKE_SOURCE_DIR}/fuzz/large_block_reuse.cpp)
  add_custom_target(fuzz_targets)
  foreach(program IN LISTS PROGRAMS)
    target_compile_options(${program}_filter PUBLIC -fsanitize=fuzzer-no-link ${sanitizers}
                                                    -fno-omit-frame-pointer)
    target_link_options(${program}_filter INTERFACE ${sanitizers})

    fuzz_source(${program} crash_target crash_source)
    add_executable(${program}_crash_fuzz ${crash_source} ${block_reuse})
    target_link_libraries(${program}_crash_fuzz PRIVATE ${program}_filter)
    target_link_options(${program}_crash_fuzz PRIVATE -fsanitize=fuzzer)
    add_dependencies(fuzz_targets ${program}_crash_fuzz)

    # A program gets its differential target once its reference exists.
    if(EXISTS ${CMAKE_SOURCE_DIR}/tests/reference/${program}.hpp)
      fuzz_source(${program} differential_target differential_source)
      add_executable(${program}_differential_fuzz ${differential_source} ${block_reuse})
      target_include_directories(${program}_differential_fuzz
                                 PRIVATE ${CMAKE_SOURCE_DIR}/tests)
      target_link_libraries(${program}_differential_fuzz PRIVATE ${program}_filter)
      target_link_options(${program}_differential_fuzz PRIVATE -fsanitize=fuzzer)
      # The reference's loops compare far more than the program's; tracing
      # each comparison there cost more than half the run. Its edges still
      # count, and the program's comparisons are still traced.
      target_compile_options(${program}_differential_fuzz
                             PRIVATE -fno-sanitize-coverage=trace-cmp)
      add_dependencies(fuzz_targets ${program}_differential_fuzz)
    endif()
  endforeach()
  # A reference added later is picked up at the next configure.
  set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS
                                         ${CMAKE_SOURCE_DIR}/tests/reference)
endif()

if(FILTERS_COVERAGE)
  set(coverage -fprofile-instr-generate -fcoverage-mapping)
  add_custom_target(replay_targets)
  foreach(program IN LISTS PROGRAMS)
    target_compile_options(${program}_filter PUBLIC ${coverage})
    target_link_options(${program}_filter INTERFACE ${coverage})
    fuzz_source(${program} replay replay_source)
    add_executable(${program}_replay ${replay_source})
    target_link_libraries(${program}_replay PRIVATE ${program}_filter)
    add_dependencies(replay_targets ${program}_replay)
  endforeach()
endif()
