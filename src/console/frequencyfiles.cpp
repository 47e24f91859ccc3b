#include "frequencyfiles.h"

#include "consolewindow.h"
#include "flexgrid.h"
#include "gridediting.h"
#include "gridlayout.h"
#include "module1.h"
#include "prompt.h"
#include "settings.h"

#include "files/fileaccess.h"

#include <QDir>
#include <QFileInfo>

namespace FrequencyFiles {

using FrequencyFile::Image;

const QString kFilter = QStringLiteral("Kelmora Frequency Files(*.kff)");

namespace {

void setCaption(const Console& c, const QString& path)
{
    c.window->setWindowTitle(QStringLiteral("Kelmora - ") + path);
}

// Two names of one file on disk. (QFileInfo alone takes any two missing
// files for the same.)
bool sameFile(const QString& a, const QString& b)
{
    return a == b || (QFileInfo::exists(a) && QFileInfo::exists(b) && QFileInfo(a) == QFileInfo(b));
}

bool isUnread(const QString& path)
{
    for (const QString& unread : std::as_const(Module1::UnreadFrequencyFiles))
        if (sameFile(unread, path))
            return true;
    return false;
}

// A file that is there but could not be read whole: whatever it holds
// beyond what reached the grids is lost if a save replaces it unasked.
void noteUnread(const QString& path)
{
    if (!isUnread(path))
        Module1::UnreadFrequencyFiles.append(path);
}

// Read whole or written: nothing of it is lost by a save any more.
void noteWhole(const QString& path)
{
    Module1::UnreadFrequencyFiles.removeIf([&](const QString& unread) { return sameFile(unread, path); });
}

// The caption and the setting name a file only once it is written or read
// whole; the grids then hold that file.
void remember(const Console& c, const QString& path)
{
    setCaption(c, path);
    SaveSetting(c.section, QStringLiteral("LastFreqFile"), path);
    c.window->gridsFile = path;
    noteWhole(path);
}

// The grids no longer stand for the file the load could not read whole:
// other contents replaced them, or they were written over it.
void forgetDamagedFile(const Console& c)
{
    c.window->damagedFile.clear();
    c.window->damagedFileReadInPart = false;
    c.window->ShowNote(ConsoleWindow::Note::File, QString());
}

// The file the load could not read whole.
bool isDamagedFile(const Console& c, const QString& path)
{
    return !c.window->damagedFile.isEmpty() && sameFile(path, c.window->damagedFile);
}

QString shown(const QString& path)
{
    return QDir::toNativeSeparators(path);
}

bool confirmOverwrite(const QString& question)
{
    return Prompt::MsgBox(question, Prompt::YesNo, Prompt::Question, QStringLiteral("Confirm Overwrite")) == Prompt::Yes;
}

void fileError(const QString& doing, const QString& path, const QString& reason)
{
    Prompt::MsgBox(QStringLiteral("An error occurred while %1 the file: %2: %3").arg(doing, shown(path), reason),
                   Prompt::OKOnly, Prompt::Exclamation, QStringLiteral("File Error Encountered"));
}

// Why bytes that hold no whole memory cannot be read: the first line that is
// no record, as the load's note names it.
QString firstBadLine(const QByteArray& bytes)
{
    const FrequencyFile::Partial partial = FrequencyFile::Salvage(bytes);
    return partial.reason.isEmpty() ? QStringLiteral("the file holds no whole memory") : partial.reason;
}

// After an Open that loaded nothing: what the grids still hold, in words
// that name the file they come from when there is one. Unsaved changes are
// whatever set the flag: edits, a download, an import.
QString nothingLoaded(const Console& c)
{
    const ConsoleWindow& w = *c.window;
    QString held;
    if (!w.gridsFile.isEmpty())
        held = shown(w.gridsFile);
    else if (!w.damagedFile.isEmpty() && w.damagedFileReadInPart)
        held = QStringLiteral("what could be read of ") + shown(w.damagedFile);
    const bool changed = Module1::ScanlistDirty;
    if (!held.isEmpty() && changed)
        return QStringLiteral("Nothing was loaded; the grids still hold %1 with the changes made since, which are not "
                              "saved yet.")
            .arg(held);
    if (!held.isEmpty())
        return QStringLiteral("Nothing was loaded; the grids still show %1.").arg(held);
    // No file, or none of it could be read: what the user put there since
    // the console opened, or nothing.
    if (changed)
        return QStringLiteral("Nothing was loaded; the grids still hold your changes, which are not saved in any file yet.");
    return QStringLiteral("Nothing was loaded; the grids are still empty.");
}

// A name from the open form of the file dialog (which also takes a name
// that does not exist yet); empty when the user cancelled.
QString chooseToOpen(const Console& c, const QString& title)
{
    const QString path = Prompt::FileOpenName(title, kFilter, *c.dialogFileName);
    if (!path.isEmpty())
        *c.dialogFileName = path;
    return path;
}

} // namespace

Image ImageOf(const MSFlexGrid& channels, const MSFlexGrid& talkgroups)
{
    Image image;
    for (int r = 1; r <= FrequencyFile::kChannels; ++r)
        for (int col = 0; col < FrequencyFile::kChannelFields; ++col)
            image.channel(r, col) = channels.TextMatrix(r, col);
    for (int r = 1; r <= FrequencyFile::kTalkgroups; ++r)
        for (int col = 0; col < FrequencyFile::kTalkgroupFields; ++col)
            image.talkgroup(r, col) = talkgroups.TextMatrix(r, col);
    return image;
}

void Apply(const Image& image, MSFlexGrid& channels, MSFlexGrid& talkgroups)
{
    for (int r = 1; r <= FrequencyFile::kChannels; ++r)
        for (int col = 0; col < FrequencyFile::kChannelFields; ++col)
            channels.setTextMatrix(r, col, image.channel(r, col));
    for (int r = 1; r <= FrequencyFile::kTalkgroups; ++r)
        for (int col = 0; col < FrequencyFile::kTalkgroupFields; ++col)
            talkgroups.setTextMatrix(r, col, image.talkgroup(r, col));
}

void LoadLast(const Console& c, const QString& path)
{
    if (path.isEmpty()) {
        c.window->setWindowTitle(QStringLiteral("Kelmora - Untitled"));
        return;
    }
    MSFlexGrid& channels = *c.window->MSFlexGrid1;
    MSFlexGrid& talkgroups = *c.window->MSFlexGrid2;
    // A damaged file gives what it holds up to its first unreadable record;
    // the user is told, and asked before that file is saved over, since what
    // was not read would be lost. A missing file holds nothing to lose.
    QString why;
    int records = 0;
    FileAccess::Failure failure;
    if (const std::optional<QByteArray> bytes = FileAccess::ReadWhole(path, FileAccess::Kind::FrequencyFile, &failure)) {
        if (const std::optional<Image> image = FrequencyFile::Parse(*bytes)) {
            Apply(*image, channels, talkgroups);
            c.window->gridsFile = path;
            noteWhole(path);
        } else {
            const FrequencyFile::Partial partial = FrequencyFile::Salvage(*bytes);
            Apply(partial.image, channels, talkgroups);
            why = partial.reason;
            records = partial.records;
        }
    } else if (failure.why != FileAccess::Failure::Missing) {
        why = failure.text;
    }
    if (!why.isEmpty()) {
        noteUnread(path);
        c.window->damagedFile = path;
        c.window->damagedFileReadInPart = records > 0;
        c.window->ShowNote(ConsoleWindow::Note::File,
                           records > 0
                               ? QStringLiteral("%1 was read only in part (%2); the rest of the memory is left empty.")
                                     .arg(shown(path), why)
                               : QStringLiteral("%1 could not be read (%2); nothing was loaded.").arg(shown(path), why),
                           shown(path));
    }
    for (MSFlexGrid* g : {&channels, &talkgroups}) {
        g->setRow(1);
        g->setCol(1);
    }
    setCaption(c, path);
}

void New(const Console& c)
{
    if (GridEditing::GridsBusy() || !c.window->SaveChangesQuestion(true))
        return;
    const QString path = chooseToOpen(c, QStringLiteral("New Frequency File"));
    if (path.isEmpty())
        return;
    if (QFileInfo::exists(path) && !confirmOverwrite(QStringLiteral("File exists. Overwrite it?")))
        return;

    // An empty memory under the grids' own labels: no frequency, no flags
    // but the lockout, no tone, no tag; no talkgroups. It reaches the grids
    // only once the file holds it, so a failed write changes nothing.
    MSFlexGrid& channels = *c.window->MSFlexGrid1;
    MSFlexGrid& talkgroups = *c.window->MSFlexGrid2;
    Image image = ImageOf(channels, talkgroups);
    static const char* const emptyChannel[] = {"0.0000", " ", " ", "X", " ", "", ""};
    for (int r = 1; r <= FrequencyFile::kChannels; ++r)
        for (int col = ChCol_Frequency; col <= ChCol_Alpha; ++col)
            image.channel(r, col) = QString::fromLatin1(emptyChannel[col - ChCol_Frequency]);
    for (int r = 1; r <= FrequencyFile::kTalkgroups; ++r)
        for (int col = TgCol_Id; col <= TgCol_Priority; ++col)
            image.talkgroup(r, col).clear();

    QString error;
    if (!FrequencyFile::Write(path, image, &error)) {
        fileError(QStringLiteral("saving"), path, error);
        return;
    }
    Apply(image, channels, talkgroups);
    remember(c, path);
    forgetDamagedFile(c);
}

void Open(const Console& c)
{
    if (GridEditing::GridsBusy() || !c.window->SaveChangesQuestion(true))
        return;
    const QString path = chooseToOpen(c, QStringLiteral("Open Frequency File"));
    if (path.isEmpty())
        return;
    // The whole file is read before any cell changes: a short or damaged
    // file leaves the grids as they were.
    FileAccess::Failure failure;
    const std::optional<QByteArray> bytes = FileAccess::ReadWhole(path, FileAccess::Kind::FrequencyFile, &failure);
    if (!bytes) {
        if (failure.why != FileAccess::Failure::Missing)
            noteUnread(path);
        fileError(QStringLiteral("reading"), path, failure.text + QStringLiteral(". ") + nothingLoaded(c));
        return;
    }
    const std::optional<Image> image = FrequencyFile::Parse(*bytes);
    if (!image) {
        noteUnread(path);
        fileError(QStringLiteral("reading"), path, firstBadLine(*bytes) + QStringLiteral(". ") + nothingLoaded(c));
        return;
    }
    MSFlexGrid& channels = *c.window->MSFlexGrid1;
    MSFlexGrid& talkgroups = *c.window->MSFlexGrid2;
    Apply(*image, channels, talkgroups);
    remember(c, path);
    forgetDamagedFile(c);
    // An edit under way belongs to the old contents.
    Module1::CellEditing = false;
    for (MSFlexGrid* g : {&channels, &talkgroups}) {
        g->setRow(1);
        g->setCol(1);
    }
}

bool Save(const Console& c)
{
    const QString current = *c.dialogFileName;
    QString path;
    for (;;) {
        path = Prompt::FileSaveName(QStringLiteral("Save Frequency File"), kFilter, *c.dialogFileName);
        if (path.isEmpty())
            return false;
        *c.dialogFileName = path;
        // No: the dialog again, for another name.
        if (QFileInfo::exists(path) && isUnread(path)) {
            const QString question = isDamagedFile(c, path) && c.window->damagedFileReadInPart
                ? QStringLiteral("%1 was read only in part. Overwrite it?")
                : QStringLiteral("%1 could not be read. Overwrite it?");
            if (!confirmOverwrite(question.arg(shown(path))))
                continue;
        } else if (c.confirmReplacingOtherFile && path != current && QFileInfo::exists(path)
                   && !confirmOverwrite(QStringLiteral("Overwrite existing file?"))) {
            continue;
        }
        break;
    }
    QString error;
    if (!FrequencyFile::Write(path, ImageOf(*c.window->MSFlexGrid1, *c.window->MSFlexGrid2), &error)) {
        fileError(QStringLiteral("saving"), path, error);
        return false;
    }
    Module1::ScanlistDirty = false;
    remember(c, path);
    // Written over (also when it had gone from the disk meanwhile).
    if (isDamagedFile(c, path))
        forgetDamagedFile(c);
    return true;
}

} // namespace FrequencyFiles
