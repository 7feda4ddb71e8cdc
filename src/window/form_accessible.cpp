#include "form_accessible.h"

#include "diagram_view.h"
#include "diagram_view_accessible.h"
#include "reading_accessible.h"

#include <QEvent>
#include <QLabel>
#include <QWidget>

#include <string_view>

namespace umlenkmagnet {

namespace {

// The parts described here, with the role they play: the layout's by object name, the
// classes of the program's own by class name, since their objects may be described before
// they are named. A reading is a label whose lines a screen reader gets in one.
struct PartRole {
    std::string_view control;
    QAccessible::Role role;
    bool reading = false;
};

constexpr PartRole kPartRoles[] = {
    {"umlenkmagnet::TForm1", QAccessible::Window},
    {"umlenkmagnet::PaintBox", QAccessible::Graphic},
    {"umlenkmagnet::TargetShape", QAccessible::Graphic},
    {"umlenkmagnet::DiagramPanel", QAccessible::Grouping},
    {"umlenkmagnet::ElectronsPanel", QAccessible::Grouping},
    {"umlenkmagnet::MotionBar", QAccessible::Grouping},
    {"umlenkmagnet::MotionLayer", QAccessible::Graphic},
    {"umlenkmagnet::ProbeCross", QAccessible::Graphic},
    {"umlenkmagnet::TaskPanel", QAccessible::Grouping},
    {"TaskStatus", QAccessible::StaticText, true},
    {"TaskSolved", QAccessible::StaticText, true},
    {"Image1", QAccessible::Graphic},
    {"Image2", QAccessible::Graphic},
    {"Label5", QAccessible::StaticText},
    {"Label6", QAccessible::StaticText},
    {"Label7", QAccessible::StaticText, true},
    {"Panel1", QAccessible::Grouping},
    {"Panel2", QAccessible::Grouping},
    {"Panel3", QAccessible::Grouping},
};

QAccessibleInterface* partDescription(const QString& className, QObject* object)
{
    auto* widget = qobject_cast<QWidget*>(object);
    if (widget == nullptr) {
        return nullptr;
    }
    // The diagram's view is a chart that may offer itself larger, as a button.
    if (auto* view = qobject_cast<DiagramView*>(widget)) {
        return new DiagramViewAccessible(view);
    }
    const QString objectName = widget->objectName();
    for (const PartRole& part : kPartRoles) {
        const QString control = QString::fromUtf8(part.control.data(), static_cast<qsizetype>(part.control.size()));
        if (control != objectName && control != className) {
            continue;
        }
        auto* label = qobject_cast<QLabel*>(widget);
        if (part.reading && label != nullptr) {
            return new ReadingAccessible(label);
        }
        return new FormAccessible(widget, part.role);
    }
    return nullptr;
}

// Whether an opaque sibling above the widget covers all of it.
bool coveredWholly(const QWidget& widget)
{
    const QWidget* parent = widget.parentWidget();
    if (parent == nullptr || widget.isWindow()) {
        return false;
    }
    bool above = false;
    for (QObject* child : parent->children()) {
        if (child == &widget) {
            above = true;
            continue;
        }
        const auto* sibling = qobject_cast<const QWidget*>(child);
        if (above && sibling != nullptr && !sibling->isWindow() && sibling->isVisible()
            && sibling->autoFillBackground() && sibling->geometry().contains(widget.geometry())) {
            return true;
        }
    }
    return false;
}

// Tells screen readers that the parts beneath a part that shows or hides are covered or
// uncovered now; Qt itself tells them only of the part.
class CoverFollower : public QObject {
public:
    explicit CoverFollower(QWidget& form)
        : QObject(&form)
    {
        for (QObject* child : form.children()) {
            if (auto* part = qobject_cast<QWidget*>(child); part != nullptr && part->autoFillBackground()) {
                part->installEventFilter(this);
            }
        }
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::Show || event->type() == QEvent::Hide) {
            tellBeneath(*static_cast<QWidget*>(watched));
        }
        return QObject::eventFilter(watched, event);
    }

private:
    static void tellBeneath(const QWidget& cover)
    {
        for (QObject* child : cover.parentWidget()->children()) {
            if (child == &cover) {
                return;
            }
            auto* part = qobject_cast<QWidget*>(child);
            if (part == nullptr || part->isWindow() || !part->isVisible()
                || !cover.geometry().contains(part->geometry())) {
                continue;
            }
            QAccessibleEvent shown(part, coveredWholly(*part) ? QAccessible::ObjectHide : QAccessible::ObjectShow);
            QAccessible::updateAccessibility(&shown);
        }
    }
};

} // namespace

void FormAccessible::install()
{
    // Descriptions are made once for each object and kept, so this must come before the
    // first of the window's parts is described.
    static const bool installed = [] {
        QAccessible::installFactory(partDescription);
        return true;
    }();
    Q_UNUSED(installed);
}

void FormAccessible::followCovers(QWidget& form)
{
    new CoverFollower(form);
}

FormAccessible::FormAccessible(QWidget* widget, QAccessible::Role role)
    : QAccessibleWidget(widget, role)
{
}

QAccessible::State FormAccessible::state() const
{
    QAccessible::State state = QAccessibleWidget::state();
    if (coveredWholly(*widget())) {
        state.invisible = true;
    }
    return state;
}

QString FormAccessible::text(QAccessible::Text kind) const
{
    QString text = QAccessibleWidget::text(kind);
    // A label without a name of its own is named by what it shows, as Qt names its labels.
    if (const auto* label = qobject_cast<const QLabel*>(widget()); kind == QAccessible::Name && text.isEmpty() && label) {
        return label->text();
    }
    return text;
}

} // namespace umlenkmagnet
