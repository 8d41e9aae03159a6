#pragma once
// The folder of the running executable, with a trailing "/". Every content
// name is formed from it. Tests point it at a temporary folder.

#include <QString>

QString ApplicationFolder();
void setApplicationFolder(const QString& folder);
