// Talkgroup IDs between their decimal form and the agency-fleet-subfleet
// form, whose parts are the first 4, the next 4 and the last 3 of 11 bits.
#include "module1.h"

#include <stdexcept>

namespace Module1 {

QString ToBinaryString(int& value)
{
    QString bits;
    for (int weight = 1024; weight >= 1; weight /= 2) {
        if (value / weight >= 1) {
            bits += QLatin1Char('1');
            value -= weight;
        } else {
            bits += QLatin1Char('0');
        }
    }
    return bits.rightJustified(11, QLatin1Char('0'));
}

int BinaryToInteger(const QString& bits)
{
    if (bits.size() < 11)
        throw std::invalid_argument("bit string shorter than 11 characters");
    int sum = 0;
    for (int pos = 11, weight = 1; pos >= 1; --pos, weight *= 2) {
        const QChar c = bits.at(pos - 1);
        if (!c.isDigit() || c.unicode() > '9')
            throw std::invalid_argument("bit string holds a character that is not a digit");
        sum += (c.unicode() - '0') * weight;
    }
    return sum;
}

int BitsToValue(const QString& bits)
{
    if (bits.size() != 3 && bits.size() != 4)
        return 0;
    int v = 0;
    for (QChar c : bits) {
        if (c != QLatin1Char('0') && c != QLatin1Char('1'))
            return 0;
        v = v * 2 + (c == QLatin1Char('1') ? 1 : 0);
    }
    return v;
}

} // namespace Module1
