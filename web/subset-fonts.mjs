// Cuts the fonts the browser build ships down to the characters the game can show: every
// character its sources write (a literal or a \uXXXX escape), and the alphabets a player's
// name may be typed in (Latin, Greek, Cyrillic), with the punctuation and symbols around them.
// The whole DejaVu faces are about 0.7 MB each; cut, about a sixth of that. Uses fonttools'
// subsetter (Debian's fonttools package).
//   node web/subset-fonts.mjs OUT_FOLDER SOURCE_FOLDER... -- FONT.ttf...
import { execFileSync } from "node:child_process";
import { mkdirSync, readdirSync, readFileSync, statSync } from "node:fs";
import { basename, extname, join } from "node:path";
import { fileURLToPath } from "node:url";

// What a name or a move list may hold beyond the sources' own characters.
export const TYPED_RANGES = [
  [0x20, 0x7e], // ASCII
  [0xa0, 0x24f], // Latin-1, Latin Extended-A and -B
  [0x370, 0x3ff], // Greek
  [0x400, 0x4ff], // Cyrillic
  [0x2010, 0x2044], // dashes, quotes, bullets, the ellipsis
  [0x20ac, 0x20ac], // the euro sign
  [0x2190, 0x2193], // arrows
  [0x2654, 0x265f], // the chess pieces
  [0xfffd, 0xfffd], // the replacement character
];

// Every character above ASCII that the files under the folders write, literally or escaped.
export function charactersOfSources(folders) {
  const found = new Set();
  const visit = (path) => {
    if (statSync(path).isDirectory()) {
      for (const name of readdirSync(path)) visit(join(path, name));
      return;
    }
    if (![".cpp", ".h", ".pgn", ".json", ".txt"].includes(extname(path))) return;
    const text = readFileSync(path, "utf8");
    for (const character of text) if (character.codePointAt(0) > 0x7e) found.add(character.codePointAt(0));
    for (const [, hex] of text.matchAll(/\\u([0-9A-Fa-f]{4})/g)) found.add(parseInt(hex, 16));
    for (const [, hex] of text.matchAll(/\\U([0-9A-Fa-f]{8})/g)) found.add(parseInt(hex, 16));
  };
  folders.forEach(visit);
  return found;
}

export function unicodesArgument(codepoints) {
  const hex = (n) => n.toString(16).toUpperCase().padStart(4, "0");
  return [...TYPED_RANGES.map(([from, to]) => `U+${hex(from)}-${hex(to)}`), ...[...codepoints].sort((a, b) => a - b).map((n) => `U+${hex(n)}`)]
    .join(",");
}

if (process.argv[1] === fileURLToPath(import.meta.url)) {
  const args = process.argv.slice(2);
  const split = args.indexOf("--");
  if (split < 2 || split === args.length - 1) {
    console.error("usage: node web/subset-fonts.mjs OUT_FOLDER SOURCE_FOLDER... -- FONT.ttf...");
    process.exit(2);
  }
  const [out, ...sourceFolders] = args.slice(0, split);
  const fonts = args.slice(split + 1);
  mkdirSync(out, { recursive: true });
  const unicodes = unicodesArgument(charactersOfSources(sourceFolders));
  for (const font of fonts) {
    const cut = join(out, basename(font));
    try {
      // The game reads the outlines and the kerning itself (from GPOS where there is one, else the
      // old kern table): hinting, substitutions and the maths table are left out.
      execFileSync("pyftsubset", [font, `--unicodes=${unicodes}`, `--output-file=${cut}`, "--no-hinting",
                                  "--layout-features=kern", "--legacy-kern", "--drop-tables+=GSUB,MATH"],
                   { stdio: ["ignore", "ignore", "pipe"] });
    } catch (error) {
      console.error(`error: cannot cut ${font} (pyftsubset, from Debian's fonttools package): ${error.stderr || error.message}`);
      process.exit(2);
    }
    console.log(`${basename(font)}: ${(statSync(font).size / 1024).toFixed(0)} KB, cut to ${(statSync(cut).size / 1024).toFixed(0)} KB`);
  }
}
