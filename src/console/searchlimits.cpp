#include "searchlimits.h"

#include "module1.h"
#include "prompt.h"
#include "textrules.h"

#include <QLineEdit>
#include <algorithm>

namespace {

// Setting a line edit's text drops its selection and puts the cursor at the
// end, even for the same text. A box the user has just clicked into has its
// whole text selected so that typing replaces it; rewriting it every tick
// would make the typing append instead. So a box is written only when its
// text changes, and a box with the focus keeps its selection and cursor.
void showLimit(QLineEdit* box, const QString& text)
{
    if (box->text() == text)
        return;
    if (!box->hasFocus()) {
        box->setText(text);
        return;
    }
    const bool wholeText = box->hasSelectedText() && box->selectedText() == box->text();
    const int start = box->selectionStart();
    const int length = box->selectionLength();
    const int cursor = box->cursorPosition();
    box->setText(text);
    const int size = static_cast<int>(text.size());
    if (wholeText) {
        box->selectAll();
    } else if (length > 0 && start < size) {
        const int end = std::min(start + length, size);
        // The cursor stays at the end of the selection where it was.
        if (cursor == start)
            box->setSelection(end, start - end);
        else
            box->setSelection(start, end - start);
    } else {
        box->setCursorPosition(std::min(cursor, size));
    }
}

void refresh(QLineEdit* box, const QString& query)
{
    const QString reply = Module1::SendCommand(query);
    if (const std::optional<double> v = ToNumber(Mid(reply, 4, 7)))
        showLimit(box, Format(*v / 10000, QStringLiteral("0.0000")));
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
