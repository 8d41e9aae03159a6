#pragma once
// Opening and creating files with the program's error texts:
// "Cannot open file "NAME". REASON" and "Cannot create file "NAME". REASON",
// REASON being the system's. Both throw AppError of kind InputOutput.

#include "platform/AppError.h"

#include <QFile>

// Opens `file` (its name already set) for reading.
void OpenFileForReading(QFile& file, QIODevice::OpenMode extra = {});

// Creates `file` for writing, truncating an existing one.
void CreateFileForWriting(QFile& file, QIODevice::OpenMode extra = {});

// The same for a plain copy of content: the file is made private to its
// owner (MakePrivateFile, TempFiles.h) before it is opened.
void CreatePrivateFileForWriting(QFile& file, QIODevice::OpenMode extra = {});

AppError CannotOpenFile(const QString& name, const QString& reason);
AppError CannotCreateFile(const QString& name, const QString& reason);
AppError CannotReadFile(const QString& name, const QString& reason);
AppError CannotWriteFile(const QString& name, const QString& reason);

// The file name of `device` when it is a file, otherwise an empty text.
QString DeviceName(const QIODevice& device);
