import { policyViolations } from './policy_violations.js';
import { addressFollowsControls, addressParameters, readAddress } from './address.js';
import { setUpCsvKinds } from './csv_kinds.js';
import { createDiagram } from './diagram.js';
import { fitToViewport } from './fit.js';
import { menuActions, setUpHandlers } from './handlers.js';
import { setUpHelpDialogs } from './help_dialogs.js';
import { setUpMenu } from './menu.js';
import { setUpNotice, showNotice } from './notice.js';
import { setUpPageMenu } from './page_menu.js';
import { showReadout } from './painting.js';
import { addPictureView } from './picture_view.js';
import { setUpPhysicsViews } from './physics_views.js';
import { modelChanged, showStartState } from './run.js';
import { controlSettings, showSettings } from './settings.js';
import { byId, cssColour } from './shared.js';
import { page } from './state.js';
import { setUpTaskDialogs } from './task_dialogs.js';
import { setUpTaskView, showTask } from './task_view.js';
import { addTextLayer } from './text_layer.js';
import { setUpWorksheet } from './worksheet.js';
import pageTexts from '../page_texts.json';

// The web edition's page. As in the window, the controls are the settings, and every
// handler that changes one ends with a click on "Start" made by the program, which runs
// the C++ core (createUmlenkmagnetCore, loaded before this script, binds its classes and
// functions) and copies the part of its picture that changed onto the canvas. The drawing
// area's menu holds the tracks shown as a comparison layer, which the core draws beneath
// the live tracks and measures. This script starts the page: it loads the core, sets up
// every part, shows the start state and then what the address asks for.
const Form1 = byId('Form1');
const PaintBox1 = byId('PaintBox1');

// The numbers follow the language the user prefers first, which a browser with an English
// interface may not take for its own number format.
function browserDecimalSeparator() {
  const parts = new Intl.NumberFormat(navigator.languages[0], { useGrouping: false }).formatToParts(1.5);
  const decimal = parts.find((part) => part.type === 'decimal');
  return decimal ? decimal.value : '.';
}

// Shows what the address asks for, as the core read it: the settings in the controls, and
// the core's start with them, which holds the comparison read against them, opens the task
// and runs them if anything changed; then the task and the diagram. Each fault gets the
// core's line in the notice; its control keeps the value it has at start, and a bad
// comparison holds no layer.
function applyAddress() {
  const address = readAddress();
  showSettings(address.settings);
  const changes = page.edition.start(addressParameters());
  showTask();
  if (address.diagramAxis) {
    page.diagram.show(address.diagramAxis);
  }
  if (page.edition.shownSettings()) {
    modelChanged(changes);
    showReadout();
  }
  showNotice(address.faults);
}

// The start's parts are marked for the benchmark: the core's WebAssembly ready, the
// field maps decoded as the edition is made, and the start state shown.
function start(core) {
  performance.mark('umlenkmagnet-core');
  page.core = core;
  const edition = new core.SimulationModel();
  page.edition = edition;
  window.umlenkmagnet.edition = edition;
  const bytes = edition.pictureBytes();
  page.picture = new ImageData(new Uint8ClampedArray(bytes.buffer, bytes.byteOffset, bytes.length), PaintBox1.width,
    PaintBox1.height);
  performance.mark('umlenkmagnet-maps');
  page.decimalSeparator = browserDecimalSeparator();
  Form1.style.setProperty('--comparison-colour', cssColour(core.layerColour(core.Layer.Comparison)));
  Form1.style.setProperty('--checked-mark-colour', cssColour(core.markColours().checkedMark));
  for (const setting of core.allSettings()) {
    page.settingNamed.set(core.settingName(setting), setting);
  }
  setUpHandlers();
  setUpNotice();
  setUpCsvKinds();
  setUpMenu(menuActions);
  setUpPageMenu(menuActions);
  setUpHelpDialogs();
  setUpWorksheet();
  setUpTaskView();
  page.diagram = createDiagram(core, edition, {
    settingNamed: page.settingNamed,
    controlSettings,
    decimalSeparator: () => page.decimalSeparator,
    drawingArea: PaintBox1,
    layoutChanged: fitToViewport,
    addressChanged: addressFollowsControls,
  });
  window.umlenkmagnet.diagram = page.diagram;
  setUpPhysicsViews();
  setUpTaskDialogs();

  showStartState();
  applyAddress();
  // The page was fitted before the core could write the values, whose widest decides where
  // they stand in the compact arrangements (value_lines.js).
  fitToViewport();
  Form1.removeAttribute('aria-busy');
  document.documentElement.dataset.state = 'ready';
  window.umlenkmagnet.readyAt = performance.now();
}

function showLoadFailure(error) {
  const message = document.createElement('p');
  message.id = 'loadFailure';
  message.textContent = pageTexts.loadFailure;
  Form1.append(message);
  throw error;
}

// The core and the page's edition, for checks from the browser's console and for the tests,
// and what the page's policy refused.
window.umlenkmagnet = {
  core: null, edition: null, readyAt: 0, violations: policyViolations,
};
performance.mark('umlenkmagnet-script');
addPictureView();
addTextLayer();
fitToViewport();
window.addEventListener('resize', fitToViewport);
createUmlenkmagnetCore().then((loaded) => {
  window.umlenkmagnet.core = loaded;
  start(loaded);
}, showLoadFailure);
