/*
 * Builds a task from ticked settings, a goal and a question, and feeds its link to the link panel.
 * The start settings are copied at construction; everything else is read from the widgets when
 * needed. Each change of a field triggers the panel's refresh, and the panel gets the link through
 * the callback it was given, which runs link() and through it task(). The fields themselves are
 * thus the dialog's state, with no second copy to keep in step.
 */
#include "set_task_dialog.h"

#include "link_panel.h"
#include "qt_text.h"
#include "words/interface_texts.h"
#include "words/message_texts.h"
#include "words/task_link.h"
#include "words/task_values.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QSpinBox>
#include <QVBoxLayout>

namespace umlenkmagnet {

namespace {

// Room for a question of about this many characters without scrolling.
constexpr int kQuestionCharacters = 40;

} // namespace

// The callback reads the fields through this, so m_link stands last in the class: members are
// initialised in the order of declaration, and the start settings, the empty map and the three
// input fields exist before the panel is made.
SetTaskDialog::SetTaskDialog(QString& keptAddress, const TracerSettings& settings, const Captions& captions,
                             QWidget* parent)
    : QDialog(parent)
    , m_start(settings)
    , m_hits(new QSpinBox(this))
    , m_spot(new QComboBox(this))
    , m_question(new QLineEdit(this))
    , m_link(new LinkPanel(keptAddress, [this](std::string_view base) { return link(base); }, this))
{
    setObjectName(QStringLiteral("SetTaskDialog"));
    setWindowTitle(qtText(kSetTaskTitleText.text));
    auto* free = new QGroupBox(qtText(kFreeSettingsText.text), this);
    auto* freeLayout = new QVBoxLayout;
    for (const auto& [setting, caption] : captions) {
        auto* box = new QCheckBox(caption, free);
        box->setObjectName(QStringLiteral("Free_") + qtText(settingName(setting)));
        freeLayout->addWidget(box);
        // The map keeps the first box of a setting, so the captions should name each setting once.
        m_free.emplace(setting, box);
        connect(box, &QCheckBox::toggled, m_link, &LinkPanel::refresh);
    }
    free->setLayout(freeLayout);
    auto* left = new QVBoxLayout;
    left->addWidget(free);
    left->addWidget(goalFields());
    left->addStretch();
    auto* columns = new QHBoxLayout;
    columns->addLayout(left);
    columns->addWidget(m_link, 1);
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Close, this);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(columns);
    layout->addWidget(buttons);
    // Comes after both groups of fields are built, so link() reads their first values. No box is
    // ticked yet, so it answers with the sentence about the missing free setting.
    m_link->refresh();
    // Needs at least one caption, as begin() of an empty map must not be dereferenced. The map is
    // sorted by setting, so the focus goes to the lowest Setting value, whatever the order of the
    // captions.
    m_free.begin()->second->setFocus(Qt::OtherFocusReason);
}

// The goal's hits, 1 to 5 and 5 at first, the spot's width, any or 1 to kWidestSpot px, and
// the question.
QWidget* SetTaskDialog::goalFields()
{
    auto* fields = new QWidget(this);
    auto* form = new QFormLayout(fields);
    form->setContentsMargins(0, 0, 0, 0);
    m_hits->setObjectName(QStringLiteral("GoalHits"));
    m_hits->setRange(1, kParticleCount);
    m_hits->setValue(Goal{}.minimumHits);
    m_spot->setObjectName(QStringLiteral("GoalSpot"));
    // The first item added to an empty combo box becomes the current one, so the dialog starts
    // with any width. It carries no data, by which task() recognises it; the items below carry
    // their width as a number.
    m_spot->addItem(qtText(kGoalAnySpotText.text));
    for (int width = 1; width <= kWidestSpot; ++width) {
        m_spot->addItem(QString::number(width), width);
    }
    m_question->setObjectName(QStringLiteral("QuestionField"));
    m_question->setMinimumWidth(m_question->fontMetrics().averageCharWidth() * kQuestionCharacters);
    form->addRow(qtText(kGoalHitsText.text), m_hits);
    form->addRow(qtText(kGoalSpotText.text), m_spot);
    form->addRow(qtText(kQuestionText.text), m_question);
    // Connected after the fields have their first values, so filling them causes no refresh.
    connect(m_hits, &QSpinBox::valueChanged, m_link, &LinkPanel::refresh);
    connect(m_spot, &QComboBox::currentIndexChanged, m_link, &LinkPanel::refresh);
    connect(m_question, &QLineEdit::textChanged, m_link, &LinkPanel::refresh);
    return fields;
}

Task SetTaskDialog::task() const
{
    Task task;
    task.start = m_start;
    // Walks kAllSettings, so the free settings stand in that order however they were ticked. A
    // setting without a box counts as locked.
    for (const Setting setting : kAllSettings) {
        const auto box = m_free.find(setting);
        if (box != m_free.end() && box->second->isChecked()) {
            task.free.push_back(setting);
        }
    }
    task.goal.minimumHits = m_hits->value();
    // For the item without data the goal keeps the widestSpot of a new Task.
    if (m_spot->currentData().isValid()) {
        task.goal.widestSpot = m_spot->currentData().toInt();
    }
    task.question = m_question->text().toStdString();
    return task;
}

void SetTaskDialog::setFree(Setting setting, bool free)
{
    // at() throws std::out_of_range for a setting that has no box. A tick that really changes
    // emits toggled and so refreshes the link; setting the same state again does nothing.
    m_free.at(setting)->setChecked(free);
}

// Without a free setting there is no task, and a question that cannot stand in a link says
// why before its length is counted; a task may go without a question.
TaskLink SetTaskDialog::link(std::string_view base) const
{
    const Task shown = task();
    if (shown.free.empty()) {
        return {false, {}, 0, std::string(kNoFreeSettingSentence)};
    }
    const TaskValue<std::string> question = readQuestion(shown.question);
    // readQuestion's verdict on an empty text is ignored, since an empty question is allowed. The
    // reason comes without a full stop, which is added to make it a sentence.
    if (!shown.question.empty() && !question.ok) {
        return {false, {}, 0, question.reason + '.'};
    }
    return taskLink(base, shown);
}

} // namespace umlenkmagnet
