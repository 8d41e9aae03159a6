// The content cipher's stream framing on arbitrary enciphered bytes, in both
// modes. A refusal must be the cipher's own error; what it accepts must come
// out the same through a file stream as through bytes in memory, and never
// longer than the input. Enciphering the input and deciphering it again must
// give back the input.

#include "FuzzSupport.h"

#include "content/DecryptContentFile.h"
#include "content/ECipherException.h"
#include "content/TBlowfishVariant.h"

#include <QBuffer>
#include <QFile>

#include <optional>

namespace {
TBlowfishVariant& contentCipher()
{
    static TBlowfishVariant* cipher = [] {
        auto* made = new TBlowfishVariant;
        made->KeyFromPassphrase(QString::fromLatin1(kContentPassphrase));
        return made;
    }();
    return *cipher;
}

std::optional<QByteArray> decipherInMemory(TBlowfishVariant& cipher, const QByteArray& bytes)
{
    try {
        return cipher.decipherBytes(bytes);
    } catch (const ECipherException&) {
        return std::nullopt;
    }
}

std::optional<QByteArray> decipherThroughFiles(TBlowfishVariant& cipher, const QByteArray& bytes)
{
    const QString source = WriteScratchFile(QStringLiteral("clip.kvd"), bytes);
    const QString plain = WriteScratchFile(QStringLiteral("clip.mpg"), QByteArray());
    try {
        cipher.DecipherFile(source, plain);
    } catch (const ECipherException&) {
        return std::nullopt;
    }
    QFile file(plain);
    Require(file.open(QIODevice::ReadOnly), "the plain copy cannot be read back");
    return file.readAll();
}
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    TBlowfishVariant& cipher = contentCipher();
    const QByteArray input = InputBytes(data, size);

    for (const TCipherMode mode : {cmECB, cmCBC}) {
        cipher.setCipherMode(mode);
        const auto inMemory = decipherInMemory(cipher, input);
        const auto throughFiles = decipherThroughFiles(cipher, input);
        Require(inMemory.has_value() == throughFiles.has_value(), "files and memory disagree on refusing");
        if (inMemory) {
            Require(*inMemory == *throughFiles, "files and memory give different plain bytes");
            Require(inMemory->size() <= input.size(), "deciphering made more bytes than it read");
        }
        Require(cipher.decipherBytes(cipher.encipherBytes(input)) == input, "enciphering does not round-trip");
    }
    cipher.setCipherMode(cmECB);
    return 0;
}
