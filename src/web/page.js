'use strict';

// The web edition's page. As in the window, the controls are the settings, and every
// handler that changes one ends with a click on "Start" made by the program, which runs
// the C++ core (createUmlenkmagnetCore, loaded before this script, binds its classes and
// functions) and copies the part of its picture that changed onto the canvas. The drawing
// area's menu holds the tracks shown as a comparison layer, which the core draws beneath
// the live tracks and measures.
(function () {
  const byId = (id) => document.getElementById(id);
  const Form1 = byId('Form1');
  const simulation = byId('simulation');
  const PaintBox1 = byId('PaintBox1');
  const Label5 = byId('Label5');
  const Panel3 = byId('Panel3');
  const RadioButton1 = byId('RadioButton1');
  const RadioButton2 = byId('RadioButton2');
  const Button1 = byId('Button1');
  const Button2 = byId('Button2');
  const Button3 = byId('Button3');
  const Button4 = byId('Button4');
  const Button5 = byId('Button5');
  const menu = byId('drawingAreaMenu');
  const saveTracksItem = menu.querySelector('[data-action="saveTracks"]');
  const holdComparisonItem = menu.querySelector('[data-action="holdComparison"]');
  const clearComparisonItem = menu.querySelector('[data-action="clearComparison"]');
  const Label7Lines = byId('Label7Lines');
  const comparisonReadout = [byId('Label7ComparisonHeading'), byId('Label7ComparisonLines')];
  const notice = byId('notice');
  const noticeLines = byId('noticeLines');
  const trackSentence = byId('trackSentence');
  const canvas = PaintBox1.getContext('2d');

  // The read-out's box is as high as Label5 in the window's layout.
  const kReadoutHeight = 16;
  const kReadoutFont = '13px "DejaVu Sans", Verdana, "Segoe UI", Tahoma, Arial, sans-serif';
  // The legend is written in the window's own font, smaller than the read-out's, so that
  // it fits into the white left of the magnet.
  const kLegendFont = '11px "DejaVu Sans", Verdana, "Segoe UI", Tahoma, Arial, sans-serif';
  // The address names the comparison so, beside the settings, and the open diagram's axis.
  const kComparisonParameter = 'vergleich';
  const kDiagramParameter = 'achse';
  // Browsers throttle faster changes of the address.
  const kAddressInterval = 250;
  // The live region speaks once the controls have been still this long.
  const kSentenceDelay = 500;
  // A touch held this long opens the drawing area's menu, as a right click does.
  const kLongPress = 600;
  const kLongPressSlack = 10;
  // Parameter text quoted in a notice is cut to this many characters.
  const kQuotedLength = 40;

  let core = null;
  // The page's state in the core: the field maps, the tracks, the comparison and the picture.
  let edition = null;
  let picture = null;
  let decimalSeparator = '.';
  let layoutScale = 1;
  let readoutText = '';
  let readoutBox = null;
  let legendBox = null;
  // The live tracks and the comparison layer, as the core names them, and their colours.
  let layers = [];
  let layerColours = [];
  // Where the core puts the legend, and its sample lines.
  let legendPlace = null;
  let legendTextColour = '#000000';
  let lastAddressWrite = -Infinity;
  let addressTimer = 0;
  let sentenceTimer = 0;
  let focusBeforeMenu = null;
  let diagram = null;

  // The settings by their names in the address, in the core's order.
  const settingNamed = new Map();
  let scrollBars = [];

  // ---- Scroll bars ----------------------------------------------------------------------

  // A scroll bar as the window has it: a position within its range that changes by
  // SmallChange, LargeChange or to either end, and a change handler that runs only when
  // the position takes a new value.
  function makeScrollBar(element, valueLabel, change) {
    const setting = settingNamed.get(element.dataset.setting);
    const range = core.scrollRange(setting);
    const bar = {
      element,
      setting,
      min: range.min,
      max: range.max,
      smallChange: range.smallChange,
      largeChange: range.largeChange,
      start: core.startValue(setting),
      position: 0,
      setPosition(value) {
        const position = Math.min(bar.max, Math.max(bar.min, Math.round(value)));
        if (position === bar.position) {
          return;
        }
        bar.show(position);
        change();
      },
      reset() {
        bar.show(bar.start);
      },
      // The position, and its value beside the caption and for screen readers, as the core writes it.
      show(position) {
        bar.position = position;
        element.value = String(position);
        const value = core.scrollBarValue(setting, position, decimalSeparator);
        valueLabel.textContent = value;
        element.setAttribute('aria-valuetext', value);
      },
    };
    element.min = String(bar.min);
    element.max = String(bar.max);
    bar.reset();
    // Dragging with mouse or touch, every position on the way.
    element.addEventListener('input', () => bar.setPosition(element.valueAsNumber));
    element.addEventListener('keydown', (event) => onScrollBarKey(bar, event));
    return bar;
  }

  // Left and up step towards the minimum, right and down towards the maximum, whichever
  // way the bar lies; on the vertical bar, whose minimum is at the top, up moves the target up.
  function onScrollBarKey(bar, event) {
    const steps = {
      ArrowLeft: -bar.smallChange,
      ArrowUp: -bar.smallChange,
      ArrowRight: bar.smallChange,
      ArrowDown: bar.smallChange,
      PageUp: -bar.largeChange,
      PageDown: bar.largeChange,
    };
    if (event.altKey || event.ctrlKey || event.metaKey) {
      return;
    }
    if (event.key in steps) {
      bar.setPosition(bar.position + steps[event.key]);
    } else if (event.key === 'Home') {
      bar.setPosition(bar.min);
    } else if (event.key === 'End') {
      bar.setPosition(bar.max);
    } else {
      return;
    }
    event.preventDefault();
  }

  // The value of the setting, from the control that holds it; the gradient is 1 for on.
  function settingValue(setting) {
    if (setting === settingNamed.get(RadioButton1.closest('[data-setting]').dataset.setting)) {
      return RadioButton1.checked ? 1 : 0;
    }
    return scrollBars.find((bar) => bar.setting === setting).position;
  }

  const [fieldScaleBar, dispersionBar, targetBar] = [0, 1, 2];

  // The four settings as the core takes them.
  function controlSettings() {
    return {
      fieldScalePosition: scrollBars[fieldScaleBar].position,
      dispersionPosition: scrollBars[dispersionBar].position,
      gradientOn: RadioButton1.checked,
      targetTop: scrollBars[targetBar].position,
    };
  }

  // ---- Drawing --------------------------------------------------------------------------

  // Copies the parts of the core's picture that changed onto the canvas. The legend, whose
  // figures change with every run, is painted again over the picture, beneath the live
  // tracks; the read-out lies above all and is painted again where a copy covered it.
  function paintChanges(changedRects) {
    let readoutCovered = false;
    for (const { left, top, right, bottom } of changedRects) {
      canvas.putImageData(picture, 0, 0, left, top, right - left, bottom - top);
      readoutCovered = readoutCovered || (readoutBox && left < readoutBox.x + readoutBox.width
        && readoutBox.x < right && top < readoutBox.y + readoutBox.height && readoutBox.y < bottom);
    }
    paintLegend();
    if (readoutCovered) {
      paintReadout();
    }
    pictureChanged();
  }

  function cssColour(colourValue) {
    return `#${[0, 8, 16].map((shift) => ((colourValue >> shift) & 0xff).toString(16).padStart(2, '0')).join('')}`;
  }

  function useFont(font) {
    canvas.font = font;
    if ('fontStretch' in canvas) {
      canvas.fontStretch = 'semi-condensed';
    }
  }

  // While a comparison is held, the legend names both layers' settings and spots on a white
  // box at the core's place, each line beginning with a sample line in its tracks' colour and
  // written in the core's dark text colour. The live tracks that cross the box are drawn
  // again over it.
  function paintLegend() {
    if (legendBox) {
      canvas.putImageData(picture, 0, 0, legendBox.x, legendBox.y, legendBox.width, legendBox.height);
      legendBox = null;
      delete PaintBox1.dataset.legendBox;
    }
    if (!edition.comparisonSettings()) {
      return;
    }
    const lines = edition.legendLines(decimalSeparator);
    const {
      left, top, lineHeight, sampleLength, sampleThickness, sampleGap,
    } = legendPlace;
    const textLeft = left + sampleLength + sampleGap;
    useFont(kLegendFont);
    const box = {
      x: left,
      y: top,
      width: sampleLength + sampleGap + Math.ceil(Math.max(...lines.map((line) => canvas.measureText(line).width))),
      height: lines.length * lineHeight,
    };
    canvas.fillStyle = '#ffffff';
    canvas.fillRect(box.x, box.y, box.width, box.height);
    canvas.textBaseline = 'middle';
    lines.forEach((line, index) => {
      const lineTop = box.y + index * lineHeight;
      canvas.fillStyle = layerColours[index];
      canvas.fillRect(box.x, lineTop + Math.floor((lineHeight - sampleThickness) / 2), sampleLength, sampleThickness);
      canvas.fillStyle = legendTextColour;
      canvas.fillText(line, textLeft, lineTop + lineHeight / 2);
    });
    const found = edition.trackPixelsIn({
      left: box.x, top: box.y, right: box.x + box.width, bottom: box.y + box.height,
    });
    for (let i = 0; i < found.length; i += 2) {
      canvas.putImageData(picture, 0, 0, found[i], found[i + 1], 1, 1);
    }
    legendBox = box;
    PaintBox1.dataset.legendBox = [box.x, box.y, box.width, box.height].join(',');
  }

  // The read-out: white box as wide as its text, black text, where Label5 stands.
  function paintReadout() {
    useFont(kReadoutFont);
    const box = {
      x: Label5.offsetLeft - PaintBox1.offsetLeft,
      y: Label5.offsetTop - PaintBox1.offsetTop,
      width: Math.ceil(canvas.measureText(readoutText).width),
      height: kReadoutHeight,
    };
    if (readoutBox) {
      canvas.putImageData(picture, 0, 0, readoutBox.x, readoutBox.y, readoutBox.width, readoutBox.height);
    }
    canvas.fillStyle = '#ffffff';
    canvas.fillRect(box.x, box.y, box.width, box.height);
    canvas.fillStyle = '#000000';
    canvas.textBaseline = 'middle';
    canvas.fillText(readoutText, box.x, box.y + box.height / 2);
    readoutBox = box;
    PaintBox1.dataset.readoutBox = [box.x, box.y, box.width, box.height].join(',');
    pictureChanged();
  }

  // The dispersion read-out after a run, in the browser's number format.
  function showReadout() {
    readoutText = edition.readout(scrollBars[dispersionBar].position, decimalSeparator);
    Label5.textContent = readoutText;
    paintReadout();
  }

  function setText(element, value) {
    if (element.textContent !== value) {
      element.textContent = value;
    }
  }

  // The read-out at the target: where the live tracks end (nothing before the first run) and,
  // while a comparison is held, where its tracks end.
  function showSpot() {
    setText(Label7Lines, edition.spotLines(core.Layer.Live));
    const held = edition.comparisonSettings() !== undefined;
    for (const element of comparisonReadout) {
      element.hidden = !held;
    }
    setText(comparisonReadout[1], edition.spotLines(core.Layer.Comparison));
  }

  // After the comparison was held or cleared: the menu, the read-out, the address and the
  // live region follow it.
  function comparisonChanged() {
    clearComparisonItem.disabled = edition.comparisonSettings() === undefined;
    showSpot();
    addressFollowsControls();
    speakWhenStill();
  }

  // ---- Handlers -------------------------------------------------------------------------

  // A notice is about what came before; the next run closes it.
  function Button1Click() {
    showNotice([]);
    paintChanges(edition.run(controlSettings()));
    saveTracksItem.disabled = false;
    holdComparisonItem.disabled = false;
    showSpot();
    addressFollowsControls();
    speakWhenStill();
    diagram.follow();
  }

  function ScrollBar1Change() {
    Button1.click();
  }

  function ScrollBar2Change() {
    Button1.click();
    showReadout();
  }

  // The target's top follows the bar; the run shows it at its new place.
  function ScrollBar3Change() {
    Button1.click();
  }

  // The run shows the map that belongs to the checked radio button.
  function RadioButton1Click() {
    Button1.click();
  }

  function RadioButton2Click() {
    Button1.click();
  }

  function Button4Click() {
    scrollBars[fieldScaleBar].setPosition(core.exampleValue(scrollBars[fieldScaleBar].setting));
    scrollBars[dispersionBar].setPosition(core.exampleValue(scrollBars[dispersionBar].setting));
    Button1.click();
  }

  // A page cannot close its tab, so "Ende" returns it to the start, without a comparison.
  function Button3Click() {
    diagram.close();
    showStartState();
    writeAddress('');
  }

  function Button2Click() {
    closeMenu(false);
    Panel3.hidden = false;
    simulation.inert = true;
    Button5.focus();
  }

  function Button5Click() {
    Panel3.hidden = true;
    simulation.inert = false;
    Button1.click();
    Button2.focus();
  }

  // ---- Start state and address ----------------------------------------------------------

  function showStartState() {
    for (const bar of scrollBars) {
      bar.reset();
    }
    RadioButton1.checked = true;
    paintChanges(edition.clearComparison());
    paintChanges(edition.showWithoutTracks(controlSettings()));
    readoutText = edition.readout(0, decimalSeparator);
    Label5.textContent = readoutText;
    paintReadout();
    saveTracksItem.disabled = true;
    holdComparisonItem.disabled = true;
    clearComparisonItem.disabled = true;
    showSpot();
    clearTimeout(sentenceTimer);
    trackSentence.textContent = '';
  }

  function addressQuery() {
    const parts = [];
    for (const [name, setting] of settingNamed) {
      const value = core.settingText(setting, settingValue(setting));
      parts.push(`${encodeURIComponent(name)}=${encodeURIComponent(value)}`);
    }
    const held = edition.comparisonSettings();
    if (held) {
      // Colons and commas may stand in a query as they are, which keeps the pairs readable.
      const comparison = encodeURIComponent(core.comparisonText(held)).replace(/%3A/g, ':').replace(/%2C/g, ',');
      parts.push(`${kComparisonParameter}=${comparison}`);
    }
    if (diagram.isOpen()) {
      parts.push(`${kDiagramParameter}=${diagram.axis()}`);
    }
    return `?${parts.join('&')}`;
  }

  function writeAddress(query) {
    clearTimeout(addressTimer);
    addressTimer = 0;
    lastAddressWrite = performance.now();
    history.replaceState(null, '', location.pathname + query + location.hash);
  }

  // The address follows the controls at most every 250 ms, and once more after the last change.
  function addressFollowsControls() {
    if (addressTimer) {
      return;
    }
    const wait = lastAddressWrite + kAddressInterval - performance.now();
    if (wait <= 0) {
      writeAddress(addressQuery());
    } else {
      addressTimer = setTimeout(() => writeAddress(addressQuery()), wait);
    }
  }

  function quoted(value) {
    return value.length > kQuotedLength ? `${value.slice(0, kQuotedLength)}…` : value;
  }

  // The address's parameters as they were typed: percent escapes are decoded, but a "+"
  // stays a plus sign, which a number may carry, where form encoding would make it a space.
  function addressParameters() {
    const parameters = new Map();
    const decoded = (part) => {
      try {
        return decodeURIComponent(part);
      } catch (malformed) {
        return part;
      }
    };
    for (const pair of location.search.slice(1).split('&').filter((part) => part !== '')) {
      const equals = pair.indexOf('=');
      const name = decoded(equals < 0 ? pair : pair.slice(0, equals));
      const value = equals < 0 ? '' : decoded(pair.slice(equals + 1));
      parameters.set(name, [...(parameters.get(name) || []), value]);
    }
    return parameters;
  }

  // Settings from the address, as the command line takes them, and a comparison read against
  // them. Each bad parameter gets one line in the notice; its control keeps the value it has
  // at start, and a bad comparison holds no layer.
  function applyAddress() {
    const parameters = addressParameters();
    const names = [...parameters.keys()];
    const problems = [];
    const accepted = new Map();
    let comparison = null;
    let diagramAxis = null;
    const allowed = (setting) => core.allowedValues(setting);
    for (const name of names) {
      const values = parameters.get(name);
      if (name === kComparisonParameter) {
        if (values.length > 1) {
          problems.push(`»${name}« steht mehrmals in der Adresse; erlaubt: ${core.comparisonAllowed()}, einmal.`);
        } else {
          [comparison] = values;
        }
        continue;
      }
      if (name === kDiagramParameter) {
        const axis = core.diagramAxisNamed(values[values.length - 1]);
        if (values.length === 1 && axis) {
          diagramAxis = axis;
        } else {
          problems.push(`»${name}=${quoted(values.join(','))}«: erlaubt ist ${core.allowedDiagramAxes()}, einmal.`);
        }
        continue;
      }
      if (!settingNamed.has(name)) {
        const known = [...settingNamed.keys(), kComparisonParameter, kDiagramParameter].join(', ');
        problems.push(`Unbekannter Parameter »${quoted(name)}«; erlaubt sind ${known}.`);
        continue;
      }
      const setting = settingNamed.get(name);
      if (values.length > 1) {
        problems.push(`»${name}« steht mehrmals in der Adresse; erlaubt ist ${allowed(setting)}, einmal.`);
        continue;
      }
      const parsed = core.parseSetting(setting, values[0]);
      if (parsed.ok) {
        accepted.set(setting, parsed.value);
      } else {
        problems.push(`»${name}=${quoted(values[0])}«: ${parsed.reason}; erlaubt ist ${allowed(setting)}.`);
      }
    }
    for (const [setting, value] of accepted) {
      const bar = scrollBars.find((candidate) => candidate.setting === setting);
      if (bar) {
        bar.show(value);
      } else {
        (value ? RadioButton1 : RadioButton2).checked = true;
      }
    }
    let held = false;
    if (comparison !== null) {
      const parsed = core.parseComparison(comparison, controlSettings());
      if (parsed.ok) {
        paintChanges(edition.holdComparison(parsed.settings));
        held = true;
      } else {
        problems.push(`»${kComparisonParameter}=${quoted(comparison)}«: ${parsed.reason}; erlaubt: ${parsed.allowed}.`);
      }
    }
    if (diagramAxis) {
      diagram.show(diagramAxis);
    }
    if (accepted.size > 0 || held) {
      Button1.click();
      showReadout();
      comparisonChanged();
    }
    showNotice(problems);
  }

  function showNotice(lines) {
    noticeLines.replaceChildren(...lines.map((line) => {
      const item = document.createElement('li');
      item.textContent = line;
      return item;
    }));
    notice.hidden = lines.length === 0;
  }

  // ---- Live region ----------------------------------------------------------------------

  // Where the tracks end, said once the controls have been still for a moment.
  function speakWhenStill() {
    clearTimeout(sentenceTimer);
    sentenceTimer = setTimeout(() => {
      trackSentence.textContent = edition.trackSentence();
    }, kSentenceDelay);
  }

  // ---- Drawing area menu ----------------------------------------------------------------

  function menuItems() {
    return [...menu.querySelectorAll('[role="menuitem"]:not(:disabled)')];
  }

  // Opens the menu at a point of the page's viewport, kept inside the layout.
  function openMenu(clientX, clientY) {
    const stage = Form1.getBoundingClientRect();
    focusBeforeMenu = document.activeElement;
    menu.hidden = false;
    const x = (clientX - stage.left) / layoutScale;
    const y = (clientY - stage.top) / layoutScale;
    menu.style.left = `${Math.max(0, Math.min(x, Form1.offsetWidth - menu.offsetWidth))}px`;
    menu.style.top = `${Math.max(0, Math.min(y, Form1.offsetHeight - menu.offsetHeight))}px`;
    menuItems()[0].focus();
  }

  function openMenuAtCanvasCentre() {
    const area = PaintBox1.getBoundingClientRect();
    openMenu(area.left + area.width / 2, area.top + area.height / 2);
  }

  function closeMenu(restoreFocus) {
    if (menu.hidden) {
      return;
    }
    menu.hidden = true;
    if (restoreFocus && focusBeforeMenu && focusBeforeMenu.isConnected) {
      focusBeforeMenu.focus();
    }
  }

  function onMenuKey(event) {
    const items = menuItems();
    const at = items.indexOf(document.activeElement);
    const moves = { ArrowDown: at + 1, ArrowUp: at - 1, Home: 0, End: items.length - 1 };
    if (event.key in moves) {
      items[(moves[event.key] + items.length) % items.length].focus();
      event.preventDefault();
    } else if (event.key === 'Escape' || event.key === 'Tab') {
      closeMenu(true);
      event.preventDefault();
    }
  }

  // The name the core proposes for the file, after the settings and the comparison held.
  function fileName(kind) {
    return edition.fileName(kind, controlSettings());
  }

  // ---- The kinds of CSV ------------------------------------------------------------------

  // Saving the tracks from the menu asks which kind of CSV to write, as the window's save dialog does:
  // the spreadsheet's first where the browser's decimal separator is a comma. Plain buttons
  // work in every browser, where a file picker with types would not.
  const csvKinds = byId('csvKinds');
  const csvKindButtons = byId('csvKindButtons');

  function saveTracksAs(kind) {
    const csv = edition.tracksCsv(kind, decimalSeparator);
    download(new Blob([csv], { type: 'text/csv' }), fileName(core.SavedOutput.Tracks));
  }

  function closeCsvKinds() {
    csvKinds.hidden = true;
    if (focusBeforeMenu && focusBeforeMenu.isConnected) {
      focusBeforeMenu.focus();
    }
  }

  function showCsvKinds() {
    const { Comma, Spreadsheet } = core.CsvKind;
    const kinds = core.spreadsheetCsvIsDefault(decimalSeparator) ? [Spreadsheet, Comma] : [Comma, Spreadsheet];
    csvKindButtons.replaceChildren(...kinds.map((kind) => {
      const button = document.createElement('button');
      button.type = 'button';
      button.textContent = core.csvKindName(kind);
      button.addEventListener('click', () => {
        closeCsvKinds();
        saveTracksAs(kind);
      });
      return button;
    }));
    csvKinds.hidden = false;
    csvKindButtons.firstElementChild.focus();
  }

  function canvasPng() {
    return new Promise((resolve, reject) => {
      PaintBox1.toBlob((blob) => (blob ? resolve(blob) : reject(new Error('no picture'))), 'image/png');
    });
  }

  function download(blob, fileName) {
    const link = document.createElement('a');
    link.href = URL.createObjectURL(blob);
    link.download = fileName;
    link.click();
    setTimeout(() => URL.revokeObjectURL(link.href), 60000);
  }

  const menuActions = {
    async copyPicture() {
      try {
        if (!navigator.clipboard || typeof ClipboardItem === 'undefined') {
          throw new Error('no clipboard');
        }
        // Where ClipboardItem is missing (Firefox before 127), the check above says so instead.
        // eslint-disable-next-line compat/compat
        await navigator.clipboard.write([new ClipboardItem({ 'image/png': canvasPng() })]);
      } catch (refusal) {
        const savePicture = menu.querySelector('[data-action="savePicture"]').firstChild.textContent;
        showNotice([`Der Browser lässt das Bild nicht in die Zwischenablage. „${savePicture}“ speichert es als Datei.`]);
      }
    },
    async savePicture() {
      download(await canvasPng(), fileName(core.SavedOutput.Picture));
    },
    saveTracks() {
      showCsvKinds();
    },
    holdComparison() {
      paintChanges(edition.holdShownTracks());
      comparisonChanged();
    },
    clearComparison() {
      paintChanges(edition.clearComparison());
      comparisonChanged();
    },
    openDiagram() {
      diagram.show(diagram.axis());
    },
  };

  function setUpMenu() {
    PaintBox1.addEventListener('contextmenu', (event) => {
      event.preventDefault();
      openMenu(event.clientX, event.clientY);
    });
    let press = null;
    PaintBox1.addEventListener('pointerdown', (event) => {
      if (event.pointerType !== 'touch') {
        return;
      }
      const { clientX, clientY } = event;
      press = { clientX, clientY, timer: setTimeout(() => openMenu(clientX, clientY), kLongPress) };
    });
    const endPress = () => {
      if (press) {
        clearTimeout(press.timer);
        press = null;
      }
    };
    PaintBox1.addEventListener('pointermove', (event) => {
      if (press && Math.hypot(event.clientX - press.clientX, event.clientY - press.clientY) > kLongPressSlack) {
        endPress();
      }
    });
    PaintBox1.addEventListener('pointerup', endPress);
    PaintBox1.addEventListener('pointercancel', endPress);
    document.addEventListener('keydown', (event) => {
      if (!Panel3.hidden) {
        return;
      }
      const menuKey = event.key === 'ContextMenu' || (event.key === 'F10' && event.shiftKey);
      const command = (event.ctrlKey || event.metaKey) && !event.altKey && !event.shiftKey;
      if (menuKey) {
        event.preventDefault();
        openMenuAtCanvasCentre();
      } else if (command && event.key.toLowerCase() === 's') {
        event.preventDefault();
        menuActions.savePicture();
      } else if (command && event.key.toLowerCase() === 'c' && window.getSelection().isCollapsed) {
        // Selected text, such as a notice's, is copied as usual.
        event.preventDefault();
        menuActions.copyPicture();
      }
    });
    // The menu key also asks the browser for its own menu; the drawing area's stands instead.
    document.addEventListener('contextmenu', (event) => {
      if (!menu.hidden) {
        event.preventDefault();
      }
    });
    document.addEventListener('pointerdown', (event) => {
      if (!menu.contains(event.target)) {
        closeMenu(false);
      }
    });
    menu.addEventListener('keydown', onMenuKey);
    menu.addEventListener('click', (event) => {
      const item = event.target.closest('[role="menuitem"]');
      if (item && !item.disabled) {
        closeMenu(true);
        menuActions[item.dataset.action]();
      }
    });
  }

  // ---- Layout ---------------------------------------------------------------------------

  // Where the window's layout is shown at this scale or more, the page keeps it.
  const kSmallestLayoutScale = 0.6;

  // The layout follows the layout viewport, whose size the root element's client area
  // gives: on a phone, innerWidth grows with content wider than the screen, and the visual
  // viewport shrinks while a pinch enlarges the page, which must not fit it anew. Held
  // upright, or where the whole layout would be shown too small, a compact arrangement
  // (arrangements.css) takes over; otherwise the whole layout scales to the viewport,
  // keeping its proportions, and stands in its middle.
  function fitToViewport() {
    const root = document.documentElement;
    const viewportWidth = root.clientWidth;
    const viewportHeight = root.clientHeight;
    const style = getComputedStyle(root);
    const width = Number(style.getPropertyValue('--layout-width'));
    const height = Number(style.getPropertyValue('--layout-height'));
    const windowScale = Math.min(viewportWidth / width, viewportHeight / height);
    let arrangement = 'window';
    if (viewportHeight > viewportWidth) {
      arrangement = 'upright';
    } else if (windowScale < kSmallestLayoutScale) {
      arrangement = 'across';
    }
    root.dataset.arrangement = arrangement;
    root.style.setProperty('--fit-width', `${viewportWidth}px`);
    root.style.setProperty('--fit-height', `${viewportHeight}px`);
    // An open diagram takes its share of the viewport first.
    const room = diagram ? diagram.layoutRoom(arrangement, width, height, viewportWidth, viewportHeight)
      : { left: 0, top: 0, width: viewportWidth, height: viewportHeight };
    let layoutBox = null;
    if (arrangement === 'window') {
      layoutScale = Math.min(room.width / width, room.height / height);
      const left = room.left + (room.width - width * layoutScale) / 2;
      const top = room.top + (room.height - height * layoutScale) / 2;
      Form1.style.transform = `translate(${left}px, ${top}px) scale(${layoutScale})`;
      layoutBox = { right: left + width * layoutScale, bottom: top + height * layoutScale };
    } else {
      layoutScale = 1;
      Form1.style.transform = '';
    }
    Form1.style.setProperty('--layout-scale', String(layoutScale));
    const shown = PaintBox1.getBoundingClientRect();
    const devicePixels = shown.width * window.devicePixelRatio;
    Form1.classList.toggle('enlarged', devicePixels >= PaintBox1.width);
    fitPictureView(devicePixels < PaintBox1.width, shown);
    if (diagram && diagram.isOpen()) {
      diagram.placePanel(layoutBox, viewportWidth, viewportHeight);
    }
  }

  // Where the drawing area is shown smaller than its pixels, some engines pick every
  // n-th pixel, which breaks the one-pixel tracks into dashes. There a canvas of the
  // screen's own pixels lies over it, and each change is copied into it with smoothing,
  // which blends every pixel in. The drawing area beneath still takes the pointer.
  const pictureView = document.createElement('canvas');
  pictureView.id = 'PaintBox1View';
  pictureView.setAttribute('aria-hidden', 'true');
  pictureView.hidden = true;
  PaintBox1.after(pictureView);
  let pictureViewFrame = 0;

  function fitPictureView(smaller, shown) {
    pictureView.hidden = !smaller;
    if (!smaller) {
      return;
    }
    pictureView.width = Math.round(shown.width * window.devicePixelRatio);
    pictureView.height = Math.round(shown.height * window.devicePixelRatio);
    Object.assign(pictureView.style, {
      left: `${PaintBox1.offsetLeft}px`,
      top: `${PaintBox1.offsetTop}px`,
      width: `${PaintBox1.offsetWidth}px`,
      height: `${PaintBox1.offsetHeight}px`,
    });
    copyToPictureView();
  }

  function copyToPictureView() {
    pictureViewFrame = 0;
    const view = pictureView.getContext('2d');
    view.imageSmoothingEnabled = true;
    view.imageSmoothingQuality = 'high';
    view.drawImage(PaintBox1, 0, 0, pictureView.width, pictureView.height);
  }

  // Copies the drawing area into the view once before the next frame, however often it changed.
  function pictureChanged() {
    if (!pictureView.hidden && !pictureViewFrame) {
      pictureViewFrame = requestAnimationFrame(copyToPictureView);
    }
  }

  // ---- Start ----------------------------------------------------------------------------

  function browserDecimalSeparator() {
    const parts = new Intl.NumberFormat(undefined, { useGrouping: false }).formatToParts(1.5);
    const decimal = parts.find((part) => part.type === 'decimal');
    return decimal ? decimal.value : '.';
  }

  // The start's parts are marked for the benchmark: the core's WebAssembly ready, the
  // field maps decoded as the edition is made, and the start state shown.
  function start(loaded) {
    performance.mark('umlenkmagnet-core');
    core = loaded;
    edition = new core.SimulationModel();
    window.umlenkmagnet.edition = edition;
    const bytes = edition.pictureBytes();
    picture = new ImageData(new Uint8ClampedArray(bytes.buffer, bytes.byteOffset, bytes.length), PaintBox1.width,
      PaintBox1.height);
    performance.mark('umlenkmagnet-maps');
    decimalSeparator = browserDecimalSeparator();
    layers = [core.Layer.Live, core.Layer.Comparison];
    layerColours = layers.map((layer) => cssColour(core.layerColour(layer)));
    Form1.style.setProperty('--comparison-colour', cssColour(core.layerColour(core.Layer.Comparison)));
    legendPlace = core.legendPlace();
    const marks = core.markColours();
    legendTextColour = cssColour(marks.legendText);
    Form1.style.setProperty('--checked-mark-colour', cssColour(marks.checkedMark));
    for (const setting of core.allSettings()) {
      settingNamed.set(core.settingName(setting), setting);
    }
    scrollBars = [
      makeScrollBar(byId('ScrollBar1'), byId('Label8'), ScrollBar1Change),
      makeScrollBar(byId('ScrollBar2'), byId('Label9'), ScrollBar2Change),
      makeScrollBar(byId('ScrollBar3'), byId('Label10'), ScrollBar3Change),
    ];
    Button1.addEventListener('click', Button1Click);
    RadioButton1.addEventListener('change', RadioButton1Click);
    RadioButton2.addEventListener('change', RadioButton2Click);
    Button4.addEventListener('click', Button4Click);
    Button3.addEventListener('click', Button3Click);
    Button2.addEventListener('click', Button2Click);
    Button5.addEventListener('click', Button5Click);
    // Escape returns from the info panel wherever the focus is, also after a click on its
    // picture, which leaves it on the page's body; otherwise it closes a notice shown.
    document.addEventListener('keydown', (event) => {
      // The menu takes its own Escape first.
      if (event.key !== 'Escape' || event.defaultPrevented) {
        return;
      }
      if (!Panel3.hidden) {
        event.preventDefault();
        Button5.click();
      } else if (!notice.hidden) {
        event.preventDefault();
        showNotice([]);
      }
    });
    byId('noticeClose').addEventListener('click', () => showNotice([]));
    byId('csvKindsCancel').addEventListener('click', closeCsvKinds);
    csvKinds.addEventListener('keydown', (event) => {
      if (event.key === 'Escape') {
        event.preventDefault();
        closeCsvKinds();
      }
    });
    setUpMenu();
    diagram = window.createUmlenkmagnetDiagram(core, edition, {
      settingNamed,
      controlSettings,
      decimalSeparator: () => decimalSeparator,
      drawingArea: PaintBox1,
      layout: Form1,
      download,
      layoutChanged: fitToViewport,
      addressChanged: addressFollowsControls,
    });
    window.umlenkmagnet.diagram = diagram;

    showStartState();
    applyAddress();
    Form1.removeAttribute('aria-busy');
    document.documentElement.dataset.state = 'ready';
    window.umlenkmagnet.readyAt = performance.now();
  }

  function showLoadFailure(error) {
    const message = document.createElement('p');
    message.id = 'loadFailure';
    message.textContent = 'Die Simulation lässt sich in diesem Browser nicht starten.';
    Form1.append(message);
    throw error;
  }

  // The core and the page's edition, for checks from the browser's console and for the tests.
  window.umlenkmagnet = { core: null, edition: null, readyAt: 0 };
  performance.mark('umlenkmagnet-script');
  fitToViewport();
  window.addEventListener('resize', fitToViewport);
  createUmlenkmagnetCore().then((loaded) => {
    window.umlenkmagnet.core = loaded;
    start(loaded);
  }, showLoadFailure);
}());
