#pragma once

#include "ui/base/window.h"
#include "ui/base/workspace.h"

namespace kovanta {

/// What Esc asks on a card whose edits it would drop.
inline constexpr char leavingUnsavedQuestion[] = "Opravdu chcete ukončit formulář bez uložení provedených změn ?";

/// A non-modal window inside the main window (`fmchild`): the base of every list and card.
class ChildWindow : public Window
{
public:
    ChildWindow(Workspace& workspace, const QString& name);

    Workspace& workspace() const { return m_workspace; }
    SearchMemory& searchMemory() override { return m_workspace.searchMemory(); }
    /// Runs between construction and showing. False, after telling the user why, keeps the window from opening.
    virtual bool Init() { return true; }
    /// Closes as the user does: after the focused control's rules and `mayClose`. False when it stays open.
    bool release_form();
    /// Closes without a question. The object lives until control is back in the event loop.
    void Release();
    bool isReleased() const { return m_released; }
    /// Restores the window when it is minimised.
    void restore();

protected:
    /// The last word before the user closes it.
    virtual bool mayClose() { return true; }
    /// Whether the user has edited anything here that closing would drop. A card that answers it is not closed by Esc
    /// without a question; one that is new or copied counts as unedited until he types.
    virtual bool holdsUserEdits() { return false; }
    /// Esc on a card that keeps edits: with the user's edits, it asks first (No being the default) and then drops them;
    /// without, it closes at once. Either way nothing is saved and no rule of the focused box runs.
    void leaveOnEscape();
    /// The user has come back to it from another window.
    virtual void activated() {}
    /// The last step of `Release`, once the window is out of the registry (`uklid`): a window of a library closes
    /// there what it opened and no other window uses.
    virtual void uklid() {}
    /// For a list worked from one control, mostly its grid. Back from another window the focus lands there, where the
    /// window system may have handed it to a command button on which Enter would run the button; a button keeps the
    /// focus only when the user goes to it by Tab. Call it once the content is set.
    void worksFrom(Control& control);
    /// What the status bar shows while the home control of `worksFrom` has the focus: leaving a box with a hint
    /// empties the bar, and coming back to the home control tells this again.
    void rest(const QString& text);
    bool eventFilter(QObject* watched, QEvent* event) override;
    /// For the big lists and cards: it opens as large as the main window's inside.
    void fillWorkspace() { setPreferredSize(QWIDGETSIZE_MAX / 2, QWIDGETSIZE_MAX / 2); }
    void escape() override;
    void closeEvent(QCloseEvent* event) override;

    bool xx_povol_esc = true; ///< Esc closes the window

private:
    friend class Workspace;
    void becameActive();

    Workspace& m_workspace;
    bool m_released = false;
    Control* m_home = nullptr;
    QString m_resting;
};

/// A card that holds its edits until they are saved (`fmedit`), with the save, cancel and close questions.
class CardWindow : public ChildWindow
{
public:
    CardWindow(Workspace& workspace, const QString& name);

protected:
    /// Whether anything is pending, in the record or in any of its lists.
    virtual bool hasChanges() = 0;
    /// Stores everything in one transaction. False, after telling the user why, keeps the card open with its edits.
    virtual bool store() = 0;
    /// The strip with " Uložit změny" and " Ukončení bez uložení", or with captions of a library's own.
    Item cardButtons(const QString& save = " Uložit změny", const QString& cancelling = " Ukončení bez uložení");
    bool mayClose() override;

    enum class Ending { Save, Cancel, Close };
    /// True when the card may close.
    virtual bool ulozeni_dat(Ending ending);
};

} // namespace kovanta
