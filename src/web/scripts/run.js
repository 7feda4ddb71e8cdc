import { addressFollowsControls } from './address.js';
import { silence, speakWhenStill } from './live_region.js';
import { enableMenuItems } from './menu_items.js';
import { showNotice } from './notice.js';
import { paintChanges, showReadout } from './painting.js';
import { physicsFollows } from './physics_views.js';
import { controlSettings, showStartSettings } from './settings.js';
import { byId, setText } from './shared.js';
import { page } from './state.js';
import { taskFollows } from './task_view.js';

// A run of the core and what follows it: the canvas, the menu, the read-outs, the address,
// the live region and an open diagram show what the core now holds.
const Label7Heading = byId('Label7Heading');
const Label7Lines = byId('Label7Lines');
const comparisonReadout = [byId('Label7ComparisonHeading'), byId('Label7ComparisonLines')];

// The read-out at the target: where the live tracks end and, while a comparison is held,
// where its tracks end. Before the first run it shows nothing, not even its heading.
function showSpot() {
  const { core, edition } = page;
  const lines = edition.spotLines(core.Layer.Live);
  Label7Heading.hidden = lines === '';
  setText(Label7Lines, lines);
  const held = edition.comparisonSettings() !== undefined;
  for (const element of comparisonReadout) {
    element.hidden = !held;
  }
  setText(comparisonReadout[1], edition.spotLines(core.Layer.Comparison));
}

// After a run, a start, or a comparison held or cleared: the canvas shows what changed, and
// the menu, the read-out at the target, the address, the live region and an open diagram
// follow what the model now holds.
export function modelChanged(changedRects) {
  paintChanges(changedRects);
  enableMenuItems(page.edition.menuStates());
  showSpot();
  taskFollows();
  addressFollowsControls();
  speakWhenStill();
  page.diagram.follow();
  physicsFollows();
}

// The click on "Start": the only handler that runs the core. A notice is about what came
// before; the run closes it.
export function Button1Click() {
  showNotice([]);
  modelChanged(page.edition.run(controlSettings()));
}

// The page as it starts, which "Ende" returns to: every control at its start value, and the
// model reset to the map and target without tracks and without a comparison, with nothing
// to save or hold.
export function showStartState() {
  const { edition } = page;
  page.reset();
  showStartSettings();
  paintChanges(edition.reset());
  showReadout();
  enableMenuItems(edition.menuStates());
  showSpot();
  taskFollows();
  silence();
  physicsFollows();
}
