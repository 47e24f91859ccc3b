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
    // (a panel key's second carriage return), awaited until `owedUntil`.
    int owedLines = 0;
    std::chrono::steady_clock::time_point owedUntil;
    // The lengths (with the carriage return) of the last two complete
    // replies to each command: the reader sleeps through the shorter of them
    // in one piece instead of waking at every character of a slow line.
    struct ReplyLengths {
        int last = 0;
        int before = 0;
    };
    QHash<QString, ReplyLengths> replyLengths;   // by the kind of command
    // The line carries replies at its rate (not a pseudo-terminal that
    // delivers them at once): a reply of the likely length is slept through
    // from the command on.
    bool paced = true;
    unsigned sleptThrough = 0;   // replies slept through, counted to look again
    // The same for the lines the scanner sends unasked.
    ReplyLengths pendingLengths;
};
