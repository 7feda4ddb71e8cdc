#pragma once

// Finding the window's controls by the names the layout gives them.

#include <QPoint>
#include <QRect>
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

/// The height of the form's menu bar, below which its client area begins.
inline int menuBarHeight(const QWidget& form)
{
    return control(form, "MenuBar")->geometry().bottom() + 1;
}

/// Where a widget lies in the form's client area, below the menu bar, from whose top left
/// the layout's coordinates count.
inline QRect clientGeometry(const QWidget& form, const QWidget* widget)
{
    return {widget->mapTo(&form, QPoint()) - QPoint(0, menuBarHeight(form)), widget->size()};
}
