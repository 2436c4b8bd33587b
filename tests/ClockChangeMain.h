#pragma once
// The main function of a test that runs in a zone with summer time
// (Europe/Berlin), so that the dates it handles meet the hour a clock change
// skips (29.03.2026, 02:00-03:00) and the one it repeats (25.10.2026).
#include <QCoreApplication>
#include <QtTest>

#include <cstdlib>
#include <ctime>

#define QUELVARIN_TEST_MAIN_WITH_CLOCK_CHANGES(TestObject) \
    int main(int argc, char *argv[])                       \
    {                                                      \
        qputenv("TZ", "Europe/Berlin");                    \
        tzset();                                           \
        QCoreApplication app(argc, argv);                  \
        TestObject test;                                   \
        return QTest::qExec(&test, argc, argv);            \
    }
