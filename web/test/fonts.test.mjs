// The characters the browser build keeps in its cut fonts: every one the sources write, and the
// alphabets names are typed in.
import assert from "node:assert/strict";
import { mkdtempSync, writeFileSync } from "node:fs";
import { tmpdir } from "node:os";
import { join } from "node:path";
import { test } from "node:test";
import { charactersOfSources, unicodesArgument } from "../subset-fonts.mjs";

test("the sources' characters are found written out and escaped, and kept beside the typed alphabets", () => {
  const folder = mkdtempSync(join(tmpdir(), "quillmate-fonts-"));
  writeFileSync(join(folder, "Panel.cpp"), 'const char* close = "✕"; const char* knight = "\\u265E Knight";\n');
  writeFileSync(join(folder, "game.pgn"), '[White "Zoë"]\n');
  writeFileSync(join(folder, "picture.png"), "\u2603");  // not a source
  const found = charactersOfSources([folder]);
  assert.deepEqual([...found].sort((a, b) => a - b), [0xeb, 0x265e, 0x2715]);
  const unicodes = unicodesArgument(found);
  for (const kept of ["U+0020-007E", "U+0400-04FF", "U+2654-265F", "U+2715"]) assert.ok(unicodes.includes(kept), kept);
  assert.ok(!unicodes.includes("2603"));
});
