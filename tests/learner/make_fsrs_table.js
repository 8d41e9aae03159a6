// Writes fsrs_reference_table.txt: review sequences scheduled by ts-fsrs
// 5.4.2, fuzz off, for the scheduler's table test. Run at development time
// only; the table is committed beside this script.
//
//   mkdir /tmp/tsfsrs && cd /tmp/tsfsrs && npm install ts-fsrs@5.4.2
//   NODE_PATH=/tmp/tsfsrs/node_modules node make_fsrs_table.js > fsrs_reference_table.txt
//
// One line per review:
//   sequence retention review_ms rating  state step stability difficulty due_ms
// where review_ms and due_ms are milliseconds since 1970 (UTC), rating is
// 1 Again .. 4 Easy and state 0 New, 1 Learning, 2 Review, 3 Relearning.
// A new sequence starts from a new card.
'use strict';
const { fsrs, generatorParameters, createEmptyCard } = require('ts-fsrs');

let seed = 20261213;
function random() {  // a fixed generator, so the table is the same on every run
    seed = (seed * 1103515245 + 12345) % 2147483648;
    return seed / 2147483648;
}
const pick = (n) => Math.floor(random() * n);

function nextGap(card, now) {
    const untilDue = card.due.getTime() - now;
    const minute = 60000, hour = 60 * minute, day = 24 * hour;
    const roll = random();
    if (roll < 0.35) return Math.max(0, untilDue);                       // on time
    if (roll < 0.55) return Math.max(0, untilDue) + pick(3 * Math.max(untilDue, day));  // late
    if (roll < 0.70) return pick(30 * minute);                            // soon again, same session
    if (roll < 0.85) return hour + pick(47 * hour);                       // across a day boundary
    if (roll < 0.95) return pick(Math.max(1, untilDue));                  // early
    return 0;                                                             // twice in the same instant
}

function nextRating() {
    const roll = random();
    if (roll < 0.15) return 1;
    if (roll < 0.30) return 2;
    if (roll < 0.85) return 3;
    return 4;
}

const retentions = [0.9, 0.9, 0.9, 0.8, 0.97, 0.85];
const lines = [];
for (let sequence = 1; sequence <= 240; ++sequence) {
    const retention = retentions[sequence % retentions.length];
    const scheduler = fsrs(generatorParameters({ request_retention: retention, enable_fuzz: false }));
    // Start anywhere in 2024..2026, at any millisecond of the day.
    let now = Date.UTC(2024, 0, 1) + pick(3 * 365) * 86400000 + pick(86400000);
    let card = createEmptyCard(new Date(now));
    const reviews = 3 + pick(14);
    for (let i = 0; i < reviews; ++i) {
        if (i > 0) now += nextGap(card, now);
        const rating = nextRating();
        card = scheduler.next(card, new Date(now), rating).card;
        lines.push([sequence, retention, now, rating, card.state, card.learning_steps,
                    card.stability, card.difficulty, card.due.getTime()].join(' '));
    }
}
process.stdout.write(lines.join('\n') + '\n');
