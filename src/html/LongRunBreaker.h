#pragma once
// Qt's line breaking takes time quadratic in the length of a run of text
// with no break opportunity: a page holding one 1 MB word (a base64 blob,
// a minified line, binary junk) would take minutes to lay out. Before the
// document model reads a page, every such run longer than kLongRun
// characters gets a zero-width space (a break opportunity that draws
// nothing) after every kBreakEvery characters. The document root keeps
// where they are, so that they never show in selected or copied text and
// never shift the selection positions the control reports.
//
// Markup is left alone: tags, comments, character references and the
// contents of SCRIPT, STYLE and TITLE get no break.

#include <QString>

constexpr QChar kInsertedBreak = QChar(0x200B);
constexpr int kLongRun = 200;
constexpr int kBreakEvery = 24;

enum class TextKind { Html, PlainText };

// The text with break opportunities in its long runs; unchanged (and
// sharing its data) when it has none.
QString insertBreakOpportunities(const QString& text, TextKind kind);
