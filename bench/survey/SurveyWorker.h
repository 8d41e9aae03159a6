#pragma once
// The worker side of the corruption survey: damages one content file case
// by case and loads each damaged copy in this process. It reports on
// standard output, one line as a case begins ("begin N") and one when it
// ends ("end N clear-error|usable|unexpected DETAIL"), so that the driver
// can tell a crash or a hang apart from an answer.

#include <QString>

// Runs the cases of `relativeName` (under `appFolder`) from `firstCase` on.
// Returns the process exit code.
int RunSurveyWorker(const QString& appFolder, const QString& relativeName, int firstCase);
