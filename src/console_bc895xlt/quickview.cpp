/*
 * Builds the BC895XLT compact view's display from labels and frames placed on a fixed 396×156
 * inner area. The console's state is then copied onto it once, while the view is being built.
 * CompactView receives the console, the model code, the title and the inner size. The helpers
 * shape and displayLabel create the children: the frame and bezel shapes, an annunciator strip,
 * the channel and frequency rows, the bank letters and a five-bar S-meter. copyVisible and
 * copyCaption then carry each pair from the Form4 console's widget to the same-named widget here.
 */
#include "quickview.h"

#include "form4.h"
#include "panellabel.h"

#include <QFrame>
#include <QLabel>

namespace {

constexpr QSize kInner(396, 156);
// The display is inset 12 pixels on every side of the inner area: 396 − 2·12 = 372 and 156 − 2·12
// = 132.
constexpr QRect kDisplay(12, 12, 372, 132);

} // namespace

QuickView::QuickView(Form4* form)
    : CompactView(form, QStringLiteral("BC895"), QStringLiteral(" BC895xlt - Quick View"), kInner)
{
    setObjectName(QStringLiteral("QuickView"));
    // A dark window colour, with auto-fill turned on so the background is actually painted behind
    // the shapes.
    QPalette surface = palette();
    surface.setColor(QPalette::Window, QColor(0x26, 0x27, 0x2b));
    setPalette(surface);
    setAutoFillBackground(true);

    // The frame around the display; a click here (off the display) closes the view.
    Shape2 = shape(this, QStringLiteral("Shape2"), QRect(2, 2, kInner.width() - 4, kInner.height() - 4),
                   QStringLiteral("border: 2px solid #55585f; border-radius: 8px;"));
    Shape3 = shape(this, QStringLiteral("Shape3"), QRect(6, 6, kInner.width() - 12, kInner.height() - 12),
                   QStringLiteral("border: 1px solid #3b3d43; border-radius: 6px;"));
    // This bezel sits 3 pixels outside the display on each side.
    Shape4 = shape(this, QStringLiteral("Shape4"), kDisplay.adjusted(-3, -3, 3, 3),
                   QStringLiteral("border: 1px solid #0b0b0b; border-radius: 11px;"));

    // The display, in the console's display colour as it is at opening.
    Label1 = displayLabel(this, QStringLiteral("Label1"), QString(), 8, kDisplay);
    // Only the style sheet present when the view is built is taken here.
    Label1->setStyleSheet(form->Label1->styleSheet());

    // These three arrays run in parallel, so index i must name the same annunciator in all of
    // them.
    QLabel** annunciators[] = {&Scan, &Search, &Hold, &Priority, &Trunk, &Auto, &Wx, &Delay, &LO, &Alert};
    const char* const names[] = {"Scan", "Search", "Hold", "Priority", "Trunk", "Auto", "Wx", "Delay", "LO", "Alert"};
    const char* const texts[] = {"SCAN", "SEARCH", "HOLD", "PRIORITY", "TRUNK", "AUTO", "WX", "DELAY", "L/O", "ALERT"};
    QFont annunciatorFont(QStringLiteral("DejaVu Sans"));
    annunciatorFont.setPixelSize(9);
    annunciatorFont.setBold(true);
    const QFontMetrics fm(annunciatorFont);
    // Each annunciator is laid along the top strip, left to right. Its width is the bold 9-pixel
    // text's advance plus 2, and a 4-pixel gap follows it. x carries the running left edge.
    int x = 8;
    for (int i = 0; i < 10; ++i) {
        const QString text = QString::fromLatin1(texts[i]);
        const int w = fm.horizontalAdvance(text) + 2;
        *annunciators[i] = displayLabel(Label1, QString::fromLatin1(names[i]), text, 9, QRect(x, 4, w, 14));
        x += w + 4;
    }
    // Line goes directly after the last annunciator, at the x the loop left behind.
    Line = displayLabel(Label1, QStringLiteral("Line"), QStringLiteral("LINE"), 9, QRect(x, 4, 30, 14));
    Line->hide();

    const Qt::Alignment left = Qt::AlignLeft | Qt::AlignVCenter;
    QLabel* const d = Label1;
    Channel = displayLabel(d, QStringLiteral("Channel"), QStringLiteral("P000"), 16, QRect(8, 26, 76, 28), left, true);
    Frequency = displayLabel(d, QStringLiteral("Frequency"), QStringLiteral("Initializing"), 28, QRect(84, 20, 236, 40),
                             Qt::AlignRight | Qt::AlignVCenter, true);
    MHZ = displayLabel(d, QStringLiteral("MHZ"), QStringLiteral("MHz"), 13, QRect(324, 38, 42, 18), left);
    Alpha = displayLabel(d, QStringLiteral("Alpha"), QString(), 16, QRect(8, 62, 356, 24), left, true);

    CtcssStat = displayLabel(d, QStringLiteral("CtcssStat"), QStringLiteral("CTCSS"), 9, QRect(8, 90, 40, 14), left);
    CTCSS = displayLabel(d, QStringLiteral("CTCSS"), QStringLiteral("000.0"), 13, QRect(50, 88, 60, 18), left);
    STEP = displayLabel(d, QStringLiteral("STEP"), QStringLiteral("12.5KHz"), 9, QRect(122, 90, 56, 14), left);
    mode = displayLabel(d, QStringLiteral("mode"), QStringLiteral("FM"), 9, QRect(184, 90, 30, 14), left);

    Bank = displayLabel(d, QStringLiteral("Bank"), QStringLiteral("BANK"), 9, QRect(8, 110, 36, 16), left);
    // The letters A to J sit 16 pixels apart starting at x 46, so J lands at 46 + 16·9 = 190.
    for (int k = 0; k < 10; ++k)
        Bankltr[size_t(k)] = displayLabel(d, QStringLiteral("Bankltr(%1)").arg(k), QString(QChar('A' + k)), 13,
                                          QRect(46 + 16 * k, 106, 15, 22));

    // The S-meter: the letter S, then five bars rising from left to right.
    Sig = displayLabel(d, QStringLiteral("Sig"), QStringLiteral("S"), 13, QRect(236, 106, 14, 22), left);
    for (int i = 0; i < 5; ++i) {
        // Bar heights grow 6, 9, 12, 15, 18, and all bottoms align at y 124. For example, bar 2 is
        // 12 high and spans y 112 to 123, at x 254 + 36 = 290.
        const int h = 6 + 3 * i;
        Smeter[size_t(i)] = shape(d, QStringLiteral("Smeter(%1)").arg(i), QRect(254 + 18 * i, 124 - h, 14, h),
                                  QStringLiteral("background: #161616;"));
    }

    // The copy, in the console's order: 31 properties, no exchange.
    for (int i = 0; i < 10; ++i)
        copyVisible(form->Bankltr[size_t(i)], Bankltr[size_t(i)]);
    for (int i = 0; i < 5; ++i)
        copyVisible(form->Smeter[size_t(i)], Smeter[size_t(i)]);
    copyCaption(form->Alpha, Alpha);
    // Each pair reads console widget first, then view widget. The list keeps the console's order.
    const std::pair<QLabel*, QLabel*> shown[] = {
        {form->Trunk, Trunk}, {form->Alert, Alert}, {form->Scan, Scan}, {form->Priority, Priority},
        {form->Auto, Auto},   {form->Search, Search}, {form->MHZ, MHZ}, {form->Hold, Hold},
        {form->Delay, Delay}, {form->LO, LO},         {form->Wx, Wx}};
    for (const auto& [from, to] : shown)
        copyVisible(from, to);
    copyCaption(form->CtcssStat, CtcssStat);
    copyCaption(form->Channel, Channel);
    copyCaption(form->Frequency, Frequency);
    copyCaption(form->CTCSS, CTCSS);
}
