// An examination page: its values and state file, and a window that exists only while its tab is shown.
#pragma once

#include "archive/workingfile.h"
#include "platform/workdir.h"

#include <QPoint>
#include <QPointer>
#include <QString>

class DeviceContext;
class QWidget;
class CPageWnd;
struct DialogTemplate;

// A page object works without a window: the document, the acquisition and
// printing construct one, call LoadState(), SaveState() or ResetState(), read
// or set its members, and delete it. The view calls Create() when the page's
// tab is chosen. Before the tab is left it asks SaveFromWindow(), and keeps
// the page when that fails; DestroyWindow() (the view closes) saves too.
// Deleting a page that still has a window destroys the window without saving.
class CPage {
public:
    // The parent is where a message box of the page belongs when it has no
    // window of its own; it may be null. The working directory is captured here.
    explicit CPage(QWidget* pParent = nullptr, const QString& strDir = CurrentDirectory());
    virtual ~CPage();

    CPage(const CPage&) = delete;
    CPage& operator=(const CPage&) = delete;

    // Reads the state file. A missing file gives the page's empty values (or,
    // for the pages that say so, leaves the values alone); a damaged file
    // keeps what could be read.
    virtual LoadResult LoadState() = 0;
    // Writes the state file; false (after the page's message) when it cannot.
    virtual bool SaveState() = 0;
    // Every value to its empty form; the file is not touched.
    virtual void ResetState() = 0;

    // The paint handler: draws the page on any device context. Pages without
    // a drawing of their own leave it empty.
    virtual void OnPaint(DeviceContext& dc);

    // Creates the window from the page's template as a child of pParentWnd
    // and runs the page's initialisation. False when the page has a window
    // already. With bShow the window shows before its initialisation fills
    // it: its controls have their size then, and a long text is laid out
    // once, at that size, rather than once hidden and again when shown.
    bool Create(QWidget* pParentWnd, bool bShow = false);
    // Writes what the window shows and the file does not hold yet (typed
    // text) into the page's file. True when the file holds it, or when the
    // page keeps nothing in its window alone; false after the page's own
    // message, with the window and what it shows left as they are.
    virtual bool SaveFromWindow() { return true; }
    // SaveFromWindow for the writes the view makes while the page is shown
    // (shortly after typing stops): a file that cannot be written is told
    // once, and again only after one of these writes has worked.
    bool SaveWhileShown();
    // Saves from the window, then destroys it, whether the save worked or not.
    void DestroyWindow();
    // The working files were replaced (a New, an Open): the window shows what
    // they hold now, as a window made now would, without being made again.
    void ShowFilesAnew();
    QWidget* GetWindow() const;
    bool HasWindow() const { return GetWindow() != nullptr; }
    // Schedules a repaint of the whole window (background erased); nothing without a window.
    void Invalidate();

    const QString& WorkDir() const { return m_strDir; }
    // The file's path in the working directory; the name begins with "/".
    QString PathOf(const QString& name) const { return WorkingPath(m_strDir, name); }

    virtual const DialogTemplate& Template() const = 0;

protected:
    // After the window and its controls exist.
    virtual void OnInitDialog() { }
    // The working files were replaced: what the window shows of them is
    // taken from them again. The pages that read their file at every paint
    // need nothing more than the repaint that follows.
    virtual void OnFilesReplaced() { }
    // Whether the window paints a white page under the drawing.
    virtual bool PaintsOnWhite() const { return false; }
    // The left mouse button and the mouse's moves over the window, in client
    // pixels. Moves arrive while the button is held down.
    virtual void OnLButtonDown(QPoint) { }
    virtual void OnMouseMove(QPoint) { }
    virtual void OnLButtonUp(QPoint) { }

    // A window's paint reloads the state file every time; a damaged file is
    // reported once per showing of the window, not at every paint. strName
    // is the state file's name, beginning with "/".
    void ReportIfDamaged(LoadResult result, const QString& strName);
    // The same, with the text that says what is wrong with the file.
    void ReportDamage(const QString& strText);

    // Where the page's message boxes belong: its window, else its parent.
    QWidget* MessageOwner() const;
    // What the page tells when its file cannot be written: nothing during a
    // write while shown whose failure was told already.
    WriteFailure Told(WriteFailure failure) const { return m_bQuiet ? WriteFailure::Silent : failure; }

    QString m_strDir;

private:
    friend class CPageWnd;

    QWidget* m_pParent;
    QPointer<CPageWnd> m_pWnd; // null too when Qt destroyed the window with its parent
    bool m_bDamageReported = false;
    bool m_bQuiet = false;
    bool m_bShownFailureTold = false;
};
