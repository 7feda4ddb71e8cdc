// A task in the page's address: the settings it fixes locked (disabled, out of the Tab order,
// described), the free one moved by keyboard and by a finger until the goal is met,
// "Geschafft" and the code that reads back to the settings, "Ende" back to the task's start,
// the address that keeps the task, a hostile question shown as text; "Teilen …" and "Aufgabe
// stellen …" with their links and QR codes, decoded by a reader that did not make them, also
// on a phone from a school's server, and "Code prüfen …".
import jsQR from 'jsqr';
import { PNG } from 'pngjs';

import {
  expect, kSchoolHost, test, watchForProblems,
} from './fixtures.mjs';

const kQuestion = 'Bei welchem Feld treffen alle 5 Elektronen mit einem Fleck von höchstens 3 px?';
// At a dispersion of 8,0 %, the field 0,600 leaves a spot 4 px wide and 0,602 one of 3 px.
const kTask = `?magnetfeld=600&dispersion=8,0%25&frei=magnetfeld&ziel=treffer:5,fleck:3&frage=${encodeURIComponent(kQuestion)}`;
const kLockedText = 'In dieser Aufgabe festgelegt';
const kLocked = ['ScrollBar2', 'ScrollBar3', 'RadioButton1', 'RadioButton2'];
const kSolved = /^Geschafft! Dein Code: [0-9A-Z]{5}-[0-9A-Z]{5}$/;

// The task's view and the controls as the page shows them.
function taskState() {
  const byId = (id) => document.getElementById(id);
  return {
    heading: byId('taskHeading').textContent,
    question: byId('taskQuestion').textContent,
    goal: byId('taskGoal').textContent,
    status: byId('taskStatus').textContent,
    solvedShown: !byId('taskSolved').hidden,
    code: byId('taskCode').value,
    magnetfeld: Number(byId('ScrollBar1').value),
    sentence: byId('trackSentence').textContent,
  };
}

async function chooseFromPageMenu(page, name, tap = false) {
  await page.locator('#menuButton')[tap ? 'tap' : 'click']();
  await page.locator('#pageMenu').getByRole('menuitem', { name, exact: true })[tap ? 'tap' : 'click']();
}

// The QR code as the screen shows it, decoded by jsQR: its text and its modules' count.
async function decodedQrCode(page, dialog) {
  const canvas = page.locator(`#${dialog} canvas.qr-code`);
  await expect(canvas).toBeVisible();
  const png = PNG.sync.read(await canvas.screenshot());
  const found = jsQR(new Uint8ClampedArray(png.data), png.width, png.height);
  expect(found, 'jsQR finds a code').not.toBeNull();
  const box = await canvas.boundingBox();
  return { text: found.data, modulePixels: box.width / (17 + 4 * found.version + 8) };
}

test('a task locks what it fixes, its free control reaches the goal, and its code reads back to the settings',
  async ({ page, openPage }) => {
    page.on('dialog', (dialog) => {
      throw new Error(`the page opened a dialog: ${dialog.message()}`);
    });
    await openPage(kTask);
    expect(await page.evaluate(taskState)).toMatchObject({
      heading: 'Aufgabe',
      question: kQuestion,
      goal: 'Ziel: alle 5 Elektronen treffen das Target, der Fleck ist höchstens 3 px breit.',
      status: 'Noch nicht geschafft.',
      solvedShown: false,
      magnetfeld: 600,
    });
    for (const id of kLocked) {
      await expect(page.locator(`#${id}`)).toBeDisabled();
      await expect(page.locator(`#${id}`)).toHaveAccessibleDescription(new RegExp(`^${kLockedText}`));
    }
    await expect(page.locator('#ScrollBar1')).toBeEnabled();
    await expect(page.locator('#ScrollBar1')).not.toHaveAccessibleDescription(new RegExp(kLockedText));
    await expect(page.locator('#Button4')).toBeDisabled();

    // Tab goes from the free bar over every locked control to "Start".
    await page.locator('#ScrollBar1').focus();
    await page.keyboard.press('Tab');
    await expect(page.locator('#Button1')).toBeFocused();

    await page.locator('#ScrollBar1').press('ArrowRight');
    await page.locator('#ScrollBar1').press('ArrowRight');
    await expect(page.locator('#taskStatus')).toHaveText(kSolved);
    const solved = await page.evaluate(taskState);
    expect(solved.magnetfeld).toBe(602);
    expect(solved.solvedShown).toBe(true);
    expect(solved.status).toBe(`Geschafft! Dein Code: ${solved.code}`);
    await expect(page.locator('#taskSolved')).toContainText('Geschafft');
    // The row with the code takes the sentence's place, which would say the same again.
    await expect(page.locator('#taskSolved')).toBeVisible();
    await expect(page.locator('#taskStatus')).toBeHidden();
    // The live region says the status once the controls are still.
    await expect(page.locator('#trackSentence')).toHaveText(new RegExp(`Geschafft! Dein Code: ${solved.code}$`));
    // The code stands for the settings shown, by the core's reading and by its check.
    const read = await page.evaluate((code) => {
      const { core, edition } = window.umlenkmagnet;
      return { reading: core.readCode(edition, code), check: core.checkCode(edition, code, ',') };
    }, solved.code);
    expect(read.reading.settings).toEqual({
      fieldScalePosition: 602, dispersionPosition: 240, gradientOn: true, targetTop: 650,
    });
    expect(read.check.valid).toBe(true);
    expect(read.check.verdict).toBe(`${solved.code}: gültig, magnetfeld 0,602`);

    // The code is selectable and copied with its button.
    await page.context().grantPermissions(['clipboard-read', 'clipboard-write']);
    await page.locator('#taskCopyCode').click();
    await expect(page.locator('#taskSolved .copied')).toHaveText('Der Code ist in der Zwischenablage.');
    expect(await page.evaluate(() => navigator.clipboard.readText())).toBe(solved.code);

    // The address keeps the task, standing for its start whatever the pupil changed since.
    await expect.poll(() => page.evaluate(() => new URLSearchParams(location.search).get('frei'))).toBe('magnetfeld');
    const kept = await page.evaluate(() => Object.fromEntries(new URLSearchParams(location.search)));
    expect(kept).toMatchObject({
      magnetfeld: '600', dispersion: '240', frei: 'magnetfeld', ziel: 'fleck:3', frage: kQuestion,
    });

    // "Ende" returns to the task's start, without tracks, and keeps the task open.
    await page.locator('#Button3').click();
    expect(await page.evaluate(taskState)).toMatchObject({
      magnetfeld: 600, status: 'Noch nicht geschafft.', solvedShown: false, sentence: '',
    });
    await expect(page.locator('#taskStatus')).toBeVisible();
    await expect(page.locator('#taskSolved')).toBeHidden();
    await expect(page.locator('#ScrollBar2')).toBeDisabled();
    expect(await page.evaluate(() => new URLSearchParams(location.search).get('frage'))).toBe(kQuestion);
  });

test('a hostile question opens as text, and nothing of it runs', async ({ page, openPage }) => {
  const hostile = '<img src=x onerror="window.ran=1"><script>window.ran=2</script>';
  await openPage(`?frei=dispersion&frage=${encodeURIComponent(hostile)}`);
  await expect(page.locator('#taskQuestion')).toHaveText(hostile);
  expect(await page.evaluate(() => [document.querySelectorAll('#taskPanel img, #taskPanel script').length, window.ran]))
    .toEqual([0, undefined]);
  await expect(page.locator('#ScrollBar1')).toBeDisabled();
  await expect(page.locator('#ScrollBar2')).toBeEnabled();
});

test('on a phone a finger moves the free bar until the goal is met, and the code appears', async ({ openInContext }) => {
  // Every field from 0,389 on brings all five onto the target; 0,200 brings none.
  const page = await openInContext({
    viewport: { width: 390, height: 844 }, isMobile: true, hasTouch: true, deviceScaleFactor: 3, locale: 'de-DE',
  }, '?magnetfeld=200&dispersion=240&frei=magnetfeld&ziel=treffer:5');
  await expect(page.locator('#taskStatus')).toHaveText('Noch nicht geschafft.');
  const bar = await page.locator('#ScrollBar1').boundingBox();
  await page.touchscreen.tap(bar.x + bar.width * 0.6, bar.y + bar.height / 2);
  await expect(page.locator('#taskStatus')).toHaveText(kSolved);
  expect(await page.evaluate(() => Number(document.getElementById('ScrollBar1').value))).toBeGreaterThan(1000);
  await expect(page.locator('#taskCode')).toBeVisible();
  await expect(page.locator('#taskStatus')).toBeHidden();
  // The panel covers none of the simulation.
  const panel = await page.locator('#taskPanel').boundingBox();
  const form = await page.locator('#Form1').boundingBox();
  expect(panel.y + panel.height).toBeLessThanOrEqual(form.y);
});

test('"Teilen …" from a file gives the link and says that pupils need it on a web server, with no QR code',
  async ({ page, openPage }) => {
    const address = await openPage('?magnetfeld=630&dispersion=239');
    await chooseFromPageMenu(page, 'Teilen …');
    const dialog = page.getByRole('dialog', { name: 'Teilen' });
    await expect(dialog).toBeVisible();
    await expect(dialog.getByRole('textbox', { name: 'Link' })).toHaveValue(
      `${address.split('?')[0]}?magnetfeld=630&dispersion=239&gradient=ein&target=650`,
    );
    await expect(dialog.locator('.local-address')).toHaveText(/^Diese Adresse erreichen nur Sie an diesem Rechner/);
    await expect(dialog.locator('canvas.qr-code')).toBeHidden();
    await page.context().grantPermissions(['clipboard-read', 'clipboard-write']);
    await dialog.getByRole('button', { name: 'Link kopieren' }).click();
    await expect(dialog.locator('.copied')).toHaveText('Der Link ist in der Zwischenablage.');
    expect(await page.evaluate(() => navigator.clipboard.readText())).toBe(await dialog.locator('.link').inputValue());
    await page.keyboard.press('Escape');
    await expect(dialog).toBeHidden();
    await expect(page.locator('#menuButton')).toBeFocused();
  });

test('from a school\'s server, the QR code of "Teilen …" on a phone gives the link exactly, which opens the task',
  async ({ browser, problems }) => {
    const served = new URL(process.env.UMLENKMAGNET_HTTP_URL);
    const base = `http://${kSchoolHost}:${served.port}/umlenkmagnet.html`;
    const context = await browser.newContext({
      viewport: { width: 390, height: 844 }, isMobile: true, hasTouch: true, deviceScaleFactor: 3, locale: 'de-DE',
    });
    const page = await context.newPage();
    watchForProblems(page, problems);
    await page.goto(base + kTask);
    await page.waitForFunction(() => document.documentElement.dataset.state === 'ready');
    await page.locator('#ScrollBar1').press('ArrowRight');
    await chooseFromPageMenu(page, 'Teilen …', true);
    const link = await page.locator('#shareDialog .link').inputValue();
    expect(link.startsWith(`${base}?`)).toBe(true);
    const { text } = await decodedQrCode(page, 'shareDialog');
    expect(text).toBe(link);
    expect(Object.fromEntries(new URL(text).searchParams)).toEqual({
      magnetfeld: '600', dispersion: '240', gradient: 'ein', target: '650', frei: 'magnetfeld', ziel: 'fleck:3', frage: kQuestion,
    });
    // The pupil's phone opens the decoded link and finds the task at its start.
    const pupil = await context.newPage();
    watchForProblems(pupil, problems);
    await pupil.goto(text);
    await pupil.waitForFunction(() => document.documentElement.dataset.state === 'ready');
    expect(await pupil.evaluate(taskState)).toMatchObject({ question: kQuestion, magnetfeld: 600 });
    await expect(pupil.locator('#ScrollBar2')).toBeDisabled();
    await context.close();
  });

test('"Aufgabe stellen …" makes the task\'s link from the settings, with a QR code of at least 4 px a module on 1024 × 768',
  async ({ browser, problems }) => {
    const served = new URL(process.env.UMLENKMAGNET_HTTP_URL);
    const base = `http://${kSchoolHost}:${served.port}/umlenkmagnet.html`;
    const context = await browser.newContext({ viewport: { width: 1024, height: 768 }, locale: 'de-DE' });
    const page = await context.newPage();
    watchForProblems(page, problems);
    await page.goto(`${base}?magnetfeld=630&dispersion=239&gradient=aus`);
    await page.waitForFunction(() => document.documentElement.dataset.state === 'ready');
    await chooseFromPageMenu(page, 'Aufgabe stellen …');
    const dialog = page.getByRole('dialog', { name: 'Aufgabe stellen' });
    await expect(dialog.locator('.link-fault')).toHaveText('Kreuzen Sie mindestens eine Einstellung an, die die Schülerinnen und Schüler ändern dürfen.');
    await expect(dialog.locator('canvas.qr-code')).toBeHidden();
    await dialog.getByRole('checkbox', { name: 'Dispersion der Geschwindigkeiten' }).check();
    await dialog.getByLabel('Treffer auf dem Target, mindestens:').selectOption('4');
    await dialog.getByLabel('Fleckbreite höchstens (px):').selectOption('6');
    // As long a question as the link allows makes the largest code.
    const long = 'Wie weit darf die Dispersion steigen? '.repeat(20);
    await dialog.getByLabel('Frage an die Klasse:').fill(long);
    await expect(dialog.locator('.link-fault')).toHaveText(/^Der Link hätte \d+ Bytes/);
    await expect(dialog.locator('canvas.qr-code')).toBeHidden();
    const question = long.slice(0, 330).trim();
    await dialog.getByLabel('Frage an die Klasse:').fill(question);
    const link = await dialog.locator('.link').inputValue();
    expect(Object.fromEntries(new URL(link).searchParams)).toEqual({
      magnetfeld: '630', dispersion: '239', gradient: 'aus', target: '650', frei: 'dispersion', ziel: 'treffer:4,fleck:6', frage: question,
    });
    expect(link.length).toBeGreaterThan(500);
    expect(link.length).toBeLessThanOrEqual(600);
    const { text, modulePixels } = await decodedQrCode(page, 'setTaskDialog');
    expect(text).toBe(link);
    expect(modulePixels).toBeGreaterThanOrEqual(4);
    await context.close();
  });

test('"Code prüfen …" checks a code for the open task, and without one says that none is open', async ({ page, openPage }) => {
  await openPage('?dispersion=240&frei=magnetfeld&ziel=fleck:3');
  const code = await page.evaluate(() => {
    const { core, edition } = window.umlenkmagnet;
    edition.run({
      fieldScalePosition: 602, dispersionPosition: 240, gradientOn: true, targetTop: 650,
    });
    return core.taskView(edition).code;
  });
  await chooseFromPageMenu(page, 'Code prüfen …');
  const dialog = page.getByRole('dialog', { name: 'Code prüfen' });
  await expect(dialog.getByLabel('Code:')).toBeFocused();
  await page.keyboard.type(code.toLowerCase().replace('-', ' '));
  await page.keyboard.press('Enter');
  await expect(dialog.locator('#checkCodeVerdict')).toHaveText(`${code.toLowerCase().replace('-', ' ')}: gültig, magnetfeld 0,602`);
  const changed = `${code.slice(0, 3)}${code[3] === 'A' ? 'B' : 'A'}${code.slice(4)}`;
  await dialog.getByLabel('Code:').fill(changed);
  await dialog.getByRole('button', { name: 'Prüfen' }).click();
  await expect(dialog.locator('#checkCodeVerdict')).toHaveText(new RegExp(`^${changed}: ungültig, `));

  await openPage('?magnetfeld=630');
  await chooseFromPageMenu(page, 'Code prüfen …');
  await page.keyboard.type('7K3QW-M2XPD');
  await page.getByRole('button', { name: 'Prüfen' }).click();
  await expect(page.locator('#checkCodeVerdict'))
    .toHaveText('Es ist keine Aufgabe geöffnet: Öffnen Sie den Link der Aufgabe, dann prüfen Sie die Codes.');
});

test('a task\'s panel covers nothing of the window\'s layout and leaves it the room above', async ({ page, openPage }) => {
  await page.setViewportSize({ width: 1024, height: 768 });
  await openPage(kTask);
  const panel = await page.locator('#taskPanel').boundingBox();
  const form = await page.locator('#Form1').boundingBox();
  expect(await page.evaluate(() => document.documentElement.dataset.arrangement)).toBe('window');
  expect(form.y + form.height).toBeLessThanOrEqual(panel.y + 0.5);
  expect(panel.y + panel.height).toBeLessThanOrEqual(768);
});

// The QR code's library is another's, under the MIT licence: its notice travels with its code
// in the page's script, and "Über Umlenkmagnet" names it.
test('the page carries the QR code library\'s licence notice and names it', async ({ page, openPage }) => {
  await openPage();
  const scripts = await page.evaluate(() => [...document.scripts].map((script) => script.textContent).join('\n'));
  expect(scripts).toContain('Copyright (c) 2009 Kazuhiko Arase');
  expect(scripts).toContain('Permission is hereby granted, free of charge');
  await expect(page.locator('body')).toContainText('qrcode-generator von Kazuhiko Arase', { useInnerText: false });
});

test('on a phone held across, the status and then the code stand in the task\'s panel in sight above a long question',
  async ({ openInContext }) => {
    const long = 'Bei welchem Feld treffen alle 5 Elektronen mit einem Fleck von höchstens 3 px, und warum gerade dort? '.repeat(3);
    const page = await openInContext({
      viewport: { width: 844, height: 390 }, isMobile: true, hasTouch: true, locale: 'de-DE',
    }, `?magnetfeld=600&dispersion=8,0%25&frei=magnetfeld&ziel=treffer:5,fleck:3&frage=${encodeURIComponent(long)}`);
    // The parts that this selector finds lie within the panel's visible box, the panel not scrolled.
    const inSight = (selector) => page.evaluate((parts) => {
      const panel = document.getElementById('taskPanel');
      const box = panel.getBoundingClientRect();
      return {
        scrolls: panel.scrollHeight > panel.clientHeight,
        outside: [...document.querySelectorAll(parts)].filter((part) => {
          const shown = part.getBoundingClientRect();
          return shown.top < box.top || shown.bottom > box.top + panel.clientHeight;
        }).map((part) => part.id || part.textContent),
      };
    }, selector);
    await expect(page.locator('#taskStatus')).toHaveText('Noch nicht geschafft.');
    expect(await inSight('#taskHeading, #taskStatus')).toEqual({ scrolls: true, outside: [] });
    await page.locator('#ScrollBar1').press('ArrowRight');
    await page.locator('#ScrollBar1').press('ArrowRight');
    await expect(page.locator('#taskCode')).toBeVisible();
    expect(await inSight('#taskHeading, #taskSolved strong, #taskCode, #taskCopyCode')).toEqual({ scrolls: true, outside: [] });
  });
