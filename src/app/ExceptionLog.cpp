/*
 * Appends one-line error records to a log file, each made of a locale time stamp, the control name
 * in brackets and the message. A failed write shows a message to the user at most once for each
 * ExceptionLog object.
 */
#include "app/ExceptionLog.h"

#include "content/TextHelpers.h"
#include "platform/ApplicationFolder.h"
#include "platform/PlainMessage.h"

#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>
#include <QLocale>
#include <QRegularExpression>

ExceptionLog::ExceptionLog(QString fileName) : m_fileName(std::move(fileName)) {}

QString ExceptionLog::DefaultFileName()
{
    const QString executable = QFileInfo(QCoreApplication::applicationFilePath()).fileName();
    // The log is named after the executable's file name with StripExtension applied and ".log"
    // added, inside UserDataFolder().
    return UserDataFolder() + StripExtension(executable) + QStringLiteral(".log");
}

QString ExceptionLog::FormatLine(const QDateTime& when, const QString& controlName, const QString& message)
{
    const QLocale locale = QLocale::system();
    QString stamp = locale.toString(when.date(), QLocale::ShortFormat);
    // At exactly midnight the stamp shows the date alone; any other time adds the long time
    // format.
    if (when.time() != QTime(0, 0))
        stamp += QLatin1Char(' ') + locale.toString(when.time(), QLocale::LongFormat);
    // "\r\n" comes first, so a CRLF pair becomes one space rather than two.
    static const QRegularExpression lineBreaks(QStringLiteral("\r\n|\r|\n"));
    const QString oneLine = message.split(lineBreaks).join(QLatin1Char(' '));
    // The result has the form "stamp [control] :message", with no space after the colon.
    return stamp + QStringLiteral(" [") + controlName + QStringLiteral("] :") + oneLine;
}

void ExceptionLog::Append(const QString& controlName, const QString& message)
{
    Append(QDateTime::currentDateTime(), controlName, message);
}

void ExceptionLog::Append(const QDateTime& when, const QString& controlName, const QString& message)
{
    const QByteArray line = (FormatLine(when, controlName, message) + QStringLiteral("\r\n")).toUtf8();
    // The file is opened and closed on every call, so no handle is kept between entries.
    QFile file(m_fileName);
    QString failure;
    if (!file.open(QIODevice::WriteOnly | QIODevice::Append))
        failure = file.errorString();
    else if (file.write(line) != line.size() || !file.flush())
        failure = file.errorString();
    // After the first reported failure, later failures stay silent, and a later successful write
    // does not reset the flag.
    if (failure.isEmpty() || m_failureReported)
        return;
    m_failureReported = true;
    showPlainMessage(QStringLiteral("The error log cannot be written: ") + m_fileName + QStringLiteral(": ") + failure);
}
