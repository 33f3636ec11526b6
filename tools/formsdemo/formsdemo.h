// One patient's clinical pages and the clinic's settings, filled as an audiologist would fill them.
#pragma once

#include <QString>

namespace FormsDemo {

// Writes the case history, otoscopy and tuning-fork state files, the report
// text, the clinic settings, the picture size factor and the clinic logo
// ("arm.bmp") into the working folder. False when a file cannot be written.
bool WriteClinicalPages(const QString& strWorkDir, float fPictureSize);

// Copies the otoscopy pictures (the "*.bmp" files of the folder) into the working folder.
int CopyPictures(const QString& strPictureDir, const QString& strWorkDir);

}
