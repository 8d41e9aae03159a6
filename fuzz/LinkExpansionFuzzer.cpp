// Expanding a link of a page into a file name. The input holds the
// reference, the server root, the BASE and the current file, one per line.
// An absolute result must have its "." and ".." resolved.

#include "FuzzSupport.h"

#include "html/LinkExpansion.h"

#include <QStringList>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const QStringList parts = QString::fromUtf8(InputBytes(data, size)).split(QLatin1Char('\n'));
    const auto part = [&parts](int i) { return i < parts.size() ? parts[i] : QString(); };

    LinkContext context;
    context.serverRoot = part(1);
    context.base = part(2);
    context.currentFile = part(3);
    const QString expanded = ExpandLinkFileName(part(0), context);

    if (expanded.startsWith(QLatin1Char('/'))) {
        const QStringList segments = expanded.split(QLatin1Char('/'));
        Require(!segments.contains(QStringLiteral(".")) && !segments.contains(QStringLiteral("..")),
                "an absolute name keeps a \".\" or \"..\" segment");
    }
    decodeLinkEscapes(part(0));
    splitAnchor(part(0));
    linkExtension(expanded);
    return 0;
}
