#include "pages/primarttest.h"

#include "archive/archive.h"
#include "platform/dialogtemplate.h"

namespace {

// The form's controls come with a later version; until then the page says so.
const DialogControl kControls[] = {
    {Ctl::Static, -1, "The tuning-fork tests form comes with a later version of Kel.", 8, 8, 400, 10},
};
const DialogTemplate kTemplate{137, "", "MS Sans Serif", 8, 629, 358, kControls};

using F = ForkTest;
using E = ForkEar;

// Each test and ear at 128, 256, 512, 1024 and 2048 Hz: push button, result text.
constexpr ForkCell kCells[] = {
    {F::Rinne, E::Right, 0, 1056, 1096}, {F::Rinne, E::Right, 1, 1058, 1123}, {F::Rinne, E::Right, 2, 1057, 1124},
    {F::Rinne, E::Right, 3, 1053, 1125}, {F::Rinne, E::Right, 4, 1052, 1126},
    {F::Bing, E::Right, 0, 1007, 1054}, {F::Bing, E::Right, 1, 1008, 1055}, {F::Bing, E::Right, 2, 1009, 1094},
    {F::Bing, E::Right, 3, 1010, 1095}, {F::Bing, E::Right, 4, 1011, 1097},
    {F::Schwabach, E::Right, 0, 1061, 1103}, {F::Schwabach, E::Right, 1, 1063, 1104},
    {F::Schwabach, E::Right, 2, 1062, 1105}, {F::Schwabach, E::Right, 3, 1060, 1106},
    {F::Schwabach, E::Right, 4, 1059, 1107},
    {F::Abc, E::Right, 0, 1066, 1108}, {F::Abc, E::Right, 1, 1068, 1109}, {F::Abc, E::Right, 2, 1067, 1110},
    {F::Abc, E::Right, 3, 1065, 1111}, {F::Abc, E::Right, 4, 1064, 1112},
    {F::Rinne, E::Left, 0, 1086, 1127}, {F::Rinne, E::Left, 1, 1088, 1128}, {F::Rinne, E::Left, 2, 1087, 1129},
    {F::Rinne, E::Left, 3, 1085, 1130}, {F::Rinne, E::Left, 4, 1084, 1131},
    {F::Bing, E::Left, 0, 1081, 1098}, {F::Bing, E::Left, 1, 1083, 1099}, {F::Bing, E::Left, 2, 1082, 1100},
    {F::Bing, E::Left, 3, 1080, 1101}, {F::Bing, E::Left, 4, 1079, 1102},
    {F::Schwabach, E::Left, 0, 1076, 1118}, {F::Schwabach, E::Left, 1, 1078, 1119},
    {F::Schwabach, E::Left, 2, 1077, 1120}, {F::Schwabach, E::Left, 3, 1075, 1121},
    {F::Schwabach, E::Left, 4, 1074, 1122},
    {F::Abc, E::Left, 0, 1071, 1113}, {F::Abc, E::Left, 1, 1073, 1114}, {F::Abc, E::Left, 2, 1072, 1115},
    {F::Abc, E::Left, 3, 1070, 1116}, {F::Abc, E::Left, 4, 1069, 1117},
    {F::Weber, E::Both, 0, 1091, 1137}, {F::Weber, E::Both, 1, 1093, 1138}, {F::Weber, E::Both, 2, 1092, 1139},
    {F::Weber, E::Both, 3, 1090, 1140}, {F::Weber, E::Both, 4, 1089, 1141},
};

// The state file holds the texts in this order of their controls.
constexpr int kFileOrder[] = {
    1227, 1228, 1054, 1055, 1094, 1097, 1095, 1101, 1098, 1102, 1099, 1100, 1106, 1107, 1104, 1105,
    1103, 1121, 1122, 1119, 1118, 1120, 1108, 1112, 1109, 1111, 1110, 1116, 1113, 1117, 1114, 1115,
    1125, 1096, 1126, 1123, 1124, 1130, 1127, 1131, 1128, 1129, 1140, 1137, 1141, 1138, 1139,
};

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
    : CExamPage(pParent, strDir, kStateFile, WriteFailure::DriveC)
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
    return kTemplate;
}

void CPrimaryTest::OnInitDialog()
{
    ReloadStateFile();
}

void CPrimaryTest::OnPaint(DeviceContext&)
{
    // Every paint shows what the file holds now.
    ReloadStateFile();
}
