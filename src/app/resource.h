// Resource and command ids of the application: menus, toolbar, accelerators, templates and strings share them.
#pragma once

// Templates and resources.
inline constexpr int IDR_MAINFRAME = 128; // menu, toolbar, accelerators, document string
inline constexpr int IDD_ABOUTBOX = 100;
inline constexpr int IDD_KEL_FORM = 101;
inline constexpr int IDB_ABOUT = 165;
inline constexpr int IDC_TAB = 1000;
inline constexpr int IDC_ABOUT_OK = 1035;

// File.
inline constexpr int ID_FILE_NEW = 57600;
inline constexpr int ID_FILE_OPEN = 57601;
inline constexpr int ID_FILE_SAVE = 57603;
inline constexpr int ID_FILE_SAVE_AS = 57604;
inline constexpr int ID_FILE_PRINT_SETUP = 57606;
inline constexpr int ID_FILE_PRINT = 57607;
inline constexpr int ID_FILE_PRINT_DIRECT = 57608;
inline constexpr int ID_FILE_PRINT_PREVIEW = 57609;
inline constexpr int ID_FILE_MRU_FILE1 = 57616;
inline constexpr int ID_FILE_MRU_FILE6 = 57621;
inline constexpr int ID_FILE_MRU_LAST = 57631;
inline constexpr int ID_APP_EXIT = 57665;

// Edit: on the menu, the toolbar and the accelerators, served by nobody.
inline constexpr int ID_EDIT_COPY = 57634;
inline constexpr int ID_EDIT_CUT = 57635;
inline constexpr int ID_EDIT_PASTE = 57637;
inline constexpr int ID_EDIT_UNDO = 57643;

// Option (the print form choice and the report settings).
inline constexpr int ID_PRINT_EVALUATION_LARGE = 175;
inline constexpr int ID_PRINT_EVALUATION_SMALL = 176;
inline constexpr int ID_PRINT_LESION_LARGE = 177;
inline constexpr int ID_PRINT_LESION_SMALL = 178;
inline constexpr int ID_PRINT_REPORT_LARGE = 179;
inline constexpr int ID_PRINT_REPORT_SMALL = 186;
inline constexpr int ID_OPTION_PICTURE_SIZE = 32798;
inline constexpr int ID_OPTION_CLINIC = 32799;
inline constexpr int ID_OPTION_INSTRUMENT = 33000;  // how Kel reaches the instrument
inline constexpr int ID_OPTION_CLINIC_LOGO = 33001; // the logo on the printed forms

// View, Help, panes.
inline constexpr int ID_VIEW_TOOLBAR = 59392;
inline constexpr int ID_VIEW_STATUS_BAR = 59393;
inline constexpr int ID_APP_ABOUT = 57664;
inline constexpr int ID_HELP_FINDER = 57667; // Help > Kel Help, F1: the user guide
inline constexpr int ID_NEXT_PANE = 57680;
inline constexpr int ID_PREV_PANE = 57681;

// The instrument.
inline constexpr int ID_CONNECT_AND_READ = 32784;
// The string table keeps the acquisition's prompt under this id, not under ID_CONNECT_AND_READ.
inline constexpr int ID_CONNECT_AND_READ_TEXT = 32779;
// A toolbar button that no command serves: the original's context help.
inline constexpr int ID_TOOLBAR_UNUSED = 32773;

// The patients' register.
inline constexpr int ID_FILE_PATIENTS = 33100;        // File > Patients..., Ctrl+Shift+O, toolbar
inline constexpr int ID_FILE_IMPORT_REGISTER = 33101; // File > Import Folder into Register...
inline constexpr int ID_OPTION_REGISTER = 33102;      // Option > Register...

// The clinical summary and the exports (33200-33299).
inline constexpr int ID_FILE_EXPORT_FHIR = 33200;
inline constexpr int ID_FILE_EXPORT_CSV = 33201;
inline constexpr int ID_VIEW_CLINICAL_SUMMARY = 33202;
inline constexpr int ID_FILE_PRINT_CLINICAL_REPORT = 33203; // File > Print Clinical Report...

// The hospital link (33500-33599).
inline constexpr int ID_FILE_SEND_HOSPITAL = 33500;   // File > Send to Hospital, toolbar
inline constexpr int ID_FILE_HOSPITAL_LINK = 33501;   // File > Hospital Link (the outbox)
inline constexpr int ID_FILE_WORKLIST = 33502;        // File > Worklist...
inline constexpr int ID_OPTION_HOSPITAL_LINK = 33503; // Option > Hospital Link...

// The interface's language (33400-33499).
inline constexpr int ID_VIEW_LANGUAGE_ENGLISH = 33400; // View > Language > English
inline constexpr int ID_VIEW_LANGUAGE_PERSIAN = 33401; // View > Language > فارسی

// Status-bar indicators.
inline constexpr int ID_INDICATOR_CAPS = 59137;
inline constexpr int ID_INDICATOR_NUM = 59138;
inline constexpr int ID_INDICATOR_SCRL = 59139;

// Strings.
inline constexpr int IDS_APP_TITLE = 57344;
inline constexpr int IDS_IDLE_MESSAGE = 57345;
