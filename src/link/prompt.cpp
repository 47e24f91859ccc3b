/*
 * Routes every dialog through ask, which hands the Request to an installed responder when there is
 * one and otherwise opens the matching Qt dialog. MsgBox, InputBox, ChooseColor and the file-name
 * calls each fill a Request and take back one field of the Reply. The responder and the beep hook
 * live in function-local statics. So they are empty until set, and they stay set for every later
 * call.
 */
#include "prompt.h"

#include <QApplication>
#include <QColorDialog>
#include <QFileDialog>
#include <QInputDialog>
#include <QMessageBox>

#include <vector>

namespace Prompt {
namespace {
Responder& responder()
{
    static Responder r;
    return r;
}
std::function<void()>& beepHook()
{
    static std::function<void()> h;
    return h;
}

// Pairs each Qt button with its Answer for the chosen Buttons and shows all of them. It then maps
// the button that closed the box back through the same pairs.
Answer realMessage(const Request& q)
{
    QMessageBox box;
    box.setWindowTitle(q.title);
    box.setText(q.text);
    switch (q.icon) {
    case Critical: box.setIcon(QMessageBox::Critical); break;
    case Question: box.setIcon(QMessageBox::Question); break;
    case Exclamation: box.setIcon(QMessageBox::Warning); break;
    case Information: box.setIcon(QMessageBox::Information); break;
    case NoIcon: break;
    }
    struct B { QMessageBox::StandardButton b; Answer a; };
    std::vector<B> set;
    switch (q.buttons) {
    case OKOnly: set = {{QMessageBox::Ok, OK}}; break;
    case OKCancel: set = {{QMessageBox::Ok, OK}, {QMessageBox::Cancel, Cancel}}; break;
    case AbortRetryIgnore: set = {{QMessageBox::Abort, Abort}, {QMessageBox::Retry, Retry}, {QMessageBox::Ignore, Ignore}}; break;
    case YesNoCancel: set = {{QMessageBox::Yes, Yes}, {QMessageBox::No, No}, {QMessageBox::Cancel, Cancel}}; break;
    case YesNo: set = {{QMessageBox::Yes, Yes}, {QMessageBox::No, No}}; break;
    case RetryCancel: set = {{QMessageBox::Retry, Retry}, {QMessageBox::Cancel, Cancel}}; break;
    }
    QMessageBox::StandardButtons buttons;
    for (const B& b : set)
        buttons |= b.b;
    box.setStandardButtons(buttons);
    const int r = box.exec();
    for (const B& b : set)
        if (r == b.b)
            return b.a;
    // Closed by its close box: the platform answers Cancel, or No, or OK.
    if (buttons & QMessageBox::Cancel) return Cancel;
    // YesNo has no Cancel, so its close box counts as No. OKOnly gives OK, and AbortRetryIgnore,
    // which has neither Cancel nor No, falls through to OK as well.
    if (q.buttons == YesNo) return No;
    return OK;
}

Reply ask(const Request& q)
{
    // A responder, once set, answers every kind of request, and no real dialog opens.
    if (responder())
        return responder()(q);
    Reply r;
    switch (q.kind) {
    case Request::Message:
        r.answer = realMessage(q);
        break;
    case Request::Input: {
        bool ok = false;
        const QString t = QInputDialog::getText(nullptr, q.title, q.text, QLineEdit::Normal, q.defaultText, &ok);
        // A cancelled input box gives the empty text, the same as an accepted empty entry.
        r.text = ok ? t : QString();
        break;
    }
    case Request::Color:
        // QColorDialog returns an invalid colour on cancel, which Reply treats as cancelled.
        r.color = QColorDialog::getColor(q.color, nullptr, q.title);
        break;
    case Request::FileOpen: {
        // The open form also takes a name that does not exist yet (a new
        // file to export to), as the program's file dialogs always have.
        QFileDialog dialog(nullptr, q.title, QString(), q.filter);
        dialog.setFileMode(QFileDialog::AnyFile);
        dialog.setAcceptMode(QFileDialog::AcceptOpen);
        if (!q.defaultText.isEmpty())
            dialog.selectFile(q.defaultText);
        // Only the first selected file is returned; a cancelled dialog gives the empty text.
        r.text = dialog.exec() == QDialog::Accepted ? dialog.selectedFiles().value(0) : QString();
        break;
    }
    case Request::FileSave:
        // Cancel gives an empty name.
        r.text = QFileDialog::getSaveFileName(nullptr, q.title, q.defaultText, q.filter);
        break;
    }
    return r;
}
} // namespace

void setResponder(Responder r)
{
    // An empty function brings the real dialogs back, since ask tests the responder before it
    // calls it.
    responder() = std::move(r);
}

Answer MsgBox(const QString& text, Buttons buttons, Icon icon, const QString& title)
{
    Request q;
    q.kind = Request::Message;
    q.text = text;
    q.title = title;
    q.icon = icon;
    q.buttons = buttons;
    return ask(q).answer;
}

QString InputBox(const QString& prompt, const QString& title, const QString& defaultText)
{
    Request q;
    q.kind = Request::Input;
    q.text = prompt;
    q.title = title;
    q.defaultText = defaultText;
    return ask(q).text;
}

QColor ChooseColor(const QColor& initial)
{
    Request q;
    q.kind = Request::Color;
    q.color = initial;
    return ask(q).color;
}

namespace {
QString fileName(Request::Kind kind, const QString& title, const QString& filter, const QString& current)
{
    Request q;
    q.kind = kind;
    q.title = title;
    q.filter = filter;
    q.defaultText = current;
    return ask(q).text;
}
} // namespace

QString FileOpenName(const QString& title, const QString& filter, const QString& current)
{
    return fileName(Request::FileOpen, title, filter, current);
}

QString FileSaveName(const QString& title, const QString& filter, const QString& current)
{
    return fileName(Request::FileSave, title, filter, current);
}

void Beep()
{
    // A set hook replaces the platform beep entirely, so tests can count beeps without sound.
    if (beepHook())
        beepHook()();
    else
        QApplication::beep();
}

void setBeepHook(std::function<void()> hook)
{
    beepHook() = std::move(hook);
}

} // namespace Prompt
