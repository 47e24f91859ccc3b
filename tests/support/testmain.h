// The main() of every test executable: headless unless told otherwise, with
// a settings store of its own in a temporary folder.
#pragma once

#include <QApplication>
#include <QTemporaryDir>
#include <QTest>

#define KELMORA_TEST_MAIN(TestClass)                                           \
    int main(int argc, char* argv[])                                           \
    {                                                                          \
        if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))                    \
            qputenv("QT_QPA_PLATFORM", "offscreen");                           \
        QTemporaryDir configHome;                                              \
        qputenv("XDG_CONFIG_HOME", configHome.path().toLocal8Bit());           \
        QApplication app(argc, argv);                                          \
        QApplication::setQuitOnLastWindowClosed(false);                        \
        TestClass tc;                                                          \
        return QTest::qExec(&tc, argc, argv);                                  \
    }
