/*
 * Runs the oruk-pack command line as a function of an argument list and two text streams. parse
 * turns the arguments into an Arguments value; run dispatches on the command word to the builder,
 * the cipher, the table dump, the tree printer or the checker. runPackCommand maps the outcome to
 * an exit code: a UsageError gives 2, an AppError gives 1, and otherwise the value run returns is
 * used. Options may stand anywhere; the first word that is not an option is the command and the
 * rest are its operands.
 */
#include "PackCommand.h"

#include "PackBuilder.h"
#include "PackChecker.h"
#include "TableDump.h"
#include "content/DecryptContentFile.h"
#include "content/RecordFile.h"
#include "content/TBlowfishVariant.h"
#include "platform/AppError.h"

#include <QFile>
#include <QHash>

namespace {
const char* const kUsage = R"USAGE(oruk-pack: builds and inspects the enciphered content of Velorin Oruk Pro.

Usage:
  oruk-pack build SOURCE APPFOLDER
      Writes the enciphered content files made from the sources in SOURCE:
        words.tree, tips.tree   indented trees (each leading tab or blank
                                one level), UTF-8
        words.tsv               number, note, category, word
        ranges.tsv              first, last, name
        tips.tsv                file name with extension, kind (KVX, JPG,
                                HTM), description
        images/NAME.jpg         -> images/NAME(e).jpg
        clips/WORD.mpg          -> data/word.kvd
        tips/FILE (in tips.tsv) -> Tips/name.kvd | .jpg | .mhe; other files
                                   under tips/ (page pictures) become
                                   Tips/NAME(e).EXT
      Tables are tab-separated UTF-8; empty lines and "#" lines are skipped.
  oruk-pack encipher IN OUT
  oruk-pack decipher IN OUT
  oruk-pack dump [--type vranges|vdata|vtips|scores] [--plain|--enciphered] FILE
      Prints a table, one record a line, tab-separated.
  oruk-pack tree [--plain|--enciphered] FILE
      Prints a tree-structure file as its tree, or its level error.
  oruk-pack check APPFOLDER
      Lists entries without clips, range words without records, records
      without clips, tips without records or files, and categories too
      small for a test.
  oruk-pack --help

Options:
  --passphrase TEXT   the passphrase instead of the content passphrase
  --type KIND         the kind of table (otherwise taken from the file name)
  --plain, --enciphered
                      whether FILE is enciphered (otherwise: enciphered when
                      its name contains "(e)")

Exit code: 0 done; 1 failed, or check found problems; 2 bad arguments.
)USAGE";

struct Arguments {
    QString command;
    QStringList operands;
    QString passphrase = QString::fromLatin1(kContentPassphrase);
    QString type;
    // Set by --plain to 0 and by --enciphered to 1; the last of the two wins.
    int enciphered = -1;  // -1: from the name
    bool help = false;
};

// Kept apart from AppError so that bad arguments exit with 2 and print the help hint.
class UsageError {
public:
    explicit UsageError(QString text) : message(std::move(text)) {}
    QString message;
};

Arguments parse(const QStringList& arguments)
{
    Arguments a;
    for (int i = 0; i < arguments.size(); ++i) {
        const QString& arg = arguments[i];
        // Consumes the next argument by advancing i, so "--type vdata" takes two slots; as the
        // last argument, the option throws instead.
        auto value = [&]() {
            if (i + 1 >= arguments.size())
                throw UsageError(arg + QStringLiteral(" needs a value"));
            return arguments[++i];
        };
        // --help wins over any command, even an unknown one, because runPackCommand checks it
        // before run.
        if (arg == QLatin1String("--help") || arg == QLatin1String("-h"))
            a.help = true;
        else if (arg == QLatin1String("--passphrase"))
            a.passphrase = value();
        else if (arg == QLatin1String("--type"))
            a.type = value();
        else if (arg == QLatin1String("--plain"))
            a.enciphered = 0;
        else if (arg == QLatin1String("--enciphered"))
            a.enciphered = 1;
        else if (arg.startsWith(QLatin1String("--")))
            throw UsageError(QStringLiteral("unknown option ") + arg);
        else if (a.command.isEmpty())
            a.command = arg;
        else
            a.operands << arg;
    }
    return a;
}

void requireOperands(const Arguments& a, int count, const char* names)
{
    // The count must match exactly, so extra operands are refused too.
    if (a.operands.size() != count)
        throw UsageError(QStringLiteral("%1 takes %2").arg(a.command, QLatin1String(names)));
}

QByteArray plainBytesOf(const Arguments& a, const QString& file)
{
    // An explicit --plain or --enciphered wins; otherwise isEncipheredName decides from the file
    // name.
    const bool enciphered = a.enciphered < 0 ? isEncipheredName(file) : a.enciphered == 1;
    if (!enciphered)
        return readWholeFile(file);
    TBlowfishVariant cipher;
    cipher.KeyFromPassphrase(a.passphrase);
    // Deciphers in memory; nothing is written.
    return cipher.decipherBytes(readWholeFile(file));
}

int run(const Arguments& a, QTextStream& out, QTextStream& err)
{
    if (a.command == QLatin1String("build")) {
        requireOperands(a, 2, "SOURCE APPFOLDER");
        // buildContent throws on any failure, so reaching the next line means every planned file
        // was written.
        const BuildSummary summary = buildContent(a.operands[0], a.operands[1], a.passphrase);
        out << "oruk-pack: wrote " << summary.written.size() << " enciphered files into " << a.operands[1] << '\n';
        return 0;
    }
    if (a.command == QLatin1String("encipher") || a.command == QLatin1String("decipher")) {
        requireOperands(a, 2, "IN OUT");
        TBlowfishVariant cipher;
        cipher.KeyFromPassphrase(a.passphrase);
        // The two commands share operands and a key and differ only in direction.
        if (a.command == QLatin1String("encipher"))
            cipher.EncipherFile(a.operands[0], a.operands[1]);
        else
            cipher.DecipherFile(a.operands[0], a.operands[1]);
        return 0;
    }
    if (a.command == QLatin1String("dump")) {
        requireOperands(a, 1, "FILE");
        const QString& file = a.operands[0];
        // --type overrides the kind taken from the file name; either way, Unknown is a usage
        // error.
        const TableKind kind = a.type.isEmpty() ? tableKindFromName(file) : tableKindFromText(a.type);
        if (kind == TableKind::Unknown)
            throw UsageError(QStringLiteral("cannot tell the kind of table of %1; give --type").arg(file));
        out << dumpTable(plainBytesOf(a, file), kind, file);
        return 0;
    }
    if (a.command == QLatin1String("tree")) {
        requireOperands(a, 1, "FILE");
        QString error;
        // The tree printed so far is still written before a level error is reported on err with
        // exit 1.
        out << printTree(plainBytesOf(a, a.operands[0]), &error);
        if (error.isEmpty())
            return 0;
        err << "oruk-pack: " << a.operands[0] << ": " << error << '\n';
        return 1;
    }
    if (a.command == QLatin1String("check")) {
        requireOperands(a, 1, "APPFOLDER");
        const CheckReport report = checkContent(a.operands[0], a.passphrase);
        for (const QString& problem : report.problems)
            out << problem << '\n';
        out << "checked " << report.wordEntries << " word entries, " << report.wordRecords << " word records, "
            << report.ranges << " ranges, " << report.tipEntries << " tips: ";
        // Problems are printed before the summary; any problem makes the exit code 1.
        if (report.problems.isEmpty()) {
            out << "no problems\n";
            return 0;
        }
        out << report.problems.size() << (report.problems.size() == 1 ? " problem\n" : " problems\n");
        return 1;
    }
    // Reached for an empty or unknown command.
    throw UsageError(a.command.isEmpty() ? QStringLiteral("no command given") : QStringLiteral("unknown command ") + a.command);
}
}

int runPackCommand(const QStringList& arguments, QTextStream& out, QTextStream& err)
{
    try {
        const Arguments a = parse(arguments);
        if (a.help) {
            out << kUsage;
            return 0;
        }
        return run(a, out, err);
    } catch (const UsageError& e) {
        // The hint follows every usage error, not the full usage text.
        err << "oruk-pack: " << e.message << "\nTry \"oruk-pack --help\".\n";
        return 2;
    } catch (const AppError& e) {
        err << "oruk-pack: " << e.message() << '\n';
        return 1;
    }
}
