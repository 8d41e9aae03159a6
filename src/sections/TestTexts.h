#pragma once
// The texts the Test shows and reads back: a word as a choice (with the
// finger-spelling suffixes), the right answer without its suffix, the mark,
// the percentage with the locale's decimal separator, and the clock.

#include "content/Records.h"

#include <QString>

namespace TestTexts {

// The word text, with "  (British)" (cut to 61 characters) for a word of
// "British Finger Spelling" and "  (American)" (cut to 62) for one of
// "American Finger Spelling".
QString displayText(const WordRecord& word);

// The text before a "(" less the one character just in front of it, so that
// "A  (British)" gives "A "; a text without "(" is returned whole.
QString StripVariantSuffix(const QString& text);

// "correct / asked".
QString markText(int correct, int asked);

// correct / asked * 100 with two decimals and "%": "66.67%".
QString percentText(int correct, int asked);
// The number of a percentage text (its last character dropped).
double PercentFromLabel(const QString& text);
// A percentage of at least this shows in white, below it in red.
inline constexpr double kGoodPercentage = 80.0;

// Whole seconds with at least two digits and " sec": "07 sec", "125 sec".
QString timeText(double seconds);
// The number of a time text (its last three characters dropped); 0 for a
// blank text, shown before the clock's first tick.
double SecondsFromLabel(const QString& text);

}
