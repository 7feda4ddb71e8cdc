#include "diagram_worker.h"

#include <sys/resource.h>
#include <unistd.h>

namespace umlenkmagnet {

namespace {

// The diagram's threads take the lowest priority of their class, niceness 19: beside a thread
// at niceness 0, such as the window's, Linux gives such a thread one part in seventy of a
// processor that both want, so that a run of the tracks loses next to nothing to either
// share. The idle class would give the window a little more still, but beside any other
// busy program it leaves the curves almost no time at all.
constexpr int kLowestNiceness = 19;

// Lowers the calling thread's priority to kLowestNiceness; a thread may always lower its own.
void stepBehindTheWindow()
{
    setpriority(PRIO_PROCESS, static_cast<id_t>(gettid()), kLowestNiceness);
}

} // namespace

DiagramWorker::DiagramWorker(const FieldMap& fieldMap, QObject* parent)
    : QObject(parent)
{
    qRegisterMetaType<DiagramCurves>("umlenkmagnet::DiagramCurves");
    for (std::size_t part = 0; part < m_threads.size(); ++part) {
        m_computations[part].computation.emplace(fieldMap, DiagramShare{static_cast<int>(part), kDiagramShares});
        m_threads[part] = std::thread([this, part] { work(part); });
    }
}

DiagramWorker::~DiagramWorker()
{
    {
        const std::lock_guard lock(m_mutex);
        m_stopping = true;
        ++m_requests;
    }
    m_wake.notify_all();
    for (std::thread& thread : m_threads) {
        thread.join();
    }
}

void DiagramWorker::request(Setting axis, const TracerSettings& settings)
{
    {
        const std::lock_guard lock(m_mutex);
        m_request = Request{axis, settings};
        m_complete.fill(false);
        ++m_requests;
    }
    m_wake.notify_all();
}

void DiagramWorker::work(std::size_t part)
{
    stepBehindTheWindow();
    DiagramComputation& computation = *m_computations[part].computation;
    std::uint64_t seen = 0;
    for (;;) {
        Request request{};
        {
            std::unique_lock lock(m_mutex);
            m_wake.wait(lock, [&] { return m_stopping || m_requests != seen; });
            if (m_stopping) {
                return;
            }
            seen = m_requests;
            request = *m_request;
        }
        // The same curves asked for again go on where they stopped, or are already complete.
        computation.request(request.axis, request.settings);
        while (m_requests == seen && computation.advance()) {
        }
        std::optional<DiagramCurves> joined;
        {
            const std::lock_guard lock(m_mutex);
            if (m_requests != seen) {
                continue;
            }
            m_complete[part] = true;
            joined = joinedIfNew();
        }
        if (joined) {
            // Emitted on this thread, the signal reaches the window's thread queued, with a copy of the curves.
            emit curvesReady(*joined);
        }
    }
}

std::optional<DiagramCurves> DiagramWorker::joinedIfNew()
{
    for (const bool complete : m_complete) {
        if (!complete) {
            return std::nullopt;
        }
    }
    // Every thread has computed its share of the latest request and waits for the next,
    // which cannot come while the lock is held: their computations hold still.
    std::array<const DiagramCurves*, kDiagramShares> shares{};
    for (std::size_t part = 0; part < shares.size(); ++part) {
        shares[part] = &m_computations[part].computation->curves();
    }
    const DiagramCurves& first = *shares.front();
    if (m_delivered && m_delivered->axis == first.axis && sameCurves(first.axis, m_delivered->settings, first.settings)) {
        return std::nullopt;
    }
    m_delivered = Request{first.axis, first.settings};
    return joinShares(shares);
}

} // namespace umlenkmagnet
