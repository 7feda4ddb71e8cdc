#pragma once

#include "diagram/diagram_on_threads.h"

#include <QObject>

#include <array>
#include <atomic>
#include <condition_variable>
#include <cstdint>
#include <mutex>
#include <optional>
#include <thread>

namespace umlenkmagnet {

// Computes the diagram's curves on threads of its own, one for each share of the axis's
// positions, each with a tracer of its own, so that the window's tracks never wait for them.
// The threads run at a lower priority than the window's, which takes the processor from
// them whenever a run needs it. A request that a newer one makes stale is dropped between
// two positions of the axis.
class DiagramWorker : public QObject {
    Q_OBJECT

public:
    explicit DiagramWorker(const FieldMap& fieldMap, QObject* parent = nullptr);
    ~DiagramWorker() override;

    /// Asks for the curves along the axis for these settings and returns at once. Complete
    /// curves arrive through curvesReady, emitted on one of the worker's threads: receivers
    /// on other threads get them queued.
    void request(Setting axis, const TracerSettings& settings);

signals:
    void curvesReady(const umlenkmagnet::DiagramCurves& curves);

private:
    struct Request {
        Setting axis;
        TracerSettings settings;
    };

    void work(std::size_t part);
    /// The whole curves once every share of the latest request is computed, unless they were
    /// handed on already; called with m_mutex held.
    std::optional<DiagramCurves> joinedIfNew();

    std::array<DiagramShareSlot, kDiagramShares> m_computations;  // each used by its thread alone
    std::mutex m_mutex;
    std::condition_variable m_wake;
    std::optional<Request> m_request;                      // the latest, guarded by m_mutex
    std::array<bool, kDiagramShares> m_complete{};         // guarded by m_mutex
    std::optional<Request> m_delivered;                    // the curves handed on last; guarded by m_mutex
    bool m_stopping = false;                               // guarded by m_mutex
    std::atomic<std::uint64_t> m_requests{0};              // counts the requests, so that stale work stops
    std::array<std::thread, kDiagramShares> m_threads;
};

} // namespace umlenkmagnet
