#pragma once
// A temporary application folder for one test: ApplicationFolder() points at
// it while the object lives. Also keeps the temporary folder of the run
// (TMPDIR) in a folder of its own so that temporary copies can be counted.

#include "QtPrinters.h"

#include <QByteArray>
#include <QString>
#include <QTemporaryDir>

class TempFolder {
public:
    TempFolder();
    ~TempFolder();

    QString path() const;                       // with a trailing "/"
    QString tempPath() const;                   // the run's temporary folder, trailing "/"
    QString write(const QString& relativeName, const QByteArray& bytes) const;
    QByteArray read(const QString& relativeName) const;
    bool exists(const QString& relativeName) const;

private:
    QTemporaryDir m_app;
    QTemporaryDir m_temp;
    QByteArray m_oldTmpDir;
    bool m_hadTmpDir;
};
