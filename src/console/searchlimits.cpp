#include "searchlimits.h"

#include "module1.h"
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
