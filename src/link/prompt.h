// Every message box, input box, colour and file dialog of the program goes
// through here, so that tests can answer them without a real modal dialog.
#pragma once

#include <QColor>
#include <QString>
#include <functional>
#include <optional>

namespace Prompt {

enum Icon { NoIcon, Critical, Question, Exclamation, Information };
enum Buttons { OKOnly, OKCancel, AbortRetryIgnore, YesNoCancel, YesNo, RetryCancel };
// Numbered as the answers of the platform's message box.
enum Answer { OK = 1, Cancel = 2, Abort = 3, Retry = 4, Ignore = 5, Yes = 6, No = 7 };

struct Request {
    enum Kind { Message, Input, Color, FileOpen, FileSave } kind = Message;
    QString text;          // message or prompt
    QString title;
    Icon icon = NoIcon;
    Buttons buttons = OKOnly;
    QString defaultText;   // input box default; file dialog: current file name
    QString filter;        // file dialogs: "Description (*.ext)"
    QColor color;          // colour dialog: initial colour
};

struct Reply {
    Answer answer = OK;    // message boxes
    QString text;          // input box text ("" = cancelled); chosen file name ("" = cancelled)
    QColor color;          // chosen colour (invalid = cancelled)
};

using Responder = std::function<Reply(const Request&)>;

// Installs a responder in place of the real dialogs (an empty one restores them).
void setResponder(Responder r);

Answer MsgBox(const QString& text, Buttons buttons, Icon icon, const QString& title);
QString InputBox(const QString& prompt, const QString& title, const QString& defaultText = QString());
QColor ChooseColor(const QColor& initial);
QString FileOpenName(const QString& title, const QString& filter, const QString& current);
QString FileSaveName(const QString& title, const QString& filter, const QString& current);

// The platform's beep; tests may count them.
void Beep();
void setBeepHook(std::function<void()> hook);

} // namespace Prompt
