// Serves the built page: `node web/serve.mjs DIR [--host H] [--port P]`. Files go gzipped to
// browsers that take it (the game's download is mostly the wasm and the data file), with the
// types WebAssembly streaming needs. Only files inside DIR are served.
import http from 'node:http';
import fs from 'node:fs';
import path from 'node:path';
import zlib from 'node:zlib';

const args = process.argv.slice(2);
const root = path.resolve(args[0] || '.');
const option = (name, fallback) => {
  const i = args.indexOf(name);
  return i >= 0 && args[i + 1] ? args[i + 1] : fallback;
};
const host = option('--host', '127.0.0.1');
const port = Number(option('--port', '8024'));
const types = {
  '.html': 'text/html; charset=utf-8', '.js': 'text/javascript', '.wasm': 'application/wasm',
  '.data': 'application/octet-stream', '.png': 'image/png', '.json': 'application/json',
};
const packed = new Map();  // path -> { mtime, gz }

function gzipped(file, stat) {
  const known = packed.get(file);
  if (known && known.mtime === stat.mtimeMs) return known.gz;
  const gz = zlib.gzipSync(fs.readFileSync(file), { level: 9 });
  packed.set(file, { mtime: stat.mtimeMs, gz });
  return gz;
}

const server = http.createServer((req, res) => {
  let name;
  try {
    name = decodeURIComponent(new URL(req.url, 'http://x').pathname);
  } catch {
    res.writeHead(400).end();
    return;
  }
  if (name.endsWith('/')) name += 'index.html';
  const file = path.join(root, path.normalize(name));
  if (file !== root && !file.startsWith(root + path.sep)) {
    res.writeHead(403).end();
    return;
  }
  fs.stat(file, (err, stat) => {
    if (err || !stat.isFile()) {
      res.writeHead(404).end();
      return;
    }
    const headers = {
      'Content-Type': types[path.extname(file)] || 'application/octet-stream',
      'Cache-Control': 'no-cache',
    };
    if (/\bgzip\b/.test(req.headers['accept-encoding'] || '')) {
      const gz = gzipped(file, stat);
      res.writeHead(200, { ...headers, 'Content-Encoding': 'gzip', 'Content-Length': gz.length });
      res.end(req.method === 'HEAD' ? undefined : gz);
      return;
    }
    res.writeHead(200, { ...headers, 'Content-Length': stat.size });
    if (req.method === 'HEAD') res.end();
    else fs.createReadStream(file).pipe(res);
  });
});
server.listen(port, host, () => {
  const where = server.address();
  console.log(`serving ${root} on http://${where.address}:${where.port}/`);
});
