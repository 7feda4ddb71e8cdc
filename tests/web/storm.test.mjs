// A seeded storm of random user actions; after each, the canvas must show the tracks of
// the controls' current settings. A failure names the seed, the action and its index.
import { expectShowsControls, test } from './fixtures.mjs';

const kSeed = 270;
const kActions = 300;

// A small seeded generator (mulberry32), so that a failing storm can be replayed.
function generator(seed) {
  let state = seed >>> 0;
  return () => {
    state = (state + 0x6d2b79f5) >>> 0;
    let t = state;
    t = Math.imul(t ^ (t >>> 15), t | 1);
    t ^= t + Math.imul(t ^ (t >>> 7), t | 61);
    return ((t ^ (t >>> 14)) >>> 0) / 4294967296;
  };
}

test(`a storm of ${kActions} random actions (seed ${kSeed})`, async ({ page, openPage }) => {
  // Three hundred actions, each with the canvas checked, took over two minutes on a busy
  // machine while the sanitizers' build shared its two cores with the browser.
  test.setTimeout(300_000);
  await openPage();
  const random = generator(kSeed);
  const pick = (items) => items[Math.floor(random() * items.length)];
  const bars = ['ScrollBar1', 'ScrollBar2', 'ScrollBar3'];
  const keys = ['ArrowLeft', 'ArrowRight', 'ArrowUp', 'ArrowDown', 'PageUp', 'PageDown', 'Home', 'End'];
  let tracksShown = false;

  // Each action returns whether tracks show afterwards.
  const actions = [
    async () => {
      const bar = pick(bars);
      const key = pick(keys);
      const before = await page.locator(`#${bar}`).inputValue();
      await page.locator(`#${bar}`).focus();
      await page.keyboard.press(key);
      return tracksShown || before !== (await page.locator(`#${bar}`).inputValue());
    },
    async () => {
      const bar = pick(bars);
      const before = await page.locator(`#${bar}`).inputValue();
      const box = await page.locator(`#${bar}`).boundingBox();
      const vertical = box.height > box.width;
      const along = random();
      const point = vertical ? [box.x + box.width / 2, box.y + along * box.height] : [box.x + along * box.width, box.y + box.height / 2];
      await page.mouse.move(...point);
      await page.mouse.down();
      const steps = 1 + Math.floor(random() * 6);
      for (let i = 1; i <= steps; ++i) {
        const shift = (random() - 0.5) * 30;
        await page.mouse.move(vertical ? point[0] : point[0] + shift, vertical ? point[1] + shift : point[1]);
      }
      await page.mouse.up();
      return tracksShown || before !== (await page.locator(`#${bar}`).inputValue());
    },
    async () => {
      const radio = pick(['RadioButton1', 'RadioButton2']);
      const wasChecked = await page.locator(`#${radio}`).isChecked();
      await page.locator(`#${radio}`).click();
      return tracksShown || !wasChecked;
    },
    async () => {
      await page.locator('#Button1').click();
      return true;
    },
    async () => {
      await page.locator('#Button4').click();
      return true;
    },
    async () => {
      await page.locator('#Button2').click();
      await page.locator('#Button5').click();
      return true;
    },
    async () => {
      await page.locator('#Button3').click();
      return false;
    },
  ];
  const weights = [0, 0, 0, 0, 0, 0, 1, 1, 1, 1, 1, 1, 2, 2, 3, 4, 5, 6];
  for (let index = 0; index < kActions; ++index) {
    const action = pick(weights);
    tracksShown = await actions[action]();
    await test.step(`action ${index}: kind ${action}`, () => expectShowsControls(page, tracksShown), { box: true });
  }
});
