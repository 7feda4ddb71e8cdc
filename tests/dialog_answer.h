#pragma once

// Answering the window's modal dialogs from a test, as the user would.

#include <QApplication>
#include <QFile>
#include <QFileDialog>
#include <QLineEdit>
#include <QTimer>
#include <QtTest>

#include <functional>
#include <memory>

inline constexpr int kDialogPollMs = 10;

// Answers the next modal dialog of the given kind from inside its own event loop, once it
// shows. The answer is given up when the returned timer goes.
template <typename Dialog>
std::unique_ptr<QTimer> whenShown(const std::function<void(Dialog*)>& answer)
{
    auto timer = std::make_unique<QTimer>();
    timer->setInterval(kDialogPollMs);
    QObject::connect(timer.get(), &QTimer::timeout, [timer = timer.get(), answer] {
        auto* dialog = qobject_cast<Dialog*>(QApplication::activeModalWidget());
        if (dialog != nullptr && dialog->isVisible()) {
            timer->stop();
            answer(dialog);
        }
    });
    timer->start();
    return timer;
}

// Types a name into the file dialog's name field, as the user would.
inline void type(QFileDialog* dialog, const QString& name)
{
    auto* field = dialog->findChild<QLineEdit*>(QStringLiteral("fileNameEdit"));
    QVERIFY(field != nullptr);
    field->setText(name);
}

// What a save wrote to the file; empty where there is none.
inline QByteArray contentsOf(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// Accepts the file dialog as its "Speichern" button does; QFileDialog hides accept().
inline void accept(QFileDialog* dialog)
{
    static_cast<QDialog*>(dialog)->accept();
}
