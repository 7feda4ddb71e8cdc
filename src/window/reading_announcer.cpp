/*
 * Gives a label's reading to its accessible at once, but signals the change only after a pause, by
 * comparing the latest reading with the last one told.
 */
#include "reading_announcer.h"

#include "reading_accessible.h"
#include "words/track_sentence.h"

#include <QAccessible>
#include <QLabel>

namespace umlenkmagnet {

ReadingAnnouncer::ReadingAnnouncer(QLabel& label, const QString& reading)
    : QObject(&label)
    , m_label(label)
    , m_reading(reading)
    , m_told(reading)
{
    ReadingAccessible::setReading(&m_label, reading);
    m_delay.setSingleShot(true);
    m_delay.setInterval(kTrackSentenceDelayMilliseconds);
    connect(&m_delay, &QTimer::timeout, this, &ReadingAnnouncer::tell);
}

void ReadingAnnouncer::show(const QString& reading)
{
    m_reading = reading;
    ReadingAccessible::setReading(&m_label, reading);
    // Starting a running timer restarts it, so quick changes end in one event.
    m_delay.start();
}

void ReadingAnnouncer::hush(const QString& reading)
{
    m_delay.stop();
    m_reading = reading;
    // After A was told and B hushed, showing A differs from B and is told.
    m_told = reading;
    ReadingAccessible::setReading(&m_label, reading);
}

void ReadingAnnouncer::tell()
{
    if (m_reading == m_told) {
        return;
    }
    QAccessibleEvent name(&m_label, QAccessible::NameChanged);
    QAccessible::updateAccessibility(&name);
    m_told = m_reading;
}

} // namespace umlenkmagnet
