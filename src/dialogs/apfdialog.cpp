/*
 * Builds the window that the APF import and export share: a digits-only start box sits above a
 * tick list and a 2×2 button grid, and the action button starts disabled. OpenFor creates the
 * window through DialogHost, which returns an already visible window of that name instead. Only a
 * newly made window runs the subclass's Form_Load before it shows. ChooseFile keeps the last
 * chosen name in CommonDialog1, and setFileCaption widens the window so the title can hold the
 * caption followed by the path.
 */
#include "apfdialog.h"

#include "checklist.h"
#include "consolewindow.h"
#include "dialogs/dialoghost.h"
#include "module1.h"
#include "prompt.h"

#include <QApplication>
#include <QDir>
#include <QFontMetrics>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScreen>
#include <QVBoxLayout>

namespace {
// The window's design size; it grows from there for a larger font or a
// longer caption.
constexpr QSize kDesignSize(420, 500);
} // namespace

ApfDialog::ApfDialog(const QString& caption, const QString& startLabel, const QString& action, QWidget* parent)
    : QDialog(parent)
{
    setWindowTitle(caption);

    Label1 = new QLabel(startLabel, this);
    Label1->setObjectName(QStringLiteral("Label1"));
    Text1 = new QLineEdit(QStringLiteral("1"), this);
    Text1->setObjectName(QStringLiteral("Text1"));
    // The box is wide enough for six zero digits plus 24 pixels.
    Text1->setFixedWidth(Text1->fontMetrics().horizontalAdvance(QStringLiteral("000000")) + 24);
    // Without this filter, typed characters would never reach Text1_KeyPress.
    Text1->installEventFilter(this);

    List1 = new CheckList(this);
    List1->setObjectName(QStringLiteral("List1"));

    auto button = [this](const QString& text, const char* name) {
        auto* b = new QPushButton(text, this);
        b->setObjectName(QString::fromLatin1(name));
        return b;
    };
    Command1 = button(QStringLiteral("Open APF File"), "Command1");
    Command2 = button(QStringLiteral("Select All"), "Command2");
    Command3 = button(action, "Command3");
    Command4 = button(QStringLiteral("Cancel"), "Command4");
    Command3->setEnabled(false);

    auto* start = new QHBoxLayout;
    start->addWidget(Label1);
    start->addWidget(Text1);
    start->addStretch();
    auto* buttons = new QGridLayout;
    buttons->addWidget(Command1, 0, 0);
    buttons->addWidget(Command2, 0, 1);
    buttons->addWidget(Command3, 1, 0);
    buttons->addWidget(Command4, 1, 1);
    body_ = new QVBoxLayout(this);
    body_->addLayout(start);
    body_->addWidget(List1, 1);
    body_->addLayout(buttons);
    // The window opens at the design size, or larger where the layout's minimum needs more.
    resize(kDesignSize.expandedTo(minimumSizeHint()));

    connect(Command2, &QPushButton::clicked, this, &ApfDialog::Command2_Click);
    connect(Command4, &QPushButton::clicked, this, &ApfDialog::Command4_Click);
}

ApfDialog* ApfDialog::OpenFor(const QString& name, ApfDialog* (*make)(QWidget* parent))
{
    ConsoleWindow* console = Module1::ActiveConsole();
    if (!console)
        return nullptr;
    // When a window of this name is visible, Show returns it without calling this lambda, so
    // Form_Load runs only for a new window.
    return qobject_cast<ApfDialog*>(DialogHost::Show(console, name, [make](QWidget* parent) {
        ApfDialog* dialog = make(parent);
        dialog->Form_Load();
        return dialog;
    }));
}

void ApfDialog::Command2_Click()
{
    List1->setAllSelected(true);
    List1->setListIndex(0);
}

void ApfDialog::Command4_Click()
{
    close();
}

void ApfDialog::Text1_KeyPress(int& keyAscii)
{
    // Code 8 is Backspace.
    if ((keyAscii >= '0' && keyAscii <= '9') || keyAscii == 8)
        return;
    Prompt::Beep();
    keyAscii = 0;
}

bool ApfDialog::ChooseFile()
{
    const QString name = Prompt::FileOpenName(QStringLiteral("Select APF File"), QStringLiteral("APF Files (*.apf)"),
                                              CommonDialog1.FileName);
    // A cancelled file dialog returns an empty name, which leaves the previous choice in place.
    // The result is then true whenever some file was chosen earlier.
    if (!name.isEmpty())
        CommonDialog1.FileName = name;
    return !CommonDialog1.FileName.isEmpty();
}

QFont ApfDialog::CaptionFont()
{
    QFont font = QApplication::font();
    font.setBold(true);
    return font;
}

int ApfDialog::captionRoom() const
{
    // The window's icon on the left, its three buttons on the right.
    return width() - kTitleBarControls;
}

void ApfDialog::setFileCaption(const QString& caption, const QString& path)
{
    // The window widens, up to the screen's width, until the title bar shows
    // the whole path; beyond that the path is shortened in its middle.
    const QFontMetrics fm(CaptionFont());
    const QString file = QDir::toNativeSeparators(path);
    // The width is capped at 1366 even on a wider screen, and lowered further to the screen's
    // available width.
    int widest = 1366;
    if (const QScreen* s = screen())
        widest = qMin(widest, s->availableGeometry().width());
    const int least = kDesignSize.expandedTo(minimumSizeHint()).width();
    const int whole = fm.horizontalAdvance(caption) + fm.horizontalAdvance(file) + 2;   // a pixel for rounding
    // For example, a caption 200 pixels wide and a path 500 wide give whole = 702, so the wanted
    // width is 822. That stands unless it falls below the least width or above the cap.
    const int wanted = qMax(least, qMin(widest, whole + kTitleBarControls));
    if (wanted != width()) {
        resize(wanted, height());
        DialogHost::KeepOnScreen(this);
    }
    // The path gets the caption room less the caption's width, never below 0. At width 822 that
    // leaves 822 − 120 − 200 = 502 pixels, so a 500-pixel path shows whole.
    setWindowTitle(caption
                   + fm.elidedText(file, Qt::ElideMiddle, qMax(captionRoom() - fm.horizontalAdvance(caption), 0)));
}

bool ApfDialog::eventFilter(QObject* watched, QEvent* event)
{
    // Characters typed into the start channel box pass its filter first;
    // keys without a character (arrows, Delete) are not filtered.
    if (watched == Text1 && event->type() == QEvent::KeyPress) {
        auto* key = static_cast<QKeyEvent*>(event);
        const QString text = key->text();
        // Backspace goes to the line edit untouched, without passing through Text1_KeyPress.
        if (key->key() == Qt::Key_Backspace)
            return false;
        if (text.size() == 1 && key->key() != Qt::Key_Delete) {
            int keyAscii = text.at(0).unicode();
            Text1_KeyPress(keyAscii);
            // Returning true swallows the key; this happens only when Text1_KeyPress cleared
            // keyAscii.
            return keyAscii == 0;
        }
    }
    return QDialog::eventFilter(watched, event);
}
