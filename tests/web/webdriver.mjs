// A small client of the W3C WebDriver protocol over HTTP, enough for the
// browser tests to drive WebKitGTK through WebKitWebDriver: a session, its
// windows, scripts run in the page, pointer actions and screenshots.
import { request } from 'node:http';

const trace = process.env.MS_WEBDRIVER_LOG ? (line) => process.stderr.write(line + '\n') : () => {};

function call(base, method, path, body) {
  trace(`webdriver: ${method} ${path} ${body === undefined ? '' : JSON.stringify(body).slice(0, 120)}`);
  const data = body === undefined ? undefined : JSON.stringify(body);
  return new Promise((done, fail) => {
    const asked = request(base + path, {
      method,
      headers: data ? { 'content-type': 'application/json', 'content-length': Buffer.byteLength(data) } : {},
    }, (response) => {
      const parts = [];
      response.on('data', (part) => parts.push(part));
      response.on('end', () => {
        let answer;
        try {
          answer = JSON.parse(Buffer.concat(parts).toString('utf8') || '{}');
        } catch (error) {
          fail(new Error(`${method} ${path}: no JSON in the answer (HTTP ${response.statusCode})`));
          return;
        }
        const value = answer.value;
        if (response.statusCode >= 400 || (value && value.error)) {
          fail(new Error(`${method} ${path}: ${value && value.error}: ${value && value.message}`));
        } else {
          done(value);
        }
      });
    });
    asked.on('error', fail);
    if (data) asked.write(data);
    asked.end();
  });
}

export class WebDriverSession {
  constructor(base, id) {
    this.base = base;
    this.id = id;
  }

  static async start(base, capabilities) {
    const value = await call(base, 'POST', '/session', { capabilities: { alwaysMatch: capabilities } });
    return new WebDriverSession(base, value.sessionId);
  }

  send(method, path, body) {
    return call(this.base, method, `/session/${this.id}${path}`, body);
  }

  end() {
    return call(this.base, 'DELETE', `/session/${this.id}`);
  }
}
