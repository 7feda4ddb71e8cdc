/*
 * Walks the table of accessible texts, looks up the widget for each entry by object name and sets
 * the entry's texts on it.
 */
#include "control_descriptions.h"

#include "qt_text.h"
#include "words/interface_texts.h"

#include <QWidget>

namespace umlenkmagnet {

void describeControls(QWidget& form, QWidget& menu)
{
    // The menu is a window of its own, not one of the form's children.
    const auto control = [&form, &menu](const QString& name) -> QWidget* {
        // findChild searches only the form's descendants, so the form itself has to be matched
        // here.
        if (name == form.objectName()) {
            return &form;
        }
        if (name == menu.objectName()) {
            return &menu;
        }
        return form.findChild<QWidget*>(name);
    };
    for (const AccessibleText& text : kAccessibleTexts) {
        QWidget* widget = control(qtText(text.control));
        // An entry without a matching widget is skipped; the remaining entries still apply.
        if (widget == nullptr) {
            continue;
        }
        // An empty text leaves the widget's present name untouched instead of clearing it.
        if (!text.name.empty()) {
            widget->setAccessibleName(qtText(text.name));
        }
        if (!text.description.empty()) {
            widget->setAccessibleDescription(qtText(text.description));
        }
    }
}

} // namespace umlenkmagnet
