// Resource ids of setup: its dialog templates, pictures and controls.
#pragma once

inline constexpr int IDD_SPLASH = 102;
inline constexpr int IDD_WELCOME = 133;
inline constexpr int IDD_COPYING = 143;
inline constexpr int IDD_GROUP = 144;
inline constexpr int IDB_SPLASH = 146;

inline constexpr int IDOK = 1;
inline constexpr int IDCANCEL = 2;
inline constexpr int IDC_SETUP = 3;
inline constexpr int IDC_BEGIN = 1005;
inline constexpr int IDC_FOLDER = 1009;
inline constexpr int IDC_PROGRESS = 1012;
inline constexpr int IDC_STATUS = 1013;
