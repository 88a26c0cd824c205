// What a browser test file opens before its first test and closes after its
// last: its own served copy of the site and a browser of the chosen engine.
import { serve } from '../../web/serve.mjs';
import { launch } from './phone.mjs';
import { testSite } from './test_site.mjs';

export async function openServedSite() {
  const served = testSite();
  let server;
  try {
    server = await serve(served.folder);
    const browser = await launch();
    return {
      url: server.url + '?trace',
      browser,
      async close() {
        await browser.close();
        await server.close();
        served.remove();
      },
    };
  } catch (error) {
    if (server) await server.close();
    served.remove();
    throw error;
  }
}
