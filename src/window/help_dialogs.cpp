/*
 * Builds three dialogs anew on each call, with their wording taken from the core. The keys go into
 * a table and the guide into HTML, and both pass through one helper that adds the button and the
 * layout; the third is a message box, which brings its own. Each dialog is a child of the form and
 * deletes itself when closed, so no pointer to it is kept.
 */
#include "help_dialogs.h"

#include "qt_text.h"
#include "window_texts.h"
#include "words/about.h"
#include "words/guide.h"
#include "words/interface_texts.h"
#include "words/menu_tree.h"

#include <QDialog>
#include <QDialogButtonBox>
#include <QHeaderView>
#include <QMessageBox>
#include <QTableWidget>
#include <QTextBrowser>
#include <QVBoxLayout>

namespace umlenkmagnet {

namespace {

// A dialog over the form with the content above a button that closes it.
QDialog* dialogWith(QWidget* form, const QString& name, const InterfaceText& title, QWidget* content)
{
    auto* dialog = new QDialog(form);
    dialog->setObjectName(name);
    dialog->setAttribute(Qt::WA_DeleteOnClose);
    dialog->setWindowTitle(qtText(title.text));
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Close, dialog);
    // Close has the reject role, so a click on it arrives as rejected, and Escape ends in the same
    // reject().
    QObject::connect(buttons, &QDialogButtonBox::rejected, dialog, &QDialog::reject);
    auto* layout = new QVBoxLayout(dialog);
    // The layout makes the content a child of the dialog, so callers pass it without a parent and
    // it is deleted with the dialog.
    layout->addWidget(content);
    layout->addWidget(buttons);
    return dialog;
}

} // namespace

HelpDialogs::HelpDialogs(QWidget* form)
    : QObject(form)
    , m_form(form)
{
}

void HelpDialogs::showShortcuts() const
{
    const std::vector<ShortcutLine> lines = shortcutLines(FrontEnd::Window);
    auto* table = new QTableWidget(static_cast<int>(lines.size()), 2);
    table->setObjectName(QStringLiteral("ShortcutsTable"));
    table->setHorizontalHeaderLabels({qtText(kKeysColumn), qtText(kMeaningColumn)});
    table->verticalHeader()->hide();
    table->setEditTriggers(QAbstractItemView::NoEditTriggers);
    table->setSelectionBehavior(QAbstractItemView::SelectRows);
    table->setShowGrid(false);
    table->setWordWrap(false);
    for (int row = 0; row < table->rowCount(); ++row) {
        const ShortcutLine& line = lines[static_cast<std::size_t>(row)];
        table->setItem(row, 0, new QTableWidgetItem(qtText(line.keys)));
        table->setItem(row, 1, new QTableWidgetItem(qtText(line.meaning)));
    }
    // The rows must be filled before this, as the minimum size below is summed from the measured
    // sections.
    table->resizeColumnsToContents();
    table->horizontalHeader()->setStretchLastSection(true);
    // Every line shows without scrolling, as far as the screen allows.
    const int frame = 2 * table->frameWidth();
    // A quarter of the second column is added as spare width: sections of 120 and 200 pixels with
    // a frame of 1 give 320 + 2 + 50 = 372.
    table->setMinimumSize(table->horizontalHeader()->length() + frame + table->horizontalHeader()->sectionSize(1) / 4,
                          table->horizontalHeader()->height() + table->verticalHeader()->length() + frame);
    // open() returns at once and blocks input to the form only, so its timers and painting go on.
    dialogWith(m_form, QStringLiteral("ShortcutsDialog"), kShortcutsText, table)->open();
}

void HelpDialogs::showGuide() const
{
    // Texts are escaped before they enter the HTML, so a "<" or "&" in them shows as itself.
    QString html = QStringLiteral("<h3>%1</h3><ol>").arg(qtText(guideLessonHeading()).toHtmlEscaped());
    for (const std::string_view step : guideLessonSteps()) {
        html += QStringLiteral("<li>%1</li>").arg(qtText(step).toHtmlEscaped());
    }
    html += QStringLiteral("</ol>");
    for (const std::string_view note : guideLessonNotes()) {
        html += QStringLiteral("<p>%1</p>").arg(qtText(note).toHtmlEscaped());
    }
    auto* text = new QTextBrowser;
    text->setObjectName(QStringLiteral("GuideText"));
    text->setHtml(html);
    // About the width of a printed page's column, and tall enough for the steps.
    const int lineHeight = text->fontMetrics().lineSpacing();
    text->setMinimumSize(text->fontMetrics().averageCharWidth() * 72, lineHeight * 30);
    dialogWith(m_form, QStringLiteral("GuideDialog"), kGuideText, text)->open();
}

void HelpDialogs::showAbout() const
{
    QStringList lines;
    for (const std::string& line : aboutLines()) {
        lines << qtText(line);
    }
    auto* box = new QMessageBox(QMessageBox::Information, qtText(kAboutText.text), lines.join(QLatin1Char('\n')),
                                QMessageBox::Close, m_form);
    box->setObjectName(QStringLiteral("AboutDialog"));
    // The helper is not used here, so deletion on closing has to be set again.
    box->setAttribute(Qt::WA_DeleteOnClose);
    box->setEscapeButton(QMessageBox::Close);
    box->open();
}

} // namespace umlenkmagnet
