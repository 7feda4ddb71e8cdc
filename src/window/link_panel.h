#pragma once

#include "words/task_link.h"

#include <QString>
#include <QWidget>

#include <functional>
#include <string_view>

class QLabel;
class QLineEdit;
class QPushButton;

namespace umlenkmagnet {

// The part of "Teilen …" and "Aufgabe stellen …" that gives the link: the address where the
// page is published, which the window has no way to know and asks for, the link made from
// it, "Link kopieren" and the link's QR code. Where the address cannot be read or the link
// cannot be made, the German fault stands in place of the QR code; where only this computer
// reaches the address, the sentence that says how pupils reach the page.
class LinkPanel : public QWidget {
    Q_OBJECT

public:
    using MakeLink = std::function<TaskLink(std::string_view base)>;

    /// Starts with the address kept, and keeps every address that can be read there while
    /// the program runs.
    LinkPanel(QString& keptAddress, MakeLink makeLink, QWidget* parent = nullptr);

    /// Makes the link again, after what it is made of has changed.
    void refresh();

    /// The link shown, empty where none is.
    QString link() const;

    /// The QR code, hidden where there is none.
    const QLabel& qrCode() const { return *m_qrCode; }

    /// The fault or the sentence in place of the QR code, hidden where there is none.
    const QLabel& note() const { return *m_note; }

    /// The field of the address, which takes the focus first where no address is kept.
    QLineEdit& addressField() const { return *m_address; }

private:
    void showNote(const QString& note);
    void showQrCode(const QString& link);

    QString& m_kept;
    MakeLink m_makeLink;
    QLineEdit* m_address;
    QLineEdit* m_link;
    QPushButton* m_copy;
    QLabel* m_qrCode;
    QLabel* m_note;
};

} // namespace umlenkmagnet
