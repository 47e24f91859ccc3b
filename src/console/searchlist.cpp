/*
 * Locates Searchlist.txt beside the executable and checks that it exists, showing a critical
 * message when it does not.
 */
#include "searchlist.h"

#include "prompt.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>

QString SearchListPath()
{
    return QDir(QCoreApplication::applicationDirPath()).filePath(QStringLiteral("Searchlist.txt"));
}

bool SearchListPresent()
{
    // Only existence is checked, so a present but unreadable file still returns true.
    if (QFileInfo::exists(SearchListPath()))
        return true;
    Prompt::MsgBox(QStringLiteral("Searchlist.txt is missing! You should re-install Kelmora to replace this file."),
                   Prompt::OKOnly, Prompt::Critical, QStringLiteral("Search List Not Found"));
    return false;
}
