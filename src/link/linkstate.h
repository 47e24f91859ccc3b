// What the command exchange keeps about one console's line between calls:
// only what keeps replies in step with their commands and the window
// responsive; no scanner data.
#pragma once

#include <QHash>
#include <QString>
#include <chrono>

struct LinkState {
    // The most recent exchange got no complete reply.
    bool lastFailed = false;
    // An exchange of the running tick failed: the tick's later exchanges
    // return the empty text at once. Cleared when a tick starts.
    bool tickFailed = false;
    // Replies the scanner may still send to extra lines of the last command
    // (a panel key's second carriage return). Once the scanner has answered
    // such a line it is known to answer each, in turn, and they are awaited
    // as long as any reply; until then only until `owedUntil`.
    int owedLines = 0;
    std::chrono::steady_clock::time_point owedUntil;
    bool answersExtraLines = false;
    // The length (with the carriage return) of the shortest complete reply
    // to each kind of command: no reply of the kind is expected to end
    // sooner, so the reader sleeps through that much of one in one piece,
    // then watches the line for each further character and returns as soon
    // as the carriage return is in. A reply shorter than any before is slept
    // past once, and then known.
    QHash<QString, int> shortestReply;   // by the kind of command
    // The line carries replies at its rate (not a pseudo-terminal that
    // delivers them at once): a reply of the shortest length is slept
    // through from the command on.
    bool paced = true;
    unsigned sleptThrough = 0;   // replies slept through, counted to look again
    // The same for the lines the scanner sends unasked.
    int shortestPending = 0;
    // Who answers on this line, as the last whole reply to "SI" since the
    // port was opened said: the BC245XLT's serial number, or "N/A" for a
    // BC895XLT. Not known until then.
    bool identified = false;
    QString serialNumber;

    // The port was opened anew, perhaps on another scanner: nothing is owed,
    // its answers to extra lines are to be seen again, and who it is.
    void lineOpened()
    {
        owedLines = 0;
        answersExtraLines = false;
        identified = false;
        serialNumber.clear();
    }
    // A reply to "SI" told who answers.
    void identifiedAs(const QString& serial)
    {
        identified = true;
        serialNumber = serial;
    }
};
