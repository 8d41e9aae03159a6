#pragma once
// The texts of the Scores list and their order: numbers in the shortest
// general form with the locale's decimal separator, dates in the locale's
// short form, and the comparison that sorts the list by what it shows (case
// ignored, in the locale's order; "125 sec" comes before "95 sec").

#include "content/Records.h"

#include <QStringList>

namespace ScoreTexts {

// Up to 15 significant digits, no trailing zeros, no digit grouping.
QString numberText(double value);

// User, Category, Time, Score, Percentage, Date.
QStringList rowTexts(const ScoreRecord& record);

// Negative, zero or positive, as `first` sorts before, with or after `second`.
int compareShownTexts(const QString& first, const QString& second);

}
