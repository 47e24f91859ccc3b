// A console's compact view: a small window above all others that copies the
// console's display every 10 ms while the console is hidden (and keeps
// polling). A click on the view's own surface or a typed key closes it and
// brings the console back. Its place on the screen is kept per model in the
// settings, in twips. Each console's view lays out its own copy of the
// display and says what to copy; the rest is here.
#pragma once

#include <QPointer>
#include <QTimer>
#include <QWidget>
#include <functional>
#include <vector>

class ConsoleWindow;
class QFrame;
class QLabel;

class CompactView : public QWidget {
    Q_OBJECT
public:
    ~CompactView() override;

    // Shows the console's compact view, made by `make` unless one is open
    // already (that one is brought forward), then hides the console.
    static CompactView* Open(ConsoleWindow* console, const std::function<CompactView*()>& make);
    // The console's open compact view, or null.
    static CompactView* Find(const ConsoleWindow* console);

    // The copy, every 10 ms, running from the opening.
    QTimer Timer1;

    // Always on top, its size, then its place: as stored, by default the
    // bottom right corner of the screen, and never off every screen.
    void Form_Load();
    void Timer1_Timer();
    void Form_Click();
    void Form_KeyPress(int keyAscii);
    // Stores the place and shows the console again, unless it has closed.
    void Form_Unload();

    ConsoleWindow* console() const { return console_; }
    // The settings section of the place ("BC895", "BC245").
    QString section() const { return section_; }

    // Screen pixels per twip, as the settings' positions are converted.
    static double TwipsPerPixel();

protected:
    // inner: the size of the view's own area, without frame and title bar.
    CompactView(ConsoleWindow* console, const QString& section, const QString& caption, const QSize& inner);

    // A label of the copied display: plain text in a bold face of `px` pixels.
    static QLabel* displayLabel(QWidget* parent, const QString& name, const QString& text, int px, const QRect& at,
                                Qt::Alignment align = Qt::AlignCenter, bool mono = false);
    // A shape: a signal bar, a bank bar or a line of the frame decoration.
    static QFrame* shape(QWidget* parent, const QString& name, const QRect& at, const QString& style);

    // The copy's steps, run in the order added.
    void copyVisible(QWidget* from, QWidget* to);
    void copyCaption(QLabel* from, QLabel* to);
    void copyStep(std::function<void()> step);

    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

private:
    struct Step {
        enum Kind { Visible, Caption, Custom } kind;
        QWidget* from;
        QWidget* to;
        std::function<void()> custom;
    };
    // A click on one of the labels is the label's, not the view's.
    bool onLabel(const QPoint& at) const;

    QPointer<ConsoleWindow> console_;
    QString section_;
    std::vector<Step> steps_;
    bool pressOnSurface_ = false;
    bool unloaded_ = false;
};
