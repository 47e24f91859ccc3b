/*
 * Builds a compact view of the BC245XLT console's display from the console window `form`: a
 * case-coloured frame, a display label, and indicator labels placed as its children. After
 * building, the constructor registers pairings. Each pairing passes a console widget first and the
 * matching view widget second, and they are registered in a fixed order. One extra step re-reads
 * the console display's background colour, so the view's display is lit or unlit as the console's
 * is.
 */
#include "form9.h"

#include "form2.h"
#include "frontpanel.h"

#include <QFrame>
#include <QLabel>

namespace {

// The inner size is handed to CompactView. The outer frame is inset 2 px on each side, giving 320
// x 146 at (2, 2).
constexpr QSize kInner(324, 150);
// This leaves a 12 px margin on every side: 12 + 300 + 12 = 324 wide and 12 + 126 + 12 = 150 high.
constexpr QRect kDisplay(12, 12, 300, 126);
const QColor kCase(64, 64, 64);
const QColor kSegment(24, 28, 24);

} // namespace

// `form` and its display widgets must already exist, because the constructor reads
// `form->Display`, `Keylock` and the paired labels at once.
Form9::Form9(Form2* form)
    : CompactView(form, QStringLiteral("BC245"), QStringLiteral("Quick View - BC245xlt"), kInner)
{
    setObjectName(QStringLiteral("Form9"));
    SetBackColor(this, kCase);

    // The frame around the display; a click here (off the display) closes the view.
    Shape2 = shape(this, QStringLiteral("Shape2"), QRect(2, 2, kInner.width() - 4, kInner.height() - 4),
                   QStringLiteral("border: 2px solid #8a8c90; border-radius: 8px;"));
    // The dark border sits 3 px outside the display on each side: (9, 9), 306 x 132.
    Shape3 = shape(this, QStringLiteral("Shape3"), kDisplay.adjusted(-3, -3, 3, 3),
                   QStringLiteral("border: 1px solid #111; border-radius: 4px;"));

    Display = displayLabel(this, QStringLiteral("Display"), QString(), 8, kDisplay);
    // This gives the display its starting colour. The step registered below keeps it following the
    // console.
    SetBackColor(Display, BackColor(form->Display));
    QPalette characters = Display->palette();   // the display's labels take it over
    characters.setColor(QPalette::WindowText, kSegment);
    Display->setPalette(characters);

    // Every indicator is a child of Display, so its rectangle is relative to the display, not the
    // view. For example, Scan at (6, 4) appears at (18, 16) in the view.
    QLabel* const d = Display;
    Scan = displayLabel(d, QStringLiteral("Scan"), QStringLiteral("SCAN"), 9, QRect(6, 4, 34, 14));
    Hold = displayLabel(d, QStringLiteral("Hold"), QStringLiteral("HOLD"), 9, QRect(42, 4, 34, 14));
    Search = displayLabel(d, QStringLiteral("Search"), QStringLiteral("SEARCH"), 9, QRect(78, 4, 48, 14));
    Trunk = displayLabel(d, QStringLiteral("Trunk"), QStringLiteral("TRUNK"), 9, QRect(128, 4, 42, 14));
    Data = displayLabel(d, QStringLiteral("Data"), QStringLiteral("DATA"), 9, QRect(172, 4, 34, 14));
    // The keylock has no text. Its picture is taken once, here, from the console's Keylock.
    Keylock = displayLabel(d, QStringLiteral("Keylock"), QString(), 9, QRect(276, 4, 16, 14));
    Keylock->setPixmap(form->Keylock->pixmap());

    TrunkType = displayLabel(d, QStringLiteral("TrunkType"), QStringLiteral("M"), 18, QRect(4, 26, 20, 30));
    Frequency = displayLabel(d, QStringLiteral("Frequency"), QStringLiteral("888.8888"), 30, QRect(24, 20, 190, 42),
                             Qt::AlignCenter, true);
    Channel = displayLabel(d, QStringLiteral("Channel"), QStringLiteral("888"), 17, QRect(216, 30, 76, 26),
                           Qt::AlignRight | Qt::AlignVCenter, true);
    Alpha = displayLabel(d, QStringLiteral("Alpha"), QString(), 15, QRect(6, 62, 288, 20),
                         Qt::AlignLeft | Qt::AlignVCenter, true);

    LO = displayLabel(d, QStringLiteral("LO"), QStringLiteral("L/O"), 9, QRect(6, 84, 28, 14));
    Pri = displayLabel(d, QStringLiteral("Pri"), QStringLiteral("PRI"), 9, QRect(36, 84, 28, 14));
    Dly = displayLabel(d, QStringLiteral("Dly"), QStringLiteral("DLY"), 9, QRect(66, 84, 28, 14));
    Police = displayLabel(d, QStringLiteral("Police"), QStringLiteral("SERVICE SEARCH ON"), 9,
                          QRect(110, 84, 184, 14), Qt::AlignRight | Qt::AlignVCenter);

    // Bank k (0 to 9) shows k + 1 at x = 44 + 25k. Bank 10 therefore sits at x = 269 and ends at
    // 291, inside the 300 px display. Its bar is 3 px further right, 16 px wide, at y = 116. All
    // eleven labels share the name "Bank", so the "Index" property is what tells them apart.
    for (int k = 0; k < 10; ++k) {
        Bank[size_t(k)] = displayLabel(d, QStringLiteral("Bank"), QString::number(k + 1), 9,
                                       QRect(44 + k * 25, 100, 22, 14));
        Bank[size_t(k)]->setProperty("Index", k);
        Bankltr[size_t(k)] = shape(d, QStringLiteral("Bankltr"), QRect(47 + k * 25, 116, 16, 4),
                                   QStringLiteral("background: #181c18;"));
        Bankltr[size_t(k)]->setProperty("Index", k);
    }
    // The "BANK" caption spans x 4 to 42, just left of bank 1 at 44.
    Bank[10] = displayLabel(d, QStringLiteral("Bank"), QStringLiteral("BANK"), 9, QRect(4, 100, 38, 14));
    Bank[10]->setProperty("Index", 10);

    // The copy, in the console's order.
    copyVisible(form->Alpha, Alpha);
    // Alpha, Channel, Frequency and TrunkType are paired by both copyVisible and copyCaption. The
    // remaining indicators are paired by copyVisible only.
    copyCaption(form->Alpha, Alpha);
    // There are 11 bank labels, counting "BANK", but only 10 bars.
    for (int i = 0; i < 11; ++i)
        copyVisible(form->Bank[size_t(i)], Bank[size_t(i)]);
    for (int i = 0; i < 10; ++i)
        copyVisible(form->Bankltr[size_t(i)], Bankltr[size_t(i)]);
    copyVisible(form->Data, Data);
    // The display light shows in the view as it changes on the console.
    copyStep([this, form] { SetBackColor(Display, BackColor(form->Display)); });
    for (const auto& [from, to] : {std::pair<QWidget*, QWidget*>{form->Dly, Dly}, {form->Frequency, Frequency},
                                   {form->Hold, Hold}, {form->Keylock, Keylock}})
        copyVisible(from, to);
    copyVisible(form->Channel, Channel);
    copyCaption(form->Channel, Channel);
    copyVisible(form->Frequency, Frequency);
    copyCaption(form->Frequency, Frequency);
    for (const auto& [from, to] : {std::pair<QLabel*, QLabel*>{form->LO, LO}, {form->Police, Police},
                                   {form->Pri, Pri}, {form->Scan, Scan}, {form->Search, Search},
                                   {form->Trunk, Trunk}})
        copyVisible(from, to);
    copyVisible(form->TrunkType, TrunkType);
    copyCaption(form->TrunkType, TrunkType);
}
