// One table reader on arbitrary bytes; ORUK_RECORD names the record type.
// A partial record is the only refusal. Reading, writing and reading again
// must settle: the second write gives the same bytes as the first.

#include "FuzzSupport.h"

#include "content/RecordFile.h"
#include "content/Records.h"
#include "platform/AppError.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    using Record = ORUK_RECORD;
    const QByteArray input = InputBytes(data, size);
    const QString name = QStringLiteral("table.dat");

    QList<Record> records;
    try {
        records = parseRecords<Record>(input, name);
    } catch (const AppError& e) {
        Require(input.size() % Record::Size != 0, "whole records were refused");
        Require(!e.message().isEmpty(), "a refusal without a message");
        return 0;
    }
    Require(records.size() == input.size() / Record::Size, "a record was lost or made up");

    const QByteArray written = serializeRecords(records);
    Require(written.size() == input.size(), "writing changed the table's size");
    const QByteArray rewritten = serializeRecords(parseRecords<Record>(written, name));
    Require(rewritten == written, "reading and writing a table does not settle");
    return 0;
}
