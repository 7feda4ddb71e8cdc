// The few figures the web edition's benchmarks print of their samples, and how they judge them.

function sorted(values) {
  return [...values].sort((a, b) => a - b);
}

export function median(values) {
  const ordered = sorted(values);
  const middle = Math.floor(ordered.length / 2);
  return ordered.length % 2 ? ordered[middle] : (ordered[middle - 1] + ordered[middle]) / 2;
}

// The smallest sample that this share of the samples does not exceed (the nearest rank).
export function percentile(values, share) {
  const ordered = sorted(values);
  return ordered[Math.max(0, Math.ceil(share * ordered.length) - 1)];
}

export const verdict = (ok) => (ok ? 'within' : 'OVER');

export const ms = (value) => `${value.toFixed(value < 10 ? 1 : 0)} ms`;

// Two significant figures at least, so that a tenth of a millisecond still shows its size.
export const fineMs = (value) => `${value.toFixed(value < 1 ? 3 : 2)} ms`;
