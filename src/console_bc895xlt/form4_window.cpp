// The console window's controls in their design state, laid out as the
// scanner's front panel (display, keypad, tuning knob) above the four tabs.
#include "form4.h"

#include "dialogs/conventionalmenu.h"
#include "combobox.h"
#include "consolemenus.h"
#include "dialogs/apfmenus.h"
#include "flexgrid.h"
#include "gridlayout.h"
#include "optionbutton.h"
#include "panellabel.h"
#include "solidlabel.h"
#include "trunkhits.h"

#include <QCheckBox>
#include <QFrame>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QListWidget>
#include <QMenuBar>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>
#include <QVBoxLayout>
#include <QtMath>

namespace {

// Fixed width of the front panel; the rightmost key ends at 1052 + 40·2 + 34 = 1166, inside it.
constexpr int kWidth = 1180;
// The lowest panel parts end under it: the knob's cover at 250 + 46 = 296 and the jack captions at
// 270 + 16 = 286.
constexpr int kPanelHeight = 300;
// The window's first height: the least it needs, so that it fits a laptop's
// 1366 x 768 screen with a panel and a title bar; it grows from there.
constexpr int kFirstHeight = 660;

// Default display colour: red FF, green FF, blue 80.
constexpr long kDefaultBackColor = 8454143;

// The size is set in pixels, not points, so the text fits the pixel geometry given to each
// control.
QFont pixelFont(int px, bool bold = true, const QString& family = QStringLiteral("DejaVu Sans"))
{
    QFont f(family);
    f.setPixelSize(px);
    f.setBold(bold);
    return f;
}

// Returns the same pointer with its own type, so a widget can be created, named and stored in one
// expression.
template <typename W>
W* named(W* w, const QString& name)
{
    w->setObjectName(name);
    return w;
}

// Label chooses the class built (QLabel or SolidLabel) while the result stays a QLabel*. The class
// needs a (text, parent) constructor. The lines that need a monospaced font set it again after
// this call.
template <typename Label = QLabel>
QLabel* displayLabel(QWidget* parent, const QString& name, const QString& text, int px,
                     const QRect& geometry, Qt::Alignment align = Qt::AlignLeft | Qt::AlignVCenter)
{
    auto* l = named(new Label(text, parent), name);
    l->setFont(pixelFont(px));
    l->setGeometry(geometry);
    l->setAlignment(align);
    return l;
}

// The captions of the keypad, by index, exactly as the keys read.
const char* const kKeyCaptions[41] = {
    "STEP", "AUX", "DIM", "WX", "RMT", "SEND",
    "HOLD", "LIMIT", "SRC", "AUTO", "SCAN", "MANUAL",
    "PRI", "TRUNK", "DATA", "L/O", "DELAY", "CTCSS",
    "1", "2", "3", "4", "5", "6", "7", "8", "9", ".", "0", "E ",
    "A", "B", "C", "D", "E", "F", "G", "H", "I", "J",
    "FREQ  CHAN"};

// The three key looks: function keys, bank keys with amber captions, and light number keys.
const QString kKeyStyle = QStringLiteral(
    "QLabel { color: #f2f2f2; border: 1px solid #111; border-radius: 6px;"
    " background: qlineargradient(x1:0, y1:0, x2:0, y2:1, stop:0 #6a6d74, stop:1 #3c3e44); }");
const QString kBankKeyStyle = QStringLiteral(
    "QLabel { color: #ffe9a8; border: 1px solid #111; border-radius: 6px;"
    " background: qlineargradient(x1:0, y1:0, x2:0, y2:1, stop:0 #5b5f68, stop:1 #33353b); }");
const QString kDigitKeyStyle = QStringLiteral(
    "QLabel { color: #111; border: 1px solid #111; border-radius: 6px;"
    " background: qlineargradient(x1:0, y1:0, x2:0, y2:1, stop:0 #e6e6e6, stop:1 #b4b6ba); }");

// A grid page: its selectors in a row above, the grid taking the rest.
void gridPage(QWidget* page, std::initializer_list<QWidget*> selectors, QWidget* grid)
{
    // The grid gets stretch 1 and so takes all the height below the selector row; the stretch
    // after the selectors keeps them at the left. The layout replaces any geometry the selectors
    // were given.
    auto* column = new QVBoxLayout(page);
    column->setContentsMargins(10, 8, 10, 8);
    auto* row = new QHBoxLayout;
    for (QWidget* w : selectors)
        row->addWidget(w);
    row->addStretch(1);
    column->addLayout(row);
    column->addWidget(grid, 1);
}

// The room that children placed by position take up, with a small margin.
QSize boundsOfChildren(const QWidget* page)
{
    // Only direct children count, so Frame2's boxes are covered through Frame2's own rectangle. On
    // the options page, Command4 ends at right() 1123 and Frame2 at bottom() 271, which gives 1131
    // × 277.
    QRect all;
    for (const QWidget* w : page->findChildren<QWidget*>(QString(), Qt::FindDirectChildrenOnly))
        all |= w->geometry();
    return QSize(all.right() + 8, all.bottom() + 6);
}

} // namespace

// The widgets are built first, because connectProcedures, buildSavedSearches and
// connectTrunkTransfer connect to controls the build steps create.
Form4::Form4(QWidget* parent) : ConsoleWindow(QStringLiteral("BC895"), parent)
{
    setObjectName(QStringLiteral("Form4"));
    setWindowTitle(QStringLiteral("Kelmora"));

    auto* central = new QWidget(this);
    setCentralWidget(central);

    // The front panel keeps its size; the tabs below it take what the
    // window gives, and their grids and lists grow with it.
    auto* panel = named(new QFrame(central), QStringLiteral("FrontPanel"));
    panel->setFixedSize(kWidth, kPanelHeight);
    panel->setStyleSheet(QStringLiteral(
        "QFrame#FrontPanel { background: qlineargradient(x1:0, y1:0, x2:0, y2:1,"
        " stop:0 #34363b, stop:1 #1d1e21); }"));

    buildDisplay(panel);
    buildKeypad(panel);
    buildKnob(panel);
    buildTabs(central);
    buildMenus();

    // Timer1 only gets its one-second interval here; Timer2 starts ticking at once.
    Timer1.setInterval(1000);
    Timer2.setInterval(1000);
    Timer2.start();

    auto* column = new QVBoxLayout(central);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(0);
    // The panel keeps its fixed size and is centred; the tab row below gets stretch 1, so any
    // extra height goes to the tabs.
    column->addWidget(panel, 0, Qt::AlignHCenter);
    auto* tabs = new QHBoxLayout;
    tabs->setContentsMargins(8, 6, 8, 4);
    tabs->addWidget(SSTab1);
    column->addLayout(tabs, 1);

    connectProcedures();
    buildSavedSearches();
    connectTrunkTransfer();
    // The window is at least as wide as its size hints and at least kFirstHeight tall, or taller
    // if the minimum hint asks for more.
    resize(qMax(sizeHint().width(), minimumSizeHint().width()), qMax(kFirstHeight, minimumSizeHint().height()));
}

Form4::~Form4() = default;

void Form4::buildDisplay(QWidget* panel)
{
    Label1 = named(new PanelLabel(QString(), panel), QStringLiteral("Label1"));
    Label1->setGeometry(24, 18, 560, 214);
    // The display's colour is applied as soon as Label1 exists, before any text line is placed on
    // it.
    setBackColor(kDefaultBackColor);

    // Annunciators along the top of the display, all hidden at design.
    const struct { QLabel** label; const char* name; const char* text; } annunciators[] = {
        {&Scan, "Scan", "SCAN"}, {&Search, "Search", "SEARCH"}, {&Hold, "Hold", "HOLD"},
        {&Priority, "Priority", "PRIORITY"}, {&Trunk, "Trunk", "TRUNK"}, {&Auto, "Auto", "AUTO"},
        {&Wx, "Wx", "WX"}, {&Delay, "Delay", "DELAY"}, {&LO, "LO", "L/O"},
        {&Alert, "Alert", "ALERT"}, {&Line, "Line", "LINE"}};
    const QFont small = pixelFont(12);
    const QFontMetrics fm(small);
    // Annunciators are packed left to right from x = 12. Each is as wide as its text plus 2 and
    // followed by a 7-pixel gap, so their spacing follows the font and not fixed positions.
    int x = 12;
    for (const auto& a : annunciators) {
        const QString text = QString::fromLatin1(a.text);
        const int w = fm.horizontalAdvance(text) + 2;
        *a.label = displayLabel(Label1, QString::fromLatin1(a.name), text, 12, QRect(x, 8, w, 18),
                                Qt::AlignCenter);
        (*a.label)->setVisible(false);
        x += w + 7;
    }

    // The three lines that change while the scanner runs fill their own
    // background (the display colour's rule in setBackColor), so that a new
    // text repaints only them.
    Channel = displayLabel<SolidLabel>(Label1, QStringLiteral("Channel"), QStringLiteral("P000"), 26,
                                       QRect(12, 44, 118, 40));
    // The three changing lines are switched to a monospaced font after displayLabel has set the
    // proportional one.
    Channel->setFont(pixelFont(26, true, QStringLiteral("DejaVu Sans Mono")));
    Frequency = displayLabel<SolidLabel>(Label1, QStringLiteral("Frequency"), QStringLiteral("Initializing"), 44,
                                         QRect(128, 34, 354, 62), Qt::AlignRight | Qt::AlignVCenter);
    Frequency->setFont(pixelFont(44, true, QStringLiteral("DejaVu Sans Mono")));
    MHZ = displayLabel(Label1, QStringLiteral("MHZ"), QStringLiteral("MHz"), 20, QRect(488, 62, 60, 26));
    Alpha = displayLabel<SolidLabel>(Label1, QStringLiteral("Alpha"), QString(), 24, QRect(12, 102, 536, 36));
    Alpha->setFont(pixelFont(24, true, QStringLiteral("DejaVu Sans Mono")));

    CtcssStat = displayLabel(Label1, QStringLiteral("CtcssStat"), QStringLiteral("CTCSS"), 12, QRect(12, 150, 52, 20));
    CtcssStat->setVisible(false);
    CTCSS = displayLabel(Label1, QStringLiteral("CTCSS"), QStringLiteral("000.0"), 20, QRect(68, 144, 90, 30));
    CTCSS->setVisible(false);
    STEP = displayLabel(Label1, QStringLiteral("STEP"), QStringLiteral("12.5KHz"), 12, QRect(176, 150, 70, 20));
    STEP->setVisible(false);
    mode = displayLabel(Label1, QStringLiteral("mode"), QStringLiteral("FM"), 12, QRect(262, 150, 60, 20));
    mode->setVisible(false);

    Bank = displayLabel(Label1, QStringLiteral("Bank"), QStringLiteral("BANK"), 12, QRect(12, 184, 44, 20));
    // Letters sit 22 pixels apart after the BANK label; J, k = 9, starts at 258 and ends at 278.
    for (int k = 0; k < 10; ++k) {
        Bankltr[k] = displayLabel(Label1, QStringLiteral("Bankltr(%1)").arg(k), BankLetter(k), 20,
                                  QRect(60 + 22 * k, 178, 20, 28), Qt::AlignCenter);
        Bankltr[k]->setVisible(false);
    }

    // The S-meter: the letter S, then five bars rising from left to right.
    Sig = displayLabel(Label1, QStringLiteral("Sig"), QStringLiteral("S"), 20, QRect(392, 178, 18, 28));
    // Bar heights grow as 8, 12, 16, 20, 24, and each top is 204 − h, so all bottoms line up at y
    // = 204. The last bar ends at 414 + 104 + 20 = 538, inside Label1's width of 560.
    for (int i = 0; i < 5; ++i) {
        const int h = 8 + 4 * i;
        Smeter[i] = named(new QFrame(Label1), QStringLiteral("Smeter(%1)").arg(i));
        Smeter[i]->setGeometry(414 + 26 * i, 204 - h, 20, h);
        Smeter[i]->setStyleSheet(QStringLiteral("background: #161616;"));
        Smeter[i]->setVisible(false);
    }

    // Below the display: the model and the jacks on the scanner's panel.
    auto* modelName = named(new QLabel(QStringLiteral("BC895XLT"), panel), QStringLiteral("ModelLegend"));
    modelName->setFont(pixelFont(18));
    modelName->setStyleSheet(QStringLiteral("color: #d8d8d8;"));
    modelName->setGeometry(28, 246, 160, 28);
    const char* const jacks[2] = {"EXT SP", "LINE"};
    // Each caption is 60 wide at 400 + 86i, so its centre, 430 + 86i, lies under the 20-wide
    // socket at 420 + 86i.
    for (int i = 0; i < 2; ++i) {
        auto* socket = new QFrame(panel);
        socket->setGeometry(420 + 86 * i, 248, 20, 20);
        socket->setStyleSheet(QStringLiteral("background: #0c0c0c; border: 3px solid #8a8c90; border-radius: 10px;"));
        lblJack[i] = named(new QLabel(QString::fromLatin1(jacks[i]), panel), QStringLiteral("lblJack(%1)").arg(i));
        lblJack[i]->setFont(pixelFont(11));
        lblJack[i]->setStyleSheet(QStringLiteral("color: #d8d8d8;"));
        lblJack[i]->setGeometry(400 + 86 * i, 270, 60, 16);
        lblJack[i]->setAlignment(Qt::AlignCenter);
    }
}

void Form4::buildKeypad(QWidget* panel)
{
    // Each key is a PanelLabel stored at its caption index in Keypad and named with that index.
    // The accessible name is simplified, so "E " becomes "E" and "FREQ  CHAN" becomes "FREQ CHAN".
    auto place = [&](int index, const QRect& r, const QString& style, int px) {
        const QString caption = QString::fromLatin1(kKeyCaptions[index]);
        auto* key = named(new PanelLabel(caption, panel), QStringLiteral("Keypad(%1)").arg(index));
        key->setAccessibleName(caption.simplified());
        key->setGeometry(r);
        key->setAlignment(Qt::AlignCenter);
        key->setFont(pixelFont(px));
        key->setStyleSheet(style);
        key->setCursor(Qt::PointingHandCursor);
        Keypad[index] = key;
    };
    // Function keys: six columns, three rows.
    for (int i = 0; i < 18; ++i)
        place(i, QRect(612 + 72 * (i % 6), 20 + 46 * (i / 6), 64, 36), kKeyStyle, 12);
    // Number block: 1-9, then ".", "0", "E ".
    for (int i = 18; i < 30; ++i) {
        const int n = i - 18;
        // Three columns and four rows; "0" (n = 10) lands at x 1092, y 158.
        place(i, QRect(1052 + 40 * (n % 3), 20 + 46 * (n / 3), 34, 36), kDigitKeyStyle, 17);
    }
    // Bank keys A to J in a row, FREQ CHAN below them.
    for (int i = 30; i < 40; ++i)
        place(i, QRect(612 + 43 * (i - 30), 158, 36, 36), kBankKeyStyle, 15);
    place(40, QRect(612, 204, 150, 36), kKeyStyle, 12);
}

// Builds thirteen dot pairs around a round body. The angle starts at −π/2, the top, and grows
// clockwise on screen because y points down. Position 0 sits at 1090, 217 for the outer mark, and
// only that pair is visible at first.
void Form4::buildKnob(QWidget* panel)
{
    const QPoint centre(1090, 250);
    auto* body = named(new QFrame(panel), QStringLiteral("KnobBody"));
    body->setGeometry(centre.x() - 42, centre.y() - 42, 84, 84);
    body->setStyleSheet(QStringLiteral(
        "background: qradialgradient(cx:0.4, cy:0.35, radius:0.7, fx:0.4, fy:0.35,"
        " stop:0 #8d9096, stop:1 #26272b); border: 2px solid #0d0d0d; border-radius: 42px;"));
    // Thirteen positions around the knob: the outer ring of marks and the
    // inner ring of grip dots; one of each shows where the knob stands.
    for (int k = 0; k < 13; ++k) {
        const double a = -M_PI / 2 + 2 * M_PI * k / 13;
        const QPoint outer = centre + QPoint(qRound(33 * qCos(a)), qRound(33 * qSin(a)));
        const QPoint inner = centre + QPoint(qRound(22 * qCos(a)), qRound(22 * qSin(a)));
        BFO[k] = named(new QFrame(panel), QStringLiteral("BFO(%1)").arg(k));
        BFO[k]->setGeometry(outer.x() - 4, outer.y() - 4, 8, 8);
        BFO[k]->setStyleSheet(QStringLiteral("background: #f4f4f4; border-radius: 4px;"));
        BFOH[k] = named(new QFrame(panel), QStringLiteral("BFOH(%1)").arg(k));
        BFOH[k]->setGeometry(inner.x() - 3, inner.y() - 3, 6, 6);
        BFOH[k]->setStyleSheet(QStringLiteral("background: #bfc2c7; border-radius: 3px;"));
        BFO[k]->setVisible(k == 0);
        BFOH[k]->setVisible(k == 0);
    }
    Label2 = named(new PanelLabel(QString(), panel), QStringLiteral("Label2"));
    Label2->setGeometry(centre.x() - 46, centre.y() - 46, 92, 92);
    Label2->setCursor(Qt::PointingHandCursor);
    // Label2 is 92 square and is raised above the body and all 26 dots, whose outer edge reaches
    // 33 + 4 = 37 from the centre. It therefore takes every mouse press on the knob.
    Label2->raise();
}

void Form4::buildTabs(QWidget* central)
{
    SSTab1 = named(new QTabWidget(central), QStringLiteral("SSTab1"));

    const QStringList letters = {"A", "B", "C", "D", "E", "F", "G", "H", "I", "J"};
    // Each selector lists A to J with no item chosen; on the grid tabs, gridPage's layout replaces
    // the geometry set here.
    auto selector = [&](QWidget* page, const QString& name, int x) {
        auto* c = named(new ComboBox(page), name);
        c->addItems(letters);
        c->setCurrentIndex(-1);
        c->setGeometry(x, 8, 60, 26);
        return c;
    };
    auto label = [](QWidget* page, const QString& name, const QString& text, const QRect& r) {
        auto* l = named(new QLabel(text, page), name);
        l->setGeometry(r);
        return l;
    };

    // Tab 0: the channel grid.
    auto* station = new QWidget;
    Label10 = label(station, QStringLiteral("Label10"), QStringLiteral("Select Bank:"), QRect(10, 8, 84, 26));
    Combo3 = selector(station, QStringLiteral("Combo3"), 96);
    MSFlexGrid1 = named(new MSFlexGrid(kChannelRows, kChannelCols, station), QStringLiteral("MSFlexGrid1"));
    gridPage(station, {Label10, Combo3}, MSFlexGrid1);
    SSTab1->addTab(station, QStringLiteral("Station Program"));

    // Tab 1: the talkgroup grid.
    auto* trunked = new QWidget;
    Label6 = label(trunked, QStringLiteral("Label6"), QStringLiteral("Select Bank:"), QRect(10, 8, 84, 26));
    Combo1 = selector(trunked, QStringLiteral("Combo1"), 96);
    Label7 = label(trunked, QStringLiteral("Label7"), QStringLiteral("Scanlist:"), QRect(176, 8, 64, 26));
    Combo2 = selector(trunked, QStringLiteral("Combo2"), 242);
    MSFlexGrid2 = named(new MSFlexGrid(kTalkgroupRows, kTalkgroupCols, trunked), QStringLiteral("MSFlexGrid2"));
    gridPage(trunked, {Label6, Combo1, Label7, Combo2}, MSFlexGrid2);
    SSTab1->addTab(trunked, QStringLiteral("Trunked Data"));

    // Tab 2: link, switches, saved searches, multiscan.
    auto* options = new QWidget;
    Frame1 = named(new QGroupBox(QStringLiteral("COM Port"), options), QStringLiteral("Frame1"));
    Frame1->setGeometry(10, 8, 136, 130);
    QRadioButton** ports[4] = {&Option1, &Option2, &Option3, &Option4};
    for (int i = 0; i < 4; ++i) {
        *ports[i] = named(new QRadioButton(QStringLiteral("COM %1").arg(i + 1), Frame1),
                          QStringLiteral("Option%1").arg(i + 1));
        (*ports[i])->setGeometry(14, 22 + 26 * i, 110, 24);
    }
    // COM 1 is the first choice shown; Combo4 starts with no baud rate chosen.
    Option1->setChecked(true);
    Label66 = label(options, QStringLiteral("Label66"), QStringLiteral("Baud Rate"), QRect(164, 12, 100, 20));
    Combo4 = named(new ComboBox(options), QStringLiteral("Combo4"));
    Combo4->addItems({QStringLiteral("4800"), QStringLiteral("9600")});
    Combo4->setCurrentIndex(-1);
    Combo4->setGeometry(164, 34, 100, 28);
    Command3 = named(new QPushButton(QStringLiteral("Connect"), options), QStringLiteral("Command3"));
    Command3->setGeometry(164, 76, 100, 32);

    Check6 = named(new QCheckBox(QStringLiteral("Speaker Mute"), options), QStringLiteral("Check6"));
    Check6->setGeometry(290, 12, 300, 26);
    chkKeyBeep = named(new QCheckBox(QStringLiteral("Beep When Key is Pressed"), options), QStringLiteral("chkKeyBeep"));
    chkKeyBeep->setGeometry(290, 44, 300, 26);
    chkRecord = named(new QCheckBox(QStringLiteral("Record Output to File"), options), QStringLiteral("chkRecord"));
    chkRecord->setGeometry(290, 76, 300, 26);

    List3 = named(new QListWidget(options), QStringLiteral("List3"));
    List3->setGeometry(630, 12, 230, 120);
    Label67 = label(options, QStringLiteral("Label67"), QStringLiteral("Lower Limit:"), QRect(880, 12, 100, 26));
    LLimit = named(new QLineEdit(options), QStringLiteral("LLimit"));
    LLimit->setGeometry(984, 12, 120, 26);
    Label68 = label(options, QStringLiteral("Label68"), QStringLiteral("Upper Limit:"), QRect(880, 46, 100, 26));
    Ulimit = named(new QLineEdit(options), QStringLiteral("Ulimit"));
    Ulimit->setGeometry(984, 46, 120, 26);
    Command4 = named(new QPushButton(QStringLiteral("Save Search As.."), options), QStringLiteral("Command4"));
    Command4->setGeometry(984, 84, 140, 32);

    Frame2 = named(new QGroupBox(QStringLiteral("Multiscan"), options), QStringLiteral("Frame2"));
    Frame2->setGeometry(10, 144, 600, 128);
    Option5 = named(new QRadioButton(QStringLiteral("On"), Frame2), QStringLiteral("Option5"));
    Option5->setGeometry(14, 20, 60, 24);
    // The On choice cannot be clicked; Off starts checked.
    Option5->setEnabled(false);
    Option6 = named(new QRadioButton(QStringLiteral("Off"), Frame2), QStringLiteral("Option6"));
    Option6->setGeometry(84, 20, 60, 24);
    Option6->setChecked(true);
    const QString heads = QStringLiteral("  A    B   C    D   E    F    G   H    I     J");
    Label5 = label(Frame2, QStringLiteral("Label5"), heads, QRect(120, 46, 460, 20));
    Label3 = label(Frame2, QStringLiteral("Label3"), QStringLiteral("Conventional:"), QRect(14, 68, 100, 24));
    Label4 = label(Frame2, QStringLiteral("Label4"), QStringLiteral("Trunked:"), QRect(14, 96, 100, 24));
    // Each column of boxes stands under its letter of the heading.
    const QFontMetrics fm(Label5->font());
    for (int k = 0; k < 10; ++k) {
        const qsizetype at = heads.indexOf(QChar('A' + k));
        const int centre = 120 + fm.horizontalAdvance(heads.left(at)) + fm.horizontalAdvance(QChar('A' + k)) / 2;
        for (int row = 0; row < 2; ++row) {
            const int i = k + 10 * row;
            MSBank[i] = named(new QCheckBox(Frame2), QStringLiteral("MSBank(%1)").arg(i));
            MSBank[i]->setAccessibleName(QStringLiteral("%1 bank %2").arg(row ? "Trunked" : "Conventional").arg(BankLetter(k)));
            MSBank[i]->setGeometry(centre - 9, 68 + 28 * row, 20, 24);
        }
    }
    // The options page places its children by position and has no layout, so its minimum size
    // comes from their bounds to keep the tab from cutting them off.
    options->setMinimumSize(boundsOfChildren(options));
    SSTab1->addTab(options, QStringLiteral("Options"));

    // Tab 3: the search hits.
    auto* results = new QWidget;
    Label8 = label(results, QStringLiteral("Label8"), QStringLiteral("Conventional Search Hits"), QRect(10, 6, 400, 22));
    List1 = named(new QListWidget(results), QStringLiteral("List1"));
    List1->setGeometry(10, 30, 560, 284);
    Label9 = label(results, QStringLiteral("Label9"), QStringLiteral("Trunked Search Hits"), QRect(586, 6, 400, 22));
    List2 = named(new QListWidget(results), QStringLiteral("List2"));
    List2->setGeometry(586, 30, 560, 284);
    TrunkHits::Prepare(List2);
    Command1 = named(new QPushButton(QStringLiteral("Clear List"), results), QStringLiteral("Command1"));
    Command1->setGeometry(10, 322, 110, 32);
    Command2 = named(new QPushButton(QStringLiteral("Clear List"), results), QStringLiteral("Command2"));
    Command2->setGeometry(586, 322, 110, 32);
    chkSkip = named(new QCheckBox(QStringLiteral("Skip Found Frequencies/ Talkgroup ID's"), results), QStringLiteral("chkSkip"));
    chkSkip->setGeometry(140, 326, 420, 26);
    {
        // The two lists share the page's width and take its height.
        auto* g = new QGridLayout(results);
        g->setContentsMargins(10, 6, 10, 6);
        g->setHorizontalSpacing(16);
        g->addWidget(Label8, 0, 0, 1, 2);
        g->addWidget(Label9, 0, 2, 1, 2);
        g->addWidget(List1, 1, 0, 1, 2);
        g->addWidget(List2, 1, 2, 1, 2);
        g->addWidget(Command1, 2, 0);
        g->addWidget(chkSkip, 2, 1);
        g->addWidget(Command2, 2, 2);
        g->setRowStretch(1, 1);
        g->setColumnStretch(1, 1);
        g->setColumnStretch(3, 1);
    }
    SSTab1->addTab(results, QStringLiteral("Search Results"));
}

// The saved-search menu is created empty here; the constructor fills it through buildSavedSearches
// after the procedures are connected.
void Form4::buildMenus()
{
    ConsoleMenus::Build(*this);
    mnuSearchList = named(new QMenu(this), QStringLiteral("mnuSearchList"));

}

void Form4::connectProcedures()
{
    // Each key's index is captured in its lambda, so one handler serves all 41 keys.
    for (int i = 0; i < 41; ++i)
        connect(Keypad[i], &PanelLabel::MouseDown, this, [this, i](int button) { Keypad_MouseDown(i, button); });
    connect(Label1, &PanelLabel::DblClick, this, &Form4::Label1_DblClick);

    // A change a procedure makes runs the control's procedure as a user's would.
    OnChoose(Option1, this, [this] { Option1_Click(); });
    OnChoose(Option2, this, [this] { Option2_Click(); });
    OnChoose(Option3, this, [this] { Option3_Click(); });
    OnChoose(Option4, this, [this] { Option4_Click(); });
    connect(Combo4, &ComboBox::Click, this, &Form4::Combo4_Click);
    connect(Command3, &QPushButton::clicked, this, &Form4::Command3_Click);
    // toggled fires whenever the checked state changes, including through setChecked, so code that
    // sets the box also runs Check6_Click, but only when the state actually changes.
    connect(Check6, &QCheckBox::toggled, this, &Form4::Check6_Click);
    connect(chkSkip, &QCheckBox::toggled, this, &Form4::chkSkip_Click);
    connect(chkKeyBeep, &QCheckBox::toggled, this, &Form4::chkKeyBeep_Click);
    ConventionalMenu::Connect(this, mnuUpload, mnuDownload);
    connectMultiscan();
    connectKeyboard();
    connectKnob();
    connectViews();
    connectMenus();
    connectGrids();
    ConnectApfMenus(mnuImport, mnuExport);
}
