#include "save_flow.h"

#include "files/picture_suffix.h"
#include "qt_text.h"
#include "save_file_names.h"
#include "window_texts.h"
#include "words/interface_texts.h"

#include <QApplication>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QMessageBox>
#include <QPointer>
#include <QScopeGuard>

namespace umlenkmagnet {

namespace {

// A file type as the dialog lists it, "CSV (Komma) (*.csv)".
QString nameFilter(std::string_view name, const QString& suffix)
{
    return QStringLiteral("%1 (*.%2)").arg(qtText(name), suffix);
}

} // namespace

SaveFlow::SaveFlow(QWidget* window)
    : m_window(window)
{
}

void SaveFlow::save(SavedFileType type, const QString& title, const QString& proposedName, const Write& write)
{
    // The dialogs take the focus; it goes back to where it was, whatever the window manager does.
    const QPointer<QWidget> focused = QApplication::focusWidget();
    const auto restoreFocus = qScopeGuard([this, focused] {
        m_window->activateWindow();
        if (focused) {
            focused->setFocus(Qt::OtherFocusReason);
        }
    });
    const bool picture = type == SavedFileType::Picture;
    const QString suffix = picture ? QStringLiteral("png") : QStringLiteral("csv");
    const std::string decimalSeparator = decimalSeparatorOf();
    const QString spreadsheet = nameFilter(kSpreadsheetCsvText.text, suffix);
    QStringList types{nameFilter(kPictureFileType, suffix)};
    if (!picture) {
        // The kind of CSV that suits the user's decimal separator comes first, and is proposed.
        types = {spreadsheet, nameFilter(kCommaCsvText.text, suffix)};
        if (!spreadsheetCsvIsDefault(decimalSeparator)) {
            types.swapItemsAt(0, 1);
        }
    }

    const QDir folder(m_folder.isEmpty() ? QDir::homePath() : m_folder);
    QFileDialog dialog(m_window, title, folder.filePath(freeFileName(folder, proposedName)));
    dialog.setNameFilters(types);
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    dialog.setDefaultSuffix(suffix);
    // The file written may have another name than the one typed; the question is asked below about it.
    dialog.setOption(QFileDialog::DontConfirmOverwrite);
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) {
        return;
    }
    QString path = dialog.selectedFiles().constFirst();
    if (picture) {
        path = qtText(withPictureSuffix(path.toStdString()));
    }
    m_folder = QFileInfo(path).absolutePath();
    if (QFileInfo::exists(path)
        && QMessageBox::question(m_window, title, qtText(kReplaceFileQuestion).arg(QDir::toNativeSeparators(path)))
               != QMessageBox::Yes) {
        return;
    }
    const CsvFormat format = dialog.selectedNameFilter() == spreadsheet ? spreadsheetCsv(decimalSeparator) : kCommaCsv;
    if (const QString failure = write(path, format); !failure.isEmpty()) {
        QMessageBox::warning(m_window, title, failure);
    }
}

} // namespace umlenkmagnet
