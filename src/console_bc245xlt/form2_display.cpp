// The conventional displays of the tick: the channel on display (scan and
// hold) and the search, with its list of hits.
#include "form2.h"

#include "channeldisplay.h"
#include "module1.h"
#include "searchhits.h"
#include "textrules.h"

#include <QCheckBox>
#include <QLabel>

using Module1::KeyEntry;
using Module1::Mode;
using Module1::SendCommand;

namespace {
void setIfDifferent(QLabel* label, const QString& text)
{
    if (label->text() != text)
        label->setText(text);
}
} // namespace

void Form2::ChannelCommon()
{
    Bank[10]->show();
    Search->hide();

    QString letters;
    if (Mode == QLatin1String("MD00")) {
        Scan->show();
        Hold->hide();
        letters = Mid(SendCommand(QStringLiteral("SB")), 4);
        for (int k = 0; k < 10; ++k)
            Bankltr[k]->setVisible(letters.contains(QChar('A' + k)));
    } else {
        Scan->hide();
        letters = QStringLiteral("Manual");
    }

    const QString r = SendCommand(QStringLiteral("MA"));
    if (r == QLatin1String("NG")) {
        Channel->setText(QString());
        if (!KeyEntry)
            Frequency->setText(QStringLiteral("Scanning"));
        Alpha->setText(QString());
        LO->hide();
        Trunk->hide();
        return;
    }

    const QString ch = ChannelDisplay::ChannelText(r);
    const QString f = ChannelDisplay::ChannelFrequencyText(r);
    // While a number is keyed the tag is cleared and the number left alone.
    const QString tag = KeyEntry ? QString() : ChannelDisplay::ChannelTag(*MSFlexGrid1, ch, f);
    setIfDifferent(Alpha, tag);
    if (!KeyEntry)
        Frequency->setText(f);

    // A channel text that is no number (an empty reply) counts as bank 0.
    const int bank = ChannelDisplay::BankOf(ch).value_or(0);
    const QString p = SendCommand(QStringLiteral("PC ") + QChar('A' + bank));
    Channel->setText(ChannelDisplay::WithPriorityMark(ch, p));

    if (letters == QLatin1String("Manual"))
        for (int k = 0; k < 10; ++k)
            Bankltr[k]->setVisible(k == bank);

    LO->setVisible(Mid(r, 22, 2) == QLatin1String("LN"));
    Trunk->setVisible(Mid(r, 16, 2) == QLatin1String("TN"));
}

void Form2::SearchCommon()
{
    Alpha->setText(QString());
    Scan->hide();
    Channel->setText(QString());
    const bool service = Mode == QLatin1String("MD04") || Mode == QLatin1String("MD05");
    Search->setVisible(!service);

    if (KeyEntry)
        return;

    // The hold modes show the frequency they stand on, signal or not.
    const bool held = Mode == QLatin1String("MD03") || Mode == QLatin1String("MD05");
    const bool reception = SendCommand(QStringLiteral("SQ")) == QLatin1String("+") || held;
    if (!reception) {
        Frequency->setText(QStringLiteral("Searching"));
        Module1::HitCounted = false;
        return;
    }

    Frequency->setText(ChannelDisplay::SearchFrequencyText(SendCommand(QStringLiteral("WI"))));
    const QString f = Frequency->text();
    const QString tag = ChannelDisplay::FrequencyTag(*MSFlexGrid1, f);
    if (!tag.isEmpty())
        setIfDifferent(Alpha, tag);

    // A line is this frequency's only when its frequency field is exactly
    // this frequency: one frequency's digits inside another's or inside a
    // tag no longer count it in the wrong line.
    const bool found = SearchHits::Record(List1, f, SearchHits::TagPart(Alpha->text()));
    if (chkSkip->isChecked() && found)
        SendCommand(QStringLiteral("KEY09"));
}
