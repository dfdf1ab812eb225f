# Precompiled Qt headers for a target that uses Qt Core.
function(gnc_qt_pch target)
  target_precompile_headers(${target} PRIVATE
    <QtCore/QByteArray> <QtCore/QString> <QtCore/QMap> <QtCore/QVector>
    <QtCore/QObject> <QtCore/QDebug>)
endfunction()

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
  add_test(NAME ${name} COMMAND ${name})
  if(NOT T_TIMEOUT)
    set(T_TIMEOUT 300)
  endif()
  set(env QT_QPA_PLATFORM=offscreen ${GNC_SANITIZE_ENV})
  set_tests_properties(${name} PROPERTIES
    TIMEOUT ${T_TIMEOUT}
    ENVIRONMENT "${env}")
  if(T_LABELS)
    set_tests_properties(${name} PROPERTIES LABELS "${T_LABELS}")
  endif()
endfunction()

# gnc_add_qtest_folder(<prefix> LIBS <targets...>)
# Every test_*.cpp of the calling folder is one suite <prefix>_test_<name>,
# linked with the given targets and seeing the folder's own headers.
function(gnc_add_qtest_folder prefix)
  cmake_parse_arguments(F "" "" "LIBS" ${ARGN})
  file(GLOB sources CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/test_*.cpp)
  foreach(src ${sources})
    get_filename_component(name ${src} NAME_WE)
    gnc_add_qtest(${prefix}_${name} SOURCES ${src} LIBS ${F_LIBS})
    target_include_directories(${prefix}_${name} PRIVATE ${CMAKE_CURRENT_SOURCE_DIR})
  endforeach()
endfunction()
