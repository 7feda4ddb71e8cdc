#pragma once

#include <QObject>

#include <memory>

class QAction;
class QDialog;
class QTextBrowser;
class QWidget;

namespace umlenkmagnet {

class FieldMap;

// "Die Physik dahinter": a dialog of the core's sections, each heading over its paragraphs,
// in a text that reflows with the dialog's width; the window's Info stays its picture.
class PhysicsHelp : public QObject {
    Q_OBJECT

public:
    /// The sections' figures come from the map the tracer reads.
    PhysicsHelp(QWidget* form, const FieldMap& fieldMap);
    ~PhysicsHelp() override;

    /// The entry that shows the dialog ("Die Physik dahinter").
    QAction* action() const { return m_action; }

    /// The dialog, once it was first shown.
    QDialog* dialog() const { return m_dialog.get(); }

    /// The text the dialog shows.
    QTextBrowser* text() const { return m_text; }

    /// The smallest size of the text, in pixels.
    static constexpr int kTextPixels = 15;

public slots:
    /// Shows the dialog, made at the first time.
    void show();

private:
    QWidget* m_form;
    const FieldMap& m_fieldMap;
    QAction* m_action;
    std::unique_ptr<QDialog> m_dialog;
    QTextBrowser* m_text = nullptr;
};

} // namespace umlenkmagnet
