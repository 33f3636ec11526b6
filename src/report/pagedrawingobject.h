// The drawings of the clinical report: a test page's paint or the otoscopy block, laid out in the report's text as one object each.
#pragma once

#include <QObject>
#include <QSizeF>
#include <QString>
#include <QTextObjectInterface>

class QTextCursor;

// Which drawing an object of the report's text is.
enum class ReportDrawing { Pta, Speech, ToneDecay, Sisi, Ablb, Otoscopy };

// Draws each drawing as its page (or the printed form) draws it, scaled to
// the width of the report's text, from the state files of one folder, so
// that its texts stay texts in the PDF.
class PageDrawingObject : public QObject, public QTextObjectInterface {
    Q_OBJECT
    Q_INTERFACES(QTextObjectInterface)
public:
    static constexpr int kObjectType = QTextFormat::UserObject + 70;

    PageDrawingObject(QString strDir, qreal width, QObject* parent = nullptr);

    // Puts a drawing at the cursor.
    static void Insert(QTextCursor& cursor, ReportDrawing drawing);

    QSizeF intrinsicSize(QTextDocument* doc, int posInDocument, const QTextFormat& format) override;
    void drawObject(QPainter* painter, const QRectF& rect, QTextDocument* doc, int posInDocument,
                    const QTextFormat& format) override;

    // The drawing's extent in twips.
    static QSize ExtentOf(ReportDrawing drawing);

private:
    QString m_strDir;
    qreal m_width;
};
