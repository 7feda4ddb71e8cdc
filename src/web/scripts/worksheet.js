import { scrollBarOf } from './settings.js';
import { byId } from './shared.js';
import { page } from './state.js';

// The worksheet that the browser prints in place of the page: the core describes the sheet,
// upright and across, for what the page shows, and each block is set where the core places
// it, in millimetres from the sheet's corner. The print style shows the sheet of the paper's
// orientation. Both are made anew just before each print.
const worksheet = byId('worksheet');
const PaintBox1 = byId('PaintBox1');
const diagramCanvas = byId('diagramCanvas');
const Label3 = byId('Label3');
const RadioButton1 = byId('RadioButton1');
const RadioButton2 = byId('RadioButton2');

const millimetres = (value) => `${value}mm`;

function place(element, box) {
  Object.assign(element.style, {
    left: millimetres(box.left), top: millimetres(box.top), width: millimetres(box.width), height: millimetres(box.height),
  });
}

// Each setting's caption and the value beside its control, in the core's order of settings.
function shownSettings() {
  const { core } = page;
  return core.allSettings().map((setting) => {
    if (setting === core.Setting.Gradient) {
      const checked = RadioButton1.checked ? RadioButton1 : RadioButton2;
      return { caption: Label3.textContent, value: checked.labels[0].textContent.trim() };
    }
    const { element } = scrollBarOf(setting);
    return { caption: element.labels[0].textContent, value: element.getAttribute('aria-valuetext') };
  });
}

// A copy of the canvas as it shows now, at its own pixels, which the sheet scales to the block.
function copyOf(source) {
  const copy = document.createElement('canvas');
  copy.width = source.width;
  copy.height = source.height;
  copy.getContext('2d').drawImage(source, 0, 0);
  return copy;
}

function lineElements(lines) {
  return lines.map((line) => {
    const text = document.createElement('p');
    text.textContent = line.text;
    text.classList.toggle('heading', line.heading);
    return text;
  });
}

// The lines of a table's cell, each in its row of the cell's box from the block's corner,
// a figure's at the box's right edge.
function cellLines(cell, lineHeight) {
  return lineElements(cell.lines).map((line, row) => {
    line.classList.add('worksheet-cell');
    line.classList.toggle('figure', cell.alignRight);
    place(line, {
      left: cell.box.left, top: cell.box.top + row * lineHeight, width: cell.box.width, height: lineHeight,
    });
    return line;
  });
}

function blockElement(block) {
  const element = document.createElement('section');
  element.className = `worksheet-block worksheet-${block.name}`;
  place(element, block.box);
  element.style.fontSize = millimetres(block.fontSize);
  element.style.lineHeight = millimetres(block.lineHeight);
  element.append(...lineElements(block.lines), ...block.cells.flatMap((cell) => cellLines(cell, block.lineHeight)));
  for (let rule = 1; rule <= block.ruledLines; rule += 1) {
    const ruled = document.createElement('hr');
    ruled.className = 'worksheet-rule';
    ruled.style.top = millimetres(block.lineHeight + rule * block.ruleSpacing);
    element.append(ruled);
  }
  const pictures = { picture: PaintBox1, diagram: diagramCanvas };
  if (pictures[block.name]) {
    element.append(copyOf(pictures[block.name]));
  }
  return element;
}

function sheetElement(across) {
  const sheet = page.core.worksheet(page.edition, {
    title: document.querySelector('h1').textContent,
    settings: shownSettings(),
    diagram: page.diagram.isShown(),
    electrons: page.electrons.isShown(),
    decimalSeparator: page.decimalSeparator,
    across,
  });
  const element = document.createElement('article');
  element.className = 'worksheet-sheet';
  element.dataset.orientation = across ? 'across' : 'upright';
  element.style.width = millimetres(sheet.width);
  element.style.height = millimetres(sheet.height);
  element.append(...sheet.blocks.map(blockElement));
  return element;
}

export function fillWorksheet() {
  worksheet.replaceChildren(sheetElement(false), sheetElement(true));
}

export function setUpWorksheet() {
  window.addEventListener('beforeprint', fillWorksheet);
}
