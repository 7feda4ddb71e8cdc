#include "diagram_worker.h"

namespace umlenkmagnet {

DiagramWorker::DiagramWorker(const FieldMap& fieldMap, QObject* parent)
    : QObject(parent)
    , m_computation(fieldMap)
    , m_thread([this] { work(); })
{
    qRegisterMetaType<DiagramCurves>("umlenkmagnet::DiagramCurves");
}

DiagramWorker::~DiagramWorker()
{
    {
        const std::lock_guard lock(m_mutex);
        m_stopping = true;
    }
    m_newRequest = true;
    m_wake.notify_one();
    m_thread.join();
}

void DiagramWorker::request(Setting axis, const TracerSettings& settings)
{
    {
        const std::lock_guard lock(m_mutex);
        m_pending = Request{axis, settings};
    }
    m_newRequest = true;
    m_wake.notify_one();
}

void DiagramWorker::work()
{
    bool delivered = true;
    for (;;) {
        Request request{};
        {
            std::unique_lock lock(m_mutex);
            m_wake.wait(lock, [this] { return m_pending || m_stopping; });
            if (m_stopping) {
                return;
            }
            request = *m_pending;
            m_pending.reset();
            m_newRequest = false;
        }
        // The same curves asked for again go on where they stopped, or are already delivered.
        if (m_computation.request(request.axis, request.settings)) {
            delivered = false;
        }
        while (!m_newRequest && m_computation.advance()) {
        }
        if (!delivered && m_computation.curves().complete()) {
            delivered = true;
            // Emitted on this thread, the signal reaches the window's thread queued, with a copy of the curves.
            emit curvesReady(m_computation.curves());
        }
    }
}

} // namespace umlenkmagnet
