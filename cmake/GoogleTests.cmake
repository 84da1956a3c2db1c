# zindarou_gtests(TARGET [PREFIX P] [SANITIZED_SHARDS N] [ENVIRONMENT VAR=VALUE ...])
# Registers a GoogleTest executable with CTest.
#  - Normally each of its tests is a CTest test of its own ("P" + its name), listed when CTest first runs
#    the executable after a build, so `ctest -R` picks any one and reports its time.
#  - In the sanitizer build the executable runs as N processes, each running its share of the tests
#    (GoogleTest's sharding, "P" + TARGET + ".shardI"): a sanitized process takes a good part of a second
#    to start, longer than most tests run, so a process per test would spend most of the pass starting.
include(GoogleTest)

function(zindarou_gtests target)
  cmake_parse_arguments(arg "" "PREFIX;SANITIZED_SHARDS" "ENVIRONMENT" ${ARGN})
  if(NOT ZINDAROU_SANITIZE)
    gtest_discover_tests(${target} TEST_PREFIX "${arg_PREFIX}" DISCOVERY_MODE PRE_TEST DISCOVERY_TIMEOUT 60
                         NO_PRETTY_VALUES PROPERTIES ENVIRONMENT "${arg_ENVIRONMENT}")
    return()
  endif()
  if(NOT arg_SANITIZED_SHARDS)
    set(arg_SANITIZED_SHARDS 1)
  endif()
  math(EXPR last "${arg_SANITIZED_SHARDS} - 1")
  foreach(shard RANGE ${last})
    set(name ${arg_PREFIX}${target}.shard${shard})
    add_test(NAME ${name} COMMAND ${target})
    set_tests_properties(${name} PROPERTIES ENVIRONMENT
      "GTEST_TOTAL_SHARDS=${arg_SANITIZED_SHARDS};GTEST_SHARD_INDEX=${shard};${arg_ENVIRONMENT}")
  endforeach()
endfunction()
