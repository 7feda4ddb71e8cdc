#pragma once

#include <QObject>
#include <QString>
#include <QTimer>

class QLabel;

namespace umlenkmagnet {

// Gives a label's reading to screen readers (ReadingAccessible) and tells them of a new one
// once it has stood still as long as the page's live region waits, so that a drag or a held
// key is not read out at every step. Qt 6.4 has no announcement of its own; a screen reader
// hears that the label's name changed.
class ReadingAnnouncer : public QObject {
    Q_OBJECT

public:
    /// Starts with the reading the label has now, which is not told.
    ReadingAnnouncer(QLabel& label, const QString& reading);

    /// Gives the label the reading at once and tells screen readers of it once no other
    /// has followed for the delay; a reading equal to the last told is not told again.
    void show(const QString& reading);

    /// Gives the label the reading without telling screen readers, as for a label that
    /// hides; the next reading shown is told even where it equals the last told.
    void hush(const QString& reading);

private:
    void tell();

    QLabel& m_label;
    QTimer m_delay;
    QString m_reading;
    QString m_told;
};

} // namespace umlenkmagnet
