#pragma once

#include "beam_tracer.h"

#include <QString>

namespace umlenkmagnet {

/// What a run without a window prints: the read-out, then where each track ended and after how many steps.
QString runSummary(const QString& readout, const Tracks& tracks);

} // namespace umlenkmagnet
