#pragma once

#include "diagram_curves.h"

#include <QObject>

#include <atomic>
#include <condition_variable>
#include <mutex>
#include <optional>
#include <thread>

namespace umlenkmagnet {

// Computes the diagram's curves on a thread of its own, with a tracer of its own, so that
// the window's tracks never wait for them. A request that a newer one makes stale is
// dropped between two positions of the axis.
class DiagramWorker : public QObject {
    Q_OBJECT

public:
    explicit DiagramWorker(const FieldMap& fieldMap, QObject* parent = nullptr);
    ~DiagramWorker() override;

    /// Asks for the curves along the axis for these settings and returns at once. Complete
    /// curves arrive through curvesReady, emitted on the worker's thread: receivers on other
    /// threads get them queued.
    void request(Setting axis, const TracerSettings& settings);

signals:
    void curvesReady(const umlenkmagnet::DiagramCurves& curves);

private:
    struct Request {
        Setting axis;
        TracerSettings settings;
    };

    void work();

    DiagramComputation m_computation;  // used by the worker thread alone
    std::mutex m_mutex;
    std::condition_variable m_wake;
    std::optional<Request> m_pending;  // guarded by m_mutex
    bool m_stopping = false;           // guarded by m_mutex
    std::atomic<bool> m_newRequest{false};
    std::thread m_thread;
};

} // namespace umlenkmagnet
