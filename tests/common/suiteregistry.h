// The suites of one folder in one program (what the CI build makes, see
// gnc_add_qtest_folder): each test file is compiled with this header first,
// and Qt Test's main macros, instead of each defining main(), register their
// test object under the name of the file they stand in. suitemain.cpp runs
// the suite its first argument names, with Qt Test's own arguments after it,
// the same way the suite's own program would run.
#pragma once

#include <QtTest/QtTest>

#include <cstring>
#include <map>
#include <string>

namespace GncSuites {

using Run = int (*)(int argc, char **argv);

inline std::map<std::string, Run> &registry()
{
    static std::map<std::string, Run> suites;
    return suites;
}

// "path/to/test_pagebase.cpp" -> "test_pagebase"
inline std::string suiteName(const char *file)
{
    std::string name(file);
    const auto slash = name.find_last_of("/\\");
    if (slash != std::string::npos)
        name.erase(0, slash + 1);
    const auto dot = name.find('.');
    if (dot != std::string::npos)
        name.erase(dot);
    return name;
}

struct Registrar
{
    Registrar(const char *file, Run run) { registry()[suiteName(file)] = run; }
};

} // namespace GncSuites

#define GNC_SUITE_REGISTER(TestObject, ...)                                                      \
    static const GncSuites::Registrar gncSuiteRegistrar##TestObject(                            \
        __FILE__, [](int argc, char **argv) -> int { __VA_ARGS__ });

#undef QTEST_MAIN
#define QTEST_MAIN(TestObject) GNC_SUITE_REGISTER(TestObject, QTEST_MAIN_IMPL(TestObject))

#undef QTEST_GUILESS_MAIN
#define QTEST_GUILESS_MAIN(TestObject)                                                          \
    GNC_SUITE_REGISTER(TestObject, QT_PREPEND_NAMESPACE(QTest::Internal::callInitMain)<TestObject>(); \
                       QCoreApplication app(argc, argv);                                        \
                       app.setAttribute(Qt::AA_Use96Dpi, true); TestObject tc;                  \
                       QTEST_SET_MAIN_SOURCE_PATH return QTest::qExec(&tc, argc, argv);)

#undef QTEST_APPLESS_MAIN
#define QTEST_APPLESS_MAIN(TestObject)                                                          \
    GNC_SUITE_REGISTER(TestObject, TestObject tc;                                               \
                       QTEST_SET_MAIN_SOURCE_PATH return QTest::qExec(&tc, argc, argv);)
