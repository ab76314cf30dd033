#pragma once

#include "data/data_session.h"
#include "ui/base/window.h"

namespace kovanta {
class Grid;
}

namespace kovanta::tq_get {

/// `tq_cis`: a code and its name, with a list of the code list `calias` that opens below the boxes (above them with
/// `lNahoru`) when the code is not known, and in which Ctrl+V adds a row. The code list's first field is the code and
/// the next one the name; a row's own number is neither.
class tq_cis : public Compound<tq_cis>
{
public:
    tq_cis(Window& window, DataSession& session, QString calias, Value& code);

    bool lNahoru = false;
    /// False: leaving the code box does not look it up. Nor does leaving it by Esc.
    bool ivalid = true;
    /// The container's height just before the list opened; closing the list gives it back.
    int zalheight = 0;

    /// Opens the list; the container grows by it, and keeps in `zalheight` the height that it had.
    void xxvyber();
    /// Closes it, giving the container back the height and the place that it had before the list opened, and the
    /// window the size. A list that was open already when `xxvyber` ran changed neither.
    void xxdefault();
    /// Adds the typed row. False when the code is empty, or known already (then the user has been told).
    bool xxvloz();

    Value name() const { return m_name; }

private:
    Item content() override;
    QString labelText() const override { return {}; }
    bool eventFilter(QObject* watched, QEvent* event) override;
    Cursor& rows() const;
    const Field& codeField() const;
    const Field& nameField() const;
    void codeLeft();
    void pick();
    /// `xxdefault`, the code box taking the focus.
    void close();
    void startEntry();
    void endEntry();
    bool newCodeIsFree();
    void arrange(bool list, bool entering, Control& focused);
    /// What grows when the list needs room: the dialog, or the frame of a window of the workspace; else null.
    QWidget* frame();
    void keepClosedLayout();
    void giveBackClosedLayout();

    DataSession& m_session;
    QString m_alias;
    Value& m_code;
    Value m_name;
    Value m_newCode;
    Value m_newName;
    bool m_listOpen = false;
    bool m_entering = false;
    bool m_rearranging = false;
    bool m_lastKeyWasEscape = false; ///< of the keys pressed in the code box since the user came into it
    bool m_layoutKept = false;       ///< `zalheight` and the frame's size are those of the closed layout
    QSize m_frameSize;
    Grid* m_list = nullptr;
    Editor* m_codeBox = nullptr;
    Editor* m_newCodeBox = nullptr;
};

} // namespace kovanta::tq_get
