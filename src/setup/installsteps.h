// The install steps of setup in their order, as data: what each step copies or writes, and where to.
#pragma once

#include <QStringList>
#include <span>

enum class StepKind {
    Progress,   // the progress control advances one step
    Copy,       // each file, from the medium to the destination folder
    Seed,       // each seed file, written into the destination folder
    MenuEntry,  // the program's entry in the menu group, with its icon and document type
    SystemCopy, // each file, from the medium to the system folder
    RecordPath, // the destination folder, recorded in the Windows folder
    Complete,   // "Installation Complete."
};

struct InstallStep {
    StepKind kind;
    std::span<const char* const> names;
};

// The files on this platform that stand for the original's.
namespace SetupFiles {
inline constexpr char kProgram[] = "kel";                // the application program
inline constexpr char kDriverLibrary[] = "libftd2xx.so"; // the vendor's D2XX library
inline constexpr char kGuide[] = "user-guide.html";      // the user guide, pictures inside
inline constexpr char kPathRecord[] = "kelpath.doc";
// What the desktop needs beside the program's entry: its icon and the ".kel" document type.
inline constexpr char kIcon[] = "kel.png";
inline constexpr char kMimePackage[] = "kel.xml";
}

// Every step, in the order setup takes them.
std::span<const InstallStep> InstallSteps();

// Whether a medium may go without the file: the runtime and driver libraries
// (the system's packages bring them, or the instrument is reached another
// way), the debugging information, the pictures of no condition and the case
// files (Kel reads none of them). Setup
// passes over such a file when the medium lacks it; any other file it cannot
// copy it names at the end.
bool MayBeAbsent(const QString& name);

// The files setup takes from the medium's "res" folder, each once, in the
// order of the steps, the desktop's files last.
QStringList MediumFiles();
