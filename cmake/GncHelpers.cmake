# Precompiled Qt headers for a target that uses Qt Core; with WIDGETS also
# the widget classes the forms and pages use (a target linking Qt Widgets).
# Most of a translation unit's compile time is spent on these headers.
function(gnc_qt_pch target)
  cmake_parse_arguments(P "WIDGETS" "" "" ${ARGN})
  set(headers
    <QtCore/QByteArray> <QtCore/QString> <QtCore/QMap> <QtCore/QVector>
    <QtCore/QObject> <QtCore/QDebug>)
  if(P_WIDGETS)
    list(APPEND headers ${GNC_WIDGET_PCH_HEADERS})
  endif()
  target_precompile_headers(${target} PRIVATE ${headers})
endfunction()

set(GNC_WIDGET_PCH_HEADERS
  <QtCore/QCoreApplication> <QtCore/QDateTime> <QtCore/QJsonObject> <QtCore/QTimer>
  <QtXml/QDomDocument> <QtGui/QPainter>
  <QtWidgets/QApplication> <QtWidgets/QWidget> <QtWidgets/QLabel> <QtWidgets/QComboBox>
  <QtWidgets/QSpinBox> <QtWidgets/QCheckBox> <QtWidgets/QPushButton> <QtWidgets/QLineEdit>
  <QtWidgets/QGroupBox> <QtWidgets/QGridLayout> <QtWidgets/QBoxLayout> <QtWidgets/QFrame>)

# gnc_ci_unity(<target>): with GNC_CI_BUILD, the target's sources are
# compiled eight to a translation unit.
function(gnc_ci_unity target)
  if(GNC_CI_BUILD)
    set_target_properties(${target} PROPERTIES UNITY_BUILD ON UNITY_BUILD_BATCH_SIZE 8)
  endif()
endfunction()

# gnc_add_qtest(<name> SOURCES <files...> LIBS <targets...> [LABELS <labels...>])
# A Qt Test executable registered with CTest. Widget tests run on the
# offscreen platform so they need no display.
function(gnc_add_qtest name)
  cmake_parse_arguments(T "" "TIMEOUT" "SOURCES;LIBS;LABELS" ${ARGN})
  add_executable(${name} ${T_SOURCES})
  set_target_properties(${name} PROPERTIES AUTOMOC ON)
  target_link_libraries(${name} PRIVATE Qt5::Test ${T_LIBS})
  # A suite includes its own moc output, so the generated moc file is all
  # but empty: it is not worth loading the precompiled headers for.
  set_source_files_properties(
    ${CMAKE_CURRENT_BINARY_DIR}/${name}_autogen/mocs_compilation.cpp
    PROPERTIES SKIP_PRECOMPILE_HEADERS ON)
  # Helpers shared by the suites (tests/common/wiretestsupport.h).
  target_include_directories(${name} PRIVATE ${PROJECT_SOURCE_DIR}/tests/common)
  set_property(GLOBAL PROPERTY GNC_SUITE_TARGET_${name} ${name})
  set_property(GLOBAL PROPERTY GNC_SUITE_COMMAND_${name} ${name})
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

# gnc_suite_target(<var> <suite>): the target that builds the suite (its
# own program, or its folder's in the CI build), empty when there is no
# such suite. gnc_suite_command(<var> <suite>): the command that runs it.
# A folder's CMakeLists.txt links, defines and depends through these, so
# they hold in both builds.
function(gnc_suite_target var suite)
  get_property(target GLOBAL PROPERTY GNC_SUITE_TARGET_${suite})
  set(${var} ${target} PARENT_SCOPE)
endfunction()
function(gnc_suite_command var suite)
  get_property(command GLOBAL PROPERTY GNC_SUITE_COMMAND_${suite})
  set(${var} ${command} PARENT_SCOPE)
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
# Every test_*.cpp of the calling folder is one suite <prefix>_test_<name>,
# linked with the given targets and seeing the folder's own headers.
#
# The CI build (GNC_CI_BUILD) links a folder's suites into one program,
# <prefix>_suites: one moc run and one link per folder instead of per suite.
# Each test file is still its own translation unit and each suite its own
# CTest entry and process (<prefix>_suites test_<name>, see
# tests/common/suiteregistry.h). A suite with a main() of its own stays a
# program of its own.
function(gnc_add_qtest_folder prefix)
  cmake_parse_arguments(F "" "" "LIBS" ${ARGN})
  file(GLOB sources CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/test_*.cpp)
  # One set of precompiled headers per folder, built with its first suite
  # and used by the others: Qt Test (which pulls in the whole of Qt Core)
  # and, for suites of the widget layers, the widget classes. The suites of
  # a folder are built with the same definitions, which a precompiled
  # header needs.
  set(pch <QtTest/QtTest>)
  foreach(lib gncframework gncpages gncshell)
    if(lib IN_LIST F_LIBS)
      set(pch <QtTest/QtTest> <QtNetwork/QUdpSocket> ${GNC_WIDGET_PCH_HEADERS})
    endif()
  endforeach()
  set(merged)
  set(alone ${sources})
  if(GNC_CI_BUILD)
    set(alone)
    foreach(src ${sources})
      file(STRINGS ${src} own_main REGEX "^int main\\(")
      if(own_main)
        list(APPEND alone ${src})
      else()
        list(APPEND merged ${src})
      endif()
    endforeach()
  endif()
  set(donor)
  if(merged)
    set(exe ${prefix}_suites)
    add_executable(${exe} ${merged} ${PROJECT_SOURCE_DIR}/tests/common/suitemain.cpp)
    set_target_properties(${exe} PROPERTIES AUTOMOC ON
      UNITY_BUILD ON UNITY_BUILD_BATCH_SIZE 1
      UNITY_BUILD_CODE_BEFORE_INCLUDE "#include \"suiteregistry.h\"")
    set_source_files_properties(${PROJECT_SOURCE_DIR}/tests/common/suitemain.cpp
      PROPERTIES SKIP_UNITY_BUILD_INCLUSION ON SKIP_PRECOMPILE_HEADERS ON)
    target_link_libraries(${exe} PRIVATE Qt5::Test ${F_LIBS})
    target_include_directories(${exe} PRIVATE
      ${PROJECT_SOURCE_DIR}/tests/common ${CMAKE_CURRENT_SOURCE_DIR})
    target_precompile_headers(${exe} PRIVATE ${pch})
    set(donor ${exe})
    foreach(src ${merged})
      get_filename_component(name ${src} NAME_WE)
      set_property(GLOBAL PROPERTY GNC_SUITE_TARGET_${prefix}_${name} ${exe})
      set_property(GLOBAL PROPERTY GNC_SUITE_COMMAND_${prefix}_${name} ${exe} ${name})
      gnc_suite_test(${prefix}_${name} ${exe} ${name})
    endforeach()
  endif()
  foreach(src ${alone})
    get_filename_component(name ${src} NAME_WE)
    gnc_add_qtest(${prefix}_${name} SOURCES ${src} LIBS ${F_LIBS})
    target_include_directories(${prefix}_${name} PRIVATE ${CMAKE_CURRENT_SOURCE_DIR})
    if(donor)
      target_precompile_headers(${prefix}_${name} REUSE_FROM ${donor})
    else()
      target_precompile_headers(${prefix}_${name} PRIVATE ${pch})
      set(donor ${prefix}_${name})
    endif()
  endforeach()
endfunction()
