/*
 * CompactView is a small always-on-top window shown while its console is hidden. Open builds it
 * through a factory, places it, fills it once, shows it and starts its 10 ms timer, then hides the
 * console. Each tick replays steps_, copying hidden state and label texts from the console's
 * controls and running custom steps. A click on the surface off any label, or any typed character,
 * closes it. Closing saves the position once and shows the console again.
 */
#include "compactview.h"

#include "consolewindow.h"
#include "settings.h"
#include "viewposition.h"

#include <QApplication>
#include <QCloseEvent>
#include <QFrame>
#include <QKeyEvent>
#include <QLabel>
#include <QMouseEvent>
#include <QScreen>

namespace {
// What the frame and title bar add to the view's own area.
constexpr QSize kFrame(6, 25);

QList<QRect> screenAreas()
{
    // The primary screen goes first, so Form_Load takes it as home; the other screens follow in
    // Qt's order.
    QList<QRect> areas;
    QScreen* primary = QGuiApplication::primaryScreen();
    if (primary)
        areas << primary->availableGeometry();
    for (QScreen* s : QGuiApplication::screens())
        if (s != primary)
            areas << s->availableGeometry();
    return areas;
}
} // namespace

CompactView::CompactView(ConsoleWindow* console, const QString& section, const QString& caption, const QSize& inner)
    : QWidget(nullptr, Qt::Window), console_(console), section_(section)
{
    setAttribute(Qt::WA_DeleteOnClose);
    setWindowTitle(caption);
    setFixedSize(inner);
    setFocusPolicy(Qt::StrongFocus);
    Timer1.setInterval(10);
    connect(&Timer1, &QTimer::timeout, this, &CompactView::Timer1_Timer);
    // A console that goes (a model swap) is not brought back: the view closes.
    if (console)
        connect(console, &QObject::destroyed, this, [this] {
            // Cleared before close() so that Form_Unload does not show a console being destroyed.
            console_ = nullptr;
            close();
        });
}

CompactView::~CompactView() = default;

CompactView* CompactView::Find(const ConsoleWindow* console)
{
    // Only a visible view is reused; one not yet shown or already hidden does not count.
    for (QWidget* w : QApplication::topLevelWidgets())
        if (auto* v = qobject_cast<CompactView*>(w); v && v->isVisible() && v->console() == console)
            return v;
    return nullptr;
}

CompactView* CompactView::Open(ConsoleWindow* console, const std::function<CompactView*()>& make)
{
    CompactView* view = Find(console);
    // An open view is only raised; the console is hidden in both cases.
    if (!view) {
        view = make();
        view->Form_Load();
        view->Timer1_Timer();   // the display as it stands, not the design texts
        view->show();
        view->Timer1.start();
    }
    view->raise();
    view->activateWindow();
    view->setFocus();
    console->hide();
    return view;
}

double CompactView::TwipsPerPixel()
{
    const QScreen* s = QGuiApplication::primaryScreen();
    const double dpi = s ? s->logicalDotsPerInchX() : 0;
    // At 96 dpi this gives 15 twips per pixel, at 144 dpi 10. With no screen or no dpi, 96 is
    // used.
    return 1440.0 / (dpi > 0 ? dpi : 96.0);
}

void CompactView::Form_Load()
{
    setWindowFlag(Qt::WindowStaysOnTopHint, true);

    // By default the window sits at the bottom-right of home. With an inner size of 300 by 100,
    // outer is 306 by 125, and on a home area 1920 wide left is 1920 - 306 = 1614.
    const QSize outer = size() + kFrame;
    const QList<QRect> screens = screenAreas();
    const QRect home = screens.isEmpty() ? QRect(0, 0, outer.width(), outer.height()) : screens.first();
    const double tpp = TwipsPerPixel();
    // A stored edge that is no number leaves that edge at 0.
    const int left = StoredEdge(section_, QStringLiteral("QVLeft"), home.right() + 1 - outer.width(), tpp);
    const int top = StoredEdge(section_, QStringLiteral("QVTop"), home.bottom() + 1 - outer.height(), tpp);
    move(BroughtOnScreen(QRect(QPoint(left, top), outer), screens));
}

QLabel* CompactView::displayLabel(QWidget* parent, const QString& name, const QString& text, int px, const QRect& at,
                                  Qt::Alignment align, bool mono)
{
    auto* l = new QLabel(text, parent);
    l->setObjectName(name);
    QFont f(mono ? QStringLiteral("DejaVu Sans Mono") : QStringLiteral("DejaVu Sans"));
    f.setPixelSize(px);
    f.setBold(true);
    l->setFont(f);
    l->setGeometry(at);
    l->setAlignment(align);
    l->setTextFormat(Qt::PlainText);   // the scanner's texts are shown as they are
    return l;
}

QFrame* CompactView::shape(QWidget* parent, const QString& name, const QRect& at, const QString& style)
{
    auto* s = new QFrame(parent);
    s->setObjectName(name);
    s->setGeometry(at);
    s->setStyleSheet(style);
    return s;
}

void CompactView::copyVisible(QWidget* from, QWidget* to)
{
    // Steps are only recorded here; each tick applies them in the order they were added.
    steps_.push_back({Step::Visible, from, to, {}});
}

void CompactView::copyCaption(QLabel* from, QLabel* to)
{
    steps_.push_back({Step::Caption, from, to, {}});
}

void CompactView::copyStep(std::function<void()> step)
{
    steps_.push_back({Step::Custom, nullptr, nullptr, std::move(step)});
}

void CompactView::Timer1_Timer()
{
    // The console may be unloaded without being destroyed yet, so both cases close the view.
    if (!console_ || console_->isUnloaded()) {
        close();
        return;
    }
    // The console is hidden: what counts is whether each control is shown
    // on it, not whether it can be seen. Only what changed is written.
    for (const Step& s : steps_) {
        switch (s.kind) {
        case Step::Visible:
            // Both sides are compared with isHidden, because the console itself is hidden and
            // isVisible would read false for all its controls.
            if (s.to->isHidden() != s.from->isHidden())
                s.to->setVisible(!s.from->isHidden());
            break;
        case Step::Caption: {
            auto* from = static_cast<QLabel*>(s.from);
            auto* to = static_cast<QLabel*>(s.to);
            if (to->text() != from->text())
                to->setText(from->text());
            break;
        }
        case Step::Custom:
            s.custom();
            break;
        }
    }
}

bool CompactView::onLabel(const QPoint& at) const
{
    // Walks up from the widget under the point to the view; a label anywhere on that path counts.
    for (const QWidget* w = childAt(at); w && w != this; w = w->parentWidget())
        if (qobject_cast<const QLabel*>(w))
            return true;
    return false;
}

void CompactView::mousePressEvent(QMouseEvent* event)
{
    pressOnSurface_ = !onLabel(event->position().toPoint());
    event->accept();
}

void CompactView::mouseReleaseEvent(QMouseEvent* event)
{
    event->accept();
    // A click needs the press off the labels and the release inside the view. The flag is cleared
    // on every release, so each click needs its own press.
    const bool click = pressOnSurface_ && rect().contains(event->position().toPoint());
    pressOnSurface_ = false;
    if (click)
        Form_Click();
}

void CompactView::keyPressEvent(QKeyEvent* event)
{
    // Keys that type nothing, such as arrows or Shift, go to QWidget; any other key passes its
    // first character.
    if (event->text().isEmpty()) {
        QWidget::keyPressEvent(event);
        return;
    }
    Form_KeyPress(event->text().at(0).unicode());
}

void CompactView::Form_Click()
{
    close();
}

void CompactView::Form_KeyPress(int keyAscii)
{
    Q_UNUSED(keyAscii);
    close();
}

void CompactView::closeEvent(QCloseEvent* event)
{
    Timer1.stop();
    // close() can reach here more than once (from a tick and from the destroyed handler), so the
    // position is saved only the first time.
    if (!unloaded_) {
        unloaded_ = true;
        Form_Unload();
    }
    event->accept();
}

void CompactView::Form_Unload()
{
    const double tpp = TwipsPerPixel();
    // Stored in twips with the same factor Form_Load reads it with, so the place survives a dpi
    // change.
    SaveSetting(section_, QStringLiteral("QVLeft"), TwipsText(pos().x(), tpp));
    SaveSetting(section_, QStringLiteral("QVTop"), TwipsText(pos().y(), tpp));
    // The console is brought back only if it still exists and is not unloaded.
    if (console_ && !console_->isUnloaded()) {
        console_->show();
        console_->raise();
        console_->activateWindow();
    }
}
