#pragma once
// Version 3.0.0 of the package started the program through a launcher that
// copied the whole program and its content into the user's data folder. The
// installed program now reads its content where it is installed, so that
// copy goes at the first start; the user's own files in that folder
// (scores.dat, the error log, anything else) stay.

#include <QString>

// Removes from `userDataFolder` exactly what the launcher copied there: the
// files "velorin-oruk-pro", "VERSION", "oruk_pro3.hlp", ".launcher.lock" and
// the enciphered tables "*(e).dat" / "*(E).dat", and the folders "data",
// "Tips", "images" and "help" with what they hold. Links are never followed
// nor removed. Does nothing when the folder is the program's own or its
// content folder. Failures are passed over: the copy only takes room.
void removeRetiredLauncherCopy(const QString& userDataFolder);
