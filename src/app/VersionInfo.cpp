/*
 * Holds a version string, by default the built-in ORUK_FILE_VERSION text.
 */
#include "app/VersionInfo.h"

#include "app/BuildVersion.h"

TVersionInfo::TVersionInfo() : m_fileVersion(QStringLiteral(ORUK_FILE_VERSION)) {}

TVersionInfo::TVersionInfo(QString fileVersion) : m_fileVersion(std::move(fileVersion)) {}
