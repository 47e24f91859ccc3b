#include "fixtures.h"

#include "link/consolewindow.h"
#include "link/module1.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QSettings>
#include <QTest>
#include <QWidget>

namespace testing {

PromptRecorder::PromptRecorder()
{
    Prompt::setResponder([this](const Prompt::Request& q) {
        requests.append(q);
        if (onRequest)
            onRequest(q);
        Prompt::Reply r;
        if (!answers_.empty()) {
            r.answer = answers_.front();
            answers_.pop_front();
        } else {
            r.answer = q.buttons == Prompt::OKOnly ? Prompt::OK : defaultAnswer;
        }
        return r;
    });
}

PromptRecorder::~PromptRecorder()
{
    Prompt::setResponder(nullptr);
}

QStringList PromptRecorder::texts() const
{
    QStringList out;
    for (const Prompt::Request& q : requests)
        out << q.text;
    return out;
}

std::unique_ptr<sim::ScannerSim> startSim(sim::Model model, int com)
{
    auto s = std::make_unique<sim::ScannerSim>(model);
    if (!s->start())
        return nullptr;
    qputenv(QStringLiteral("KELMORA_COM%1").arg(com).toLatin1().constData(),
            QByteArray::fromStdString(s->devicePath()));
    return s;
}

void clearSettings()
{
    QSettings s(QSettings::IniFormat, QSettings::UserScope, QStringLiteral("Kelmora"), QStringLiteral("Kelmora"));
    s.clear();
    s.sync();
}

void settle()
{
    for (int i = 0; i < 3; ++i) {
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QCoreApplication::processEvents();
    }
}

void resetProgram()
{
    for (ConsoleWindow* c : {Module1::Form4(), Module1::Form2()}) {
        if (c) {
            c->Scantimer.stop();
            c->MSComm1.setPortOpen(false);
            delete c;
        }
    }
    for (QWidget* w : QApplication::topLevelWidgets())
        w->deleteLater();
    settle();
    Module1::ResetState();
    clearSettings();
    for (int n = 1; n <= 4; ++n)
        qunsetenv(QStringLiteral("KELMORA_COM%1").arg(n).toLatin1().constData());
}

void placeSearchList(bool present)
{
    const QString path = QDir(QCoreApplication::applicationDirPath()).filePath(QStringLiteral("Searchlist.txt"));
    if (!present) {
        QFile::remove(path);
        return;
    }
    if (!QFile::exists(path)) {
        QFile f(path);
        f.open(QIODevice::WriteOnly);
    }
}

QStringList toQt(const std::vector<std::string>& v)
{
    QStringList out;
    for (const std::string& s : v)
        out << QString::fromStdString(s);
    return out;
}

} // namespace testing
