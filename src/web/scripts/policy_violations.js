// What the page's Content-Security-Policy refused, in the page and in the diagram's worker.
// The list shows nothing to the user: in normal use it stays empty, and the tests read it
// (window.umlenkmagnet.violations) to see that nothing was refused. This module is the first
// the page's script runs, so that its listener hears everything after the core's script.
export const policyViolations = [];

// What a refusal says, as a plain object that a worker can post: the directive, what was
// blocked and where. Runs in the worker from its text too, so it uses nothing around it.
export function violationFacts(event) {
  return {
    directive: event.effectiveDirective || event.violatedDirective,
    blocked: event.blockedURI,
    source: event.sourceFile,
    line: event.lineNumber,
    sample: event.sample,
  };
}

document.addEventListener('securitypolicyviolation', (event) => policyViolations.push(violationFacts(event)));
