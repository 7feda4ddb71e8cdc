#pragma once

#include "simulation/beam_tracer.h"
#include "simulation/field_map.h"
#include "simulation/settings.h"
#include "simulation/spot.h"

#include <array>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace umlenkmagnet {

// The settings a diagram can run along: the two scroll bars that set the beam.
inline constexpr std::array<Setting, 2> kDiagramAxes{Setting::FieldScale, Setting::Dispersion};
inline constexpr Setting kDefaultDiagramAxis = Setting::Dispersion;

/// The axis named as the command line and the page's address name it ("magnetfeld" or
/// "dispersion", in any case), or none for any other name.
std::optional<Setting> diagramAxisNamed(std::string_view name);

/// German description of the axes a diagram takes, for messages: "»magnetfeld« oder »dispersion«".
std::string allowedDiagramAxes();

/// The title of an axis as the program writes it: "Feldskala", "Geschwindigkeitsdispersion in %".
std::string_view diagramAxisTitle(Setting axis);

/// A position of the axis's scroll bar as the quantity the axis's title names: the field
/// scale (0.630), the dispersion in percent (7.9666...).
double diagramAxisQuantity(Setting axis, int position);

/// A position of the axis's scroll bar as the axis's labels write it, without unit:
/// "0,630" for the field scale, "8,0" for the dispersion in percent.
std::string diagramAxisValue(Setting axis, int position, std::string_view decimalSeparator);

// The spot at one position of the axis, for the rising field and for the uniform one.
struct DiagramPoint {
    SpotMeasurement gradientOn;
    SpotMeasurement gradientOff;

    const SpotMeasurement& spot(bool gradient) const { return gradient ? gradientOn : gradientOff; }
    friend bool operator==(const DiagramPoint&, const DiagramPoint&) = default;
};

// Both curves along one axis: one point per position of its scroll bar, from the range's
// minimum on. The other settings are those given; the axis's own value and the gradient
// do not shape the curves.
struct DiagramCurves {
    Setting axis = kDefaultDiagramAxis;
    TracerSettings settings;
    std::vector<DiagramPoint> points;

    /// Whether every position of the axis has its point.
    bool complete() const;
    /// The point at a position of the axis's scroll bar; it must have been computed.
    const DiagramPoint& at(int position) const;
};

/// Whether the curves for these settings along this axis are the same: only the settings
/// other than the axis's own and the gradient shape them.
bool sameCurves(Setting axis, const TracerSettings& a, const TracerSettings& b);

// Which positions of the axis a computation takes: every parts-th one, from the part-th on.
// Neighbouring positions cost about the same, so computations of every part, on as many
// threads, share the work evenly; joined, their curves are the whole ones.
struct DiagramShare {
    int part = 0;
    int parts = 1;
};

/// How many positions of the axis this share takes.
std::size_t positionsOfShare(Setting axis, DiagramShare share);

// Computes the curves a few positions at a time with a tracer of its own, so that a front
// end can hand out the work in slices and drop it when the settings change; or its share
// of the positions, beside computations of the other shares.
class DiagramComputation {
public:
    explicit DiagramComputation(const FieldMap& fieldMap, DiagramShare share = {});

    /// Starts the curves for this axis and these settings over, unless they are the ones
    /// already made or being made. Returns whether it started over.
    bool request(Setting axis, const TracerSettings& settings);

    /// Computes the next position of both curves. Returns false when its share is complete.
    bool advance();

    /// Whether the positions of its share are all computed.
    bool complete() const;

    /// The curves as far as computed; for a share, the points at its positions, in order.
    const DiagramCurves& curves() const { return m_curves; }

private:
    /// The position of the axis's scroll bar that the next point is for.
    int nextPosition() const;

    BeamTracer m_tracer;
    DiagramShare m_share;
    DiagramCurves m_curves;
    bool m_requested = false;
};

/// The whole curves from the complete curves of every share of one request, in the order
/// of the shares' parts.
DiagramCurves joinShares(std::span<const DiagramCurves* const> shares);

/// Both curves along the axis at once.
DiagramCurves computeDiagram(const FieldMap& fieldMap, Setting axis, const TracerSettings& settings);

} // namespace umlenkmagnet
