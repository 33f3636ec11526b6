/*
 * Shows the clinical summary in a dockable panel: a heading, a table of figures and notes on them.
 * The body is built only when the panel is first shown, and m_pTable being null is the sign that
 * this has not happened yet. Fill reads the saved pure-tone state, has it summarised, and passes
 * the summary to RowsOf for the table and to GapsOf for the notes. Refresh does nothing while the
 * panel is hidden, since showEvent fills it again.
 */
#include "app/clinicaldock.h"

#include "clinical/summarytext.h"
#include "pages/earstyle.h"
#include "pages/pta2.h"
#include "platform/showndate.h"

#include <QCoreApplication>
#include <QHeaderView>
#include <QLabel>
#include <QScrollBar>
#include <QSettings>
#include <QTableWidget>
#include <QTextBrowser>
#include <QVBoxLayout>

#include <string_view>

namespace {

using namespace Clinical;

// QT_TRANSLATE_NOOP only marks a text for the translation tools; the lookup happens later, in tr
// or Shown.
constexpr char kTitle[] = QT_TRANSLATE_NOOP("CClinicalDock", "Clinical Summary");
constexpr char kObjectName[] = "ClinicalSummary"; // the window's saved layout knows the panel by it
constexpr char kTableName[] = QT_TRANSLATE_NOOP("CClinicalDock", "Clinical summary figures");
constexpr char kNotesName[] = QT_TRANSLATE_NOOP("CClinicalDock", "Clinical summary notes");
// Same order as the texts in ShowRows: label, right, left, both. The table takes its column count
// from here.
const char* const kColumnTitles[] = {
    QT_TRANSLATE_NOOP("CClinicalDock", "Figure"), QT_TRANSLATE_NOOP("CClinicalDock", "Right"),
    QT_TRANSLATE_NOOP("CClinicalDock", "Left"), QT_TRANSLATE_NOOP("CClinicalDock", "Both ears\nbetter ear per figure")};
constexpr char kNone[] = QT_TRANSLATE_NOOP("CClinicalDock", "none");
// The summary's heading, which exports write as it is, shown in the interface's language.
constexpr char kShownHeading[] = QT_TRANSLATE_NOOP("CClinicalDock", "Computed by Kel from the plotted thresholds");
// The translation tools need the literal itself, so the heading is written out a second time; the
// build stops if the two texts drift apart.
static_assert(std::string_view(kShownHeading) == kHeading);
// A figure's name, then what it is computed from and its unit, on lines of their own.
constexpr char kAverageRow[] = QT_TRANSLATE_NOOP("CClinicalDock", "%1, dB HL\n%2");
constexpr char kGradeRow[] = QT_TRANSLATE_NOOP("CClinicalDock", "WHO 2021 grade\n%1");
constexpr char kHandicapRow[] = QT_TRANSLATE_NOOP("CClinicalDock", "Hearing handicap, %\nAAO-HNS/AMA 1979\n%1");
constexpr char kTypeRow[] = QT_TRANSLATE_NOOP("CClinicalDock", "Type of loss\n%1");
constexpr char kGapRow[] = QT_TRANSLATE_NOOP("CClinicalDock", "Air-bone gap, dB\n%1 Hz");
// The one figure of both ears that is not the better ear's: it weighs the two.
constexpr char kBinauralCell[] = QT_TRANSLATE_NOOP("CClinicalDock", "%1\n(5 \u00D7 better ear + worse ear) / 6");

// A figure's name with what it is computed from, and its value for the right ear, the left and both.
struct Row {
    QString label;
    // 0 is the right ear, 1 the left, 2 both ears together.
    QString cells[3];
};

// The context must be the one the texts were marked with, or the translation is not found.
QString Shown(const char* text)
{
    return QCoreApplication::translate("CClinicalDock", text);
}

// A missing figure of one ear reads "none". Cells of the last column are left blank instead, so
// the two cases stay distinguishable.
QString Or(const std::optional<Range>& value, const QString& suffix = QString())
{
    return value ? Text::Figure(*value) + suffix : Shown(kNone);
}

QString Or(const std::optional<GradeFigure>& grade)
{
    return grade ? Text::Grade(*grade, Text::For::Window) : Shown(kNone);
}

// One row per average set, then grade, handicap and type, then the air-bone gaps. Two average sets
// and gaps at three frequencies make 2 + 3 + 3 = 8 rows.
std::vector<Row> RowsOf(const ClinicalSummary& s)
{
    const EarSummary& right = s.Of(Ear::Right);
    const EarSummary& left = s.Of(Ear::Left);
    std::vector<Row> rows;
    // One index serves the settings, each ear's averages and the better-ear averages, so these
    // lists must run in parallel.
    for (size_t i = 0; i < s.settings.averageSets.size(); ++i)
        rows.push_back({Shown(kAverageRow)
                            .arg(Text::AverageKind(s.settings.averageSets[i], Text::For::Window),
                                 Text::Frequencies(s.settings.averageSets[i], Text::For::Window)),
                        {Or(right.averages[i].value), Or(left.averages[i].value),
                         s.both.betterAverages[i] ? Text::Figure(*s.both.betterAverages[i]) : QString()}});
    rows.push_back(
        {Shown(kGradeRow).arg(Text::Frequencies(kGradeFrequencies, Text::For::Window)),
         {Or(right.grade), Or(left.grade), s.both.grade ? Text::Grade(*s.both.grade, Text::For::Window) : QString()}});
    // The last cell carries its formula with the figure: ears at 10 and 40 would give (5 * 10 +
    // 40) / 6 = 15.
    rows.push_back({Shown(kHandicapRow).arg(Text::Frequencies(kHandicapFrequencies, Text::For::Window)),
                    {Or(right.handicap), Or(left.handicap),
                     s.both.handicap ? Shown(kBinauralCell).arg(Text::Figure(*s.both.handicap)) : QString()}});
    const auto type = [](const TypeFigure& t) {
        return t.type ? Text::TypeName(*t.type, Text::For::Window) : Shown(kNone);
    };
    rows.push_back({Shown(kTypeRow).arg(Text::Frequencies(s.settings.typeFrequencies, Text::For::Window)),
                    {type(right.type), type(left.type), QString()}});
    // A frequency gets a row as soon as one ear has a gap there; the other ear's cell then stays
    // blank. Without a gap in either ear the row is left out.
    for (int f = 0; f < kFrequencies; ++f) {
        const auto& r = right.gaps[size_t(f)];
        const auto& l = left.gaps[size_t(f)];
        if (r || l)
            rows.push_back({Shown(kGapRow).arg(ShownDate::Number(kFrequencyHz[size_t(f)])),
                            {r ? Text::Figure(*r) : QString(), l ? Text::Figure(*l) : QString(), QString()}});
    }
    return rows;
}

// Why a figure shows "none", and what decided the type of loss, for the notes under the table.
QStringList GapsOf(const ClinicalSummary& s)
{
    QStringList notes;
    // The right ear's notes come first, then the left's. Averages, grade and handicap are
    // mentioned only when they are missing, the type of loss in every case, so there are at least
    // two lines.
    for (Ear ear : {Ear::Right, Ear::Left}) {
        const EarSummary& e = s.Of(ear);
        const QString label = Text::EarLabel(ear, Text::For::Window);
        for (const Average& average : e.averages) {
            if (!average.value)
                notes << QCoreApplication::translate("CClinicalDock", "%1, %2: %3")
                             .arg(label, Text::AverageName(average.frequencies, Text::For::Window),
                                  Text::AverageValue(average, Conduction::Air, Text::For::Window));
        }
        if (!e.grade)
            notes << QCoreApplication::translate("CClinicalDock", "%1, WHO 2021 grade: %2")
                         .arg(label, Text::AverageValue(e.gradeAverage, Conduction::Air, Text::For::Window));
        if (!e.handicap)
            notes << QCoreApplication::translate("CClinicalDock", "%1, hearing handicap: %2")
                         .arg(label, Text::AverageValue(e.handicapAverage, Conduction::Air, Text::For::Window));
        // The type of loss with the frequencies that decided it, or why there is none.
        notes << QCoreApplication::translate("CClinicalDock", "%1, type of loss: %2")
                     .arg(label, Text::Type(e.type, Text::For::Window));
    }
    return notes;
}

void ShowRows(QTableWidget& table, const std::vector<Row>& rows)
{
    // Indexed by column like the texts below, so both arrays need the same length and order.
    const QColor colours[] = {QColor(Colours::Black), QColor(EarStyle::kRightColour), QColor(EarStyle::kLeftColour),
                              QColor(Colours::Black)};
    // Rows beyond the new count are dropped together with their items, so nothing remains of a
    // longer earlier summary.
    table.setRowCount(int(rows.size()));
    for (int r = 0; r < int(rows.size()); ++r) {
        const Row& row = rows[size_t(r)];
        const QString texts[] = {row.label, row.cells[0], row.cells[1], row.cells[2]};
        for (int c = 0; c < int(std::size(texts)); ++c) {
            // The table takes ownership of the item and deletes the one it replaces, so repeated
            // filling does not pile up items.
            auto* item = new QTableWidgetItem(ShownDate::Digits(texts[c]));
            item->setForeground(colours[c]);
            table.setItem(r, c, item);
        }
    }
    // Only after all texts are in place, because the heights depend on them.
    table.resizeRowsToContents();
    // The panel is as wide as the table, every column in sight.
    table.setMinimumWidth(table.horizontalHeader()->length() + table.verticalScrollBar()->sizeHint().width()
                          + 2 * table.frameWidth());
}

}

// Creates no contents yet. QSettings cannot be copied, so the panel refers to the caller's object,
// which must outlive it.
CClinicalDock::CClinicalDock(const QString& strWorkDir, QSettings& settings, QWidget* pParent)
    : QDockWidget(tr(kTitle), pParent)
    , m_strWorkDir(strWorkDir)
    , m_settings(settings)
{
    setObjectName(QString::fromLatin1(kObjectName));
    setAccessibleName(tr(kTitle));
    setAllowedAreas(Qt::LeftDockWidgetArea | Qt::RightDockWidgetArea);
}

// Meant to run once; both callers test m_pTable first. The widgets are created without a parent
// and get their owner through the layout and setWidget.
void CClinicalDock::BuildBody()
{
    m_pHeading = new QLabel(tr(kShownHeading));
    m_pTable = new QTableWidget(0, int(std::size(kColumnTitles)));
    m_pNotes = new QTextBrowser;
    m_pHeading->setWordWrap(true);
    m_pHeading->setAccessibleName(tr(kShownHeading));
    QFont bold = m_pHeading->font();
    bold.setBold(true);
    m_pHeading->setFont(bold);
    QStringList titles;
    for (const char* title : kColumnTitles)
        titles << tr(title);
    m_pTable->setHorizontalHeaderLabels(titles);
    m_pTable->setAccessibleName(tr(kTableName));
    m_pTable->setEditTriggers(QAbstractItemView::NoEditTriggers);
    m_pTable->verticalHeader()->hide();
    m_pTable->setWordWrap(true);
    // Every column as wide as its longest line: a figure's name is on lines of its own.
    m_pTable->horizontalHeader()->setSectionResizeMode(QHeaderView::ResizeToContents);
    m_pTable->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    m_pNotes->setAccessibleName(tr(kNotesName));
    m_pNotes->setOpenLinks(false);
    auto* body = new QWidget;
    auto* layout = new QVBoxLayout(body);
    layout->addWidget(m_pHeading);
    // The height left under the heading is shared about 3 to 2 between table and notes: of 500
    // pixels, roughly 300 and 200.
    layout->addWidget(m_pTable, 3);
    layout->addWidget(m_pNotes, 2);
    setWidget(body);
}

void CClinicalDock::Refresh()
{
    if (isVisible())
        Fill();
}

// Virtual in QWidget, so show() and hide() pass through here too.
void CClinicalDock::setVisible(bool visible)
{
    // Built before it shows, so that it shows with the panel.
    if (visible && !m_pTable)
        BuildBody();
    QDockWidget::setVisible(visible);
}

void CClinicalDock::showEvent(QShowEvent* pEvent)
{
    // Shown with its window, which does not ask the panel itself.
    if (!m_pTable) {
        BuildBody();
        // A child added to a parent that is already visible stays hidden until it is shown
        // explicitly.
        widget()->show();
    }
    QDockWidget::showEvent(pEvent);
    // Filled at every showing, which makes up for any Refresh skipped while the panel was hidden.
    Fill();
}

void CClinicalDock::Fill()
{
    // A window-less page that lives for this call only. The figures come from the state file, so a
    // change appears here only after it has been saved.
    CPTA2 pta(nullptr, m_strWorkDir);
    pta.LoadState();
    // The settings are loaded anew each time, so changed ones take effect at the next filling.
    const ClinicalSummary summary = Summarize(pta, ClinicalSettings::Load(m_settings));
    ShowRows(*m_pTable, RowsOf(summary));
    // Missing figures first, then what was left out, the rule for the type of loss, and the
    // legend.
    const QStringList notes = GapsOf(summary) + Text::LeftOutLines(summary.audiogram.leftOut, Text::For::Window)
        + QStringList{Text::TypeRule(summary.settings, Text::For::Window)} + Text::Legend(Text::For::Window);
    // Set as plain text, so that characters such as "<" are shown and not taken for markup.
    m_pNotes->setPlainText(ShownDate::Digits(notes.join(u'\n')));
}
