#include "link_panel.h"

#include "qr_code_image.h"
#include "qt_text.h"
#include "words/address_text.h"
#include "words/interface_texts.h"
#include "words/message_texts.h"

#include <QClipboard>
#include <QFormLayout>
#include <QGuiApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPixmap>
#include <QPushButton>
#include <QVBoxLayout>

#include <algorithm>
#include <cmath>

namespace umlenkmagnet {

namespace {

// A short link's code is drawn larger, up to about this many pixels a side, so that it reads
// from further away; a long one keeps the least size of a module.
constexpr int kQrCodeSide = 300;
// The fields of the address and the link, and a line of the note, are about this many
// characters wide.
constexpr int kNoteCharacters = 60;

} // namespace

LinkPanel::LinkPanel(QString& keptAddress, MakeLink makeLink, QWidget* parent)
    : QWidget(parent)
    , m_kept(keptAddress)
    , m_makeLink(std::move(makeLink))
    , m_address(new QLineEdit(keptAddress, this))
    , m_link(new QLineEdit(this))
    , m_copy(new QPushButton(qtText(kCopyLinkText.text), this))
    , m_qrCode(new QLabel(this))
    , m_note(new QLabel(this))
{
    m_address->setObjectName(QStringLiteral("WebAddressField"));
    m_link->setObjectName(QStringLiteral("LinkField"));
    m_copy->setObjectName(QStringLiteral("CopyLinkButton"));
    m_qrCode->setObjectName(QStringLiteral("QrCode"));
    m_note->setObjectName(QStringLiteral("LinkNote"));
    m_address->setAccessibleName(qtText(kWebAddressText.text));
    m_link->setAccessibleName(qtText(kLinkText.text));
    m_link->setReadOnly(true);
    m_qrCode->setAccessibleName(qtText(kQrCodeText.text));
    m_qrCode->setAlignment(Qt::AlignCenter);
    // A fault and the sentence are plain text, whatever an address typed holds.
    m_note->setTextFormat(Qt::PlainText);
    m_note->setWordWrap(true);
    m_note->setTextInteractionFlags(Qt::TextSelectableByMouse);
    const int lineWidth = m_note->fontMetrics().averageCharWidth() * kNoteCharacters;
    m_note->setMinimumWidth(lineWidth);
    // The address and the link are read as they are typed and copied: their fields are as
    // wide as the note's line, with the caption above each, so that a school's address shows whole.
    m_address->setMinimumWidth(lineWidth);
    m_link->setMinimumWidth(lineWidth);

    auto* fields = new QFormLayout;
    fields->setRowWrapPolicy(QFormLayout::WrapAllRows);
    fields->addRow(qtText(kWebAddressText.text), m_address);
    fields->addRow(qtText(kLinkText.text), m_link);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addLayout(fields);
    layout->addWidget(m_copy, 0, Qt::AlignRight);
    layout->addWidget(m_note);
    layout->addWidget(m_qrCode);
    // Room left over by a dialog sized for the QR code stays below, so that a note in its
    // place follows "Link kopieren" directly.
    layout->addStretch(1);

    connect(m_address, &QLineEdit::textChanged, this, &LinkPanel::refresh);
    connect(m_copy, &QPushButton::clicked, this, [this] { QGuiApplication::clipboard()->setText(link()); });
    refresh();
}

QString LinkPanel::link() const
{
    return m_link->text();
}

void LinkPanel::refresh()
{
    m_link->clear();
    m_copy->setEnabled(false);
    m_qrCode->hide();
    m_note->hide();
    // Until an address is typed there is nothing to say: the field's caption asks for it.
    if (m_address->text().trimmed().isEmpty()) {
        return;
    }
    const BaseAddress base = readBaseAddress(m_address->text().toStdString());
    if (!base.ok) {
        showNote(qtText(base.fault));
        return;
    }
    m_kept = m_address->text();
    const TaskLink made = m_makeLink(base.address);
    if (!made.ok) {
        showNote(qtText(made.fault));
        return;
    }
    m_link->setText(qtText(made.link));
    m_link->setCursorPosition(0);
    m_copy->setEnabled(true);
    if (onlyThisComputer(base.address)) {
        showNote(qtText(kLocalAddressSentence));
    } else {
        showQrCode(m_link->text());
    }
}

void LinkPanel::showNote(const QString& note)
{
    m_note->setText(note);
    m_note->show();
}

// The code is drawn in the screen's own pixels, so that its modules stay sharp squares.
void LinkPanel::showQrCode(const QString& link)
{
    const std::string text = link.toStdString();
    const int modulePixels = std::max(kLeastQrModulePixels, kQrCodeSide / qrCodeModules(text));
    const qreal ratio = devicePixelRatioF();
    QPixmap pixmap = QPixmap::fromImage(qrCodeImage(text, static_cast<int>(std::ceil(modulePixels * ratio))));
    pixmap.setDevicePixelRatio(std::ceil(modulePixels * ratio) / modulePixels);
    m_qrCode->setPixmap(pixmap);
    m_qrCode->show();
}

} // namespace umlenkmagnet
