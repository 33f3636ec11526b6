/*
 * Judges whether the values a page holds are ones it can hold, and words the message for a file
 * that fails. The entry point takes any CExamPage and tries it against each listed page class,
 * whose overload of Possible does the work. Most overloads pass whole arrays to one recursive
 * range test, and the first value outside its range settles the answer.
 */
#include "pages/valuerules.h"

#include "pages/ablb2.h"
#include "pages/asehistory.h"
#include "pages/otopictures.h"
#include "pages/otoscopy.h"
#include "pages/primarttest.h"
#include "pages/pta2.h"
#include "pages/sisi3.h"
#include "pages/speech3.h"
#include "pages/tonedecay1.h"

#include <QDir>

#include <type_traits>

namespace {

struct Range {
    std::int32_t least;
    std::int32_t greatest;
};

// Frequency indexes, scores, noise levels and STAT letter codes share this range, so it has to
// admit the empty marker 1000 as well as 'q' (113).
constexpr Range kTestValue{ValueRules::kLeastTestValue, ValueRules::kGreatestTestValue};
constexpr Range kMarkCoordinate{ValueRules::kLeastMarkCoordinate, ValueRules::kGreatestMarkCoordinate};

// The case history's radio groups and check box: -1 is no button chosen.
constexpr Range kBestEar{-1, 3};
constexpr Range kProblem{-1, 5};
constexpr Range kVariation{-1, 1};
constexpr Range kMiscarriage{0, 1};
// The otoscopy's current mark: -1 (no marks) ... 3.
constexpr Range kMarkIndex{-1, COtoscopy::kMarks - 1};

// Every integer of a value or an array of any rank inside the range.
template <class T>
bool Within(const T& values, Range range)
{
    // An array calls Within again for each element until single integers are reached; m_nCarhart,
    // [2][3][8], takes three such levels. The choice must be made at compile time, since neither
    // branch compiles for the other kind of type.
    if constexpr (std::is_array_v<T>) {
        for (const auto& element : values) {
            if (!Within(element, range))
                return false;
        }
        return true;
    } else {
        // Both ends are inside: kBestEar accepts -1 and 3 but not 4.
        return values >= range.least && values <= range.greatest;
    }
}

bool Possible(const CCaseHistory& p)
{
    return Within(p.m_nBestEar, kBestEar) && Within(p.m_nProblem, kProblem) && Within(p.m_nVariation, kVariation)
        && Within(p.m_nMiscarriage, kMiscarriage);
}

bool MarksPossible(const MarkRect (&marks)[COtoscopy::kMarks])
{
    for (const MarkRect& m : marks) {
        if (!Within(m.right, kMarkCoordinate))
            return false;
        // A mark that does not show is cleared by its right edge alone: other
        // writers leave its other three coordinates as they happen to be.
        if (!OtoMarks::IsShown(m))
            continue;
        if (!Within(m.top, kMarkCoordinate) || !Within(m.bottom, kMarkCoordinate) || !Within(m.left, kMarkCoordinate))
            return false;
    }
    return true;
}

bool Possible(const COtoscopy& p)
{
    // One unacceptable picture name makes the whole page impossible, even when every mark is in
    // range.
    return Within(p.m_nMarkRight, kMarkIndex) && Within(p.m_nMarkLeft, kMarkIndex)
        && OtoPictures::IsPictureName(p.m_strPictureRight) && OtoPictures::IsPictureName(p.m_strPictureLeft)
        && MarksPossible(p.m_rcMarkRight) && MarksPossible(p.m_rcMarkLeft);
}

bool Possible(const CPTA2& p)
{
    return Within(p.m_nRightAC, kTestValue) && Within(p.m_nLeftAC, kTestValue) && Within(p.m_nRightSeries2, kTestValue)
        && Within(p.m_nLeftSeries2, kTestValue) && Within(p.m_nRightSeries3, kTestValue)
        && Within(p.m_nLeftSeries3, kTestValue) && Within(p.m_nRightNoise, kTestValue)
        && Within(p.m_nLeftNoise, kTestValue);
}

bool Possible(const CSpeech3& p)
{
    // Covers both rows of each curve and all 25 levels, including those that are not drawn. The
    // result texts are not tested.
    return Within(p.m_nRightCurve1, kTestValue) && Within(p.m_nRightCurve2, kTestValue)
        && Within(p.m_nLeftCurve1, kTestValue) && Within(p.m_nLeftCurve2, kTestValue);
}

bool Possible(const CToneDecay1& p)
{
    return Within(p.m_nCarhart, kTestValue) && Within(p.m_nDecay20, kTestValue) && Within(p.m_nStat, kTestValue);
}

bool Possible(const CSISI3& p)
{
    // The first index of m_record is the method, so this loop runs over the methods and the inner
    // one over the ears. The result codes in nResult are not tested.
    for (const auto& ear : p.m_record) {
        for (const SisiRecord& r : ear) {
            if (!Within(r.nFreq, kTestValue) || !Within(r.nScore, kTestValue) || !Within(r.nNoise, kTestValue))
                return false;
        }
    }
    return true;
}

bool Possible(const CABLB2& p)
{
    return Within(p.m_nRefEar, kTestValue) && Within(p.m_nFreq, kTestValue) && Within(p.m_nLevel, kTestValue)
        && Within(p.m_nCopyFreq, kTestValue) && Within(p.m_nCopyLevel, kTestValue);
}

// The tuning-fork page holds words and free comments only: any text is possible.
bool Possible(const CPrimaryTest&)
{
    return true;
}

template <class Page>
bool Check(const CExamPage& page)
{
    // A page of another class gives null and passes, so each Check speaks only for its own class.
    const auto* p = dynamic_cast<const Page*>(&page);
    return !p || Possible(*p);
}

}

QString ValueRules::ImpossibleValuesText(const QString& path)
{
    // One arg call fills both places in a single pass, so a path that itself contains "%2" stays
    // intact; chained calls would put the second text into it.
    return QStringLiteral("The file \"%1\" holds values this page can never hold: it is damaged, or it is another "
                          "kind of file. The page shows none of them. %2")
        .arg(QDir::toNativeSeparators(path), DamagedCopyText(path));
}

bool ValueRules::HoldsPossibleValues(const CExamPage& page)
{
    // A page class not listed here passes whatever it holds, so a new one needs both an overload
    // of Possible and an entry in this chain.
    return Check<CCaseHistory>(page) && Check<COtoscopy>(page) && Check<CPrimaryTest>(page) && Check<CPTA2>(page)
        && Check<CSpeech3>(page) && Check<CToneDecay1>(page) && Check<CSISI3>(page) && Check<CABLB2>(page);
}
