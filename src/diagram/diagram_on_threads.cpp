#include "diagram/diagram_on_threads.h"

#include <array>
#include <thread>

namespace umlenkmagnet {

DiagramCurves computeDiagramOnThreads(const FieldMap& fieldMap, Setting axis, const TracerSettings& settings)
{
    // Each share is set up here, before any thread starts, so that the threads only advance
    // computations of their own and share nothing but the read-only field map.
    std::array<DiagramShareSlot, kDiagramShares> computations;
    for (int part = 0; part < kDiagramShares; ++part) {
        std::optional<DiagramComputation>& share = computations[static_cast<std::size_t>(part)].computation;
        share.emplace(fieldMap, DiagramShare{part, kDiagramShares});
        share->request(axis, settings);
    }
    const auto computeShare = [&computations](std::size_t part) {
        DiagramComputation& computation = *computations[part].computation;
        while (computation.advance()) {
        }
    };
    std::array<std::thread, kDiagramShares - 1> helpers;
    for (std::size_t part = 1; part < computations.size(); ++part) {
        helpers[part - 1] = std::thread(computeShare, part);
    }
    computeShare(0);
    for (std::thread& helper : helpers) {
        helper.join();
    }
    std::array<const DiagramCurves*, kDiagramShares> shares{};
    for (std::size_t i = 0; i < shares.size(); ++i) {
        shares[i] = &computations[i].computation->curves();
    }
    return joinShares(shares);
}

} // namespace umlenkmagnet
