// The window's controls and their places: the handheld's case with its
// display and keys on the left, the tabs on the right, the menus above.
#include "form2.h"

#include "dialogs/conventionalmenu.h"
#include "dialogs/trunkedmenu.h"
#include "combobox.h"
#include "consolemenus.h"
#include "fitlabel.h"
#include "dialogs/apfmenus.h"
#include "flexgrid.h"
#include "frontpanel.h"
#include "gridlayout.h"
#include "optionbutton.h"
#include "trunkhits.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenuBar>
#include <QPainter>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>
#include <QVBoxLayout>

namespace {

// Both colours live on the hidden lighton and lightoff labels as well; DisplayLight and the trunk
// ID loop copy the Display's background from one of those two labels, so changing kLit or kUnlit
// changes the lit and unlit display as well as its starting colour.
const QColor kLit(128, 255, 128);
const QColor kUnlit(192, 192, 192);
// Shared by the text of every display label, the bank bars and the keylock symbol, so all the
// display's marks stay one colour.
const QColor kSegment(24, 28, 24);   // the display's characters
// The case is held to this fixed size, so every key and display label below is placed with
// absolute coordinates inside it; the pad's lowest row ends at y 532, within the height of 600.
constexpr QSize kPanelSize(340, 600);
// Every display label's x is counted from this rectangle's left edge (24), so a label at x0 + 8
// lands at 32 on the panel.
constexpr QRect kDisplayRect(24, 50, 292, 150);

// The style hint keeps a fallback font monospaced if the named family is not installed, so the
// frequency digits keep a fixed pitch; text is bold unless the caller asks otherwise.
QFont displayFont(qreal points, bool mono, bool bold = true)
{
    QFont f(mono ? QStringLiteral("DejaVu Sans Mono") : QStringLiteral("DejaVu Sans"));
    if (mono)
        f.setStyleHint(QFont::Monospace);
    f.setPointSizeF(points);
    f.setBold(bold);
    return f;
}

// Sets the object name and hands back the same pointer, so a control can be made and named in one
// expression; several controls share a name ("Bank", "Bankltr", "MSBank") and are told apart by
// their "Index" property.
template <typename W>
W* named(W* w, const char* name)
{
    w->setObjectName(QString::fromLatin1(name));
    return w;
}

// A label of the display, placed on the panel over the display window.
template <class Label = QLabel>
Label* displayLabel(QWidget* panel, const QString& name, const QString& text, const QRect& at, const QFont& font,
                    Qt::Alignment align = Qt::AlignCenter)
{
    // Each label is a child of the panel at an absolute place over the display window, with its
    // text drawn in the segment colour; the template lets the main line use FitLabel with the same
    // set-up.
    auto* l = new Label(text, panel);
    l->setObjectName(name);
    l->setGeometry(at);
    l->setFont(font);
    l->setAlignment(align);
    QPalette p = l->palette();
    p.setColor(QPalette::WindowText, kSegment);
    l->setPalette(p);
    return l;
}

// Draws a 14 by 14 padlock on a transparent pixmap: the shackle is the upper half of an arc
// (QPainter angles are in sixteenths of a degree, so 180 * 16 is a half turn), two short legs join
// it to a filled rounded body.
QPixmap keylockSymbol()
{
    QPixmap pm(14, 14);
    pm.fill(Qt::transparent);
    QPainter p(&pm);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(QPen(kSegment, 1.6));
    p.drawArc(QRectF(3.5, 1, 7, 8), 0, 180 * 16);
    p.drawLine(QPointF(3.5, 5), QPointF(3.5, 7));
    p.drawLine(QPointF(10.5, 5), QPointF(10.5, 7));
    p.setBrush(kSegment);
    p.drawRoundedRect(QRectF(2, 7, 10, 6.5), 1.5, 1.5);
    return pm;
}

} // namespace

// The build steps run before the layout because the layout takes Panel and SSTab1, which they
// create; signals are connected only after every control exists, and the saved searches come last
// because they take List3, the limit boxes, Command4 and mnuSearchlist from the tabs and menus.
Form2::Form2(QWidget* parent) : ConsoleWindow(QStringLiteral("BC245"), parent)
{
    setObjectName(QStringLiteral("Form2"));
    setWindowTitle(QStringLiteral("Kelmora"));

    Panel = new PanelBody;
    Panel->setFixedSize(kPanelSize);
    Panel->setDisplayRect(kDisplayRect);
    buildDisplay();
    buildPanelKeys();
    buildTabs();
    buildMenus();

    // The case keeps its fixed size at the top left (stretch 0) while the tabs take all the width
    // that is left (stretch 1).
    auto* central = new QWidget;
    central->setObjectName(QStringLiteral("central"));
    auto* row = new QHBoxLayout(central);
    row->setContentsMargins(8, 8, 8, 8);
    row->setSpacing(10);
    row->addWidget(Panel, 0, Qt::AlignTop);
    row->addWidget(SSTab1, 1);
    setCentralWidget(central);

    // Neither timer is started here; Timer2's two seconds are the pace of the speed enhancement,
    // which Option5_Click starts and Option6_Click stops.
    Timer1.setInterval(1000);
    Timer2.setInterval(2000);
    connect(&Timer1, &QTimer::timeout, this, &Form2::Timer1_Timer);
    connect(&Timer2, &QTimer::timeout, this, &Form2::Timer2_Timer);

    connectProcedures();
    buildSavedSearches();
    resize(1190, 660);
}

// Display is made first, so the labels made after it, as later siblings, are stacked above its
// background and stay visible.
void Form2::buildDisplay()
{
    QWidget* p = Panel;
    Display = named(new QLabel(p), "Display");
    Display->setGeometry(kDisplayRect);
    SetBackColor(Display, kLit);
    // These two never show; they only carry the lit and unlit colours that the polling code copies
    // onto Display.
    lighton = named(new QLabel(p), "lighton");
    SetBackColor(lighton, kLit);
    lighton->hide();
    lightoff = named(new QLabel(p), "lightoff");
    SetBackColor(lightoff, kUnlit);
    lightoff->hide();

    const QFont small = displayFont(7, false);
    const int x0 = kDisplayRect.left();
    // Top row of annunciators.
    Scan = displayLabel(p, QStringLiteral("Scan"), QStringLiteral("SCAN"), QRect(x0 + 8, 56, 34, 14), small);
    Hold = displayLabel(p, QStringLiteral("Hold"), QStringLiteral("HOLD"), QRect(x0 + 44, 56, 34, 14), small);
    Search = displayLabel(p, QStringLiteral("Search"), QStringLiteral("SEARCH"), QRect(x0 + 80, 56, 46, 14), small);
    Trunk = displayLabel(p, QStringLiteral("Trunk"), QStringLiteral("TRUNK"), QRect(x0 + 128, 56, 40, 14), small);
    Data = displayLabel(p, QStringLiteral("Data"), QStringLiteral("DATA"), QRect(x0 + 172, 56, 34, 14), small);
    Att = displayLabel(p, QStringLiteral("Att"), QStringLiteral("ATT"), QRect(x0 + 210, 56, 28, 14), small);
    Keylock = displayLabel(p, QStringLiteral("Keylock"), QString(), QRect(x0 + 262, 56, 16, 14), small);
    Keylock->setPixmap(keylockSymbol());

    // Main line: trunking letter, frequency, channel.
    TrunkType = displayLabel(p, QStringLiteral("TrunkType"), QString(), QRect(x0 + 6, 82, 20, 28),
                             displayFont(15, true));
    // The main line shows the trunk modes' longest texts (11 characters) whole.
    Frequency = displayLabel<FitLabel>(p, QStringLiteral("Frequency"), QStringLiteral("888.8888"),
                                       QRect(x0 + 26, 72, 182, 50), displayFont(25, true));
    // Like Frequency's "888.8888", Channel starts with design text; the frequency text matters,
    // since the talkgroup search treats "888.8888" as a window just opened and sends KEY00, and
    // the recording step keeps nothing of it.
    Channel = displayLabel(p, QStringLiteral("Channel"), QStringLiteral("888"), QRect(x0 + 208, 84, 80, 28),
                           displayFont(13, true), Qt::AlignRight | Qt::AlignVCenter);

    // Alpha tag line.
    Alpha = displayLabel(p, QStringLiteral("Alpha"), QString(), QRect(x0 + 8, 124, 276, 22), displayFont(12, true),
                         Qt::AlignLeft | Qt::AlignVCenter);

    // Flags and the service search notice.
    LO = displayLabel(p, QStringLiteral("LO"), QStringLiteral("L/O"), QRect(x0 + 8, 148, 28, 14), small);
    Pri = displayLabel(p, QStringLiteral("Pri"), QStringLiteral("PRI"), QRect(x0 + 38, 148, 28, 14), small);
    Dly = displayLabel(p, QStringLiteral("Dly"), QStringLiteral("DLY"), QRect(x0 + 68, 148, 28, 14), small);
    // Shown by the mode dispatch in MD04 and MD05 and hidden by the next tick whose previous mode
    // is neither, so the notice lasts one tick past those modes.
    Police = displayLabel(p, QStringLiteral("Police"), QStringLiteral("SERVICE SEARCH ON"),
                          QRect(x0 + 108, 148, 176, 14), small, Qt::AlignRight | Qt::AlignVCenter);

    // Bank numbers with their bars.
    const QFont bankFont = displayFont(7.5, false);
    // Ten bank numbers sit 24 px apart with a thin hidden bar under each; IdCommon shows bar k
    // when its reply holds the letter 'A' + k; e.g. k = 2 gives the label "3" at x0 + 96 and its
    // bar at x0 + 99, lit by the letter 'C'.
    for (int k = 0; k < 10; ++k) {
        Bank[k] = displayLabel(p, QStringLiteral("Bank"), QString::number(k + 1),
                               QRect(x0 + 48 + k * 24, 166, 22, 14), bankFont);
        Bank[k]->setProperty("Index", k);
        Bankltr[k] = named(new QLabel(p), "Bankltr");
        Bankltr[k]->setProperty("Index", k);
        Bankltr[k]->setGeometry(x0 + 51 + k * 24, 183, 16, 4);
        SetBackColor(Bankltr[k], kSegment);
        Bankltr[k]->hide();
    }
    // The word "BANK" takes the eleventh slot, index 10, so Bank holds 11 labels; IdCommon shows
    // it and the talkgroup search hides it.
    Bank[10] = displayLabel(p, QStringLiteral("Bank"), QStringLiteral("BANK"), QRect(x0 + 6, 166, 40, 14), bankFont);
    Bank[10]->setProperty("Index", 10);

    // Never shown: it holds the last mode code read, which the tick and the ID loop read back as
    // the previous mode; its starting text matches no mode code.
    mode = named(new QLabel(QStringLiteral("mode"), p), "mode");
    mode->hide();

    // The annunciators start hidden; each tick shows only those the scanner's replies or the mode
    // call for.
    for (QLabel* hidden : {Scan, Hold, Search, Trunk, Data, Att, Keylock, LO, Pri, Dly, Police})
        hidden->hide();
}

void Form2::buildPanelKeys()
{
    QWidget* p = Panel;
    // Each key is a child of the case at an absolute place, like the display labels.
    auto key = [p](const char* name, const QString& legend, const QRect& at) {
        auto* k = new PanelKey(QString::fromLatin1(name), legend, p);
        k->setGeometry(at);
        return k;
    };
    // Function keys, four to a row.
    auto fn = [](int col, int row) { return QRect(24 + col * 75, 228 + row * 40, 67, 32); };
    Label2 = key("Label2", QStringLiteral("SCAN"), fn(0, 0));
    Label3 = key("Label3", QStringLiteral("MAN"), fn(1, 0));
    Label4 = key("Label4", QStringLiteral("TRNK"), fn(2, 0));
    Label5 = key("Label5", QStringLiteral("SVC"), fn(3, 0));
    Label6 = key("Label6", QStringLiteral("PRI"), fn(0, 1));
    Label21 = key("Label21", QStringLiteral("LIMIT"), fn(1, 1));
    Label22 = key("Label22", QStringLiteral("SRCH"), fn(2, 1));
    Label23 = key("Label23", QStringLiteral("HOLD"), fn(3, 1));
    Label24 = key("Label24", QStringLiteral("DLY"), fn(0, 2));
    Label25 = key("Label25", QStringLiteral("L/O"), fn(1, 2));
    Label26 = key("Label26", QStringLiteral("DATA"), fn(2, 2));
    // The light key has no legend, only a tooltip, and is handed to the case as its lamp key.
    Label1 = key("Label1", QString(), fn(3, 2));
    Label1->setToolTip(QStringLiteral("Light"));
    Panel->setLampKey(Label1);

    // The number pad.
    auto pad = [](int col, int row) { return QRect(24 + col * 100, 356 + row * 46, 92, 38); };
    Label8 = key("Label8", QStringLiteral("1"), pad(0, 0));
    Label9 = key("Label9", QStringLiteral("2"), pad(1, 0));
    Label10 = key("Label10", QStringLiteral("3"), pad(2, 0));
    Label12 = key("Label12", QStringLiteral("4"), pad(0, 1));
    Label13 = key("Label13", QStringLiteral("5"), pad(1, 1));
    Label14 = key("Label14", QStringLiteral("6"), pad(2, 1));
    Label15 = key("Label15", QStringLiteral("7"), pad(0, 2));
    Label16 = key("Label16", QStringLiteral("8"), pad(1, 2));
    Label17 = key("Label17", QStringLiteral("9"), pad(2, 2));
    Label18 = key("Label18", QStringLiteral("."), pad(0, 3));
    Label19 = key("Label19", QStringLiteral("0"), pad(1, 3));
    Label20 = key("Label20", QStringLiteral("E"), pad(2, 3));
    // The digit keys get a font 1.35 times the keys' own size and are marked with the "digitKey"
    // property.
    QFont big = Label8->font();
    big.setPointSizeF(big.pointSizeF() * 1.35);
    for (PanelKey* k : {Label8, Label9, Label10, Label12, Label13, Label14, Label15, Label16, Label17, Label18,
                        Label19, Label20}) {
        k->setProperty("digitKey", true);
        k->setFont(big);
    }
}

void Form2::buildTabs()
{
    // The four tabs are added at the end in a fixed order, which sets their indexes 0 to 3.
    SSTab1 = named(new QTabWidget, "SSTab1");
    SSTab1->setMinimumSize(800, 600);

    // "Station Program"
    auto* station = new QWidget;
    Label45 = named(new QLabel(QStringLiteral("Select Bank:")), "Label45");
    Combo3 = named(new ComboBox, "Combo3");
    MSFlexGrid1 = named(new MSFlexGrid(kChannelRows, kChannelCols), "MSFlexGrid1");
    {
        auto* v = new QVBoxLayout(station);
        auto* top = new QHBoxLayout;
        top->addWidget(Label45);
        top->addWidget(Combo3);
        top->addStretch(1);
        v->addLayout(top);
        v->addWidget(MSFlexGrid1, 1);
    }

    // "Trunked Data"
    auto* trunked = new QWidget;
    Label47 = named(new QLabel(QStringLiteral("Select Bank:")), "Label47");
    Combo4 = named(new ComboBox, "Combo4");
    Label46 = named(new QLabel(QStringLiteral("Scanlist:")), "Label46");
    Combo2 = named(new ComboBox, "Combo2");
    MSFlexGrid2 = named(new MSFlexGrid(kTalkgroupRows, kTalkgroupCols), "MSFlexGrid2");
    {
        auto* v = new QVBoxLayout(trunked);
        auto* top = new QHBoxLayout;
        top->addWidget(Label47);
        top->addWidget(Combo4);
        top->addSpacing(24);
        top->addWidget(Label46);
        top->addWidget(Combo2);
        top->addStretch(1);
        v->addLayout(top);
        v->addWidget(MSFlexGrid2, 1);
    }
    // Items "1" to "10" fill indexes 0 to 9; with index -1 no bank is selected, and the selector
    // handlers turn the chosen index into a grid row.
    for (ComboBox* c : {Combo3, Combo4, Combo2}) {
        for (int i = 1; i <= 10; ++i)
            c->addItem(QString::number(i));
        c->setCurrentIndex(-1);   // nothing selected until the load picks the first
        c->setMinimumContentsLength(3);
    }

    // "Options"
    auto* options = new QWidget;
    Frame1 = named(new QGroupBox(QStringLiteral("COM Port")), "Frame1");
    Option1 = named(new QRadioButton(QStringLiteral("COM 1")), "Option1");
    Option2 = named(new QRadioButton(QStringLiteral("COM 2")), "Option2");
    Option3 = named(new QRadioButton(QStringLiteral("COM 3")), "Option3");
    Option4 = named(new QRadioButton(QStringLiteral("COM 4")), "Option4");
    Label66 = named(new QLabel(QStringLiteral("Baud Rate")), "Label66");
    Combo1 = named(new ComboBox, "Combo1");
    for (const char* rate : {"2400", "4800", "9600", "19200"})
        Combo1->addItem(QString::fromLatin1(rate));
    Combo1->setCurrentIndex(-1);
    Command3 = named(new QPushButton(QStringLiteral("Connect")), "Command3");
    {
        // The button group makes the four ports exclusive; i / 2 and i % 2 lay them two by two, so
        // Option3 lands in row 1, column 0.
        auto* ports = new QButtonGroup(Frame1);
        auto* g = new QGridLayout(Frame1);
        int i = 0;
        for (QRadioButton* o : {Option1, Option2, Option3, Option4}) {
            ports->addButton(o);
            g->addWidget(o, i / 2, i % 2);
            ++i;
        }
        // Checked before connectProcedures runs, so this default does not run Option1_Click or
        // open a port while the window is built; Option6 and Option8 below are set the same way.
        Option1->setChecked(true);
        g->addWidget(Label66, 2, 0);
        g->addWidget(Combo1, 2, 1);
        g->addWidget(Command3, 3, 0, 1, 2);
    }

    Frame2 = named(new QGroupBox(QStringLiteral("Speed Enhancement")), "Frame2");
    Label63 = named(new QLabel(QStringLiteral("Banks:")), "Label63");
    Option5 = named(new QRadioButton(QStringLiteral("On")), "Option5");
    Option6 = named(new QRadioButton(QStringLiteral("Off")), "Option6");
    {
        auto* onOff = new QButtonGroup(Frame2);
        onOff->addButton(Option5);
        onOff->addButton(Option6);
        Option6->setChecked(true);
        // "On" starts disabled while "Off" is checked, so Timer2 is not running at start.
        Option5->setEnabled(false);
        auto* g = new QGridLayout(Frame2);
        g->addWidget(Label63, 1, 0);
        // Column 0 holds the "Banks:" caption and columns 1 to 10 the numbered heads over the ten
        // bank boxes, which is why the On and Off row spans 11 columns.
        for (int k = 0; k < 10; ++k) {
            auto* head = new QLabel(QString::number(k + 1));
            head->setAlignment(Qt::AlignCenter);
            g->addWidget(head, 0, k + 1);
            MSBank[k] = named(new QCheckBox, "MSBank");
            MSBank[k]->setProperty("Index", k);
            g->addWidget(MSBank[k], 1, k + 1, Qt::AlignCenter);
        }
        auto* buttons = new QHBoxLayout;
        buttons->addWidget(Option5);
        buttons->addWidget(Option6);
        buttons->addStretch(1);
        g->addLayout(buttons, 2, 0, 1, 11);
    }

    Frame3 = named(new QGroupBox(QStringLiteral("BC245XLT Options")), "Frame3");
    Check1 = named(new QCheckBox(QStringLiteral("EDACS Decimal Mode")), "Check1");
    Check2 = named(new QCheckBox(QStringLiteral("Auto Light Mode")), "Check2");
    Check3 = named(new QCheckBox(QStringLiteral("Attenuator On")), "Check3");
    Check4 = named(new QCheckBox(QStringLiteral("Status Bit On")), "Check4");
    Check5 = named(new QCheckBox(QStringLiteral("Frequency ID On")), "Check5");
    Check6 = named(new QCheckBox(QStringLiteral("Speaker Mute")), "Check6");
    Check7 = named(new QCheckBox(QStringLiteral("Tone Detection On")), "Check7");
    chkRecord = named(new QCheckBox(QStringLiteral("Record Output to File")), "chkRecord");
    chkKeyBeep = named(new QCheckBox(QStringLiteral("Beep When Key is Pressed")), "chkKeyBeep");
    Label48 = named(new QLabel(QStringLiteral("When Trunking, View:")), "Label48");
    Option8 = named(new QRadioButton(QStringLiteral("Active Banks")), "Option8");
    Option7 = named(new QRadioButton(QStringLiteral("Scanlists")), "Option7");
    List3 = named(new QListWidget, "List3");
    Label67 = named(new QLabel(QStringLiteral("Lower Limit:")), "Label67");
    Label68 = named(new QLabel(QStringLiteral("Upper Limit:")), "Label68");
    LLimit = named(new QLineEdit, "LLimit");
    Ulimit = named(new QLineEdit, "Ulimit");
    Command4 = named(new QPushButton(QStringLiteral("Save Search As..")), "Command4");
    {
        // Option8, "Active Banks", makes IdCommon read the lit bank bars from SB; Option7 makes it
        // read IS.
        auto* view = new QButtonGroup(Frame3);
        view->addButton(Option8);
        view->addButton(Option7);
        Option8->setChecked(true);
        auto* g = new QGridLayout(Frame3);
        g->addWidget(Check5, 0, 0);
        g->addWidget(Check4, 1, 0);
        g->addWidget(Check3, 2, 0);
        g->addWidget(Check2, 3, 0);
        g->addWidget(Check1, 0, 1);
        g->addWidget(Check6, 1, 1);
        g->addWidget(Check7, 2, 1);
        g->addWidget(chkRecord, 4, 0);
        g->addWidget(chkKeyBeep, 4, 1);
        auto* viewRow = new QHBoxLayout;
        viewRow->addWidget(Label48);
        viewRow->addWidget(Option8);
        viewRow->addWidget(Option7);
        viewRow->addStretch(1);
        g->addLayout(viewRow, 5, 0, 1, 2);
        auto* searches = new QGridLayout;
        // The saved search list spans the four rows beside the limit boxes and takes the spare
        // width through column stretch 0.
        searches->addWidget(List3, 0, 0, 4, 1);
        searches->addWidget(Label67, 0, 1);
        searches->addWidget(LLimit, 0, 2);
        searches->addWidget(Label68, 1, 1);
        searches->addWidget(Ulimit, 1, 2);
        searches->addWidget(Command4, 2, 1, 1, 2);
        searches->setColumnStretch(0, 1);
        g->addLayout(searches, 6, 0, 1, 2);
        g->setRowStretch(7, 1);
    }
    List3->setFixedHeight(160);
    LLimit->setMaximumWidth(110);
    Ulimit->setMaximumWidth(110);
    {
        auto* g = new QGridLayout(options);
        g->addWidget(Frame1, 0, 0);
        g->addWidget(Frame2, 1, 0);
        g->addWidget(Frame3, 0, 1, 3, 1);
        g->setRowStretch(2, 1);
        g->setColumnStretch(1, 1);
    }

    // "Search Results"
    auto* results = new QWidget;
    Label49 = named(new QLabel(QStringLiteral("Conventional Search Hits")), "Label49");
    Label50 = named(new QLabel(QStringLiteral("Trunked Search Hits")), "Label50");
    List1 = named(new QListWidget, "List1");
    List2 = named(new QListWidget, "List2");
    // The trunked hit list is prepared by TrunkHits, which also writes its entries during the
    // talkgroup search.
    TrunkHits::Prepare(List2);
    Command1 = named(new QPushButton(QStringLiteral("Clear List")), "Command1");
    Command2 = named(new QPushButton(QStringLiteral("Clear List")), "Command2");
    // When ticked, the talkgroup loop sends KEY09 after each ID line it logs.
    chkSkip = named(new QCheckBox(QStringLiteral("Skip Found Frequencies/ Talkgroup ID's")), "chkSkip");
    {
        auto* g = new QGridLayout(results);
        g->addWidget(Label49, 0, 0);
        g->addWidget(Label50, 0, 1);
        g->addWidget(List1, 1, 0);
        g->addWidget(List2, 1, 1);
        g->addWidget(Command1, 2, 0, Qt::AlignLeft);
        g->addWidget(Command2, 2, 1, Qt::AlignLeft);
        g->addWidget(chkSkip, 3, 0, 1, 2);
        g->setRowStretch(1, 1);
    }

    SSTab1->addTab(station, QStringLiteral("Station Program"));
    SSTab1->addTab(trunked, QStringLiteral("Trunked Data"));
    SSTab1->addTab(options, QStringLiteral("Options"));
    SSTab1->addTab(results, QStringLiteral("Search Results"));
}

// ConsoleMenus::Build must come first, since it makes mnuTrunked that the custom fleet map entry
// is added to.
void Form2::buildMenus()
{
    ConsoleMenus::Build(*this);
    mnuCustom = mnuTrunked->addAction(QStringLiteral("&Custom Fleet Map..."));
    mnuCustom->setObjectName(QStringLiteral("mnuCustom"));

    // A popup menu for the saved search list, handed to SavedSearches in buildSavedSearches, so it
    // must exist before that runs.
    mnuSearchlist = named(new QMenu(this), "mnuSearchlist");

}

void Form2::connectProcedures()
{
    // A change a procedure makes to a control runs its procedure, as the
    // user's would: check boxes on toggled, option buttons when selected,
    // combo boxes on Click.
    auto onSelect = [this](QRadioButton* o, void (Form2::*proc)()) {
        // Runs the procedure only when the button is turned on; e.g. switching from On to Off
        // toggles Option5 to false, which is ignored, and Option6 to true, which runs
        // Option6_Click and stops Timer2.
        connect(o, &QRadioButton::toggled, this, [this, proc](bool on) {
            if (on)
                (this->*proc)();
        });
    };
    auto onToggle = [this](QCheckBox* c, void (Form2::*proc)()) {
        // Unlike the option buttons, a check box runs its procedure on both ticking and unticking,
        // including when code calls setChecked.
        connect(c, &QCheckBox::toggled, this, proc);
    };

    onToggle(Check1, &Form2::Check1_Click);
    onToggle(Check2, &Form2::Check2_Click);
    onToggle(Check3, &Form2::Check3_Click);
    onToggle(Check4, &Form2::Check4_Click);
    onToggle(Check5, &Form2::Check5_Click);
    onToggle(Check6, &Form2::Check6_Click);
    onToggle(Check7, &Form2::Check7_Click);
    onToggle(chkSkip, &Form2::chkSkip_Click);
    onToggle(chkKeyBeep, &Form2::chkKeyBeep_Click);
    // Each lambda carries its own k, so ticking the fourth box runs MSBank_Click(3).
    for (int k = 0; k < 10; ++k)
        connect(MSBank[k], &QCheckBox::toggled, this, [this, k] { MSBank_Click(k); });

    // A COM option runs also when chosen again: it reopens the port.
    OnChoose(Option1, this, [this] { Option1_Click(); });
    OnChoose(Option2, this, [this] { Option2_Click(); });
    OnChoose(Option3, this, [this] { Option3_Click(); });
    OnChoose(Option4, this, [this] { Option4_Click(); });
    onSelect(Option5, &Form2::Option5_Click);
    onSelect(Option6, &Form2::Option6_Click);
    onSelect(Option7, &Form2::Option7_Click);
    onSelect(Option8, &Form2::Option8_Click);

    // The combo boxes run their procedures on ComboBox's Click signal rather than on each index
    // change.
    connect(Combo1, &ComboBox::Click, this, &Form2::Combo1_Click);
    connect(Combo2, &ComboBox::Click, this, &Form2::Combo2_Click);
    connect(Combo3, &ComboBox::Click, this, &Form2::Combo3_Click);
    connect(Combo4, &ComboBox::Click, this, &Form2::Combo4_Click);
    connect(Command1, &QPushButton::clicked, this, &Form2::Command1_Click);
    connect(Command2, &QPushButton::clicked, this, &Form2::Command2_Click);
    connect(Command3, &QPushButton::clicked, this, &Form2::Command3_Click);
    ConnectApfMenus(mnuImport, mnuExport);

    // The light key takes both Click and MouseDown; Label4, Label6 and Label25 take only
    // MouseDown, and so are absent from the click table below.
    connect(Label1, &PanelKey::Click, this, &Form2::Label1_Click);
    connect(Label1, &PanelKey::MouseDown, this, &Form2::Label1_MouseDown);
    connect(Label4, &PanelKey::MouseDown, this, &Form2::Label4_MouseDown);
    connect(Label6, &PanelKey::MouseDown, this, &Form2::Label6_MouseDown);
    connect(Label25, &PanelKey::MouseDown, this, &Form2::Label25_MouseDown);
    // One entry per remaining panel key, pairing it with its click procedure, so each is connected
    // by the same line.
    const std::pair<PanelKey*, void (Form2::*)()> clicks[] = {
        {Label2, &Form2::Label2_Click},   {Label3, &Form2::Label3_Click},   {Label5, &Form2::Label5_Click},
        {Label8, &Form2::Label8_Click},   {Label9, &Form2::Label9_Click},   {Label10, &Form2::Label10_Click},
        {Label12, &Form2::Label12_Click}, {Label13, &Form2::Label13_Click}, {Label14, &Form2::Label14_Click},
        {Label15, &Form2::Label15_Click}, {Label16, &Form2::Label16_Click}, {Label17, &Form2::Label17_Click},
        {Label18, &Form2::Label18_Click}, {Label19, &Form2::Label19_Click}, {Label20, &Form2::Label20_Click},
        {Label21, &Form2::Label21_Click}, {Label22, &Form2::Label22_Click}, {Label23, &Form2::Label23_Click},
        {Label24, &Form2::Label24_Click}, {Label26, &Form2::Label26_Click}};
    for (const auto& [k, proc] : clicks)
        connect(k, &PanelKey::Click, this, proc);

    // The remaining menus, views, grids and keyboard are connected last, once every control they
    // use exists.
    connect(mnuExit, &QAction::triggered, this, &Form2::mnuExit_Click);
    ConventionalMenu::Connect(this, mnuUpload, mnuDownload);
    connectViews();
    connectMenus();
    connectGrids();
    TrunkedMenu::Connect(this, mnuUploadTrunk, mnuOwnloadTrunk, mnuCustom);
    connectKeyboard();
}
