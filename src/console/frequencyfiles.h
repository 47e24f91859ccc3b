// The frequency-file commands of both consoles (New, Open, Save, and the
// load of the last file when a console opens), over the two memory grids.
// What differs between the consoles is a parameter: the settings section
// that remembers the last file, and whether Save asks before it replaces an
// existing file other than the current one.
#pragma once

#include "files/frequencyfile.h"

#include <QString>

class ConsoleWindow;
class MSFlexGrid;

namespace FrequencyFiles {

struct Console {
    ConsoleWindow* window;        // its grids, its caption, its save question
    QString* dialogFileName;      // the console's file dialog name: the name last chosen
    QString section;              // "BC895" or "BC245": where "LastFreqFile" is kept
    bool confirmReplacingOtherFile = false;   // Save asks "Overwrite existing file?"
};

// The file dialogs' filter.
extern const QString kFilter;

// The grids as a file holds them, and back. Apply writes every cell the
// file holds (the label column included) and raises no grid event.
FrequencyFile::Image ImageOf(const MSFlexGrid& channels, const MSFlexGrid& talkgroups);
void Apply(const FrequencyFile::Image& image, MSFlexGrid& channels, MSFlexGrid& talkgroups);

// The console's load: the file at `path` into the grids, the current cell of
// both grids on row 1, column 1, and the caption naming the file ("Kelmora -
// Untitled" without one). A damaged file gives every record up to the first
// one that cannot be read, the rest left empty; a file refused whole (no
// plain file, too large, not to be opened) gives nothing. The status line
// says which (the line, or why), and a Save over that file asks first. A
// missing file leaves the grids empty without a word.
void LoadLast(const Console& console, const QString& path);

// "New Frequency File...": the save question, a name, "File exists.
// Overwrite it?", then an empty memory (every channel locked out) written
// under that name and shown in the grids.
void New(const Console& console);
// "Open Frequency File...": the save question, a name, then the grids from
// that file once it has been read whole; a damaged file is refused, naming
// its first bad line and what the grids, left as they were, still hold
// (a file, what could be read of one, unsaved changes), and a Save over it
// asks first.
void Open(const Console& console);
// "Save Frequency File...": a name, then the grids written under it (over
// a file that the load or an Open of either console could not read whole
// only after "... was read only in part. Overwrite it?" or "... could not be
// read. Overwrite it?"; No shows the dialog again). True only once the whole
// file is written; the unsaved-changes flag is cleared then and only then.
bool Save(const Console& console);

} // namespace FrequencyFiles
