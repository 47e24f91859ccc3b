#include "savedsearches.h"

#include "consolewindow.h"
#include "eventhooks.h"
#include "files/searchfile.h"
#include "module1.h"
#include "prompt.h"
#include "searchlimits.h"
#include "searchlist.h"
#include "textrules.h"

#include <QApplication>
#include <QCursor>
#include <QDir>
#include <QFontMetrics>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QPushButton>
#include <QTimer>

#include <functional>

namespace {

const QString kFileError = QStringLiteral("File Error Encountered");
const QString kInvalidLimits = QStringLiteral("Invalid Search Limits");

// Why the scanner cannot take a saved search's limits, or "" when it can.
QString unsendableLimits(const SavedSearch& r)
{
    QStringList out;
    if (!WithinSearchRange(r.lower))
        out << QStringLiteral("its lower limit of %1 MHz").arg(FormatSearchLimit(r.lower));
    if (!WithinSearchRange(r.upper))
        out << QStringLiteral("its upper limit of %1 MHz").arg(FormatSearchLimit(r.upper));
    if (out.isEmpty())
        return QString();
    return QStringLiteral("The search \"%1\" cannot be run: %2 %3 outside the scanner's search range of 29 to "
                          "956 MHz. Delete it and save it again with limits in that range.")
        .arg(r.name, out.join(QStringLiteral(" and ")),
             out.size() > 1 ? QStringLiteral("are") : QStringLiteral("is"));
}

// A name as the pop-up menu and the delete question show it: a long one
// shortened in its middle to kShownNameWidth pixels of `font`, so that both
// stay within the screen and keep both ends of the name, and what follows it.
QString shownName(const QString& name, const QFont& font)
{
    return QFontMetrics(font).elidedText(name, Qt::ElideMiddle, SavedSearches::kShownNameWidth);
}

QString shownPath()
{
    return QDir::toNativeSeparators(SearchListPath());
}

// The file read, or none after telling the user why it could not be (also
// when it is missing), and what follows from that (`outcome`: "the list of
// saved searches starts empty").
std::optional<SearchListFile> readFile(const QString& outcome)
{
    if (!SearchListPresent())
        return std::nullopt;
    QString error;
    std::optional<SearchListFile> file = ReadSearchListFile(SearchListPath(), &error);
    if (!file)
        Prompt::MsgBox(QStringLiteral("%1 could not be read (%2); %3.").arg(shownPath(), error, outcome),
                       Prompt::OKOnly, Prompt::Exclamation, kFileError);
    return file;
}

// Writes the file; when it cannot be, says why, and when it is only too
// large for the search list, what makes room (`wayOut`, if there is one).
bool writeFile(const SearchListFile& file, const std::function<QString()>& wayOut = {})
{
    QString error;
    bool tooLarge = false;
    if (WriteSearchListFile(SearchListPath(), file, &error, &tooLarge))
        return true;
    QString text = QStringLiteral("An error occurred while saving the file: %1: %2").arg(shownPath(), error);
    if (tooLarge && wayOut)
        text += QStringLiteral(". ") + wayOut();
    Prompt::MsgBox(text, Prompt::OKOnly, Prompt::Exclamation, kFileError);
    return false;
}

// What makes room for a new search that the list cannot hold: fewer
// searches always; a shorter name only while one of a single character
// would still fit.
QString roomForNewSearch(const SearchListFile& withIt, const QString& name)
{
    const qint64 over = withIt.text().size() - kSearchListMaxBytes;
    const QString deleteSome =
        QStringLiteral("Please delete saved searches you no longer need (right-click one in the list and choose Delete Search)");
    if (name.toUtf8().size() - 1 >= over)
        return deleteSome + QStringLiteral(", or save this one under a shorter name.");
    return deleteSome + QStringLiteral(", then save this one again.");
}

} // namespace

SavedSearches::SavedSearches(const Controls& controls, const Rules& rules)
    : QObject(controls.console), c_(controls), rules_(rules)
{
    search_ = c_.menu->addAction(QStringLiteral("&Search "));
    search_->setObjectName(QStringLiteral("mnuSLSearch"));
    delete_ = c_.menu->addAction(QStringLiteral("&Delete Search"));
    delete_->setObjectName(QStringLiteral("mnuSLDelete"));
    connect(search_, &QAction::triggered, this, &SavedSearches::Run);
    connect(delete_, &QAction::triggered, this, &SavedSearches::Delete);

    connect(c_.save, &QPushButton::clicked, this, &SavedSearches::SaveSearchAs);
    connect(c_.list, &QListWidget::itemDoubleClicked, this, &SavedSearches::Run);
    // The right button takes the name under the mouse before the menu names it.
    EventHooks::OnMouseDown(c_.list->viewport(), [this](int button, QPoint pos) {
        if (button != 2)
            return false;
        if (QListWidgetItem* item = c_.list->itemAt(pos))
            c_.list->setCurrentItem(item);
        PopUp(button);
        return true;
    });
    EventHooks::OnKeyPress(c_.keyForwarder, [this](int& keyAscii) {
        int copy = keyAscii;
        c_.console->SSTab1_KeyPress(copy);
    });
    for (QLineEdit* box : {c_.lower, c_.upper}) {
        EventHooks::OnGotFocus(box, [this, box] {
            LimitGotFocus(box);
            // A click that gave the focus places the cursor after this; select again once it has.
            QTimer::singleShot(0, box, [this, box] { LimitGotFocus(box); });
        });
        EventHooks::OnKeyPress(box, [this, box](int& keyAscii) { LimitKeyPress(box, keyAscii); });
    }
}

int SavedSearches::selectedPosition() const
{
    const QListWidgetItem* item = c_.list->currentItem();
    return item && item->isSelected() ? c_.list->row(item) : -1;
}

void SavedSearches::remember(const SavedSearch& record)
{
    Module1::SearchIndex = record.index;
    Module1::SearchLower = record.lower;
    Module1::SearchUpper = record.upper;
    Module1::SearchName = record.name;
}

void SavedSearches::refillFrom(const QList<SavedSearch>& records)
{
    c_.list->clear();
    for (const SavedSearch& r : records)
        c_.list->addItem(r.name);
    if (!records.isEmpty())
        remember(records.last());
}

void SavedSearches::FillList()
{
    if (const std::optional<SearchListFile> file = readFile(QStringLiteral("the list of saved searches starts empty")))
        refillFrom(file->records());
}

void SavedSearches::refillAfterChange()
{
    // The list shows what the file holds, also after a failed write.
    if (const std::optional<SearchListFile> now = ReadSearchListFile(SearchListPath(), nullptr))
        refillFrom(now->records());
}

void SavedSearches::SaveSearchAs()
{
    const QString name = Prompt::InputBox(QStringLiteral("Enter the name for this search:"), QStringLiteral("Kelmora"));
    if (name.isEmpty())
        return;
    // The file has no escaping: such a name would break its line.
    if (!StorableSearchName(name)) {
        Prompt::MsgBox(QStringLiteral("A search name cannot hold a double quote or a control character. "
                                      "Please choose another name."),
                       Prompt::OKOnly, Prompt::Exclamation, QStringLiteral("Invalid Search Name"));
        return;
    }
    std::optional<SearchListFile> file = readFile(QStringLiteral("the search was not saved"));
    if (!file)
        return;

    if (rules_.maxSearches > 0 && file->recordCount() >= rules_.maxSearches) {
        Prompt::MsgBox(QStringLiteral("You may only have up to %1 Custom Searches Saved.").arg(rules_.maxSearches),
                       Prompt::OKOnly, Prompt::Exclamation, QStringLiteral("Maximum Saved Searches Exceeded"));
        refillFrom(file->records());
        return;
    }

    const std::optional<double> lower = ToNumber(c_.lower->text());
    const std::optional<double> upper = ToNumber(c_.upper->text());
    if (!lower || !upper) {
        Prompt::Beep();
        Prompt::MsgBox(QStringLiteral("The Lower Limit and the Upper Limit must be numbers in MHz. "
                                      "Please correct them and save the search again."),
                       Prompt::OKOnly, Prompt::Exclamation, kInvalidLimits);
        return;
    }

    SavedSearch record;
    record.index = file->recordCount();
    record.lower = RoundSearchLimit(*lower);
    record.upper = RoundSearchLimit(*upper);
    record.name = name;
    file->append(record);
    if (writeFile(*file, [&] { return roomForNewSearch(*file, name); }))
        remember(record);
    refillAfterChange();
}

void SavedSearches::Run()
{
    Module1::SendCommand(QStringLiteral("KEY00"));
    c_.console->mode->setText(Module1::SendCommand(QStringLiteral("MD")));

    const int position = selectedPosition();
    if (const std::optional<SearchListFile> file = readFile(QStringLiteral("the search's limits were not sent"))) {
        const QList<SavedSearch> records = file->records();
        if (position >= 0 && position < records.size()) {
            const SavedSearch& r = records[position];
            remember(r);
            // A search the scanner cannot take is not half sent: the user
            // learns why, and is not asked to start a search that was not set.
            if (const QString why = unsendableLimits(r); !why.isEmpty()) {
                Prompt::MsgBox(why, Prompt::OKOnly, Prompt::Exclamation, kInvalidLimits);
                return;
            }
            c_.lower->setText(FormatSearchLimit(r.lower));
            c_.upper->setText(FormatSearchLimit(r.upper));
            Module1::SendCommand(SearchLimitCommand(QStringLiteral("LL"), r.lower));
            Module1::SendCommand(SearchLimitCommand(QStringLiteral("LU"), r.upper));
        }
    }

    if (Prompt::MsgBox(QStringLiteral("Start searching now?"), Prompt::YesNo, Prompt::Question,
                       QStringLiteral("Confirm Search")) == Prompt::Yes)
        Module1::SendCommand(QStringLiteral("KEY09"));
    else if (rules_.scanOnNo)
        Module1::SendCommand(QStringLiteral("KEY00"));
}

void SavedSearches::PopUp(int button)
{
    if (button != 2)
        return;
    const int position = selectedPosition();
    if (position < 0) {
        Prompt::Beep();
        return;
    }
    QString name = shownName(c_.list->item(position)->text(), c_.menu->font());
    search_->setText(QStringLiteral("&Search ") + name.replace(QLatin1Char('&'), QStringLiteral("&&")));
    c_.menu->setDefaultAction(search_);
    c_.menu->popup(QCursor::pos());
}

void SavedSearches::Delete()
{
    const int position = selectedPosition();
    if (position < 0)
        return;
    const QString name = c_.list->item(position)->text();
    if (Prompt::MsgBox(QStringLiteral("Delete search: ") + shownName(name, QApplication::font("QMessageBox"))
                           + QLatin1Char('?'),
                       Prompt::YesNo, Prompt::Question, QStringLiteral("Confirm Delete")) != Prompt::Yes)
        return;
    std::optional<SearchListFile> file = readFile(QStringLiteral("nothing was deleted"));
    if (!file)
        return;
    // Only the chosen record goes, and only while the file still holds it
    // where the list shows it.
    const QList<SavedSearch> records = file->records();
    if (position < records.size() && records[position].name == name) {
        file->removeRecord(position);
        writeFile(*file);
    } else {
        Prompt::Beep();
    }
    refillAfterChange();
}

void SavedSearches::LimitGotFocus(QLineEdit* box)
{
    box->setSelection(0, static_cast<int>(box->text().size()));
}

void SavedSearches::LimitKeyPress(QLineEdit* box, int& keyAscii)
{
    const bool lowerBox = box == c_.lower;
    ::LimitKeyPress(box, lowerBox, lowerBox ? static_cast<QWidget*>(c_.upper) : c_.save, keyAscii);
}
