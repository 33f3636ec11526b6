/*
 * Holds the texts of --help and --version and writes one of them to a stream. Print picks the
 * text, converts it to the system's 8-bit encoding and reports through the exit code whether it
 * could be written. It uses no application object and no settings, which lets main call it right
 * after parsing the command line, before anything is opened. For the same reason the texts are not
 * translated: the interface's language is applied only later.
 */
#include "cli/usage.h"

#ifndef KEL_VERSION
#define KEL_VERSION "0"
#endif

namespace {

// One string, joined by the compiler from adjacent literals, so each line needs its own "\n" and a
// comma between two of them would break the definition. Descriptions of the switches start at
// column 24 and those of the variables at column 16, except where a name is too long. The text
// repeats facts kept elsewhere: the exit statuses of --send are the constants in hl7command.h,
// those of --register and --patients are in registercommandline.h, and the columns of --worklist
// and --patients follow the order in which those commands write them. A change there needs one
// here.
const char kHelp[] = "Usage: kel [DOCUMENT]\n"
                     "       kel /p DOCUMENT\n"
                     "       kel /pt DOCUMENT PRINTER\n"
                     "       kel --export fhir|csv DOCUMENT OUT [--no-form]\n"
                     "       kel --export fhir|csv FOLDER OUTFOLDER [--no-form]\n"
                     "       kel --clinical-report DOCUMENT OUT.pdf\n"
                     "       kel --send hl7 DOCUMENT|FOLDER\n"
                     "       kel --send-pending\n"
                     "       kel --worklist\n"
                     "       kel --register FOLDER...\n"
                     "       kel --patients TEXT\n"
                     "       kel --help | --version\n"
                     "\n"
                     "Kel, the desktop companion of the ZR70 clinical audiometer: it reads the\n"
                     "results of the hearing tests from the instrument, shows them on the pages\n"
                     "of one examination, keeps each patient's examination in a \".kel\" file and\n"
                     "prints the report forms.\n"
                     "\n"
                     "  DOCUMENT              open this examination (a \".kel\" file) at start\n"
                     "  /p DOCUMENT           print the document on the default printer, then end\n"
                     "  /pt DOCUMENT PRINTER  print the document on PRINTER, then end; a PRINTER\n"
                     "                        whose name ends in .pdf is a PDF file to write\n"
                     "  --export fhir|csv DOCUMENT OUT\n"
                     "                        export the examination, without a window, as a FHIR R4\n"
                     "                        bundle (JSON, with the printed Hearing Evaluation form)\n"
                     "                        or as CSV (thresholds and the computed figures)\n"
                     "  --export fhir|csv FOLDER OUTFOLDER\n"
                     "                        the same for every \".kel\" below FOLDER, one file each\n"
                     "                        under the same name; a line per document on standard\n"
                     "                        error; exit status 1 when any was skipped, 2 when\n"
                     "                        nothing could be done\n"
                     "  --no-form             leave the printed form out of a FHIR bundle\n"
                     "  --clinical-report DOCUMENT OUT.pdf\n"
                     "                        write the clinical report of the examination (every\n"
                     "                        page, in the interface's language) into a PDF file\n"
                     "  --send hl7 DOCUMENT|FOLDER\n"
                     "                        send the examination (or every \".kel\" below FOLDER)\n"
                     "                        to the hospital as an HL7 v2 result over MLLP, with\n"
                     "                        every result still waiting in the outbox; exit status\n"
                     "                        0 when all were acknowledged, 1 when any is kept in\n"
                     "                        the outbox (each with its reason on standard error),\n"
                     "                        2 when no receiver is set\n"
                     "  --send-pending        send the results waiting in the outbox, the same way\n"
                     "  --worklist            print the hospital's open orders, one a line: order\n"
                     "                        number, family, name, number and date, separated by\n"
                     "                        tabs\n"
                     "  --register FOLDER...  register every \".kel\" document below the folders in\n"
                     "                        the patients' register, then end (exit status 1 when\n"
                     "                        some files were refused, 2 when the register fails)\n"
                     "  --patients TEXT       print the examinations of the patients whose name,\n"
                     "                        family or number holds TEXT, one a line: family,\n"
                     "                        name, number, date and file, separated by tabs\n"
                     "                        (exit status 1 when there is none)\n"
                     "  --help                show this text and end\n"
                     "  --version             show the version and end\n"
                     "\n"
                     "Switches may begin with / or - and are not case-sensitive. Kel keeps the\n"
                     "pages' files in the folder it is started in (its working folder).\n"
                     "\n"
                     "Environment:\n"
                     "  KEL_LINK      how Kel reaches the instrument: auto (the default), d2xx,\n"
                     "                serial:PORT (serial:/dev/ttyUSB0, serial:COM3), sim or\n"
                     "                none (this computer has no instrument: nothing is tried)\n"
                     "  KEL_CODEPAGE  the 8-bit code page of the texts in the files:\n"
                     "                windows-1256 (the default), windows-1250 ... windows-1258\n"
                     "  KEL_MESSAGES  stderr: messages are written to standard error and\n"
                     "                answered with their default button at once\n"
                     "  KEL_REGISTER  the patients' register to use instead of the one chosen\n"
                     "                under Option > Register...: a PostgreSQL connection string\n"
                     "                (\"host=db.clinic dbname=kel user=sara\" or postgresql://...),\n"
                     "                or off\n"
                     "  KEL_HL7       the hospital's receiver of results, mllp://host:port (or\n"
                     "                mllps://host:port for TLS), instead of Option > Hospital Link...\n"
                     "  KEL_HL7_LISTEN  take the hospital's orders on host:port while Kel runs\n"
                     "\n"
                     "The user guide: Help > Kel Help (F1) in the program.\n";

}

namespace Usage {

// Latin-1 maps each byte to one character, which is exact for this text because it is plain ASCII.
// A character outside Latin-1 added to kHelp would come out wrong and would need another
// conversion.
QString HelpText()
{
    return QString::fromLatin1(kHelp);
}

// Ends with a line break like the help text, so Print can write either one without adding
// anything.
QString VersionText()
{
    // With KEL_VERSION defined as "2.1" the result is "Kel 2.1" and a line break. The macro must
    // be a string literal, not a bare number, since QLatin1String takes characters.
    return QStringLiteral("Kel %1\n").arg(QLatin1String(KEL_VERSION));
}

int Print(bool bHelp, std::FILE* out)
{
    // The converted bytes are a temporary that lives until the end of this statement, so the
    // pointer stays valid while fputs reads it. The text is written with fputs and not used as a
    // format, so a percent sign in it would need no escaping.
    std::fputs((bHelp ? HelpText() : VersionText()).toLocal8Bit().constData(), out);
    // Output to a file or a pipe is usually buffered, and a full disk may show only when the
    // buffer is written out. Flushing here lets such a failure become exit code 1; otherwise it
    // would come after the code was already decided.
    return std::fflush(out) == 0 ? 0 : 1;
}

}
