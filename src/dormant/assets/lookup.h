#pragma once

#include "data/data_session.h"
#include "dormant/assets/application.h"
#include "ui/base/child_window.h"

namespace kovanta::tq_zpt {

/// A record class of the asset register: `Nacti(id)` loads the row with that ID into its properties, and an ID of 0
/// or -1 loads none. Property names are not case-sensitive.
class AssetRecord
{
public:
    virtual ~AssetRecord() = default;
    virtual void Nacti(Id id) = 0;

    Value get(const QString& name) const;
    void set(const QString& name, const Value& value);

private:
    std::map<QString, Value> m_properties;
};

/// Makes the record object of a record class ("UMISTENI", "PARTNER", ...).
using RecordClasses = std::function<std::unique_ptr<AssetRecord>(const QString& recordClass)>;

/// What one look-up field picks and how it shows it.
struct LookupKind
{
    QString name;        ///< the control's object name
    QString recordClass; ///< and the alias of its table in the form's data session
    QString table;
    QString caption;
    QString caption2;         ///< a second label under the first, or none
    QString defaultText;      ///< the description while nothing is chosen
    Field code;               ///< named by the record's property; its mask and width are the box's
    QStringList descriptions; ///< the record's properties shown in the boxes `tq_tbox2`, `tq_tbox3`, ...
    QString launcherKey;
    /// An empty record is loaded before the description is set (`PARTNER`); else only the ID and the code are reset.
    bool loadsEmpty = false;
    /// The list that " Vyhledat" opens is also handed the control's window.
    bool passesForm = false;
    /// The code of the other mode, which an empty record resets too (`txt_stred`).
    std::optional<Field> otherCode;
    /// `nacti` shows the code anew whatever it is asked (`txt_stred`), or the whole field (`txt_skupina`).
    enum class Shows { Descriptions, AlsoCode, Whole } shows = Shows::Descriptions;
};

/// `uvolni_form`: releases the first open window whose name is the launcher key and which is picking for a control.
void uvolni_form(Workspace& workspace, const QString& launcherKey);

/// The members of the library: `txt_umisteni`, `txt_skup_odp`, `txt_skupina`, `txt_osoba`, `txt_partner`,
/// `txt_dodavatel`, `txt_stred` and `txt_umist`; the code modes come from the settings. An unknown name throws.
LookupKind lookupKind(const QString& name, const AssetSettings& settings = {});

/// A look-up field: a code typed in or a record picked from the code list's window, which the launcher opens by the
/// kind's key and which hands the chosen record back.
class LookupField : public Compound<LookupField>
{
public:
    LookupField(Window& window, Workspace& workspace, DataSession& session, LookupKind kind, RecordClasses classes);

    AssetRecord& record() const { return *m_record; }
    /// Loads the row of that ID, or the empty record with the default text, and shows its descriptions; the code too
    /// with `lbRefresh` (which `txt_osoba`, `txt_partner` and `txt_dodavatel` take).
    void nacti(Id id, bool lbRefresh = false);
    /// Looks the typed code up; then the focus moves on as by Tab.
    void rejstrik();
    /// Releases the first window of the code list that is picking for a control.
    void uvolni_form() { tq_zpt::uvolni_form(m_workspace, m_kind.launcherKey); }
    /// Opens the code list through the launcher.
    void vyhledat();
    /// The label, the code box and the button; the description stays off.
    void setEnabled(bool enabled) { m_enabled = enabled; }

    /// The form's own check after every look-up.
    std::function<void()> kontrola_zadani;

private:
    Item content() override;
    QString labelText() const override { return {}; }
    /// The ID of the row with the code, or 0.
    Id seek(const Value& code) const;
    bool isEmptyCode(const Value& code) const;
    void load(Id id);
    void codeLeft();
    void check();

    Workspace& m_workspace;
    DataSession& m_session;
    LookupKind m_kind;
    std::unique_ptr<AssetRecord> m_record;
    Editor* m_codeBox = nullptr;
    std::vector<Editor*> m_descriptionBoxes;
    Button* m_search = nullptr;
    bool m_enabled = true;
};

} // namespace kovanta::tq_zpt

namespace kovanta::tq_zpt {

/// `txt_skup_umis`: the group of a location, by its code `ozn`. Enter on an empty code goes to " Vyhledat".
class txt_skup_umis : public Compound<txt_skup_umis>
{
public:
    txt_skup_umis(Window& window, Workspace& workspace, DataSession& session, const RecordClasses& classes);

    AssetRecord& record() const { return *m_record; }
    /// Looks the code up; with `lbForm` the focus then moves on as by Tab.
    void kontrola_zadani(bool lbForm = false);
    void setEnabled(bool enabled) { m_enabled = enabled; }
    void uvolni_form() { tq_zpt::uvolni_form(m_workspace, "FMSKUP_UMIS"); }

private:
    Item content() override;
    QString labelText() const override { return {}; }
    bool eventFilter(QObject* watched, QEvent* event) override;
    void codeLeft();

    Workspace& m_workspace;
    DataSession& m_session;
    std::unique_ptr<AssetRecord> m_record;
    Button* m_search = nullptr;
    bool m_enabled = true;
    bool m_leftByEnter = false;
};

/// `txt_majetek`: an asset by its inventory and part number, looked up in `DL` once both are given.
class txt_majetek : public Compound<txt_majetek>
{
public:
    txt_majetek(Window& window, Workspace& workspace, DataSession& session, const RecordClasses& classes);

    AssetRecord& record() const { return *m_record; }
    void kontrola_zadani();
    void setEnabled(bool enabled) { m_enabled = enabled; }
    void uvolni_form() { tq_zpt::uvolni_form(m_workspace, "FMMAJ_PROFI"); }

private:
    Item content() override;
    QString labelText() const override { return {}; }

    Workspace& m_workspace;
    DataSession& m_session;
    std::unique_ptr<AssetRecord> m_record;
    bool m_enabled = true;
};

/// `txt_dr_maj`: a small asset by its prefix and inventory number (`DRMAJ`), or by its registration number
/// (`STAV_EVC`).
class txt_dr_maj : public Compound<txt_dr_maj>
{
public:
    /// `stav_evc` describes the register's table of registration numbers in the session's database, which the look-up
    /// opens for itself while the session has no `STAV_EVC`.
    txt_dr_maj(Window& window, Workspace& workspace, DataSession& session, const RecordClasses& classes,
               const Table* stav_evc = nullptr);

    AssetRecord& record() const { return *m_record; }
    void kontrola_zadani();
    void uvolni_form() { tq_zpt::uvolni_form(m_workspace, "FMDRMAJ"); }
    /// The registration number typed, which is bound to nothing.
    QString evidencni;

private:
    Item content() override;
    QString labelText() const override { return {}; }

    /// The ID of the asset of that registration number, or 0.
    Id seekRegistration(const QString& number);

    Workspace& m_workspace;
    DataSession& m_session;
    std::unique_ptr<AssetRecord> m_record;
    const Table* m_stav_evc;
};

} // namespace kovanta::tq_zpt
