'use strict';
// What the browser tests share: their checks and the tally of failures, the site's local server, and
// headless Chromium on software WebGL, started for a test and closed again whatever happens to it.

const { spawn } = require('child_process');
const fs = require('fs');
const os = require('os');
const path = require('path');
const puppeteer = require('puppeteer-core');

const root = path.resolve(__dirname, '../..');
const chromium = process.env.CHROMIUM || '/usr/bin/chromium';

let failures = 0;
function check(condition, what) {
  console.log(`${condition ? 'ok  ' : 'FAIL'} ${what}`);
  if (!condition) {
    failures += 1;
  }
}

function pause(ms) {
  return new Promise((resolve) => setTimeout(resolve, ms));
}

// Starts the site's server on a free port; resolves to its address and the process.
function startServer() {
  return new Promise((resolve, reject) => {
    const server = spawn('bash', [path.join(root, 'scripts/serve-web.sh'), '0'], { stdio: ['ignore', 'pipe', 'inherit'] });
    let output = '';
    server.stdout.on('data', (chunk) => {
      output += chunk;
      const found = output.match(/http:\/\/127\.0\.0\.1:(\d+)\//);
      if (found) {
        resolve({ server, origin: found[0].slice(0, -1) });
      }
    });
    server.on('exit', (code) => reject(new Error(`the server stopped (status ${code}): ${output}`)));
  });
}

async function runInBrowser(name, body) {
  const began = Date.now();
  const scratch = fs.mkdtempSync(path.join(os.tmpdir(), `maze-${name}-test-`));
  const { server, origin } = await startServer();
  let browser;
  try {
    browser = await puppeteer.launch({
      executablePath: chromium,
      ignoreDefaultArgs: true,
      args: ['--headless', '--no-sandbox', '--use-angle=swiftshader', '--enable-unsafe-swiftshader',
        '--disable-background-networking', '--disable-component-update', '--disable-sync', '--no-first-run',
        '--mute-audio', `--user-data-dir=${path.join(scratch, 'profile')}`, 'about:blank'],
      protocolTimeout: 180000,
    });
    await body({ browser, origin, scratch });
  } finally {
    if (browser) {
      await browser.close();
    }
    server.kill();
    fs.rmSync(scratch, { recursive: true, force: true });
  }
  console.log(`${name} test: ${failures === 0 ? 'passed' : `${failures} checks failed`} in ${((Date.now() - began) / 1000).toFixed(1)} s`);
  process.exit(failures === 0 ? 0 : 1);
}

// Runs the test `name` as `body({ browser, origin, scratch })` (scratch: a folder of its own, removed
// after), prints its tally and ends the process with its status.
function run(name, body) {
  runInBrowser(name, body).catch((error) => {
    console.error(error);
    process.exit(1);
  });
}

// axe-core's serious and critical findings on the page as it is now, one line each (the rule, its impact
// and where).
async function seriousFaults(page) {
  await page.addScriptTag({ path: require.resolve('axe-core/axe.min.js') });
  return page.evaluate(async () => {
    const result = await window.axe.run(document, { resultTypes: ['violations'] });
    return result.violations.filter((rule) => rule.impact === 'serious' || rule.impact === 'critical')
      .map((rule) => `${rule.id} (${rule.impact}): ${rule.nodes.map((node) => node.target.join(' ')).join(', ')}`);
  });
}

// Resolves once the page has drawn its next frame (the first task after its next animation frame).
function nextFrame(page) {
  return page.evaluate(() => new Promise((resolve) => requestAnimationFrame(() => setTimeout(resolve, 0))));
}

module.exports = { root, check, pause, run, seriousFaults, nextFrame };
