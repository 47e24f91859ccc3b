#include "apfdialog.h"

#include "checklist.h"
#include "consolewindow.h"
#include "dialogs/dialoghost.h"
#include "module1.h"
#include "prompt.h"

#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

ApfDialog::ApfDialog(const QString& caption, const QString& startLabel, const QString& action, QWidget* parent)
    : QDialog(parent)
{
    setWindowTitle(caption);
    setFixedSize(420, 500);

    Label1 = new QLabel(startLabel, this);
    Label1->setObjectName(QStringLiteral("Label1"));
    Label1->setGeometry(12, 14, 200, 24);
    Text1 = new QLineEdit(QStringLiteral("1"), this);
    Text1->setObjectName(QStringLiteral("Text1"));
    Text1->setGeometry(216, 12, 80, 28);
    Text1->installEventFilter(this);

    List1 = new CheckList(this);
    List1->setObjectName(QStringLiteral("List1"));
    List1->setGeometry(12, 48, 396, 340);

    auto button = [this](const QString& text, const char* name, int x, int y) {
        auto* b = new QPushButton(text, this);
        b->setObjectName(QString::fromLatin1(name));
        b->setGeometry(x, y, 190, 34);
        return b;
    };
    Command1 = button(QStringLiteral("Open APF File"), "Command1", 12, 414);
    Command2 = button(QStringLiteral("Select All"), "Command2", 218, 414);
    Command3 = button(action, "Command3", 12, 454);
    Command4 = button(QStringLiteral("Cancel"), "Command4", 218, 454);
    Command3->setEnabled(false);

    connect(Command2, &QPushButton::clicked, this, &ApfDialog::Command2_Click);
    connect(Command4, &QPushButton::clicked, this, &ApfDialog::Command4_Click);
}

ApfDialog* ApfDialog::OpenFor(const QString& name, ApfDialog* (*make)(QWidget* parent))
{
    ConsoleWindow* console = Module1::ActiveConsole();
    if (!console)
        return nullptr;
    return qobject_cast<ApfDialog*>(DialogHost::Show(console, name, [make](QWidget* parent) {
        ApfDialog* dialog = make(parent);
        dialog->Form_Load();
        return dialog;
    }));
}

void ApfDialog::Command2_Click()
{
    List1->setAllSelected(true);
    List1->setListIndex(0);
}

void ApfDialog::Command4_Click()
{
    close();
}

void ApfDialog::Text1_KeyPress(int& keyAscii)
{
    if ((keyAscii >= '0' && keyAscii <= '9') || keyAscii == 8)
        return;
    Prompt::Beep();
    keyAscii = 0;
}

bool ApfDialog::ChooseFile()
{
    const QString name = Prompt::FileOpenName(QStringLiteral("Select APF File"), QStringLiteral("APF Files (*.apf)"),
                                              CommonDialog1.FileName);
    if (!name.isEmpty())
        CommonDialog1.FileName = name;
    return !CommonDialog1.FileName.isEmpty();
}

bool ApfDialog::eventFilter(QObject* watched, QEvent* event)
{
    // Characters typed into the start channel box pass its filter first;
    // keys without a character (arrows, Delete) are not filtered.
    if (watched == Text1 && event->type() == QEvent::KeyPress) {
        auto* key = static_cast<QKeyEvent*>(event);
        const QString text = key->text();
        if (key->key() == Qt::Key_Backspace)
            return false;
        if (text.size() == 1 && key->key() != Qt::Key_Delete) {
            int keyAscii = text.at(0).unicode();
            Text1_KeyPress(keyAscii);
            return keyAscii == 0;
        }
    }
    return QDialog::eventFilter(watched, event);
}
