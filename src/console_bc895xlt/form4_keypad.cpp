// The on-screen keypad: each key sends the scanner's key command, chosen by
// the key's caption; the digit and "." keys echo the number on the display.
#include "form4.h"

#include "dialogs/frmlockouts.h"
#include "module1.h"
#include "panellabel.h"
#include "prompt.h"

#include "modecodes.h"

#include <QCheckBox>
#include <QHash>
#include <QLabel>

namespace {

// The left button's plain key commands, and whether the key ends a number
// being keyed (DIM and CTCSS let it go on).
struct ShortPress {
    QString command;
    bool endsEntry;
};

const QHash<QString, ShortPress>& shortPresses()
{
    static const QHash<QString, ShortPress> table = {
        {QStringLiteral("STEP"), {QStringLiteral("KEY15"), true}},
        {QStringLiteral("AUX"), {QStringLiteral("KEY16"), true}},
        {QStringLiteral("DIM"), {QStringLiteral("KEY14"), false}},
        {QStringLiteral("WX"), {QStringLiteral("KEY10"), true}},
        {QStringLiteral("SEND"), {QStringLiteral("KEY18"), true}},
        {QStringLiteral("HOLD"), {QStringLiteral("KEY07"), true}},
        {QStringLiteral("LIMIT"), {QStringLiteral("KEY08"), true}},
        {QStringLiteral("SRC"), {QStringLiteral("KEY09"), true}},
        {QStringLiteral("AUTO"), {QStringLiteral("KEY19"), true}},
        {QStringLiteral("SCAN"), {QStringLiteral("KEY00"), true}},
        {QStringLiteral("MANUAL"), {QStringLiteral("KEY01"), true}},
        {QStringLiteral("PRI"), {QStringLiteral("KEY05"), true}},
        {QStringLiteral("TRUNK"), {QStringLiteral("KEY13"), true}},
        {QStringLiteral("DATA"), {QStringLiteral("KEY11"), true}},
        {QStringLiteral("DELAY"), {QStringLiteral("KEY12"), true}},
        {QStringLiteral("CTCSS"), {QStringLiteral("KEY20"), false}},
        {QStringLiteral("E "), {QStringLiteral("KEY04"), true}},
        {QStringLiteral("FREQ  CHAN"), {QStringLiteral("KEY22"), true}},
    };
    return table;
}

// The right button: the keys that have a held form.
const QHash<QString, QString>& heldPresses()
{
    static const QHash<QString, QString> table = {
        {QStringLiteral("PRI"), QStringLiteral("KEY05H")},
        {QStringLiteral("HOLD"), QStringLiteral("KEY07H")},
        {QStringLiteral("LIMIT"), QStringLiteral("KEY08H")},
        {QStringLiteral("DELAY"), QStringLiteral("KEY12H")},
        {QStringLiteral("TRUNK"), QStringLiteral("KEY13H")},
        {QStringLiteral("CTCSS"), QStringLiteral("KEY20H")},
    };
    return table;
}

bool isDigit(const QString& caption)
{
    return caption.size() == 1 && caption.at(0) >= QLatin1Char('0') && caption.at(0) <= QLatin1Char('9');
}

bool isBankKey(const QString& caption)
{
    return caption.size() == 1 && caption.at(0) >= QLatin1Char('A') && caption.at(0) <= QLatin1Char('J');
}

} // namespace

void Form4::Keypad_MouseDown(int index, int button)
{
    if (index < 0 || index >= static_cast<int>(Keypad.size()))
        return;
    if (chkKeyBeep->isChecked())
        Prompt::Beep();
    const QString caption = Keypad[index]->text();
    const QString m = mode->text();

    if (button == 2) {
        if (caption == QLatin1String("L/O")) {
            if (Bc895Mode::OpensSkipMemory(m))
                ShowLockouts();
            else
                Module1::SendCommand(QStringLiteral("KEY06H"));
            Module1::KeyEntry = false;
        } else if (const auto it = heldPresses().constFind(caption); it != heldPresses().constEnd()) {
            Module1::SendCommand(*it);
            Module1::KeyEntry = false;
        }
        return;
    }
    if (button != 1)
        return;

    if (const auto it = shortPresses().constFind(caption); it != shortPresses().constEnd()) {
        Module1::SendCommand(it->command);
        if (it->endsEntry)
            Module1::KeyEntry = false;
    } else if (caption == QLatin1String("L/O")) {
        // In the talkgroup modes the display shows the talkgroup: lock it out.
        if (Bc895Mode::ShowsTalkgroup(m))
            Module1::SendCommand(QStringLiteral("ILR ") + Frequency->text());
        else
            Module1::SendCommand(QStringLiteral("KEY06"));
        Module1::KeyEntry = false;
    } else if (isBankKey(caption)) {
        Module1::SendCommand(QStringLiteral("KEY21 ") + caption);
        Module1::KeyEntry = false;
    } else if (caption == QLatin1String("RMT")) {
        Unload();
    } else if (isDigit(caption)) {
        NumberKey(caption);
    } else if (caption == QLatin1String(".")) {
        PointKey();
    }
}

void Form4::NumberKey(const QString& digit)
{
    Module1::SendCommand(QStringLiteral("KEY02 ") + digit);
    QLabel* target = mode->text() == QLatin1String("MD13") ? CTCSS : Frequency;
    if (!Module1::KeyEntry) {
        target->setText(digit);
        Module1::KeyEntry = true;
    } else {
        target->setText(target->text() + digit);
    }
}

void Form4::PointKey()
{
    const QString reply = Module1::SendCommand(QStringLiteral("KEY03"));
    if (!Module1::KeyEntry)
        return;
    const QString m = mode->text();
    // A talkgroup ID takes a "-" as its separator, a tone or frequency a ".";
    // only one each, and none when the scanner refused the key.
    QLabel* target = m == QLatin1String("MD13") ? CTCSS : Frequency;
    const QString separator = Bc895Mode::KeysTalkgroupId(m) ? QStringLiteral("-") : QStringLiteral(".");
    if (!target->text().contains(separator) && reply != QLatin1String("ERR"))
        target->setText(target->text() + separator);
}

void Form4::ShowLockouts()
{
    // Nothing is sent to the scanner in these modes: the window reads it.
    frmLockouts::Open();
}
