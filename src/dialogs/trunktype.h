// The BC245XLT's trunking system types as the scanner names them: the words
// of its "TB" reply (the bank being programmed at position 4, the type word
// from position 6), the "TR" command that sets a bank's type, and the offset
// steps of the two types that need a base frequency. No widgets.
#pragma once

#include <QString>
#include <QStringList>

namespace TrunkType {

constexpr int kTypes = 6;
// Type index 0..5 -> the entry shown ("Motorola Type 1" ...), the word of the
// "TB" reply ("TYPE1" ...); the number in "TR" is the index + 1.
QString Entry(int index);
QString Word(int index);
// The index of a "TB" reply's type word, matched exactly; -1 for none.
int IndexOfReply(const QString& reply);
// The bank character of a "TB" reply; "" when the reply names none (the empty
// reply of a silent scanner, "ERR", "NG").
QString BankOfReply(const QString& reply);

// Types 3 (UHF) and 4 (VHF) also take a base frequency and an offset step.
bool NeedsBase(int index);
// Their step list, "0.0005 MHz" ...; empty for the other types.
QStringList StepEntries(int index);
// The four-digit code of step entry `step` of type `index`: the step in
// 100 Hz units ("0005" for 0.0005 MHz, "0125" for 0.0125 MHz); "" for none.
QString StepCode(int index, int step);

// "TR b t", or "TR b t ffffffff ssss" with a base frequency field and a step code.
QString Command(const QString& bank, int index, const QString& baseField = QString(), const QString& stepCode = QString());

} // namespace TrunkType
