// Link settings and options: COM port, baud rate, Connect, speaker mute,
// skipping found frequencies, key beep and the display colour.
#include "form4.h"

#include "combobox.h"
#include "linksettings.h"
#include "module1.h"
#include "panellabel.h"
#include "prompt.h"
#include "settings.h"
#include "storedsettings.h"

#include <QCheckBox>

// Each COM option hands its port number, 1 to 4, to the shared port selection.
void Form4::Option1_Click() { LinkSettings::SelectComPort(*this, 1); }
void Form4::Option2_Click() { LinkSettings::SelectComPort(*this, 2); }
void Form4::Option3_Click() { LinkSettings::SelectComPort(*this, 3); }
void Form4::Option4_Click() { LinkSettings::SelectComPort(*this, 4); }

void Form4::Combo4_Click()
{
    // Passes the baud box, the console name and the same entry lookup that start-up uses.
    LinkSettings::BaudRateChosen(*this, {Combo4, QStringLiteral("BC895"), &StoredSettings::Bc895BaudEntry});
}

void Form4::Command3_Click()
{
    LinkSettings::Connect(*this);
}

void Form4::Check6_Click()
{
    // Ticked sends MUN, unticked MUA.
    Module1::SendCommand(Check6->isChecked() ? QStringLiteral("MUN") : QStringLiteral("MUA"));
}

void Form4::chkSkip_Click()
{
    // Ticking sends the SRC key's KEY09 at once; unticking sends nothing.
    if (chkSkip->isChecked())
        Module1::SendCommand(QStringLiteral("KEY09"));
}

void Form4::chkKeyBeep_Click()
{
    LinkSettings::StoreKeyBeep(chkKeyBeep->isChecked());
}

// Packs red into the low byte, then green, then blue: red 255, green 128, blue 0 gives 255 + 32768
// = 33023.
long Form4::BackColor() const
{
    return backColor_.red() + 256L * backColor_.green() + 65536L * backColor_.blue();
}

void Form4::setBackColor(long bgr)
{
    // Anything beyond 24 bits, or negative, is ignored and the current colour stays.
    if (bgr < 0 || bgr > 0xFFFFFF)
        return;
    // Unpacks as BackColor packs: 33023 gives red 255, green 128, blue 0.
    backColor_ = QColor(int(bgr & 0xFF), int((bgr >> 8) & 0xFF), int((bgr >> 16) & 0xFF));
    Label1->setStyleSheet(QStringLiteral(
        "QLabel { color: #141414; background: transparent; }"
        "QLabel#Label1 { background-color: %1; border: 3px solid #0b0b0b; border-radius: 10px; }"
        "QLabel#Channel, QLabel#Frequency, QLabel#Alpha { background-color: %1; }")
                              .arg(backColor_.name()));
}

void Form4::Label1_DblClick()
{
    const QColor chosen = Prompt::ChooseColor(backColor_);
    // Black, or no colour at all (the dialog was cancelled), leaves the display.
    const long value = chosen.isValid() ? chosen.red() + 256L * chosen.green() + 65536L * chosen.blue() : 0;
    if (value > 0)
        setBackColor(value);
    // Stores the colour shown, changed or not, on every double click.
    SaveSetting(QStringLiteral("Colors"), QStringLiteral("Backcolor"), QString::number(BackColor()));
}
