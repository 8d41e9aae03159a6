#pragma once
// The driver side of the corruption survey: runs a worker process over each
// content file of an application folder, times every case, and prints the
// table of outcomes by file kind and damage. A worker that dies inside a
// case is a crash; one that gives no answer within 10 s is a hang (it is
// killed, and a fresh worker goes on with the next case).

#include <QString>

// Returns 0 when no case crashed, hung or threw an error of a foreign type.
int RunSurveyDriver(const QString& program, const QString& appFolder);
