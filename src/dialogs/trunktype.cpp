/*
 * Maps the six trunking types, by index into one table, to their shown entries and "TB" reply
 * words, and builds the "TR" command. A single step list per type, in 100 Hz units, feeds both
 * StepEntries and StepCode, so their indexes match.
 */
#include "trunktype.h"

#include "textrules.h"

namespace TrunkType {

namespace {

struct TypeRow {
    const char* entry;
    const char* word;
};

const TypeRow kRows[kTypes] = {
    {"Motorola Type 1", "TYPE1"},     {"Motorola Type 2 800", "E2-800"}, {"Motorola Type 2 900", "E2-900"},
    {"Motorola Type 2 UHF", "E2-UHF"}, {"Motorola Type 2 VHF", "E2-VHF"}, {"EDACS", "EDACS"}};

bool valid(int index)
{
    return index >= 0 && index < kTypes;
}

// The steps of a type in 100 Hz units: UHF 5 to 100 by 5, VHF 125 to 1000 by 125.
QList<int> steps(int index)
{
    QList<int> out;
    // UHF gives 20 steps and VHF 8. Every other index, including one out of range, gets an empty
    // list, so StepCode returns "" for it.
    if (index == 3)
        for (int s = 5; s <= 100; s += 5)
            out << s;
    else if (index == 4)
        for (int s = 125; s <= 1000; s += 125)
            out << s;
    return out;
}

} // namespace

QString Entry(int index)
{
    return valid(index) ? QString::fromLatin1(kRows[index].entry) : QString();
}

QString Word(int index)
{
    return valid(index) ? QString::fromLatin1(kRows[index].word) : QString();
}

int IndexOfReply(const QString& reply)
{
    const QString word = Mid(reply, 6);
    for (int i = 0; i < kTypes; ++i)
        if (word == QLatin1String(kRows[i].word))
            return i;
    return -1;
}

QString BankOfReply(const QString& reply)
{
    const QString bank = Mid(reply, 4, 1);
    return bank.trimmed().isEmpty() ? QString() : bank;
}

bool NeedsBase(int index)
{
    return index == 3 || index == 4;
}

QStringList StepEntries(int index)
{
    QStringList out;
    for (int s : steps(index))
        out << Format(s / 10000.0, QStringLiteral("0.0000")) + QStringLiteral(" MHz");
    return out;
}

QString StepCode(int index, int step)
{
    const QList<int> list = steps(index);
    return step >= 0 && step < list.size() ? Format(list[step], QStringLiteral("0000")) : QString();
}

QString Command(const QString& bank, int index, const QString& baseField, const QString& stepCode)
{
    // The number is the index plus one, so index 2 on bank A gives "TR A 3". The step code is
    // added only when a base field is given.
    QString c = QStringLiteral("TR ") + bank + QLatin1Char(' ') + QString::number(index + 1);
    if (!baseField.isEmpty())
        c += QLatin1Char(' ') + baseField + QLatin1Char(' ') + stepCode;
    return c;
}

} // namespace TrunkType
