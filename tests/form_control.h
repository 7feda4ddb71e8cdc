#pragma once

// Finding the window's controls by the names the layout gives them.

#include <QString>
#include <QWidget>
#include <QtGlobal>

/// The form's control of that name; the test stops if there is none.
template <typename T = QWidget>
T* control(const QWidget& form, const char* name)
{
    T* widget = form.findChild<T*>(QString::fromLatin1(name));
    if (!widget) {
        qFatal("the window has no control %s", name);
    }
    return widget;
}
