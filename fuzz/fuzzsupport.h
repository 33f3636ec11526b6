// What every fuzz target shares: one Qt application, a working directory of its own, message boxes swallowed.
#pragma once

#include "platform/devicecontext.h"

#include <QByteArray>
#include <QString>

#include <cstddef>
#include <cstdint>

namespace Fuzz {

// A device context that keeps nothing of what is drawn: the pages and forms
// do all of their work on it (texts measured, pictures scaled), and no input
// pays for a list of thousands of drawn items it never looks at.
class NullDC : public DeviceContext {
public:
    explicit NullDC(int dpi = 96)
        : DeviceContext(dpi, dpi)
    {
    }

protected:
    void OnLine(QPoint, QPoint) override { }
    void OnRectangle(int, int, int, int) override { }
    void OnEllipse(int, int, int, int) override { }
    void OnText(int, int, const QString&) override { }
    void OnBitmap(int, int, const QImage&, int, int) override { }
    void OnPicture(int, int, int, int, const QImage&) override { }
};

// Made once, on the first input: the offscreen Qt application, the fonts,
// a fresh working directory (given to every object, never made current:
// libFuzzer reads its corpus by relative paths), and a capture that answers every
// message box with its default button.
void Init();

// The working directory as pages capture it.
const QString& WorkDir();

// Writes the bytes as the working file name ("/pta_test.tmp"), replacing it.
void WriteFile(const QString& name, const std::uint8_t* data, std::size_t size);

// Forgets the messages shown by the last input, so that none accumulate.
void ForgetMessages();

// What a clinic's working folder holds besides the state files, as the
// printed forms and the otoscopy page read them: the 36 otoscopy pictures
// (small ones, of varied sizes and resolutions), the clinic's logo, its
// settings and a short report of two lines (the settings target's seeds
// hold one that is hard to break into lines). Written once; FurnishSetting
// writes one of the settings' files again (a target that fuzzes it puts it
// back before the next input).
void FurnishFolder();
void FurnishSetting(const char* name);

}
