/*
 * Lays out every condition as a captioned pair, right ear then left, on a white grid three pairs
 * wide. The cell sizes follow from OtoPicture::kSize, so the sheet grows with the pictures.
 */
#include "contactsheet.h"

#include "otopicture.h"

#include "pages/otopictures.h"

#include <QFont>
#include <QPainter>

namespace {

constexpr int kPairsPerRow = 3;
constexpr int kGap = 6;      // between the two ears of a pair
constexpr int kMargin = 24;  // between pairs and round the sheet
constexpr int kCaption = 22; // the name's line above a pair

}

namespace ContactSheet {

QImage Make()
{
    const auto conditions = OtoPictures::Conditions();
    const int pairWidth = 2 * OtoPicture::kSize + kGap;
    const int rowHeight = kCaption + OtoPicture::kSize + kMargin;
    // Rounds up so that a part-filled last row gets its space: 18 conditions give 6 rows, 19 give
    // 7.
    const int rows = int((conditions.size() + kPairsPerRow - 1) / kPairsPerRow);
    QImage sheet(kMargin + kPairsPerRow * (pairWidth + kMargin), kMargin + rows * rowHeight, QImage::Format_RGB32);
    sheet.fill(Qt::white);
    QPainter painter(&sheet);
    QFont font(QStringLiteral("Liberation Sans"));
    font.setPixelSize(13);
    painter.setFont(font);
    for (const OtoCondition& c : conditions) {
        // The place comes from the picture number, not the list order: picture 7 goes to column 1,
        // row 2. Numbers must stay below the condition count, or a pair could fall off the sheet.
        const int x = kMargin + (c.picture % kPairsPerRow) * (pairWidth + kMargin);
        const int y = kMargin + (c.picture / kPairsPerRow) * rowHeight;
        painter.setPen(Qt::black);
        painter.drawText(QRect(x, y, pairWidth, kCaption), Qt::AlignLeft | Qt::AlignTop,
                         QStringLiteral("%1  %2").arg(c.picture).arg(QString::fromLatin1(c.name)));
        painter.drawImage(x, y + kCaption, OtoPicture::Render(c.picture, Ear::Right));
        painter.drawImage(x + OtoPicture::kSize + kGap, y + kCaption, OtoPicture::Render(c.picture, Ear::Left));
    }
    return sheet;
}

}
