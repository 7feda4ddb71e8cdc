#include "task_panel.h"

#include "panel_look.h"
#include "qt_text.h"
#include "reading_announcer.h"
#include "window_texts.h"
#include "words/interface_texts.h"

#include <QClipboard>
#include <QFontDatabase>
#include <QGridLayout>
#include <QGuiApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

namespace umlenkmagnet {

namespace {

QLabel* plainLabel(const QString& name, QWidget* parent)
{
    auto* label = new QLabel(parent);
    label->setObjectName(name);
    // The teacher's question comes from a link: it is shown as text, never as markup.
    label->setTextFormat(Qt::PlainText);
    label->setWordWrap(true);
    label->setTextInteractionFlags(Qt::TextSelectableByMouse);
    return label;
}

QLabel* boldLabel(QLabel* label)
{
    QFont font = label->font();
    font.setBold(true);
    label->setFont(font);
    return label;
}

} // namespace

TaskPanel::TaskPanel(QWidget* parent)
    : QFrame(parent)
    , m_heading(plainLabel(QStringLiteral("TaskHeading"), this))
    , m_question(plainLabel(QStringLiteral("TaskQuestion"), this))
    , m_goal(plainLabel(QStringLiteral("TaskGoal"), this))
    , m_status(plainLabel(QStringLiteral("TaskStatus"), this))
    , m_solved(plainLabel(QStringLiteral("TaskSolved"), this))
    , m_code(new QLineEdit(this))
    , m_copy(new QPushButton(qtText(kCopyCodeText.text), this))
    , m_solvedRow{m_solved, m_code, m_copy}
    , m_statusReading(new ReadingAnnouncer(*m_status, QString()))
    , m_solvedReading(new ReadingAnnouncer(*m_solved, qtText(kSolvedText.text)))
{
    lookLikeTheWindowsPanels(*this);
    setAccessibleName(qtText(kTaskText.text));
    boldLabel(m_heading)->setText(qtText(kTaskText.text));
    boldLabel(m_solved)->setText(qtText(kSolvedText.text));
    m_code->setObjectName(QStringLiteral("TaskCode"));
    m_code->setReadOnly(true);
    m_code->setAccessibleName(qtText(kCodeText.text));
    m_copy->setObjectName(QStringLiteral("CopyCodeButton"));
    // The code stays as wide as its ten symbols and the hyphen, in a monospaced font that
    // keeps 0 and O, 1 and I apart.
    QFont codeFont = QFontDatabase::systemFont(QFontDatabase::FixedFont);
    codeFont.setPointSizeF(font().pointSizeF() * 1.25);
    m_code->setFont(codeFont);
    m_code->setMinimumWidth(QFontMetrics(codeFont).horizontalAdvance(QStringLiteral("MMMMM-MMMMM")) * 5 / 4);

    auto* layout = new QGridLayout(this);
    layout->addWidget(m_heading, 0, 0);
    layout->addWidget(m_question, 1, 0);
    layout->addWidget(m_goal, 2, 0);
    // The sentence and the row share the place beside the heading; one of them shows.
    layout->addWidget(m_status, 0, 1, 1, 3);
    layout->addWidget(m_solved, 0, 1);
    layout->addWidget(m_code, 0, 2);
    layout->addWidget(m_copy, 0, 3);
    layout->setColumnStretch(0, 3);
    layout->setColumnStretch(1, 0);
    layout->setRowStretch(3, 1);
    // The panel keeps its height when the code shows, so that the layout above stays put.
    for (QWidget* part : m_solvedRow + QList<QWidget*>{m_status}) {
        QSizePolicy policy = part->sizePolicy();
        policy.setRetainSizeWhenHidden(true);
        part->setSizePolicy(policy);
    }
    for (QWidget* part : m_solvedRow) {
        part->hide();
    }
    connect(m_copy, &QPushButton::clicked, this, [this] { QGuiApplication::clipboard()->setText(m_code->text()); });
}

void TaskPanel::showView(const TaskView& view)
{
    m_heading->setText(qtText(view.heading));
    m_question->setText(qtText(view.question));
    m_question->setVisible(!view.question.empty());
    m_goal->setText(qtText(view.goal));
    m_code->setText(qtText(view.code));
    for (QWidget* part : m_solvedRow) {
        part->setVisible(view.solved);
    }
    m_status->setVisible(!view.solved);
    // The hidden one of the two keeps nothing a screen reader could find stale, and is told
    // again once it shows, even with the reading it had before.
    const QString status = qtText(view.status);
    if (view.solved) {
        m_statusReading->hush(QString());
        m_status->clear();
        m_solvedReading->show(status);
    } else {
        m_solvedReading->hush(m_solved->text());
        m_status->setText(status);
        m_statusReading->show(status);
    }
}

} // namespace umlenkmagnet
