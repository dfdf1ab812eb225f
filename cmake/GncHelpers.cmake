# Every source of the project is a translation unit of its own, compiled
# with no precompiled header, so each one includes what it uses: a missing
# include fails the build, wherever it is built.

# gnc_add_qtest(<name> SOURCES <files...> LIBS <targets...> [LABELS <labels...>])
# A Qt Test executable registered with CTest. Widget tests run on the
# offscreen platform so they need no display.
function(gnc_add_qtest name)
  cmake_parse_arguments(T "" "TIMEOUT" "SOURCES;LIBS;LABELS" ${ARGN})
  add_executable(${name} ${T_SOURCES})
  set_target_properties(${name} PROPERTIES AUTOMOC ON)
  target_link_libraries(${name} PRIVATE Qt5::Test ${T_LIBS})
  # Helpers shared by the suites (tests/common/wiretestsupport.h).
  target_include_directories(${name} PRIVATE ${PROJECT_SOURCE_DIR}/tests/common)
  gnc_suite_test(${name} ${name} TIMEOUT ${T_TIMEOUT} LABELS ${T_LABELS})
endfunction()

# gnc_suite_test(<test> <command...> [TIMEOUT <s>] [LABELS <labels...>]):
# a CTest entry running a suite program, on the offscreen platform with the
# sanitizer options of the build, in a working directory of its own, its
# cost from GNC_SUITE_SECONDS.
function(gnc_suite_test name)
  cmake_parse_arguments(T "" "TIMEOUT" "LABELS" ${ARGN})
  add_test(NAME ${name} COMMAND ${T_UNPARSED_ARGUMENTS})
  if(NOT T_TIMEOUT)
    set(T_TIMEOUT 300)
  endif()
  # Qt Test gives every test function (all its rows) 300 s of its own; the
  # entry's limit is CTest's.
  math(EXPR limit "${T_TIMEOUT} * 1000")
  set(env QT_QPA_PLATFORM=offscreen QTEST_FUNCTION_TIMEOUT=${limit} ${GNC_SANITIZE_ENV})
  set_tests_properties(${name} PROPERTIES
    TIMEOUT ${T_TIMEOUT}
    ENVIRONMENT "${env}")
  if(T_LABELS)
    set_tests_properties(${name} PROPERTIES LABELS "${T_LABELS}")
  endif()
  gnc_suite_workdir(${name})
  gnc_suite_cost(${name})
endfunction()

# gnc_suite_workdir(<test>): the test runs in <build>/suites/<test>, a folder
# no other entry shares. The station reads and writes its files in the
# working directory (settings, logs under log/); a suite that left its own
# temporary folder for once would otherwise meet every suite of its source
# folder running beside it, which CTest starts in one and the same folder.
function(gnc_suite_workdir name)
  set(dir ${CMAKE_BINARY_DIR}/suites/${name})
  file(MAKE_DIRECTORY ${dir})
  set_tests_properties(${name} PROPERTIES WORKING_DIRECTORY ${dir})
endfunction()

# gnc_suite_cost(<test>): the test's seconds from GNC_SUITE_SECONDS as its
# CTest cost. On a clean clone CTest knows no times yet and starts the
# suites in the order they were added, the longest ones last, where they
# alone keep the run going; a cost starts them first.
function(gnc_suite_cost name)
  foreach(entry ${GNC_SUITE_SECONDS})
    if(entry MATCHES "^${name}=([0-9]+)$")
      set_tests_properties(${name} PROPERTIES COST ${CMAKE_MATCH_1})
    endif()
  endforeach()
endfunction()

# gnc_add_qtest_folder(<prefix> LIBS <targets...>)
# Every test_*.cpp of the calling folder is one suite <prefix>_test_<name>, a
# program of its own, linked with the given targets and seeing the folder's
# own headers.
function(gnc_add_qtest_folder prefix)
  cmake_parse_arguments(F "" "" "LIBS" ${ARGN})
  file(GLOB sources CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/test_*.cpp)
  foreach(src ${sources})
    get_filename_component(name ${src} NAME_WE)
    gnc_add_qtest(${prefix}_${name} SOURCES ${src} LIBS ${F_LIBS})
    target_include_directories(${prefix}_${name} PRIVATE ${CMAKE_CURRENT_SOURCE_DIR})
  endforeach()
endfunction()
