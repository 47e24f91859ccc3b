// The main() of every test executable: headless unless told otherwise, with
// a settings store of its own in a temporary folder.
#pragma once

#include <QApplication>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QSize>
#include <QTemporaryDir>
#include <QTest>

namespace testing {

// Headless, the program's one screen is `size` pixels, all of it available:
// the platform reads the screen from a file written into `dir`. (On another
// platform the screens stay as they are.)
inline void setHeadlessScreen(const QTemporaryDir& dir, QSize size)
{
    if (qgetenv("QT_QPA_PLATFORM") != "offscreen")
        return;
    const QJsonObject screen {{"name", "Screen"}, {"x", 0}, {"y", 0},
                              {"width", size.width()}, {"height", size.height()}};
    const QString path = dir.filePath(QStringLiteral("screen.json"));
    QFile f(path);
    if (!f.open(QIODevice::WriteOnly)
        || !f.write(QJsonDocument(QJsonObject {{"screens", QJsonArray {screen}}}).toJson()))
        return;
    f.close();
    qputenv("QT_QPA_PLATFORM", "offscreen:configfile=" + path.toLocal8Bit());
}

} // namespace testing

#define KELMORA_TEST_MAIN_SIZED(TestClass, screenSize)                         \
    int main(int argc, char* argv[])                                           \
    {                                                                          \
        if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))                    \
            qputenv("QT_QPA_PLATFORM", "offscreen");                           \
        QTemporaryDir configHome;                                              \
        qputenv("XDG_CONFIG_HOME", configHome.path().toLocal8Bit());           \
        if (!(screenSize).isEmpty())                                           \
            testing::setHeadlessScreen(configHome, screenSize);                \
        QApplication app(argc, argv);                                          \
        QApplication::setQuitOnLastWindowClosed(false);                        \
        TestClass tc;                                                          \
        return QTest::qExec(&tc, argc, argv);                                  \
    }

#define KELMORA_TEST_MAIN(TestClass) KELMORA_TEST_MAIN_SIZED(TestClass, QSize())

// The same, on a screen of `width` x `height` pixels where the test runs
// headless: for the tests of windows that must keep to a screen of that size.
#define KELMORA_TEST_MAIN_ON_SCREEN(TestClass, width, height) \
    KELMORA_TEST_MAIN_SIZED(TestClass, QSize(width, height))
