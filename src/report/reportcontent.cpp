/*
 * Builds the clinical report as rich text from the state files of one working directory. Fill
 * loads windowless pages, the section functions turn their members into HTML, and one cursor
 * appends the pieces in reading order, so the order of calls in Fill is the order of the document.
 * Labels travel as marked English text and are translated where the HTML is made, while entered
 * values are escaped there. Drawings go in as objects between the HTML sections.
 */
#include "report/reportcontent.h"

#include "clinical/clinicalsettings.h"
#include "clinical/clinicalsummary.h"
#include "clinical/summarytext.h"
#include "pages/asehistory.h"
#include "pages/otodescriptions.h"
#include "pages/otoscopy.h"
#include "pages/primarttest.h"
#include "pages/pta2.h"
#include "report/pagedrawingobject.h"
#include "report/report.h"

#include <QCoreApplication>
#include <QTextCursor>
#include <QTextDocument>

#include <vector>

namespace {

// Looks the text up in the context "ClinicalReport", the one the QT_TRANSLATE_NOOP marks in this
// code name. A label marked under another context would not be found and would appear in English.
QString Tr(const char* text)
{
    return QCoreApplication::translate("ClinicalReport", text);
}

// Entered text must pass through here before it joins the HTML: "a<b" becomes "a&lt;b", where the
// bare sign would be read as the start of a tag.
QString Esc(const QString& text)
{
    return text.toHtmlEscaped();
}

// A text runs in the direction of its first strong letter; one without any
// (a telephone number, a date) left to right, so its groups keep their order.
QString DirOf(const QString& text)
{
    return text.isRightToLeft() ? QStringLiteral("rtl") : QStringLiteral("ltr");
}

// Each line of a free text as a paragraph of its own direction.
QString Paragraphs(const QString& text)
{
    // Splitting at the line feed and dropping the carriage return handles both kinds of line
    // ending. "a\r\n\r\nb" gives three paragraphs, the middle one holding a non-breaking space so
    // that the blank line keeps some content. An empty text still gives one such paragraph, which
    // is why callers with optional texts test for blankness first.
    QString html;
    for (const QString& line : text.split(u'\n')) {
        const QString trimmed = QString(line).remove(u'\r');
        html += QStringLiteral("<p dir=\"%1\">%2</p>")
                    .arg(DirOf(trimmed), trimmed.isEmpty() ? QStringLiteral("&nbsp;") : Esc(trimmed));
    }
    return html;
}

// Takes the marked English text and translates it itself; text already put through Tr does not
// belong here.
QString Heading(const char* text)
{
    return QStringLiteral("<h2>%1</h2>").arg(Esc(Tr(text)));
}

// The label is the marked English text, which FieldTable translates; the value is shown as given,
// so a value chosen from a list must be translated before it is put in.
struct Field {
    const char* label;
    QString value;
};

// Label and value pairs two to a row; the empty ones left out.
QString FieldTable(const std::vector<Field>& fields)
{
    QString html = QStringLiteral("<table width=\"100%\" cellpadding=\"3\">");
    // Counts the fields kept, not those passed in, so a skipped field leaves no hole: an even
    // count opens a row and an odd one closes it.
    int shown = 0;
    for (const Field& field : fields) {
        if (field.value.trimmed().isEmpty())
            continue;
        if (shown % 2 == 0)
            html += QStringLiteral("<tr>");
        // All three texts go in with a single arg call, which replaces the markers in one pass.
        // With chained calls a value containing "%1" could itself be taken for a marker.
        html += QStringLiteral("<td width=\"20%\"><b>%1</b></td><td width=\"30%\" dir=\"%2\">%3</td>")
                    .arg(Esc(Tr(field.label)), DirOf(field.value), Esc(field.value.trimmed()));
        if (shown % 2 == 1)
            html += QStringLiteral("</tr>");
        ++shown;
    }
    // An odd number of fields leaves the last row half full. With three, the third opens a second
    // row, which gets two empty cells here and is then closed.
    if (shown % 2 == 1)
        html += QStringLiteral("<td></td><td></td></tr>");
    return html + QStringLiteral("</table>");
}

// The index comes from a loaded page, so it is checked before use: with six choices, -1 and 6 both
// get the fallback instead of reading outside the list.
const char* Chosen(int index, std::initializer_list<const char*> choices)
{
    return index >= 0 && index < int(choices.size()) ? choices.begin()[index] : "";
}

// The heading is written even when every field is blank and the table has no rows.
QString PatientSection(const CCaseHistory& h)
{
    return Heading(QT_TRANSLATE_NOOP("ClinicalReport", "Patient"))
        + FieldTable({{QT_TRANSLATE_NOOP("ClinicalReport", "Name"), h.m_strName},
                      {QT_TRANSLATE_NOOP("ClinicalReport", "Family name"), h.m_strFamily},
                      {QT_TRANSLATE_NOOP("ClinicalReport", "Number"), h.m_strNumber},
                      {QT_TRANSLATE_NOOP("ClinicalReport", "Date"), h.m_strDate},
                      {QT_TRANSLATE_NOOP("ClinicalReport", "Age"), h.m_strAge},
                      {QT_TRANSLATE_NOOP("ClinicalReport", "Sex"), h.m_strSex},
                      {QT_TRANSLATE_NOOP("ClinicalReport", "Occupation"), h.m_strJob},
                      {QT_TRANSLATE_NOOP("ClinicalReport", "Telephone"), h.m_strTel},
                      {QT_TRANSLATE_NOOP("ClinicalReport", "Address"), h.m_strAddress},
                      {QT_TRANSLATE_NOOP("ClinicalReport", "Referred by"), h.m_strReferredBy},
                      {QT_TRANSLATE_NOOP("ClinicalReport", "Audiologist"), h.m_strAudiologist}});
}

QString HistorySection(const CCaseHistory& h)
{
    // The order of each list is the meaning of the stored number: for m_nProblem 0 is "calls on
    // the telephone" and 3 is "conversation". Reordering a list would change what existing
    // examinations say.
    const QString problem = Tr(
        Chosen(h.m_nProblem,
               {QT_TRANSLATE_NOOP("ClinicalReport", "calls on the telephone"),
                QT_TRANSLATE_NOOP("ClinicalReport", "loud places"), QT_TRANSLATE_NOOP("ClinicalReport", "localization"),
                QT_TRANSLATE_NOOP("ClinicalReport", "conversation"), QT_TRANSLATE_NOOP("ClinicalReport", "calm places"),
                QT_TRANSLATE_NOOP("ClinicalReport", "others")}));
    const QString variation = Tr(
        Chosen(h.m_nVariation,
               {QT_TRANSLATE_NOOP("ClinicalReport", "in time"), QT_TRANSLATE_NOOP("ClinicalReport", "in position")}));
    const QString bestEar =
        Tr(Chosen(h.m_nBestEar,
                  {QT_TRANSLATE_NOOP("ClinicalReport", "left ear"), QT_TRANSLATE_NOOP("ClinicalReport", "right ear"),
                   QT_TRANSLATE_NOOP("ClinicalReport", "the same"), QT_TRANSLATE_NOOP("ClinicalReport", "unknown")}));
    // Miscarriage gets a row only for the value 1; any other value leaves it out, with no "no"
    // printed.
    QString html = Heading(QT_TRANSLATE_NOOP("ClinicalReport", "Case history"))
        + FieldTable({{QT_TRANSLATE_NOOP("ClinicalReport", "Main problem"), h.m_strMainProblem},
                      {QT_TRANSLATE_NOOP("ClinicalReport", "Started"), h.m_strPainStartDate},
                      {QT_TRANSLATE_NOOP("ClinicalReport", "Hearing is hard in"), problem},
                      {QT_TRANSLATE_NOOP("ClinicalReport", "Variation"), variation},
                      {QT_TRANSLATE_NOOP("ClinicalReport", "Best ear"), bestEar},
                      {QT_TRANSLATE_NOOP("ClinicalReport", "Illnesses"), h.m_strIllness},
                      {QT_TRANSLATE_NOOP("ClinicalReport", "Family history"), h.m_strFamilyProblem},
                      {QT_TRANSLATE_NOOP("ClinicalReport", "Relative"), h.m_strFamilyName},
                      {QT_TRANSLATE_NOOP("ClinicalReport", "Relation"), h.m_strFamilyRelation},
                      {QT_TRANSLATE_NOOP("ClinicalReport", "Cause"), h.m_strFamilyCause},
                      {QT_TRANSLATE_NOOP("ClinicalReport", "Pregnancy length"), h.m_strPregnancyLength},
                      {QT_TRANSLATE_NOOP("ClinicalReport", "Illness in pregnancy"), h.m_strPregnancyIllness},
                      {QT_TRANSLATE_NOOP("ClinicalReport", "Miscarriage"),
                       h.m_nMiscarriage == 1 ? Tr(QT_TRANSLATE_NOOP("ClinicalReport", "yes")) : QString()},
                      {QT_TRANSLATE_NOOP("ClinicalReport", "Delivery"), h.m_strDelivery},
                      {QT_TRANSLATE_NOOP("ClinicalReport", "Birth weight"), h.m_strBirthWeight},
                      {QT_TRANSLATE_NOOP("ClinicalReport", "First weeks of life"), h.m_strNewbornProblem}});
    // The long texts stand below the table under their own subheadings, because Paragraphs keeps
    // their line breaks and gives each line its own direction, while a table cell has one
    // direction for the whole value.
    if (!h.m_strComments.trimmed().isEmpty())
        html += QStringLiteral("<h3>%1</h3>").arg(Esc(Tr(QT_TRANSLATE_NOOP("ClinicalReport", "More comments"))))
            + Paragraphs(h.m_strComments);
    // This is the case history page's own report text, not the CReport text that closes the
    // document.
    if (!h.m_strReport.trimmed().isEmpty())
        html += QStringLiteral("<h3>%1</h3>").arg(Esc(Tr(QT_TRANSLATE_NOOP("ClinicalReport", "Case history report"))))
            + Paragraphs(h.m_strReport);
    return html;
}

// Has no heading of its own, since Fill puts it right after the drawing headed "Otoscopy".
QString OtoscopyTexts(const COtoscopy& o)
{
    return FieldTable({{QT_TRANSLATE_NOOP("ClinicalReport", "Right ear"), o.m_strPathologyRight},
                       {QT_TRANSLATE_NOOP("ClinicalReport", "Left ear"), o.m_strPathologyLeft},
                       {QT_TRANSLATE_NOOP("ClinicalReport", "Right ear, comments"), o.m_strCommentsRight},
                       {QT_TRANSLATE_NOOP("ClinicalReport", "Left ear, comments"), o.m_strCommentsLeft}});
}

// Rows of the tuning-fork table: the test, the ear, its five results.
QString ForkTable(const CPrimaryTest& f)
{
    // The results member points at the first of CPrimaryTest::kForks strings inside the page, so a
    // row is valid only while that page lives.
    struct Row {
        const char* test;
        const char* ear;
        const QString* results;
    };
    const Row rows[] = {
        {"Rinne", QT_TRANSLATE_NOOP("ClinicalReport", "Right ear"), f.m_strRinneRight},
        {"Rinne", QT_TRANSLATE_NOOP("ClinicalReport", "Left ear"), f.m_strRinneLeft},
        {"Bing", QT_TRANSLATE_NOOP("ClinicalReport", "Right ear"), f.m_strBingRight},
        {"Bing", QT_TRANSLATE_NOOP("ClinicalReport", "Left ear"), f.m_strBingLeft},
        {"Schwabach", QT_TRANSLATE_NOOP("ClinicalReport", "Right ear"), f.m_strSchwabachRight},
        {"Schwabach", QT_TRANSLATE_NOOP("ClinicalReport", "Left ear"), f.m_strSchwabachLeft},
        {"ABC", QT_TRANSLATE_NOOP("ClinicalReport", "Right ear"), f.m_strAbcRight},
        {"ABC", QT_TRANSLATE_NOOP("ClinicalReport", "Left ear"), f.m_strAbcLeft},
        {"Weber", "", f.m_strWeber},
    };
    QString html =
        QStringLiteral(
            "<table border=\"1\" cellspacing=\"0\" cellpadding=\"3\" width=\"100%\"><tr><th>%1</th><th>%2</th>")
            .arg(Esc(Tr(QT_TRANSLATE_NOOP("ClinicalReport", "Test"))),
                 Esc(Tr(QT_TRANSLATE_NOOP("ClinicalReport", "Ear"))));
    // The headings must stay in the order of the result arrays: index 0 falls under 128 Hz and
    // index 4 under 2048 Hz. A change of kForks needs a matching change here.
    for (const char* hz : {"128", "256", "512", "1024", "2048"})
        html += QStringLiteral("<th>%1 %2</th>")
                    .arg(QString::fromLatin1(hz), Esc(Tr(QT_TRANSLATE_NOOP("ClinicalReport", "Hz"))));
    html += QStringLiteral("</tr>");
    for (const Row& row : rows) {
        // Weber has a single row that belongs to neither ear, so its ear cell is left blank and no
        // translation is looked up.
        html += QStringLiteral("<tr><td>%1</td><td>%2</td>")
                    .arg(QString::fromLatin1(row.test), row.ear[0] ? Esc(Tr(row.ear)) : QString());
        // Empty results still get their cell; leaving one out would shift the later results under
        // the wrong frequency.
        for (int fork = 0; fork < CPrimaryTest::kForks; ++fork)
            html += QStringLiteral("<td align=\"center\">%1</td>").arg(Esc(row.results[fork]));
        html += QStringLiteral("</tr>");
    }
    html += QStringLiteral("</table>");
    return html
        + FieldTable({{QT_TRANSLATE_NOOP("ClinicalReport", "Right ear, comments"), f.m_strCommentRight},
                      {QT_TRANSLATE_NOOP("ClinicalReport", "Left ear, comments"), f.m_strCommentLeft}});
}

// The summary is worked out afresh from the audiometry page and the settings on each call, so it
// follows the state files as they are now.
QString SummarySection(const QString& strDir, const Clinical::ClinicalSettings& settings)
{
    CPTA2 pta(nullptr, strDir);
    pta.LoadState();
    const Clinical::ClinicalSummary summary = Clinical::Summarize(pta, settings);
    QString html = Heading(QT_TRANSLATE_NOOP("ClinicalReport", "Clinical summary"));
    for (const QString& line : Clinical::Text::Lines(summary, Clinical::Text::For::Window))
        html += QStringLiteral("<p>%1</p>").arg(Esc(line));
    return html;
}

// A section of its own blocks: its heading never joins the text before it.
void Section(QTextCursor& cursor, const QString& html)
{
    cursor.insertBlock();
    cursor.insertHtml(html);
}

// Puts the heading, the drawing and what comes next in separate blocks. Only the kind of drawing
// is handed over here, not the directory or the results.
void Drawing(QTextCursor& cursor, const char* heading, ReportDrawing drawing)
{
    Section(cursor, Heading(heading));
    cursor.insertBlock();
    PageDrawingObject::Insert(cursor, drawing);
    cursor.insertBlock();
}

}

void ReportContent::Fill(QTextDocument& doc, const QString& strDir, const Clinical::ClinicalSettings& settings)
{
    // The pages have no parent and live only for this call. That is enough, because their texts
    // are copied into the document as HTML.
    CCaseHistory history(nullptr, strDir);
    history.LoadState();
    COtoscopy otoscopy(nullptr, strDir);
    otoscopy.LoadState();
    CPrimaryTest forks(nullptr, strDir);
    forks.LoadState();
    CReport report(nullptr, strDir);
    report.Load();

    // The cursor starts at the beginning of the document, so the document should be empty: content
    // already there would end up behind the report.
    QTextCursor cursor(&doc);
    // The first section goes straight into the document's initial block; using Section here would
    // leave an empty paragraph at the top.
    cursor.insertHtml(PatientSection(history));
    Section(cursor, HistorySection(history));
    Drawing(cursor, QT_TRANSLATE_NOOP("ClinicalReport", "Otoscopy"), ReportDrawing::Otoscopy);
    Section(cursor, OtoscopyTexts(otoscopy));
    Section(cursor, Heading(QT_TRANSLATE_NOOP("ClinicalReport", "Tuning-fork tests")) + ForkTable(forks));
    Drawing(cursor, QT_TRANSLATE_NOOP("ClinicalReport", "Pure-tone audiometry"), ReportDrawing::Pta);
    // Stands directly below the pure-tone drawing because it is derived from that test.
    Section(cursor, SummarySection(strDir, settings));
    Drawing(cursor, QT_TRANSLATE_NOOP("ClinicalReport", "Speech audiometry"), ReportDrawing::Speech);
    Drawing(cursor, QT_TRANSLATE_NOOP("ClinicalReport", "Tone decay"), ReportDrawing::ToneDecay);
    Drawing(cursor, QT_TRANSLATE_NOOP("ClinicalReport", "SISI"), ReportDrawing::Sisi);
    Drawing(cursor, QT_TRANSLATE_NOOP("ClinicalReport", "ABLB"), ReportDrawing::Ablb);
    Section(cursor, Heading(QT_TRANSLATE_NOOP("ClinicalReport", "Report")) + Paragraphs(report.m_strReport));
}

// Reads the case history from the files by itself, so it can be called without Fill.
QString ReportContent::PatientLine(const QString& strDir)
{
    CCaseHistory history(nullptr, strDir);
    history.LoadState();
    // The outer trim removes the joining blank when one of the names is empty. Name "A", family
    // name "B" and number " 12 " give "A B (12)"; without a number the brackets are left out too.
    QString line = (history.m_strName.trimmed() + u' ' + history.m_strFamily.trimmed()).trimmed();
    if (!history.m_strNumber.trimmed().isEmpty())
        line += QStringLiteral(" (%1)").arg(history.m_strNumber.trimmed());
    return line;
}
