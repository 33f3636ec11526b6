#include "pages/primarttest.h"

#include "archive/archive.h"
#include "pages/abcme.h"
#include "pages/bing.h"
#include "pages/webber.h"
#include "platform/dialogtemplate.h"
#include "platform/messagebox.h"
#include "platform/modaldialog.h"

#include <QAbstractButton>
#include <QCoreApplication>
#include <QPlainTextEdit>
#include <QPointer>

#include <vector>

namespace {

using F = ForkTest;
using E = ForkEar;

// Each test and ear at 128, 256, 512, 1024 and 2048 Hz: push button, result text.
constexpr ForkCell kCells[] = {
    {F::Rinne, E::Right, 0, 1056, 1096},     {F::Rinne, E::Right, 1, 1058, 1123},
    {F::Rinne, E::Right, 2, 1057, 1124},     {F::Rinne, E::Right, 3, 1053, 1125},
    {F::Rinne, E::Right, 4, 1052, 1126},     {F::Bing, E::Right, 0, 1007, 1054},
    {F::Bing, E::Right, 1, 1008, 1055},      {F::Bing, E::Right, 2, 1009, 1094},
    {F::Bing, E::Right, 3, 1010, 1095},      {F::Bing, E::Right, 4, 1011, 1097},
    {F::Schwabach, E::Right, 0, 1061, 1103}, {F::Schwabach, E::Right, 1, 1063, 1104},
    {F::Schwabach, E::Right, 2, 1062, 1105}, {F::Schwabach, E::Right, 3, 1060, 1106},
    {F::Schwabach, E::Right, 4, 1059, 1107}, {F::Abc, E::Right, 0, 1066, 1108},
    {F::Abc, E::Right, 1, 1068, 1109},       {F::Abc, E::Right, 2, 1067, 1110},
    {F::Abc, E::Right, 3, 1065, 1111},       {F::Abc, E::Right, 4, 1064, 1112},
    {F::Rinne, E::Left, 0, 1086, 1127},      {F::Rinne, E::Left, 1, 1088, 1128},
    {F::Rinne, E::Left, 2, 1087, 1129},      {F::Rinne, E::Left, 3, 1085, 1130},
    {F::Rinne, E::Left, 4, 1084, 1131},      {F::Bing, E::Left, 0, 1081, 1098},
    {F::Bing, E::Left, 1, 1083, 1099},       {F::Bing, E::Left, 2, 1082, 1100},
    {F::Bing, E::Left, 3, 1080, 1101},       {F::Bing, E::Left, 4, 1079, 1102},
    {F::Schwabach, E::Left, 0, 1076, 1118},  {F::Schwabach, E::Left, 1, 1078, 1119},
    {F::Schwabach, E::Left, 2, 1077, 1120},  {F::Schwabach, E::Left, 3, 1075, 1121},
    {F::Schwabach, E::Left, 4, 1074, 1122},  {F::Abc, E::Left, 0, 1071, 1113},
    {F::Abc, E::Left, 1, 1073, 1114},        {F::Abc, E::Left, 2, 1072, 1115},
    {F::Abc, E::Left, 3, 1070, 1116},        {F::Abc, E::Left, 4, 1069, 1117},
    {F::Weber, E::Both, 0, 1091, 1137},      {F::Weber, E::Both, 1, 1093, 1138},
    {F::Weber, E::Both, 2, 1092, 1139},      {F::Weber, E::Both, 3, 1090, 1140},
    {F::Weber, E::Both, 4, 1089, 1141},
};

// The state file holds the texts in this order of their controls.
constexpr int kFileOrder[] = {
    1227, 1228, 1054, 1055, 1094, 1097, 1095, 1101, 1098, 1102, 1099, 1100, 1106, 1107, 1104, 1105,
    1103, 1121, 1122, 1119, 1118, 1120, 1108, 1112, 1109, 1111, 1110, 1116, 1113, 1117, 1114, 1115,
    1125, 1096, 1126, 1123, 1124, 1130, 1127, 1131, 1128, 1129, 1140, 1137, 1141, 1138, 1139,
};

// ---- the form, template 137: each test's row of five buttons and, under
// them, the five result texts; the right ear's tests on the left half.

constexpr int kButtonWidth = 33;
constexpr int kButtonHeight = 12;
constexpr int kResultWidth = 31;
constexpr int kTextHeight = 8;
constexpr int kEarColumns[2][CPrimaryTest::kForks] = {{42, 76, 109, 143, 177}, {306, 340, 374, 408, 442}};
constexpr int kEarBoxLeft[2] = {9, 275};
constexpr int kWeberColumns[CPrimaryTest::kForks] = {176, 210, 244, 278, 312};
constexpr const char* kForkTexts[CPrimaryTest::kForks] = {"128", "256", "512", "1024", "2048"};

struct Section {
    const char* heading; // as the form has always spelled it
    const char* name;    // for a screen reader
    int buttonY;
    int resultY;
};

// Rinne, Bing, Schwabach and ABC from top to bottom, on either ear's half.
constexpr Section kSections[] = {
    {QT_TRANSLATE_NOOP("CPrimaryTest", "Rinne"), QT_TRANSLATE_NOOP("CPrimaryTest", "Rinne"), 21, 35},
    {QT_TRANSLATE_NOOP("CPrimaryTest", "Bing"), QT_TRANSLATE_NOOP("CPrimaryTest", "Bing"), 59, 73},
    {QT_TRANSLATE_NOOP("CPrimaryTest", "Schawbach"), QT_TRANSLATE_NOOP("CPrimaryTest", "Schwabach"), 98, 112},
    {QT_TRANSLATE_NOOP("CPrimaryTest", "Absolute Bone Conduction  (ABC)"), QT_TRANSLATE_NOOP("CPrimaryTest", "ABC"),
     136, 151},
};
constexpr Section kWeberSection{QT_TRANSLATE_NOOP("CPrimaryTest", "Webber"), QT_TRANSLATE_NOOP("CPrimaryTest", "Weber"),
                                181, 195};

const Section& SectionOf(ForkTest test)
{
    return test == ForkTest::Weber ? kWeberSection : kSections[int(test)];
}

int ColumnOf(const ForkCell& cell)
{
    if (cell.test == ForkTest::Weber)
        return kWeberColumns[cell.nFreq];
    return kEarColumns[cell.ear == ForkEar::Left ? 1 : 0][cell.nFreq];
}

QString Tr(const char* text)
{
    return QCoreApplication::translate("CPrimaryTest", text);
}

// What a screen reader calls a cell's button, "Rinne right 128 Hz", and its result text.
QString CellName(const ForkCell& cell)
{
    static constexpr const char* kPatterns[] = {QT_TRANSLATE_NOOP("CPrimaryTest", "%1 right %2 Hz"),
                                                QT_TRANSLATE_NOOP("CPrimaryTest", "%1 left %2 Hz"),
                                                QT_TRANSLATE_NOOP("CPrimaryTest", "%1 %2 Hz")};
    return Tr(kPatterns[int(cell.ear)]).arg(Tr(SectionOf(cell.test).name), QLatin1String(kForkTexts[cell.nFreq]));
}

QString ResultName(const ForkCell& cell)
{
    return Tr(QT_TRANSLATE_NOOP("CPrimaryTest", "%1 result")).arg(CellName(cell));
}

// The controls as data, laid out once from the grid above.
class FormLayout {
public:
    FormLayout()
    {
        Add({Ctl::GroupBox, -1, QT_TRANSLATE_NOOP("CPrimaryTest", "RIGHT EAR"), kEarBoxLeft[0], 4, 207, 161});
        Add({Ctl::GroupBox, -1, QT_TRANSLATE_NOOP("CPrimaryTest", "LEFT EAR"), kEarBoxLeft[1], 4, 207, 161});
        for (int left : kEarBoxLeft) {
            for (const Section& s : kSections) {
                // The heading stands on the frame's top line.
                Add({Ctl::GroupBox, -1, s.heading, left + 3, s.buttonY - 9, 201, 34});
                Add({Ctl::Static, -1, QT_TRANSLATE_NOOP("CPrimaryTest", "Result:"), left + 6, s.resultY, 26,
                     kTextHeight});
            }
        }
        Add({Ctl::GroupBox, -1, kWeberSection.heading, 144, 165, 207, 46});
        Add({Ctl::Static, -1, QT_TRANSLATE_NOOP("CPrimaryTest", "Result:"), 148, kWeberSection.resultY, 26,
             kTextHeight});
        // Each cell gets its own name when the page opens (CellName), in the
        // interface's language; a result text's name here makes it one that
        // shows a value.
        for (const ForkCell& cell : kCells) {
            Add({Ctl::Button, cell.nButtonId, kForkTexts[cell.nFreq], ColumnOf(cell), SectionOf(cell.test).buttonY,
                 kButtonWidth, kButtonHeight});
            Add({Ctl::Static, cell.nResultId, "", ColumnOf(cell) + 1, SectionOf(cell.test).resultY, kResultWidth,
                 kTextHeight, CtlStyle::Centre, nullptr, QT_TRANSLATE_NOOP("CPrimaryTest", "Result")});
        }
        const unsigned comment = CtlStyle::Multiline | CtlStyle::VScroll | CtlStyle::WantReturn | CtlStyle::Border;
        Add({Ctl::Edit, CPrimaryTest::kCommentRightId, "", 9, 217, 231, 42, comment, nullptr,
             QT_TRANSLATE_NOOP("CPrimaryTest", "Additional comments for Right ear")});
        Add({Ctl::Edit, CPrimaryTest::kCommentLeftId, "", 251, 217, 232, 42, comment, nullptr,
             QT_TRANSLATE_NOOP("CPrimaryTest", "Additional comments for Left ear")});
        Add({Ctl::Static, -1, QT_TRANSLATE_NOOP("CPrimaryTest", "Additional comments for Right ear"), 9, 261, 231,
             kTextHeight});
        Add({Ctl::Static, -1, QT_TRANSLATE_NOOP("CPrimaryTest", "Additional comments for Left ear"), 251, 261, 232,
             kTextHeight});
        m_template = DialogTemplate{137, "", "MS Sans Serif", 8, 629, 358, m_controls, "CPrimaryTest", true};
    }

    const DialogTemplate& Template() const { return m_template; }

private:
    void Add(const DialogControl& control) { m_controls.push_back(control); }

    std::vector<DialogControl> m_controls;
    DialogTemplate m_template{};
};

// ---- the results: the dialog a cell's button opens and the word stored for
// each of its positions

constexpr const char* kSignWords[] = {"Positive", "Negative", "False"};
constexpr const char* kDurationWords[] = {"Prolix", "Brife", "Equal"};
// The right ear's ABC at 128 Hz has always stored its third word in lower
// case; stored documents and printed forms carry it so.
constexpr const char* kAbcRight128Words[] = {"Prolix", "Brife", "equal"};
// The dialog shows "Mid Line"; the form has always stored "Midline".
constexpr const char* kWeberWords[] = {"Right", "Left", "Midline", "False"};

std::span<const char* const> WordsOf(const ForkCell& cell)
{
    switch (cell.test) {
    case ForkTest::Rinne:
    case ForkTest::Bing: return kSignWords;
    case ForkTest::Schwabach: return kDurationWords;
    case ForkTest::Abc: return cell.ear == ForkEar::Right && cell.nFreq == 0 ? kAbcRight128Words : kDurationWords;
    case ForkTest::Weber: return kWeberWords;
    }
    return {};
}

// The position of the stored word among the cell's words; -1 for an empty
// cell or a word no button gives. Files written by hand may differ in case.
int PositionOf(const ForkCell& cell, const QString& strWord)
{
    const std::span<const char* const> words = WordsOf(cell);
    for (std::size_t i = 0; i < words.size(); ++i) {
        if (strWord.trimmed().compare(QLatin1String(words[i]), Qt::CaseInsensitive) == 0)
            return int(i);
    }
    return -1;
}

CResultDialog* MakeDialog(ForkTest test, QWidget* pOwner)
{
    switch (test) {
    case ForkTest::Rinne:
    case ForkTest::Bing: return new CBing(pOwner);
    case ForkTest::Schwabach:
    case ForkTest::Abc: return new CAbcme(pOwner);
    case ForkTest::Weber: return new CWebber(pOwner);
    }
    return nullptr;
}

using Row = QString (CPrimaryTest::*)[CPrimaryTest::kForks];

// The member holding a test's five texts of one ear; Weber has one row for both ears.
Row RowOf(ForkTest test, ForkEar ear)
{
    static constexpr Row kRows[][2] = {
        {&CPrimaryTest::m_strRinneRight, &CPrimaryTest::m_strRinneLeft},
        {&CPrimaryTest::m_strBingRight, &CPrimaryTest::m_strBingLeft},
        {&CPrimaryTest::m_strSchwabachRight, &CPrimaryTest::m_strSchwabachLeft},
        {&CPrimaryTest::m_strAbcRight, &CPrimaryTest::m_strAbcLeft},
        {&CPrimaryTest::m_strWeber, &CPrimaryTest::m_strWeber},
    };
    return kRows[int(test)][ear == ForkEar::Left ? 1 : 0];
}

template <class Page, class Archive>
void Fields(Page& p, Archive& ar)
{
    for (int id : kFileOrder)
        ar.Field(*p.TextOf(id));
}

}

CPrimaryTest::CPrimaryTest(QWidget* pParent, const QString& strDir)
    : CExamPage(pParent, strDir, kStateFile, WriteFailure::Silent) // the failure is told here, once
{
}

std::span<const ForkCell> CPrimaryTest::Cells()
{
    return kCells;
}

QString& CPrimaryTest::CellText(const ForkCell& cell)
{
    return (this->*RowOf(cell.test, cell.ear))[cell.nFreq];
}

const QString& CPrimaryTest::CellText(const ForkCell& cell) const
{
    return const_cast<CPrimaryTest*>(this)->CellText(cell);
}

QString* CPrimaryTest::TextOf(int nControlId)
{
    if (nControlId == kCommentRightId)
        return &m_strCommentRight;
    if (nControlId == kCommentLeftId)
        return &m_strCommentLeft;
    for (const ForkCell& cell : kCells) {
        if (cell.nResultId == nControlId)
            return &CellText(cell);
    }
    return nullptr;
}

const QString* CPrimaryTest::TextOf(int nControlId) const
{
    return const_cast<CPrimaryTest*>(this)->TextOf(nControlId);
}

void CPrimaryTest::ResetState()
{
    for (int id : kFileOrder)
        TextOf(id)->clear();
}

void CPrimaryTest::WriteFields(ArchiveWriter& ar) const
{
    Fields(*this, ar);
}

void CPrimaryTest::ReadFields(ArchiveReader& ar)
{
    Fields(*this, ar);
}

const DialogTemplate& CPrimaryTest::Template() const
{
    static const FormLayout form;
    return form.Template();
}

bool CPrimaryTest::SaveState()
{
    const bool saved = CExamPage::SaveState();
    // Typing a comment writes the file at every keystroke: a file that cannot
    // be written is reported once, and again only after a write has worked.
    const bool report = !saved && !m_bWriteFailureShown;
    m_bWriteFailureShown = !saved;
    if (report)
        ShowMessageBox(WriteFaultText(WriteFailure::DriveC, LastWriteFault()), Mb::Ok, MessageOwner());
    return saved;
}

bool CPrimaryTest::SaveFromWindow()
{
    if (!HasWindow() || !m_bWriteFailureShown)
        return true;
    m_bWriteFailureShown = false;
    ControlsToMembers();
    return SaveState();
}

void CPrimaryTest::OnFilesReplaced()
{
    ForgetFile();
    ReloadIfChanged();
    MembersToControls();
}

void CPrimaryTest::OnInitDialog()
{
    OnFilesReplaced();
    QWidget* window = GetWindow();
    for (const ForkCell& cell : kCells) {
        auto* button = qobject_cast<QAbstractButton*>(FindControl(window, cell.nButtonId));
        FindControl(window, cell.nResultId)->setAccessibleName(ResultName(cell));
        QObject::connect(button, &QAbstractButton::clicked, window, [this, &cell] { OnResultButton(cell); });
    }
    for (int id : {kCommentRightId, kCommentLeftId}) {
        auto* edit = qobject_cast<QPlainTextEdit*>(FindControl(window, id));
        QObject::connect(edit, &QPlainTextEdit::textChanged, window, [this] { OnCommentChanged(); });
    }
}

void CPrimaryTest::OnPaint(DeviceContext&)
{
    // The comments are in the file up to the last keystroke: a paint shows
    // the file when someone else wrote it since (a New, an Open), and leaves
    // on screen what could not be written.
    if (ReloadIfChanged())
        MembersToControls();
}

void CPrimaryTest::OnResultButton(const ForkCell& cell)
{
    QPointer<QWidget> window = GetWindow();
    QPointer<CResultDialog> dialog = MakeDialog(cell.test, window->window());
    // The dialog shows the result it edits: OK without a change keeps it.
    dialog->ShowResult(PositionOf(cell, CellText(cell)));
    const int answer = RunModalDialog(*dialog);
    // The page may have gone while the dialog was open (the program was closed).
    if (!window || !dialog) {
        delete dialog.data();
        return;
    }
    if (answer == Mb::IdOk) {
        const std::span<const char* const> words = WordsOf(cell);
        const int n = dialog->m_nResult;
        // No button chosen: the cell keeps what it holds (a text no button
        // gives, which the dialog could not show), as Cancel does.
        if (dialog->m_bCleared)
            CellText(cell).clear();
        else if (n >= 0 && n < int(words.size()))
            CellText(cell) = QString::fromLatin1(words[n]);
        MembersToControls();
    }
    delete dialog.data();
    // Whatever the answer, the form as it stands goes to the file.
    ControlsToMembers();
    SaveState();
}

void CPrimaryTest::OnCommentChanged()
{
    if (m_bExchanging)
        return;
    ControlsToMembers();
    SaveState();
}

void CPrimaryTest::MembersToControls()
{
    QWidget* window = GetWindow();
    if (!window)
        return;
    // Showing the file's comments is no change of the user's to write back.
    m_bExchanging = true;
    for (int id : kFileOrder)
        SetDlgItemText(window, id, *TextOf(id));
    m_bExchanging = false;
    // A button's name carries its result, so that Tab alone tells it: "Rinne right 128 Hz: Positive".
    for (const ForkCell& cell : kCells) {
        const QString& result = CellText(cell);
        FindControl(window, cell.nButtonId)
            ->setAccessibleName(result.trimmed().isEmpty()
                                    ? Tr(QT_TRANSLATE_NOOP("CPrimaryTest", "%1: no result")).arg(CellName(cell))
                                    : Tr(QT_TRANSLATE_NOOP("CPrimaryTest", "%1: %2")).arg(CellName(cell), result));
    }
}

void CPrimaryTest::ControlsToMembers()
{
    const QWidget* window = GetWindow();
    if (!window)
        return;
    for (int id : kFileOrder)
        *TextOf(id) = GetDlgItemText(window, id);
}
