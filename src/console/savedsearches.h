// The saved custom searches as both consoles offer them: the names in the
// list `List3`, kept in Searchlist.txt; "Save Search As.." storing the limit
// boxes under a new name; the list's pop-up menu to run or delete one; a
// double click to run one; and the two limit boxes, which send a typed limit
// on Enter. What differs between the consoles is in Rules.
#pragma once

#include <QObject>
#include <QString>
#include <optional>

class ConsoleWindow;
class QAction;
class QLineEdit;
class QListWidget;
class QMenu;
class QPushButton;
class QWidget;
struct SavedSearch;

class SavedSearches : public QObject {
    Q_OBJECT
public:
    struct Rules {
        // A save is refused once the list holds this many searches; 0: no cap.
        int maxSearches = 0;
        // "No" to "Start searching now?" puts the scanner back to scanning.
        bool scanOnNo = false;
    };
    struct Controls {
        ConsoleWindow* console;
        QListWidget* list;       // List3
        QLineEdit* lower;        // LLimit
        QLineEdit* upper;        // Ulimit
        QPushButton* save;       // Command4, "Save Search As.."
        QMenu* menu;             // the list's pop-up menu, still empty
        QWidget* keyForwarder;   // keys typed here go on to the console's keyboard map
    };

    // The widest a name is shown in the pop-up menu and the delete question;
    // a wider one is shortened in its middle.
    static constexpr int kShownNameWidth = 600;

    // Fills the pop-up menu and connects the controls; owned by the console.
    SavedSearches(const Controls& controls, const Rules& rules);

    QAction* searchItem() const { return search_; }   // mnuSLSearch, "&Search " and the name
    QAction* deleteItem() const { return delete_; }   // mnuSLDelete, "&Delete Search"

    // The list refilled from the file (the console's load, and after every change).
    void FillList();
    // Asks for a name and stores the limit boxes under it at the end of the file.
    void SaveSearchAs();
    // Runs the selected search: SCAN, the mode read, the search's limits into
    // the boxes and to the scanner, then the question whether to search now.
    // Limits outside the scanner's search range are not sent: a message says
    // so and nothing is asked.
    void Run();
    // A mouse button on the list: the right one pops up the menu for the
    // selected search (a beep when none is selected).
    void PopUp(int button);
    // Deletes the selected search, after the question.
    void Delete();
    // A limit box gained the focus: its whole text is selected.
    void LimitGotFocus(QLineEdit* box);
    // A key typed into a limit box (see LimitKeyPress in searchlimits.h).
    void LimitKeyPress(QLineEdit* box, int& keyAscii);

private:
    // The position of the selected name in the list, or -1.
    int selectedPosition() const;
    // Stores the record last read or written in the shared record buffer.
    static void remember(const SavedSearch& record);
    void refillFrom(const QList<SavedSearch>& records);
    void refillAfterChange();

    Controls c_;
    Rules rules_;
    QAction* search_;
    QAction* delete_;
};
