#pragma once

#include <QObject>

class QWidget;

namespace umlenkmagnet {

// The help menu's dialogs, each from the core's texts: the list of keys ("Tastenkürzel"),
// the lesson's steps from the teachers' guide ("Anleitung") and the program's version and
// licence ("Über Umlenkmagnet"). Each opens over the form without holding up its events,
// closes with Escape and goes when closed.
class HelpDialogs : public QObject {
    Q_OBJECT

public:
    explicit HelpDialogs(QWidget* form);

    /// The window's keys, each with what it does, in a table of two columns.
    void showShortcuts() const;

    /// The guide's heading, its steps as a numbered list and its closing notes.
    void showGuide() const;

    /// The program's name, version, purpose and licence.
    void showAbout() const;

private:
    QWidget* m_form;
};

} // namespace umlenkmagnet
