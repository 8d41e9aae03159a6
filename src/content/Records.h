#pragma once
// The record layouts of the content and score tables. Each record reads from
// and writes to exactly Size bytes; texts longer than their field are cut on
// writing, and bytes that the program does not read are written as zeros.

#include <QDate>
#include <QString>

// "vranges.dat": one test category, 64 bytes.
struct RangeRecord {
    static constexpr int Size = 64;
    static constexpr int NameLength = 55;

    qint32 first = 0;  // first word number
    qint32 last = 0;   // last word number, inclusive
    QString name;

    static RangeRecord fromBytes(const char* bytes);
    void toBytes(char* bytes) const;
};

// "vdata.dat": one word, 164 bytes.
struct WordRecord {
    static constexpr int Size = 164;
    static constexpr int NoteLength = 50;
    static constexpr int CategoryLength = 50;
    static constexpr int WordLength = 57;

    qint32 number = 0;
    QString note;  // not read by the program
    QString category;
    QString word;  // the choice text and the base name of the word's clip

    static WordRecord fromBytes(const char* bytes);
    void toBytes(char* bytes) const;
};

// "VTips.dat": one tip, 570 bytes; the first 202 bytes are not read.
struct TipRecord {
    static constexpr int Size = 570;
    static constexpr int FileNameLength = 100;
    static constexpr int DescriptionLength = 255;
    static constexpr int KindLength = 10;

    QString fileName;  // with its extension
    QString description;
    QString kind;  // "KVX" clip, "JPG" picture, "HTM" page

    static TipRecord fromBytes(const char* bytes);
    void toBytes(char* bytes) const;
};

// "scores.dat": one high score, 144 bytes.
struct ScoreRecord {
    static constexpr int Size = 144;
    static constexpr int NameLength = 50;
    static constexpr int CategoryLength = 50;
    static constexpr int MarkLength = 10;

    QString name;
    QString category;  // stored upper-cased by the program
    double percentage = 0;
    QString mark;  // "correct / asked"
    double time = 0;  // whole seconds
    QDate date;

    static ScoreRecord fromBytes(const char* bytes);
    void toBytes(char* bytes) const;
};
