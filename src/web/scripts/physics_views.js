import { showCsvKinds } from './csv_kinds.js';
import { download, proposedFileName } from './downloads.js';
import { createElectronsPanel } from './electrons_panel.js';
import {
  probeFollows, probeIsOn, setProbe, setUpProbe,
} from './field_probe.js';
import { fitToViewport } from './fit.js';
import {
  motionIsOpen, motionState, setMotion, setUpMotion, stepMotion, stopMotion,
} from './motion.js';
import { setUpPhysicsDialog, showPhysics } from './physics_dialog.js';
import { controlSettings } from './settings.js';
import { byId } from './shared.js';
import { page } from './state.js';

// The physics' views over and beside the simulation, each with one entry point that a menu's
// item calls: the electrons' panel, the field probe, the motion, "Die Physik dahinter" and
// the save of the electrons' table. The drawing area's menu shows which views are on.
const menu = byId('drawingAreaMenu');

function showChecked() {
  const checked = {
    electrons: page.electrons.isOpen(), probe: probeIsOn(), motion: motionIsOpen(),
  };
  for (const [action, on] of Object.entries(checked)) {
    menu.querySelector(`[data-action="${action}"]`).setAttribute('aria-checked', String(on));
  }
}

export function toggleElectrons() {
  page.electrons.toggle();
  showChecked();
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
  menu.querySelector('[data-action="saveElectrons"]').disabled = page.edition.shownSettings() === undefined;
}

export const physicsActions = {
  electrons: toggleElectrons,
  probe: toggleProbe,
  motion: toggleMotion,
  physics: showPhysics,
  saveElectrons,
};

export function setUpPhysicsViews() {
  page.electrons = createElectronsPanel({ layoutChanged: fitToViewport, settings: controlSettings });
  setUpProbe();
  setUpMotion();
  setUpPhysicsDialog();
  byId('electronsSave').addEventListener('click', saveElectrons);
  byId('electronsClose').addEventListener('click', showChecked);
  window.umlenkmagnet.physics = {
    ...physicsActions, motionState, stepMotion,
  };
}
