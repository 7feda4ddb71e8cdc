#pragma once

#include "files/csv_format.h"

#include <QString>

#include <functional>

class QWidget;

namespace umlenkmagnet {

// What a save writes: a picture, always PNG, or a table in either kind of CSV.
enum class SavedFileType { Picture, Table };

// One way of saving for the whole window, the drawing area's and the diagram's files alike:
// it asks for the name in a save dialog that opens where the last file went, with a free
// name after what is saved; gives a picture the suffix ".png"; asks before it replaces a
// file, also one whose name differs from the one typed; writes the file whole or not at
// all; says in German why a save failed; and gives the focus back to where it was.
class SaveFlow {
public:
    /// Writes the file at the path, a table in the given kind of CSV. Returns an empty
    /// string on success, otherwise the German reason.
    using Write = std::function<QString(const QString& path, const CsvFormat& format)>;

    /// The dialogs belong to the window.
    explicit SaveFlow(QWidget* window);

    /// Asks for a file under the dialog's title, proposing the name, and writes it.
    void save(SavedFileType type, const QString& title, const QString& proposedName, const Write& write);

private:
    QWidget* m_window;
    QString m_folder;  // where the last file went in this run
};

} // namespace umlenkmagnet
