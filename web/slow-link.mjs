// A slow link in front of a local server, as a phone on a poor mobile network has one: every
// byte from the server waits for the link (one rate shared by all connections, as one radio
// is) and then for the latency. What the browser sends goes through at once, after the latency.
//   const link = await slowLink({ target: 8080, bitsPerSecond: 1.6e6, roundTripMs: 150 });
//   … http://127.0.0.1:${link.address().port}/ …; link.close();
import { connect, createServer } from "node:net";

export function slowLink({ target, host = "127.0.0.1", bitsPerSecond, roundTripMs }) {
  const oneWay = roundTripMs / 2;
  const bytesPerMs = bitsPerSecond / 8 / 1000;
  let linkFreeAt = 0;  // when the link has sent what it was given so far
  // Bytes leave in pieces of about a packet, so connections share the link as they go.
  const PIECE = 1460;
  const send = (socket, chunk) => {
    for (let at = 0; at < chunk.length; at += PIECE) {
      const piece = chunk.subarray(at, at + PIECE);
      const now = performance.now();
      linkFreeAt = Math.max(linkFreeAt, now) + piece.length / bytesPerMs;
      setTimeout(() => socket.destroyed || socket.write(piece), linkFreeAt + oneWay - now);
    }
  };
  const server = createServer((browser) => {
    const upstream = connect(target, host);
    browser.on("data", (chunk) => setTimeout(() => upstream.destroyed || upstream.write(chunk), oneWay));
    upstream.on("data", (chunk) => send(browser, chunk));
    const end = () => {
      browser.destroy();
      upstream.destroy();
    };
    browser.on("close", end);
    upstream.on("close", () => setTimeout(end, Math.max(0, linkFreeAt - performance.now()) + oneWay));
    browser.on("error", end);
    upstream.on("error", end);
  });
  return new Promise((done) => server.listen(0, host, () => done(server)));
}
