#include "check_code_dialog.h"

#include "qt_text.h"
#include "words/code_check.h"
#include "words/interface_texts.h"
#include "words/message_texts.h"

#include <QDialogButtonBox>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include <algorithm>
#include <utility>

namespace umlenkmagnet {

namespace {

// The verdict names the code and the settings; a line of about this many characters.
constexpr int kVerdictCharacters = 60;

} // namespace

CheckCodeDialog::CheckCodeDialog(std::optional<Task> task, const FieldMap& fieldMap, QWidget* parent)
    : QDialog(parent)
    , m_task(std::move(task))
    , m_tracer(fieldMap)
    , m_code(new QLineEdit(this))
    , m_check(new QPushButton(qtText(kCheckText.text), this))
    , m_verdict(new QLabel(this))
{
    setObjectName(QStringLiteral("CheckCodeDialog"));
    setWindowTitle(qtText(kCheckCodeTitleText.text));
    m_code->setObjectName(QStringLiteral("CodeField"));
    m_check->setObjectName(QStringLiteral("CheckButton"));
    m_verdict->setObjectName(QStringLiteral("VerdictLabel"));
    // The verdict quotes the code as typed, which stays text whatever it holds.
    m_verdict->setTextFormat(Qt::PlainText);
    m_verdict->setWordWrap(true);
    m_verdict->setTextInteractionFlags(Qt::TextSelectableByMouse);
    m_verdict->setMinimumWidth(m_verdict->fontMetrics().averageCharWidth() * kVerdictCharacters);
    // Screen readers hear each new verdict as the label's name.
    m_verdict->setAccessibleName(qtText(kCheckCodeTitleText.text));
    auto* row = new QHBoxLayout;
    row->addWidget(m_code, 1);
    row->addWidget(m_check);
    auto* fields = new QFormLayout;
    fields->addRow(qtText(kCodeText.text), row);
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Close, this);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(fields);
    layout->addWidget(m_verdict);
    layout->addWidget(buttons);
    connect(m_check, &QPushButton::clicked, this, &CheckCodeDialog::check);
    // Return in the code's field checks it rather than closing the dialog.
    m_check->setDefault(true);
    if (!m_task) {
        m_verdict->setText(qtText(kNoTaskOpenSentence));
        m_code->setEnabled(false);
        m_check->setEnabled(false);
    }
}

void CheckCodeDialog::check()
{
    if (!m_task) {
        return;
    }
    const CodeCheck checked = checkCode(*m_task, m_code->text().toStdString(), m_tracer, decimalSeparatorOf());
    m_verdict->setText(qtText(checked.verdict));
    m_verdict->setAccessibleName(m_verdict->text());
    // A fault's verdict wraps onto more lines than a valid code's; the dialog grows to show
    // it whole rather than cut its last lines off.
    layout()->activate();
    resize(width(), std::max(height(), heightForWidth(width())));
}

} // namespace umlenkmagnet
