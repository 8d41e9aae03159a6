#pragma once
// A cipher: files, streams and texts in both directions, and the size of an
// enciphered file. The seven operations keep this order; TSymmetricCipher
// adds two more after them.

#include "content/TCipherComponent.h"

#include <QIODevice>
#include <QString>

class TCipher : public TCipherComponent {
    Q_OBJECT

public:
    using TCipherComponent::TCipherComponent;

    // Opens the input first and creates (truncates) the output only then.
    virtual void DecipherFile(const QString& inFileName, const QString& outFileName) = 0;
    // From the input's current position; sized by the input's whole length.
    virtual void DecipherStream(QIODevice& inStream, QIODevice& outStream) = 0;
    // Base64 text in, plain text out.
    virtual QString DecipherText(const QString& text) = 0;
    virtual void EncipherFile(const QString& inFileName, const QString& outFileName) = 0;
    virtual void EncipherStream(QIODevice& inStream, QIODevice& outStream) = 0;
    virtual QString EncipherText(const QString& text) = 0;
    virtual quint64 CipheredSize(quint32 plainSize) = 0;
};
