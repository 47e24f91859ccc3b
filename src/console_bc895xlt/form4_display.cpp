// The channel display (scan and manual modes) and the search display with
// its hit list.
#include "form4.h"

#include "channeldisplay.h"
#include "flexgrid.h"
#include "gridlayout.h"
#include "module1.h"
#include "searchhits.h"
#include "textrules.h"

#include <QCheckBox>
#include <QLabel>
#include <QListWidget>

void Form4::ChannelCommon()
{
    Bank->setVisible(true);
    Wx->setVisible(false);
    Search->setVisible(false);

    const bool ctcssOn = Module1::SendCommand(QStringLiteral("CT")) == QLatin1String("CTN");
    CtcssStat->setVisible(ctcssOn);

    const bool scanning = Module1::Mode == QLatin1String("MD00");
    if (scanning) {
        Scan->setVisible(true);
        Hold->setVisible(false);
        const QString active = Mid(Module1::SendCommand(QStringLiteral("SB")), 4);
        for (int k = 0; k < 10; ++k)
            Bankltr[k]->setVisible(active.contains(BankLetter(k)));
    } else {
        Scan->setVisible(false);
    }

    Priority->setVisible(Module1::SendCommand(QStringLiteral("PR")) == QLatin1String("PRN"));

    const QString reply = Module1::SendCommand(QStringLiteral("MA"));
    if (reply == QLatin1String("NG")) {
        Channel->setText(QString());
        Alpha->setText(QString());
        if (!Module1::KeyEntry)
            Frequency->setText(QStringLiteral("Scanning"));
        for (QLabel* l : {Delay, LO, MHZ, CTCSS, Trunk})
            l->setVisible(false);
        return;
    }

    const QString ch = ChannelDisplay::ChannelText(reply);
    const QString f = ChannelDisplay::ChannelFrequencyText(reply);
    // While a number is keyed no row matches: the tag goes, the number stays.
    const QString tag = Module1::KeyEntry ? QString() : ChannelDisplay::ChannelTag(*MSFlexGrid1, ch, f);
    Alpha->setText(tag);
    if (!Module1::KeyEntry)
        Frequency->setText(f);

    // A channel that is no number counts as bank A, as an unset bank would.
    const int b = ChannelDisplay::BankOf(ch).value_or(0);
    const QString priority = Module1::SendCommand(QStringLiteral("PC ") + QChar('A' + b));
    Channel->setText(ChannelDisplay::WithPriorityMark(ch, priority));
    if (!scanning) {
        for (int k = 0; k < 10; ++k)
            Bankltr[k]->setVisible(k == b);
    }

    MHZ->setVisible(true);
    Delay->setVisible(Mid(reply, 19, 2) == QLatin1String("DN"));
    LO->setVisible(Mid(reply, 22, 2) == QLatin1String("LN"));
    Trunk->setVisible(Mid(reply, 16, 2) == QLatin1String("TN"));

    if (ctcssOn) {
        // A tone number outside the table, or none, leaves the caption.
        const std::optional<int> tone = ToInteger(Mid(reply, 32, 2));
        if (tone && *tone >= 0 && *tone < static_cast<int>(Module1::CtcssTone.size()))
            CTCSS->setText(Module1::CtcssTone[*tone]);
        CTCSS->setVisible(true);
    }
}

void Form4::SearchCommon(const QString& signalReply)
{
    Scan->setVisible(false);
    Channel->setText(QString());
    CTCSS->setVisible(false);
    CtcssStat->setVisible(false);
    Search->setVisible(Module1::Mode != QLatin1String("MD04") && Module1::Mode != QLatin1String("MD05"));

    if (Module1::KeyEntry)
        return;

    // The tag of the frequency shown so far, then the frequency searched now.
    Alpha->setText(ChannelDisplay::FrequencyTag(*MSFlexGrid1, Frequency->text()));
    Frequency->setText(ChannelDisplay::SearchFrequencyText(signalReply));

    const bool reception = Module1::SendCommand(QStringLiteral("SQ")) == QLatin1String("+");
    if (!reception || Module1::Mode == QLatin1String("MD12")) {
        Module1::HitCounted = false;
        return;
    }
    // During a reception the frequency and its tag are those received now.
    Frequency->setText(ChannelDisplay::SearchFrequencyText(Module1::SendCommand(QStringLiteral("SG"))));
    Alpha->setText(ChannelDisplay::FrequencyTag(*MSFlexGrid1, Frequency->text()));
    const bool listed = SearchHits::Record(List1, Frequency->text(), SearchHits::TagPart(Alpha->text()));
    if (chkSkip->isChecked() && listed)
        Module1::SendCommand(QStringLiteral("KEY09"));
}
