/*
 * Shows a notice naming Module1::ModelName, with the wait cursor, while the consoles swap. Show
 * and Unload pair the cursor override, so it is pushed once and popped once.
 */
#include "form6.h"

#include "module1.h"

#include <QApplication>
#include <QHBoxLayout>
#include <QStyle>

Form6::Form6(QWidget* parent) : QWidget(parent, Qt::Dialog)
{
    setObjectName(QStringLiteral("Form6"));
    setWindowTitle(QStringLiteral("Switch Scanners"));
    Image1 = new QLabel(this);
    Image1->setObjectName(QStringLiteral("Image1"));
    Image1->setPixmap(style()->standardIcon(QStyle::SP_BrowserReload).pixmap(32, 32));
    Label1 = new QLabel(this);
    Label1->setObjectName(QStringLiteral("Label1"));
    Label1->setWordWrap(true);
    Label1->setMinimumWidth(260);
    Image2 = new QLabel(this);
    Image2->setObjectName(QStringLiteral("Image2"));
    Image2->setPixmap(style()->standardIcon(QStyle::SP_ComputerIcon).pixmap(32, 32));
    auto* row = new QHBoxLayout(this);
    row->addWidget(Image1);
    row->addWidget(Label1, 1);
    row->addWidget(Image2);
}

void Form6::Show()
{
    // Form_Load runs only on the first Show, so repeated calls push the wait cursor only once.
    if (!loaded_) {
        loaded_ = true;
        Form_Load();
    }
    show();
}

void Form6::Unload()
{
    Form_Unload();
    hide();
    deleteLater();
}

void Form6::Form_Load()
{
    Label1->setText(QStringLiteral("One Moment... Switching to the ") + Module1::ModelName
                    + QStringLiteral(". Please Wait"));
    QApplication::setOverrideCursor(Qt::WaitCursor);
}

void Form6::Form_Unload()
{
    // The cursor is restored only after a load, so an Unload without a Show pops no cursor it
    // never pushed.
    if (loaded_)
        QApplication::restoreOverrideCursor();
}
