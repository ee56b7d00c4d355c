// Serves a folder on 127.0.0.1, as any static web server would serve the
// site: `node serve.js FOLDER [PORT]` prints the address and serves until
// stopped; require('./serve.js').serve(folder, port, files) gives the server,
// with files ({'/name': bytes, or null for none}) served in place of the
// folder's.  Text and the game's code go compressed (gzip) to a browser that
// takes it, as a host should send them: the first visit is half the bytes.
'use strict';
const http = require('http');
const fs = require('fs');
const path = require('path');
const zlib = require('zlib');

const TYPES = {
  '.html': 'text/html; charset=utf-8', '.js': 'text/javascript', '.wasm': 'application/wasm',
  '.txt': 'text/plain; charset=utf-8', '.png': 'image/png', '.dat': 'application/octet-stream',
  '.css': 'text/css', '.webmanifest': 'application/manifest+json',
  '.tsv': 'text/tab-separated-values; charset=utf-8'
};

// What gzip makes smaller: all but the pictures, which are compressed already.
const ALREADY_COMPRESSED = new Set(['.png']);
// The compressed bytes of each file as last read, by name: {data, gzip}.
const packed = new Map();
function gzipped(name, data) {
  const known = packed.get(name);
  if (known && known.data.equals(data))
    return known.gzip;
  const gzip = zlib.gzipSync(data, { level: 9 });
  packed.set(name, { data, gzip });
  return gzip;
}

// A server of the folder's files on 127.0.0.1 (port 0: any free one).
function serve(folder, port = 0, files = {}) {
  const root = path.resolve(folder);
  const server = http.createServer((req, res) => {
    const name = decodeURIComponent(new URL(req.url, 'http://x').pathname);
    let file = path.join(root, path.normalize(name));
    if (file !== root && !file.startsWith(root + path.sep)) {
      res.writeHead(403).end();
      return;
    }
    if (name.endsWith('/'))
      file = path.join(file, 'index.html');
    const given = Object.prototype.hasOwnProperty.call(files, name);
    const read = given ? (f, done) => (files[name] === null ? done(new Error('none'))
                                                             : done(null, Buffer.from(files[name])))
                       : fs.readFile;
    read(file, (err, data) => {
      if (err) {
        res.writeHead(404, { 'Content-Type': 'text/plain' }).end('404');
        return;
      }
      const headers = { 'Content-Type': TYPES[path.extname(file)] || 'application/octet-stream' };
      // As a static server dates its files, which lets a browser keep them
      // a while (the service worker's copy comes from there).
      if (!given)
        headers['Last-Modified'] = fs.statSync(file).mtime.toUTCString();
      if (!ALREADY_COMPRESSED.has(path.extname(file))) {
        headers['Vary'] = 'Accept-Encoding';
        if (/\bgzip\b/.test(req.headers['accept-encoding'] || '')) {
          headers['Content-Encoding'] = 'gzip';
          data = gzipped(file, data);
        }
      }
      headers['Content-Length'] = data.length;
      res.writeHead(200, headers);
      res.end(req.method === 'HEAD' ? undefined : data);
    });
  });
  return new Promise((resolve, reject) => {
    server.once('error', reject);
    server.listen(port, '127.0.0.1', () => resolve(server));
  });
}

module.exports = { serve };

if (require.main === module) {
  const folder = process.argv[2] || '.';
  serve(folder, Number(process.argv[3] || 8080)).then(server => {
    console.log(`odgadnij: http://127.0.0.1:${server.address().port}/  (Ctrl+C kończy)`);
  }, err => {
    console.error(`odgadnij: ${err.message}`);
    process.exit(1);
  });
}
