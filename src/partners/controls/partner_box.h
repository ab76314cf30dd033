#pragma once

#include "ui/base/child_window.h"

namespace kovanta {

inline const QString partnerPickListCaption = "Seznam zákazníků - výběr ze seznamu CTRL + ENTER";

/// Closes the partner list that a box has opened, if there is one, without a pick.
void closePartnerPickList(Workspace& workspace);

/// `txt_zakaz`: a partner entered by his number. It keeps the partner's id in the given variable, warns about his
/// markings, and opens the partner list on a double click or F2.
class PartnerBox : public Editor
{
public:
    /// The window must be a child window. `onChange` runs whenever the id has changed, by typing or by a pick.
    PartnerBox(Window& window, Id& partner);

    /// The partner whose id the variable holds now; an empty record for none.
    const ZakazRow& partner();
    /// Takes the partner as if his number had been typed.
    void take(const ZakazRow& partner);

    /// The variable is 0 because the number typed last is nobody's, not because the box was emptied.
    bool wasRefused() const { return m_refused; }

    void windowActivated() override { m_knownId = -1; }
    void entered() override;

private:
    bool lookUp(Value& number);
    void accept(const ZakazRow& partner);
    void warnOfMarkings();
    void openList();

    Id& m_id;
    Id m_knownId = -1;
    ZakazRow m_known;
    ZakazRow m_offered;
    bool m_refused = false;
    bool m_warned = false; ///< the markings of the partner in the box have been told since it was entered
};

/// `txt_zak_info`: a partner box with the address of the partner, or of his chosen branch.
class AddressBlock : public Compound<AddressBlock>
{
public:
    /// `branch` may be null for a document that keeps none. The firm's settings are read at every refresh.
    /// The block's label and hint are those of its number box, "txt_zakaz1".
    AddressBlock(Window& window, Id& partner, Id* branch, const DodRow& firm);

    /// Runs when the user has changed the partner; the branch is cleared by then.
    AddressBlock& onChange(Action rule) { return set(m_onChange, std::move(rule)); }
    AddressBlock& onBranchChange(Action rule) { return set(m_onBranchChange, std::move(rule)); }
    /// Without phone, fax, mobile, mail and the branch button.
    AddressBlock& withoutContacts() { return set(m_contacts, false); }

    PartnerBox& box() { return m_box; }
    void refresh() override;

private:
    Item content() override;
    QString labelText() const override { return {}; }
    Editor& shown(const QString& caption, const QString& field);
    Value addressValue(const QString& field);
    void partnerChanged();
    void findByName(const QString& name);
    void chooseBranch();

    PartnerBox& m_box;
    Id* m_branch;
    const DodRow& m_firm;
    std::optional<PobockyRow> m_knownBranch;
    Id m_knownBranchId = 0;
    Button* m_branchButton = nullptr;
    Action m_onChange;
    Action m_onBranchChange;
    bool m_contacts = true;
};

} // namespace kovanta
