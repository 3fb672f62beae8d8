# ll_add_subdirectories(<dir>...): adds each folder that has a CMakeLists.txt.
function(ll_add_subdirectories)
  foreach(dir ${ARGN})
    if(EXISTS ${CMAKE_CURRENT_SOURCE_DIR}/${dir}/CMakeLists.txt)
      add_subdirectory(${dir})
    endif()
  endforeach()
endfunction()

# ll_add_all_subdirectories(): every direct subfolder with a CMakeLists.txt, in name order.
function(ll_add_all_subdirectories)
  file(GLOB children RELATIVE ${CMAKE_CURRENT_SOURCE_DIR} ${CMAKE_CURRENT_SOURCE_DIR}/*)
  list(SORT children)
  foreach(dir ${children})
    if(IS_DIRECTORY ${CMAKE_CURRENT_SOURCE_DIR}/${dir} AND EXISTS ${CMAKE_CURRENT_SOURCE_DIR}/${dir}/CMakeLists.txt)
      add_subdirectory(${dir})
    endif()
  endforeach()
endfunction()

# ll_test(<name> SOURCES ... [LIBS ...] [LABELS ...] [SHARDS n])
# One GoogleTest program registered with CTest. Label "threaded" puts it in the ThreadSanitizer run.
# SHARDS n registers it as n CTest tests <name>_shard0 ... that each run every n-th case (GoogleTest's
# sharding), so a long program's cases run side by side.
function(ll_test name)
  cmake_parse_arguments(T "" "SHARDS" "SOURCES;LIBS;LABELS" ${ARGN})
  add_executable(${name} ${T_SOURCES})
  target_link_libraries(${name} PRIVATE ${T_LIBS} GTest::gmock GTest::gtest GTest::gtest_main Threads::Threads)
  if(NOT T_SHARDS)
    add_test(NAME ${name} COMMAND ${name} --gtest_color=no)
    set_tests_properties(${name} PROPERTIES TIMEOUT 600 LABELS "unit;${T_LABELS}")
    return()
  endif()
  math(EXPR last "${T_SHARDS} - 1")
  foreach(shard RANGE ${last})
    add_test(NAME ${name}_shard${shard} COMMAND ${name} --gtest_color=no)
    set_tests_properties(${name}_shard${shard} PROPERTIES TIMEOUT 600 LABELS "unit;${T_LABELS}"
      ENVIRONMENT "GTEST_TOTAL_SHARDS=${T_SHARDS};GTEST_SHARD_INDEX=${shard}")
  endforeach()
endfunction()

# ll_benchmark(<name> SOURCES ... [LIBS ...])
# A Google Benchmark program; CTest runs it once briefly (label "bench") to prove it works.
function(ll_benchmark name)
  cmake_parse_arguments(B "" "" "SOURCES;LIBS" ${ARGN})
  if(NOT LL_BENCHMARKS)
    return()
  endif()
  add_executable(${name} ${B_SOURCES})
  target_link_libraries(${name} PRIVATE ${B_LIBS} benchmark::benchmark benchmark::benchmark_main Threads::Threads)
  if(NOT LL_SANITIZE)
    add_test(NAME ${name} COMMAND ${name} --benchmark_min_time=0.001)
    set_tests_properties(${name} PROPERTIES TIMEOUT 600 LABELS "bench")
  endif()
endfunction()

# ll_fuzz(<name> [SOURCES ...] [LIBS ...])
# A libFuzzer program fuzz_<name> built from <name>_fuzz.cpp in the calling folder (and SOURCES),
# seeded from corpus/<name>/ there (and corpus/<name>.dict when present). Only built with
# LL_FUZZ (clang). CTest runs it for LL_FUZZ_SECONDS as a smoke pass (label "fuzz"): a crash,
# a leak, a sanitizer report or a time-out fails the pass and leaves the input in
# <build>/<folder>/<name>/artifacts/. docs/fuzzing.md says how to run one longer.
function(ll_fuzz name)
  cmake_parse_arguments(F "" "" "SOURCES;LIBS" ${ARGN})
  if(NOT LL_FUZZ)
    return()
  endif()
  set(program fuzz_${name})
  add_executable(${program} ${CMAKE_CURRENT_SOURCE_DIR}/${name}_fuzz.cpp ${F_SOURCES})
  target_include_directories(${program} PRIVATE ${CMAKE_CURRENT_SOURCE_DIR} ${PROJECT_SOURCE_DIR}/tests)
  target_link_libraries(${program} PRIVATE ${F_LIBS})
  target_link_options(${program} PRIVATE -fsanitize=fuzzer)
  set(work ${CMAKE_CURRENT_BINARY_DIR}/${name})
  file(MAKE_DIRECTORY ${work}/corpus ${work}/artifacts)
  set(options -max_total_time=${LL_FUZZ_SECONDS} -timeout=10 -rss_limit_mb=2048 -print_final_stats=1
              -artifact_prefix=${work}/artifacts/)
  if(EXISTS ${CMAKE_CURRENT_SOURCE_DIR}/corpus/${name}.dict)
    list(APPEND options -dict=${CMAKE_CURRENT_SOURCE_DIR}/corpus/${name}.dict)
  endif()
  # New inputs go to the build tree's corpus; the committed seeds are only read.
  add_test(NAME ${program} COMMAND ${program} ${options} ${work}/corpus ${CMAKE_CURRENT_SOURCE_DIR}/corpus/${name})
  set_tests_properties(${program} PROPERTIES TIMEOUT 300 LABELS "fuzz")
endfunction()
