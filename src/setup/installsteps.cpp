/*
 * Setup's work as one constant table: each entry pairs a step kind with a view of a name list, and
 * the installer takes the entries in order. MediumFiles derives the medium's contents from the
 * same table, so a name added to a Copy step is also asked of the medium without a second list to
 * keep. MayBeAbsent instead looks through chosen name lists and takes no account of the steps. The
 * lists and the table are constants that last for the whole run, so the spans handed out stay
 * valid.
 */
#include "setup/installsteps.h"

namespace {

using Names = const char* const[];

// The spelling counts, mixed case included: MediumFiles passes these names on as they stand.
constexpr Names kPictures0To4 = {"0LEFT.bmp",  "0right.bmp", "1left.bmp",  "1right.bmp", "2Left.bmp",
                                 "2right.bmp", "3left.bmp",  "3right.bmp", "4left.bmp",  "4right.bmp"};
constexpr Names kPictures5To6 = {"5left.bmp", "5right.bmp", "6left.bmp", "6right.bmp"};
constexpr Names kPictures7To9 = {"7left.bmp", "7right.bmp", "8left.bmp", "8right.bmp", "9left.bmp", "9right.bmp"};
constexpr Names kPictures10To11 = {"10left.bmp", "10right.bmp", "11left.bmp", "11right.bmp"};
constexpr Names kPictures12To13 = {"12left.bmp", "12right.bmp", "13left.bmp", "13right.bmp"};
constexpr Names kPictures14To15 = {"14left.bmp", "14right.bmp", "15left.bmp", "15right.bmp"};
// Pictures 18 and 19 have no condition; a medium without them installs the rest.
constexpr Names kPictures16To19 = {"16left.bmp", "16right.bmp", "17left.bmp",
                                   "18left.bmp", "19left.bmp",  "17right.bmp"};
// Repeats two names of kPictures16To19 for MayBeAbsent alone; no step uses this list, so a name
// put only here is never copied.
constexpr Names kPicturesOfNoCondition = {"18left.bmp", "19left.bmp"};
constexpr Names kCaseFiles = {"case.doc",    "case0.doc", "case1.doc",   "case2.doc",   "case3.doc",
                              "case4.doc",   "case5.doc", "case6.doc",   "case6_1.doc", "case7.doc",
                              "case7_1.doc", "case8.doc", "case8_1.doc", "case9.doc",   "case9_1.doc"};
// Each name here and in kPrintStatus1 needs an entry in the seed table of seedfiles.cpp, since
// SeedFiles::Find gives null for a name it lacks.
constexpr Names kSeedFiles = {"printstatus.doc", "new.doc", "SPE.doc",         "picturesize.doc", "PTA.doc",
                              "Clinic.doc",      "Tel.doc", "audiologyst.doc", "opennew.doc"};
constexpr Names kSpeechState = {"speech_test.tmp"};
constexpr Names kPrintStatus1 = {"printstatus1.doc"};
// The program's separate debugging information and the installer's.
constexpr Names kDebuggerFiles = {"kel.debug", "setup.debug"};
constexpr Names kProgram = {SetupFiles::kProgram};
// The user guide, one page with its pictures inside, beside the program where Help > Kel Help finds it.
constexpr Names kGuide = {SetupFiles::kGuide};
// The runtime libraries are the Qt libraries the program links; on Linux they
// come with the system's packages, so a medium normally carries none of them.
constexpr Names kLibraries = {SetupFiles::kDriverLibrary, "libQt6Core.so.6",         "libQt6Gui.so.6",
                              "libQt6Widgets.so.6",       "libQt6PrintSupport.so.6", "libQt6SerialPort.so.6"};
constexpr Names kSystemLibrary = {"libQt6Core.so.6"};
// These names and the one in kSystemLibrary also stand in kLibraries, which is what makes them
// optional in MayBeAbsent. A system library added only here would count as required.
constexpr Names kSystemLibraries = {"libQt6Gui.so.6", "libQt6Widgets.so.6", SetupFiles::kDriverLibrary};
constexpr Names kPathRecord = {SetupFiles::kPathRecord};
constexpr Names kDesktopFiles = {SetupFiles::kIcon, SetupFiles::kMimePackage};

// The order matters: the program is copied before the MenuEntry step that refers to it. The ten
// Progress entries are the ten steps InstallObserver speaks of, so adding or removing one changes
// how far the progress control gets.
constexpr InstallStep kSteps[] = {
    {StepKind::Progress, {}},
    {StepKind::Copy, kPictures0To4},
    {StepKind::Progress, {}},
    {StepKind::Copy, kPictures5To6},
    {StepKind::Progress, {}},
    {StepKind::Copy, kPictures7To9},
    {StepKind::Progress, {}},
    {StepKind::Copy, kPictures10To11},
    {StepKind::Progress, {}},
    {StepKind::Copy, kPictures12To13},
    {StepKind::Progress, {}},
    {StepKind::Copy, kPictures14To15},
    {StepKind::Progress, {}},
    {StepKind::Copy, kPictures16To19},
    {StepKind::Progress, {}},
    {StepKind::Copy, kCaseFiles},
    {StepKind::Seed, kSeedFiles},
    {StepKind::Copy, kSpeechState},
    {StepKind::Progress, {}},
    {StepKind::Seed, kPrintStatus1},
    {StepKind::Copy, kDebuggerFiles},
    {StepKind::Copy, kProgram},
    {StepKind::Copy, kGuide},
    {StepKind::Copy, kLibraries},
    {StepKind::MenuEntry, kProgram},
    {StepKind::SystemCopy, kSystemLibrary},
    {StepKind::Progress, {}},
    {StepKind::SystemCopy, kSystemLibraries},
    {StepKind::RecordPath, kPathRecord},
    // Said once everything is in place, not before the last steps run.
    {StepKind::Complete, {}},
};

// Seed and RecordPath steps carry names too, but setup writes those files itself. A new kind that
// reads the medium must be added here, or MediumFiles leaves its files out.
bool TakesFromMedium(StepKind kind)
{
    return kind == StepKind::Copy || kind == StepKind::MenuEntry || kind == StepKind::SystemCopy;
}

}

std::span<const InstallStep> InstallSteps()
{
    return kSteps;
}

bool MayBeAbsent(const QString& name)
{
    using Span = std::span<const char* const>;
    // The lists differ in length and so in type; Span gives them the one type the braced list
    // needs.
    for (const Span names : {Span(kLibraries), Span(kDebuggerFiles), Span(kPicturesOfNoCondition), Span(kCaseFiles)}) {
        for (const char* optional : names) {
            // The comparison is exact in case: "case.doc" may be absent, "Case.doc" would count as
            // required.
            if (name == QLatin1String(optional))
                return true;
        }
    }
    return false;
}

QStringList MediumFiles()
{
    QStringList files;
    for (const InstallStep& step : kSteps) {
        if (!TakesFromMedium(step.kind))
            continue;
        for (const char* name : step.names) {
            // Keeps the first place of a name that several steps share: "kel" comes from both Copy
            // and MenuEntry, the system libraries from both Copy and SystemCopy. The steps name 69
            // files in all, of which 64 remain.
            if (!files.contains(QLatin1String(name)))
                files << QLatin1String(name);
        }
    }
    // No step names the icon and the document type, so they are added by hand, making 66. They are
    // not checked for repeats: a Copy step naming one would list it twice.
    for (const char* name : kDesktopFiles)
        files << QLatin1String(name);
    return files;
}
