// Validates each .glb given (files or folders of them) with the Khronos validator and prints
// every message; exits 1 when any file has an error or a warning.
"use strict";
const fs = require("fs");
const path = require("path");
const validator = require("gltf-validator");

function files(args) {
  const out = [];
  for (const a of args) {
    if (fs.statSync(a).isDirectory()) {
      for (const n of fs.readdirSync(a).sort()) if (n.endsWith(".glb")) out.push(path.join(a, n));
    } else {
      out.push(a);
    }
  }
  return out;
}

async function main() {
  const list = files(process.argv.slice(2));
  let bad = 0;
  for (const file of list) {
    const report = await validator.validateBytes(new Uint8Array(fs.readFileSync(file)), {
      uri: file,
      externalResourceFunction: () => Promise.reject(new Error("no outside resources")),
    });
    const { numErrors, numWarnings, messages } = report.issues;
    for (const m of messages)
      if (m.severity <= 1) console.log(`${file}: ${m.pointer || ""}: ${m.code}: ${m.message}`);
    if (numErrors || numWarnings) bad++;
  }
  console.log(`${list.length} files validated, ${bad} with errors or warnings`);
  process.exit(bad || list.length === 0 ? 1 : 0);
}

main().catch((e) => {
  console.error(e);
  process.exit(1);
});
