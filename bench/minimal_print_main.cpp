// The yardstick of the print benchmark: a Qt program that prints one page like Kel's Large Hearing Evaluation
// form into a PDF file, A4 at 600 dots per inch, and ends: the same kinds of items in about the same numbers
// (a header, two audiogram grids with their symbols, sixteen tables, two pictures, some 250 texts) in the same
// faces, drawn with QPainter directly.
//
//     bench_minimal_print OUT.pdf PICTURE_FOLDER
#include <QApplication>
#include <QImage>
#include <QPageLayout>
#include <QPageSize>
#include <QPainter>
#include <QPrinter>

namespace {

constexpr int kDpi = 600;
constexpr int kGridRows = 12;
constexpr int kGridCols = 11;
constexpr int kTables = 16;
constexpr int kTableRows = 3;
constexpr int kTableCols = 5;

// Twips are 1/1440 inch, turned into device pixels at kDpi so that the size does not depend on the
// screen: 240 twips give 100 pixels, and 150 give 62 as the half is cut off. Every face is bold,
// and kerning is off.
QFont Face(const char* family, int twips, bool italic)
{
    QFont font(QString::fromLatin1(family));
    font.setPixelSize(twips * kDpi / 1440);
    font.setBold(true);
    font.setItalic(italic);
    font.setKerning(false);
    return font;
}

// Draws 13 level and 12 upright lines with a label at each, then one joined curve. Expects a black
// pen on entry and leaves a black one.
void Grid(QPainter& p, QRect area, const QFont& label)
{
    p.setFont(label);
    for (int row = 0; row <= kGridRows; ++row) {
        // Multiplies before dividing so that rounding does not add up: with a height of 1900, row
        // 1 lies 158 down and row 12 exactly 1900.
        const int y = area.top() + area.height() * row / kGridRows;
        p.drawLine(area.left(), y, area.right(), y);
        p.drawText(area.left() - 300, y + 40, QString::number(row * 10 - 10));
    }
    for (int col = 0; col <= kGridCols; ++col) {
        const int x = area.left() + area.width() * col / kGridCols;
        p.drawLine(x, area.top(), x, area.bottom());
        // The value doubles at every second line, so each label appears twice: 125, 125, 250, 250
        // and on to 4000.
        p.drawText(x - 60, area.top() - 60, QString::number(125 << (col / 2)));
    }
    // The symbols of two curves, joined.
    p.setPen(QPen(Qt::red, 8));
    QPoint last;
    for (int col = 0; col <= kGridCols; ++col) {
        // Column modulo 4 moves the point through grid rows 3 to 6 and back to 3, a saw-tooth that
        // needs no data.
        const QPoint at(area.left() + area.width() * col / kGridCols,
                        area.top() + area.height() * (3 + col % 4) / kGridRows);
        p.drawEllipse(at, 60, 60);
        // The first point has nothing before it to be joined to.
        if (col > 0)
            p.drawLine(last, at);
        last = at;
    }
    // Undoes the wide red pen, which would otherwise colour the next grid or the tables.
    p.setPen(Qt::black);
}

// Draws the lines first, in the caller's pen, then 15 centred texts; sixteen tables make 240
// texts.
void Table(QPainter& p, QPoint at, const QFont& font, int n)
{
    p.setFont(font);
    constexpr int kCellWidth = 520;
    constexpr int kRowHeight = 290;
    for (int row = 0; row <= kTableRows; ++row)
        p.drawLine(at.x(), at.y() + row * kRowHeight, at.x() + kTableCols * kCellWidth, at.y() + row * kRowHeight);
    for (int col = 0; col <= kTableCols; ++col)
        p.drawLine(at.x() + col * kCellWidth, at.y(), at.x() + col * kCellWidth, at.y() + kTableRows * kRowHeight);
    for (int row = 0; row < kTableRows; ++row) {
        for (int col = 0; col < kTableCols; ++col) {
            // The first row and column are black. Other cells are red for even n and blue for odd,
            // which main places in the left and right columns.
            p.setPen(row == 0 || col == 0 ? Qt::black : (n % 2 ? Qt::blue : Qt::red));
            // Below the first row the number changes with table and cell: table 3, row 2, column 4
            // shows 38.
            p.drawText(QRect(at.x() + col * kCellWidth, at.y() + row * kRowHeight, kCellWidth, kRowHeight),
                       Qt::AlignCenter, row == 0 ? QStringLiteral("SRT") : QString::number(n * 10 + row * col));
        }
    }
    p.setPen(Qt::black);
}

}

int main(int argc, char* argv[])
{
    // Fonts and text need the GUI application object, so it is made before anything is drawn.
    QApplication app(argc, argv);
    if (argc < 3)
        return 2;
    // Format, file, resolution and layout are all set before the painter begins, since beginning
    // opens the page with them. The printer is declared before the painter and so outlives it.
    QPrinter printer(QPrinter::HighResolution);
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setOutputFileName(QString::fromLocal8Bit(argv[1]));
    printer.setResolution(kDpi);
    printer.setPageLayout(
        QPageLayout(QPageSize(QPageSize::A4), QPageLayout::Portrait, QMarginsF(2, 3, 0, 0), QPageLayout::Millimeter));
    const QString pictures = QString::fromLocal8Bit(argv[2]);
    QPainter p;
    if (!p.begin(&printer))
        return 1;
    const QFont label = Face("Arial", 150, false);
    const QFont heading = Face("Arial", 240, true);
    const QFont footer = Face("Arial", 140, true);
    const QFont ear = Face("Times New Roman", 400, false);

    p.setFont(heading);
    p.drawText(1875, 250, QStringLiteral("Hearing Evaluation Form"));
    p.setPen(Qt::blue);
    p.drawText(460, 250, QStringLiteral("Clinic"));
    p.setPen(Qt::black);
    p.setFont(label);
    // Four columns of four: text 6 goes to x 2400, y 625.
    for (int i = 0; i < 16; ++i)
        p.drawText(200 + (i % 4) * 1100, 500 + (i / 4) * 125, QStringLiteral("Name: Sara Karimi %1").arg(i));
    // A picture that cannot be read gives a null QImage, which draws nothing, and the page goes on
    // without it.
    p.drawImage(QRect(290, 1000, 1540, 1540), QImage(pictures + QStringLiteral("/7right.bmp")));
    p.drawImage(QRect(3900, 1000, 1540, 1540), QImage(pictures + QStringLiteral("/7left.bmp")));
    for (int line = 0; line < 18; ++line)
        p.drawText(line < 9 ? 980 : 2720, 1100 + (line % 9) * 70,
                   QStringLiteral("otoscopic comment line %1").arg(line));
    Grid(p, QRect(500, 2800, 1900, 1900), label);
    Grid(p, QRect(2900, 2800, 1900, 1900), label);
    // Even n stand on the left and odd on the right, each pair 100 lower than the last: table 5
    // starts at (2900, 5200).
    for (int n = 0; n < kTables; ++n)
        Table(p, QPoint(200 + (n % 2) * 2700, 5000 + (n / 2) * 100), label, n);
    p.setFont(ear);
    p.drawText(200, 6100, QStringLiteral("Right Ear"));
    p.setFont(footer);
    p.drawText(200, 6500, QStringLiteral("Audiologist: Dr. Navid    Tel: 021-5555    ZR70 Clinical Audiometer"));
    // Ending the painter finishes the PDF, so its result decides the exit code.
    return p.end() ? 0 : 1;
}
