import { showCsvKinds } from './csv_kinds.js';
import { download, proposedFileName } from './downloads.js';
import { createElectronsPanel } from './electrons_panel.js';
import {
  probeFollows, probeIsOn, setProbe, setUpProbe,
} from './field_probe.js';
import { fitToViewport } from './fit.js';
import { enableMenuItems } from './menu_items.js';
import {
  motionIsOpen, motionState, setMotion, setUpMotion, stepMotion, stopMotion,
} from './motion.js';
import { setUpPhysicsDialog, showPhysics } from './physics_dialog.js';
import { controlSettings } from './settings.js';
import { byId } from './shared.js';
import { page } from './state.js';

// The physics' views over and beside the simulation, each with one entry point that a menu's
// item calls: the electrons' panel, the field probe, the motion, "Die Physik dahinter" and
// the save of the electrons' table. Both menus, the menu button's and the drawing area's, show
// which views are on.
function showChecked() {
  const checked = {
    electrons: page.electrons.isOpen(), probe: probeIsOn(), motion: motionIsOpen(),
  };
  for (const [action, on] of Object.entries(checked)) {
    for (const item of document.querySelectorAll(`.menu [data-action="${action}"]`)) {
      item.setAttribute('aria-checked', String(on));
    }
  }
}

// The electrons' panel also closes by its own button, or where the diagram takes its place.
export function toggleElectrons() {
  page.electrons.toggle();
}

export function toggleProbe() {
  setProbe(!probeIsOn());
  showChecked();
  if (probeIsOn()) {
    byId('probeCross').focus();
  }
}

export function toggleMotion() {
  setMotion(!motionIsOpen());
  showChecked();
}

export { showPhysics };

function saveElectronsAs(kind) {
  const csv = page.core.electronsCsv(page.edition, kind, page.decimalSeparator);
  download(new Blob([csv], { type: 'text/csv' }), proposedFileName(page.core.SavedOutput.Electrons));
}

// "Elektronen speichern …" asks which kind of CSV to write, as the tracks' save does.
export function saveElectrons() {
  showCsvKinds(saveElectronsAs, 'electrons');
}

// After every change of the model: a run stops the motion, and the table, the probe and the
// save's item follow the tracks shown.
export function physicsFollows() {
  stopMotion();
  page.electrons.follow();
  probeFollows();
  enableMenuItems({ saveElectrons: page.edition.shownSettings() !== undefined });
}

export const physicsActions = {
  electrons: toggleElectrons,
  probe: toggleProbe,
  motion: toggleMotion,
  physics: showPhysics,
  saveElectrons,
};

export function setUpPhysicsViews() {
  page.electrons = createElectronsPanel({ layoutChanged: fitToViewport, openChanged: showChecked, settings: controlSettings });
  setUpProbe();
  setUpMotion();
  setUpPhysicsDialog();
  byId('electronsSave').addEventListener('click', saveElectrons);
  window.umlenkmagnet.physics = {
    ...physicsActions, motionState, stepMotion,
  };
}
