#pragma once
// Opening and creating files with the program's error texts:
// "Cannot open file "NAME". REASON" and "Cannot create file "NAME". REASON",
// REASON being the system's. Both throw AppError of kind InputOutput.

#include "platform/AppError.h"

#include <QFile>

// Opens `file` (its name already set) for reading.
void openFileForReading(QFile& file, QIODevice::OpenMode extra = {});

// Creates `file` for writing, truncating an existing one.
void createFileForWriting(QFile& file, QIODevice::OpenMode extra = {});

// The same for a plain copy of content: the file is made private to its
// owner (makePrivateFile, TempFiles.h) before it is opened.
void createPrivateFileForWriting(QFile& file, QIODevice::OpenMode extra = {});

AppError cannotOpenFile(const QString& name, const QString& reason);
AppError cannotCreateFile(const QString& name, const QString& reason);
AppError cannotReadFile(const QString& name, const QString& reason);
AppError cannotWriteFile(const QString& name, const QString& reason);

// The system's text for the error of the last failed system call (errno).
QString systemError();

// The file name of `device` when it is a file, otherwise an empty text.
QString deviceName(const QIODevice& device);
