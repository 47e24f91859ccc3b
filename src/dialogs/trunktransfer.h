// What the trunked download and upload share: one run over the ticked banks
// of the BC245XLT console, each bank first put into trunking by
// StartTrunkBank, and the closing sequence that gives the scanner back its
// active banks and trunk scanning however the run ends.
#pragma once

#include "owedclosing.h"

#include <QString>
#include <chrono>
#include <functional>

class ConsoleWindow;
class TransferFrame;
class TransferRun;

namespace TrunkTransfer {

// How long StartTrunkBank gives the scanner to find the bank's trunked
// system (2.9 s; tests shorten it).
extern std::chrono::milliseconds StartWait;
// Called as each StartTrunkBank wait begins (true) and ends (false), for
// the benchmark's figures.
extern std::function<void(bool begins)> WaitWatcher;

// Puts the scanner into trunking held on bank 0..9: "SB" with the bank's
// letter, TRUNK twice, the wait, MANUAL, then "MD" into Module1::Mode. True
// when the mode is trunk hold; otherwise the "Not in Trunked Mode" message
// (unless the run had to stop), TRUNK once more, and false.
bool StartTrunkBank(TransferRun& run, int bank);

// The words of the message when a transfer stopped early.
struct StopWords {
    QString title;       // "Download Stopped"
    QString what;        // "the download"
    QString rest;        // what became of the slots not moved
    QString untouched;   // the same when it stopped before it changed anything
    // What became of the slot under way when the run stopped (the upload:
    // "That ID may be written in part."), before `rest`; "" for none.
    std::function<QString()> underWay;
};

// The active banks of a reply to "SB" by their numbers, as a sentence lists
// them: "1, 2 and 5".
QString BankNumbers(const QString& saved);

// What is owed to the scanner on the console's line goes back to it (on
// Connect, a COM port chosen, or before a trunked run): once "SI" has told
// which scanner answers, its own return, if any, from wherever a cut-off
// transfer left it: the active banks it had (the saved reply to "SB"), then
// TRUNK until it scans talkgroups (at most twice, as the closing presses it
// from trunk hold). Nothing goes to another scanner. The status line says
// how it went. False when a reply broke or did not come: it stays owed.
bool SettleOwed(ConsoleWindow& console);

// The place of slot 1..10 of ID list 0..9 of bank 0..9 in the messages:
// "ID B0 of bank 2".
QString SlotPlace(int bank, int list, int slot);

// One trunked transfer of `dialog` on the BC245XLT console, with `progress`
// in its display: the active banks saved, then for each ticked bank
// `ticked(bank)`, StartTrunkBank, and when that succeeds `work(run, bank)`,
// whose false ends the transfer; finally the closing sequence (the saved
// banks, TRUNK twice) while the link stands, also after a broken reply. A
// reply to "SB" that is no list of banks stops the run before it changes
// anything, and then there is nothing to set back. A closing whose reply
// broke with the line still up is given back at once (SettleOwed); one that
// still could not run whole is owed to the scanner, for the next Connect or
// trunked run with it on the line, which settles it before anything else.
// An early stop is told in `words`. False when it could not start or it
// stopped early.
bool Run(TransferFrame* dialog, const QString& progress, const StopWords& words,
         const std::function<void(int bank)>& ticked, const std::function<bool(TransferRun& run, int bank)>& work);

} // namespace TrunkTransfer
