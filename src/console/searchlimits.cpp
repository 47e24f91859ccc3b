#include "searchlimits.h"

#include "module1.h"
#include "prompt.h"
#include "textrules.h"

#include <QLineEdit>

namespace {
void refresh(QLineEdit* box, const QString& query)
{
    const QString reply = Module1::SendCommand(query);
    if (const std::optional<double> v = ToNumber(Mid(reply, 4, 7)))
        box->setText(Format(*v / 10000, QStringLiteral("0.0000")));
}
} // namespace

void RefreshSearchLimits(QLineEdit* lower, QLineEdit* upper)
{
    if (!Module1::LowerLimitEditing)
        refresh(lower, QStringLiteral("LL"));
    if (!Module1::UpperLimitEditing)
        refresh(upper, QStringLiteral("LU"));
}

bool WithinSearchRange(double mhz)
{
    return mhz >= 29 && mhz <= 956;
}

QString SearchLimitCommand(const QString& letters, double mhz)
{
    return letters + Format(mhz * 10000, QStringLiteral("00000000"));
}

void LimitKeyPress(QLineEdit* box, bool lowerBox, QWidget* next, int& keyAscii)
{
    bool& editing = lowerBox ? Module1::LowerLimitEditing : Module1::UpperLimitEditing;
    if (keyAscii == 13) {
        editing = false;
        keyAscii = 0;
        // A text that is no number is refused like one out of range: nothing
        // reaches the scanner and the box keeps the focus.
        const std::optional<double> mhz = ToNumber(box->text());
        if (!mhz || !WithinSearchRange(*mhz)) {
            Prompt::Beep();
            return;
        }
        Module1::SendCommand(SearchLimitCommand(lowerBox ? QStringLiteral("LL") : QStringLiteral("LU"), *mhz));
        Module1::SendCommand(QStringLiteral("KEY00"));
        if (next)
            next->setFocus();
        return;
    }
    if ((keyAscii >= '0' && keyAscii <= '9') || keyAscii == '.' || keyAscii == 8) {
        editing = true;
        return;
    }
    Prompt::Beep();
    keyAscii = 0;
}
