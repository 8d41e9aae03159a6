#pragma once
// The command line of oruk-pack, apart from the process: parses the
// arguments, runs one command, writes to `out` and `err`, and returns the
// exit code (0 done, 1 failed or problems found, 2 bad arguments).

#include <QStringList>
#include <QTextStream>

int runPackCommand(const QStringList& arguments, QTextStream& out, QTextStream& err);
