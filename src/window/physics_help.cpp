#include "physics_help.h"

#include "qt_text.h"
#include "words/physics_text.h"
#include "words/physics_texts.h"

#include <QAction>
#include <QDialog>
#include <QDialogButtonBox>
#include <QTextBrowser>
#include <QVBoxLayout>

namespace umlenkmagnet {

namespace {

// The dialog's first size: about seventy characters a line and most of the sections in view.
constexpr QSize kDialogSize{640, 600};

// The sections as headings and paragraphs, each text escaped, in UTF-8's characters.
QString sectionsHtml(const std::vector<TextSection>& sections)
{
    QString html;
    for (const TextSection& section : sections) {
        html += QStringLiteral("<h2>") + qtText(section.heading).toHtmlEscaped() + QStringLiteral("</h2>");
        for (const std::string& paragraph : section.paragraphs) {
            html += QStringLiteral("<p>") + qtText(paragraph).toHtmlEscaped() + QStringLiteral("</p>");
        }
    }
    return html;
}

} // namespace

PhysicsHelp::PhysicsHelp(QWidget* form, const FieldMap& fieldMap)
    : QObject(form)
    , m_form(form)
    , m_fieldMap(fieldMap)
    , m_action(new QAction(qtText(kPhysicsText.text), form))
{
    connect(m_action, &QAction::triggered, this, &PhysicsHelp::show);
}

PhysicsHelp::~PhysicsHelp() = default;

void PhysicsHelp::show()
{
    if (!m_dialog) {
        m_dialog = std::make_unique<QDialog>(m_form);
        m_dialog->setObjectName(QStringLiteral("PhysicsDialog"));
        m_dialog->setWindowTitle(qtText(kPhysicsText.text));
        m_text = new QTextBrowser(m_dialog.get());
        m_text->setObjectName(QStringLiteral("PhysicsText"));
        m_text->setAccessibleName(qtText(kPhysicsText.text));
        QFont font = m_text->font();
        font.setPixelSize(std::max(font.pixelSize(), kTextPixels));
        m_text->setFont(font);
        auto* buttons = new QDialogButtonBox(QDialogButtonBox::Close, m_dialog.get());
        connect(buttons, &QDialogButtonBox::rejected, m_dialog.get(), &QDialog::reject);
        auto* layout = new QVBoxLayout(m_dialog.get());
        layout->addWidget(m_text);
        layout->addWidget(buttons);
        m_dialog->resize(kDialogSize);
    }
    // The figures follow the user's decimal separator, which may have changed since.
    m_text->setHtml(sectionsHtml(physicsSections(m_fieldMap, decimalSeparatorOf())));
    m_dialog->show();
    m_dialog->raise();
    m_dialog->activateWindow();
}

} // namespace umlenkmagnet
