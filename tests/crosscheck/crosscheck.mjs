// Compares what the data compiler computes for every compound with published
// packages given the same input: the proton spectrum of each spin system with
// nmr-processing's quantum-mechanical simulation, and the molecular ion's
// isotope pattern with isotopic-distribution. Prints the largest difference
// of each kind and fails when one exceeds its tolerance.
//   node crosscheck.mjs EXPORT.json
import { readFileSync } from 'node:fs';

import { IsotopicDistribution } from 'isotopic-distribution';
import { simulate1D } from 'nmr-processing';

// A proton spectrum may differ from the reference by 1.5 % of its tallest
// point (the tutor's trace is 165 pixels tall, so about 2.5 pixels); an isotope
// peak by 0.5 % of the molecular ion (abundance tables differ in the third
// figure, which moves M+1 of a C20 compound by about 0.1 %).
const PROTON_TOLERANCE = 0.015;
const ISOTOPE_TOLERANCE = 0.005;
// The compiler solves a network of up to 10 protons exactly and splits a
// larger one (see spin_system.h); beyond that its spectrum is an
// approximation, whose difference is printed but not held to the tolerance.
const EXACT_SPINS = 10;
const STEP_HZ = 0.05;
const MARGIN_HZ = 30;

function components(groups, couplings) {
  const parent = groups.map((_, i) => i);
  const find = (i) => (parent[i] === i ? i : (parent[i] = find(parent[i])));
  for (const { a, b } of couplings) parent[find(a)] = find(b);
  const byRoot = new Map();
  groups.forEach((_, i) => {
    const root = find(i);
    if (!byRoot.has(root)) byRoot.set(root, []);
    byRoot.get(root).push(i);
  });
  return [...byRoot.values()];
}

// One spin per proton: nmr-processing works on single nuclei, so a group of n
// equivalent protons becomes n spins of one shift coupled alike.
function spinSystemOf(groups, couplings, members, mhz) {
  const spinsOf = new Map();
  const shifts = [];
  for (const g of members) {
    spinsOf.set(g, []);
    for (let k = 0; k < groups[g].spins; ++k) {
      spinsOf.get(g).push(shifts.length);
      shifts.push(groups[g].shift_hz / mhz);
    }
  }
  const n = shifts.length;
  const j = Array.from({ length: n }, () => new Array(n).fill(0));
  for (const { a, b, j_hz: value } of couplings) {
    if (!spinsOf.has(a) || !spinsOf.has(b)) continue;
    for (const p of spinsOf.get(a)) {
      for (const q of spinsOf.get(b)) {
        j[p][q] = value;
        j[q][p] = value;
      }
    }
  }
  return { chemicalShifts: shifts, couplingConstants: j, size: n };
}

function lorentzian(deltaHz, widthHz) {
  const half = widthHz / 2;
  return half / Math.PI / (deltaHz * deltaHz + half * half);
}

function area(y) {
  let sum = 0;
  for (const v of y) sum += v;
  return sum * STEP_HZ;
}

// The largest difference of one spin network, as a fraction of the tallest
// point of the compiler's spectrum of the whole compound.
function compareNetwork(proton, members) {
  const { groups, couplings, lines, mhz } = proton;
  const shifts = members.map((g) => groups[g].shift_hz);
  const fromHz = Math.min(...shifts) - MARGIN_HZ;
  const toHz = Math.max(...shifts) + MARGIN_HZ;
  const points = Math.round((toHz - fromHz) / STEP_HZ) + 1;
  const widths = new Set(members.map((g) => groups[g].width_hz));
  const width = Math.max(...widths);

  const system = spinSystemOf(groups, couplings, members, mhz);
  const reference = simulate1D(system, {
    frequency: mhz,
    from: fromHz / mhz,
    to: toHz / mhz,
    nbPoints: points,
    lineWidth: width,
    shape: { kind: 'lorentzian' },
    maxClusterSize: Math.max(system.size, 9),
  });

  // The compiler's lines of this network (each line names the group it
  // belongs to most).
  const ours = new Float64Array(points);
  const memberSet = new Set(members);
  for (const [hz, intensity, lineWidth, group] of lines) {
    if (!memberSet.has(group)) continue;
    for (let i = 0; i < points; ++i) {
      ours[i] += intensity * lorentzian(fromHz + i * STEP_HZ - hz, lineWidth);
    }
  }
  const scale = area(ours) / area(reference.y);
  let largest = 0;
  let where = 0;
  let tallest = 0;
  for (let i = 0; i < points; ++i) {
    tallest = Math.max(tallest, ours[i]);
    const d = Math.abs(ours[i] - scale * reference.y[i]);
    if (d > largest) {
      largest = d;
      where = (fromHz + i * STEP_HZ) / mhz;
    }
  }
  return { largest, tallest, where, mixedWidths: widths.size > 1, spins: system.size };
}

function compareProton(proton) {
  const results = components(proton.groups, proton.couplings).map((members) =>
    compareNetwork(proton, members),
  );
  const tallest = Math.max(...results.map((r) => r.tallest));
  let worst = { fraction: 0, where: 0 };
  const approximate = [];
  for (const r of results) {
    const fraction = r.largest / tallest;
    if (r.spins > EXACT_SPINS) {
      approximate.push({ fraction, where: r.where, spins: r.spins });
    } else if (fraction > worst.fraction) {
      worst = { fraction, where: r.where, spins: r.spins };
    }
  }
  return { ...worst, approximate };
}

function compareIsotopes(formula, ours) {
  const distribution = new IsotopicDistribution(formula, { threshold: 1e-9 }).getDistribution();
  const byMass = new Map();
  for (const { x, y } of distribution.array) {
    const nominal = Math.round(x);
    byMass.set(nominal, (byMass.get(nominal) ?? 0) + y);
  }
  const first = Math.min(...byMass.keys());
  const monoisotopic = byMass.get(first);
  let largest = 0;
  let offset = 0;
  ours.forEach((value, k) => {
    const theirs = (byMass.get(first + k) ?? 0) / monoisotopic;
    const d = Math.abs(value - theirs);
    if (d > largest) {
      largest = d;
      offset = k;
    }
  });
  return { largest, offset };
}

const exported = JSON.parse(readFileSync(process.argv[2], 'utf8'));
let failures = 0;
let worstProton = { fraction: 0 };
let worstIsotope = { largest: 0 };
for (const unknown of exported.unknowns) {
  const id = `unknown ${String(unknown.number).padStart(2, '0')} (${unknown.formula})`;
  const isotopes = compareIsotopes(unknown.formula, unknown.isotopes);
  if (isotopes.largest > worstIsotope.largest) worstIsotope = { ...isotopes, id };
  if (isotopes.largest > ISOTOPE_TOLERANCE) {
    console.log(`FAIL ${id}: M+${isotopes.offset} differs by ${(100 * isotopes.largest).toFixed(3)} % of M`);
    ++failures;
  }
  if (!unknown.proton) continue;
  const proton = compareProton(unknown.proton);
  if (proton.fraction > worstProton.fraction) worstProton = { ...proton, id };
  for (const a of proton.approximate) {
    console.log(
      `note ${id}: a network of ${a.spins} protons, split by the compiler, differs by ` +
        `${(100 * a.fraction).toFixed(2)} % of the tallest point at ${a.where.toFixed(3)} ppm`,
    );
  }
  if (proton.fraction > PROTON_TOLERANCE) {
    console.log(
      `FAIL ${id}: proton spectrum differs by ${(100 * proton.fraction).toFixed(2)} % ` +
        `of its tallest point at ${proton.where.toFixed(3)} ppm`,
    );
    ++failures;
  }
}
console.log(
  `largest proton difference: ${(100 * worstProton.fraction).toFixed(3)} % of the tallest point` +
    ` (${worstProton.id ?? 'none'}), tolerance ${100 * PROTON_TOLERANCE} %`,
);
console.log(
  `largest isotope difference: ${(100 * worstIsotope.largest).toFixed(4)} % of M` +
    ` (${worstIsotope.id ?? 'none'}), tolerance ${100 * ISOTOPE_TOLERANCE} %`,
);
console.log(`${exported.unknowns.length - failures} passed, ${failures} failed`);
process.exit(failures ? 1 : 0);
