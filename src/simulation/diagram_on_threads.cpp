/*
 * Splits a diagram's computation into shares, runs share 0 on the calling thread and the others on
 * helper threads, then joins the results. Each thread fills only its own slot of computations, so
 * no lock is needed.
 */
#include "diagram_on_threads.h"

#include <array>
#include <thread>

namespace umlenkmagnet {

DiagramCurves computeDiagramOnThreads(const FieldMap& fieldMap, Setting axis, const TracerSettings& settings)
{
    std::array<std::optional<DiagramComputation>, kDiagramShares> computations;
    std::array<std::thread, kDiagramShares - 1> helpers;
    const auto computeShare = [&](int part) {
        DiagramComputation& computation = computations[static_cast<std::size_t>(part)].emplace(fieldMap, DiagramShare{part, kDiagramShares});
        computation.request(axis, settings);
        while (computation.advance()) {
        }
    };
    for (int part = 1; part < kDiagramShares; ++part) {
        helpers[static_cast<std::size_t>(part - 1)] = std::thread(computeShare, part);
    }
    computeShare(0);
    // The helpers write into this function's locals, so they must finish before the curves are
    // read.
    for (std::thread& helper : helpers) {
        helper.join();
    }
    std::array<const DiagramCurves*, kDiagramShares> shares{};
    for (std::size_t i = 0; i < shares.size(); ++i) {
        shares[i] = &computations[i]->curves();
    }
    return joinShares(shares);
}

} // namespace umlenkmagnet
