#pragma once
// Small symbols drawn into a box: the icons of the section buttons, the
// media buttons, the message icons and the tree images. Each fills about the
// given box in one colour (`ink`), with `detail` for the few inner marks.

#include <QColor>
#include <QRectF>

class QPainter;

namespace Glyphs {

void Bulb(QPainter& painter, const QRectF& box, const QColor& ink, const QColor& detail);
void SigningHand(QPainter& painter, const QRectF& box, const QColor& ink, const QColor& detail);
void Clipboard(QPainter& painter, const QRectF& box, const QColor& ink, const QColor& detail);
// Two word cards, one behind the other, with the arrow of coming round again.
void CardStack(QPainter& painter, const QRectF& box, const QColor& ink, const QColor& detail);
void Trophy(QPainter& painter, const QRectF& box, const QColor& ink, const QColor& detail);
void QuestionMark(QPainter& painter, const QRectF& box, const QColor& ink);
void ExclamationMark(QPainter& painter, const QRectF& box, const QColor& ink);

void PlayTriangle(QPainter& painter, const QRectF& box, const QColor& ink);
void SlowPlay(QPainter& painter, const QRectF& box, const QColor& ink);
void SkipNext(QPainter& painter, const QRectF& box, const QColor& ink);
void StopSquare(QPainter& painter, const QRectF& box, const QColor& ink);

void Tick(QPainter& painter, const QRectF& box, const QColor& ink, double width);
void Cross(QPainter& painter, const QRectF& box, const QColor& ink, double width);

void Folder(QPainter& painter, const QRectF& box, bool open, const QColor& body, const QColor& edge);

}
